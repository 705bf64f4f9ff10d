#include "app/foundation/version.h"

#include "app/foundation/chat_output.h"

namespace qerl {

std::string VersionLine() {
    return fmt::format("{} - {} - version {} build {}.", ProgramName, ProgramDescription, ProgramVersionText,
                       ProgramVersion.revision);
}

void PrintVersion(Runtime& rt) {
    AddChat(rt, kGrey, VersionLine());
    AddChat(rt, kGrey, "Written by Qerl.");
}

} // namespace qerl
