/*
 * Checks two steps of the start: loading the core library, where FailureWith turns the exception
 * into its reason or an empty string, and reading the command line.
 */
#include "app/foundation/crc32.h"
#include "app/startup/command_line.h"
#include "app/startup/core_check.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct StartUp : testing::Test, FakeMachine {
    std::string FailureWith(std::uint32_t checksum) {
        try {
            LoadCoreLibrary(folder.path, checksum, platform);
            return {};
        } catch (const StartupFailure& failure) {
            return failure.reason;
        }
    }
};

TEST_F(StartUp, EachFaultOfTheCoreLibraryHasItsOwnReason) {
    EXPECT_EQ(FailureWith(0), "Unable To Locate DLL");
    files.Replace(folder.path + "QerlBotCore.so", "no library");
    EXPECT_EQ(FailureWith(0), "Checksum mismatch");
    // With the checksum of the file itself, the check gets as far as the contents, which are no
    // library.
    EXPECT_EQ(FailureWith(GetByteArrayCrc32(folder.path + "QerlBotCore.so")), "Bad Image");
}

TEST_F(StartUp, TheCommandLineNamesAProfileButNoPath) {
    ProgramInfo program;
    // The later name replaces the first, and its quotation marks are dropped.
    ReadCommandLine({"-NOTRAY", "first", "-service", "\"home\""}, program);
    EXPECT_TRUE(program.ShowTrayIcon && program.ServiceMode);
    EXPECT_EQ(program.ProfileName, "home");
    for (const char* name : {"..", "a/b", "a\\b"})
        EXPECT_THROW(ReadCommandLine({name}, program), std::invalid_argument) << name;
}

} // namespace
} // namespace qerl::test
