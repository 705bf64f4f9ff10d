/*
 * Has the core library describe a statstring, handing it a zero-terminated copy because a view
 * need not end in zero.
 */
#include "app/foundation/core_statstring.h"

namespace qerl {

std::string FormatStatstring(const CoreLibrary& core, std::string_view statstring) {
    const std::string terminated(statstring);
    return FetchResult([&](char* buffer) { return core.FormatStatstring(terminated.c_str(), buffer); });
}

} // namespace qerl
