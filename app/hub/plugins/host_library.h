#pragma once

#include "host/hoxl.h"
#include "platform/shared_library.h"

namespace qerl::hub {

inline constexpr std::string_view kHostLibraryFile = "Hoxl.so";

/// Hoxl, with the exports that the program calls.
class HostLibrary {
    // First, since the members below are bound as they are constructed.
    SharedLibrary library_;
    bool complete_ = true;

    template <class Function>
    Function* Bind(const char* name) {
        Function* function = library_.Find<Function>(name);
        complete_ = complete_ && function;
        return function;
    }

public:
    explicit HostLibrary(const std::string& path) : library_(path) {}

    /// Nothing may be called otherwise.
    bool IsComplete() const { return complete_; }

#define QERL_HOST_EXPORT(name) decltype(::name)* const name = Bind<decltype(::name)>(#name)
    QERL_HOST_EXPORT(GetMasterInterface);
    QERL_HOST_EXPORT(SetMasterInterface);
    QERL_HOST_EXPORT(LoadPlugin);
    QERL_HOST_EXPORT(FreePlugin);
    QERL_HOST_EXPORT(CallPluginConnectNotifications);
    QERL_HOST_EXPORT(CallPluginMessageNotifications);
    QERL_HOST_EXPORT(CallPluginCommandNotifications);
#undef QERL_HOST_EXPORT
};

} // namespace qerl::hub
