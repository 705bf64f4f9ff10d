/*
 * Checks the Base64 functions against Qt's encoder and against malformed text.
 */
#include "app/foundation/base64.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace qerl::test {
namespace {

TEST(Base64, AgreesWithQtOnEveryLengthAndByte) {
    std::string bytes;
    // The string grows by a byte each round, from 1 to 256 bytes, which covers the three padding
    // cases.
    for (int value = 255; value >= 0; --value) {
        bytes += static_cast<char>(value);
        const std::string text = QByteArray::fromStdString(bytes).toBase64().toStdString();
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
}

TEST(Base64, ChatTextIsCutTo150Characters) {
    EXPECT_EQ(Base64DecodeString(Base64EncodeString(std::string(200, 'x'))), std::string(150, 'x'));
}

TEST(Base64, InvalidTextGivesNothing) {
    // Among these are missing padding, a space, and text after the padding.
    for (const char* text : {"", "YWJ", "YW J", "Y===", "====", "YQ==YWJj", "YWJ\xE9"})
        EXPECT_EQ(Base64DecodeString(text), "") << text;
}

} // namespace
} // namespace qerl::test
