#pragma once

#include <QByteArray>

#include <string>
#include <string_view>

namespace qerl::test {

/// The chat line for these bytes, by way of Qt's Base64.
inline std::string CipherLine(const std::string& bytes) {
    constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string line = "\xBB";
    for (const char digit : QByteArray::fromStdString(bytes).toBase64())
        line += digit == '=' ? digit : static_cast<char>(0x80 + kBase64.find(digit));
    return line;
}

} // namespace qerl::test
