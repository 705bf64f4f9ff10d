#pragma once

#include "core/exports.h"

#include <memory>
#include <string>
#include <type_traits>

namespace qerl {

class SharedLibrary;

inline constexpr std::string_view kCoreLibraryFile = "QerlBotCore.so";

/// QerlBotCore, loaded and bound. Only the wrappers in the core_*.h headers call the exports.
class CoreLibrary {
public:
    /// Throws `std::runtime_error` when the file cannot be loaded or lacks an export.
    CoreLibrary(const std::string& path, const Clock& clock, RandomSource& random);
    ~CoreLibrary();

#define QERL_POINTER(ordinal, name, signature) std::add_pointer_t<signature> name = nullptr;
    QERL_CORE_EXPORTS(QERL_POINTER)
#undef QERL_POINTER

private:
    std::unique_ptr<SharedLibrary> library_;
};

/// Runs a two-call export, given as a function of the buffer: first for the length, then for the text.
template <class Export>
std::string FetchResult(Export call) {
    const int length = call(nullptr);
    if (length <= 0)
        return {};
    std::string text(length, '\0'); // a std::string has room for the terminating zero as well
    call(text.data());
    return text;
}

} // namespace qerl
