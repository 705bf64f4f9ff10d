#include "app/foundation/core_hashes.h"
#include "tests/support/wire.h"
#include "tests/support/world.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct Hashes : testing::Test, FakeMachine {};

TEST_F(Hashes, Sha1AgreesWithQtAcrossBlockBoundaries) {
    for (std::size_t length = 0; length < 200; ++length) {
        const std::string bytes = random.Bytes(length);
        const QByteArray expected =
            QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha1);
        EXPECT_EQ(HashSha1(core, bytes), expected.toStdString()) << length;
    }
    char digest[20];
    EXPECT_EQ(core.HashSha1(nullptr, digest, 1), 0);
}

TEST_F(Hashes, PasswordHashesAreThoseThatAServerAccepted) {
    const struct {
        const char* password;
        std::uint32_t clientToken, serverToken;
        const char *once, *twice;
    } logons[] = {
        {"a", 1, 677142793, "932444fe7800c26d519533a00323f859133f516e", "5e044077d23067b09bb7686831d1128a311dc7d7"},
        {"password", 305419896, 1332979829, "ecc80d1d76e758c0b9da8c25ff106aff8e242916",
         "ff886d16469b9cb582a46525ed5283c75d39dc71"},
        {"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", 2147483648, 1968174350,
         "a121c67071bfe0b3d82090fe96083d5982e11e20", "8b4404b0a9edb14dd6d5252a02f5020e50188f60"},
        {"zz9", 16711935, 715833969, "ed0910e2ed69406c8c37aedf06ced526c206101a",
         "8c0c9f4173028f879963ffacfd4f042fd3edad8e"},
    };
    for (const auto& [password, clientToken, serverToken, once, twice] : logons) {
        EXPECT_EQ(HashPassword(core, password), Hex(once));
        EXPECT_EQ(DoubleHashPassword(core, clientToken, serverToken, password), Hex(twice));
        // A pre-hashed logon, whose tokens hold zero bytes.
        EXPECT_EQ(BrokenSha1(core, Dword(clientToken) + Dword(serverToken) + Hex(once)), Hex(twice));
    }
}

TEST_F(Hashes, HashPasswordTakesExactlyOneBlockWhileTheLogonHashChains) {
    const std::string block(64, 'x');
    const std::string longer = block + std::string(2000, 'y');
    EXPECT_EQ(HashPassword(core, longer), BrokenSha1(core, block));
    EXPECT_NE(BrokenSha1(core, longer), BrokenSha1(core, block));
    EXPECT_EQ(DoubleHashPassword(core, 1, 2, longer), BrokenSha1(core, Dword(1) + Dword(2) + BrokenSha1(core, longer)));

    EXPECT_EQ(HashPassword(core, ""), BrokenSha1(core, Byte(0)));
    EXPECT_EQ(BrokenSha1(core, ""), Hex("0123456789abcdeffedcba9876543210f0e1d2c3"));
}

TEST_F(Hashes, ThePreHashedPrefixMeansNothingToTheLibrary) {
    EXPECT_EQ(HashPassword(core, "sha1:abc"), BrokenSha1(core, "sha1:abc"));
}

} // namespace
} // namespace qerl::test
