#pragma once

#include "host/hoxl.h"

#include <fmt/core.h>

#include <string>

namespace tovrel {

/// The program's operations.
using Host = hoxl::PluginInterface;

/// Prints one line. Control characters, which only a server's text can hold, become dots.
void PrintLine(const Host& host, hoxl::Color color, std::string text);

template <class... Arguments>
void PrintFormatted(const Host& host, hoxl::Color color, fmt::format_string<Arguments...> format,
                    Arguments&&... arguments) {
    PrintLine(host, color, fmt::format(format, std::forward<Arguments>(arguments)...));
}

} // namespace tovrel
