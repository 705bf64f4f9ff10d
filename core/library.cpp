#include "core/library.h"

namespace qerl::core {

Library& TheLibrary() {
    static Library library;
    return library;
}

void AttachPlatform(const Clock* clock, RandomSource* random) {
    TheLibrary() = Library{.clock = clock, .random = random};
}

int ReservedEntry(int, int, int, int, int, int, int) {
    return 0;
}

int KeepResult(std::string text) {
    TheLibrary().ResultText = std::move(text);
    return static_cast<int>(TheLibrary().ResultText.size());
}

void CopyWholeText(std::string_view text, char* buffer) {
    buffer[text.copy(buffer, text.size())] = '\0';
}

extern "C" [[gnu::visibility("default")]] AnyExport* QerlBotCoreExport(int ordinal) {
    switch (ordinal) {
#define QERL_CASE(ordinal, name, signature) \
    case ordinal:                           \
        return reinterpret_cast<AnyExport*>(&name);
        QERL_CORE_EXPORTS(QERL_CASE)
#undef QERL_CASE
    default:
        return nullptr;
    }
}

} // namespace qerl::core
