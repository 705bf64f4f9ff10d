/*
 * Replaces control characters before it adds the line ending, whose own two characters would
 * otherwise become dots as well.
 */
#include "plugins/clan/host.h"

#include <algorithm>

namespace tovrel {

void PrintLine(const Host& host, hoxl::Color color, std::string text) {
    // Taken as unsigned, so that bytes from 0x80 up, as in UTF-8 letters, don't compare as
    // negative and get replaced.
    std::ranges::replace_if(text, [](unsigned char character) { return character < ' ' || character == 0x7F; }, '.');
    text += "\r\n";
    host.UIBeginLine();
    host.UISetColor(color);
    host.UIPrintText(text.c_str());
}

} // namespace tovrel
