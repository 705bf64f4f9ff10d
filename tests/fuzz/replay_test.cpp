#include "app/foundation/files.h"
#include "tests/fuzz/harness.h"
#include "tests/fuzz/script.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace qerl::fuzz {

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

namespace {

using testing::HasSubstr;
using testing::Not;

struct Replay : testing::TestWithParam<Target> {
    /// Runs the target's inputs of one folder; gives what each has shown, by its name.
    static std::map<std::string, std::string> RunAll(std::string_view kind) {
        std::map<std::string, std::string> shown;
        std::error_code noFolder;
        const auto folder = std::filesystem::path(QERL_FUZZ_FOLDER) / kind / GetParam().name;
        for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder, noFolder)) {
            fmt::print(stderr, "{}\n", file.string()); // in case it crashes
            shown[file.filename()] = RunInput(GetParam(), ReadFile(file).value());
        }
        return shown;
    }
};

TEST_P(Replay, OpensLoggedOn) {
    Bot bot;
    ApplySetup(bot.rt, fuzz::Setup());
    EXPECT_TRUE(GetParam().open(bot, fuzz::Setup())) << bot.display.chat.text;
}

// A seed that is turned away leads the fuzzer nowhere.
TEST_P(Replay, UnderstandsItsSeeds) {
    const auto seeds = RunAll("seeds");
    EXPECT_FALSE(seeds.empty());
    for (const auto& [name, shown] : seeds)
        for (const char* complaint : {"Error processing", "Unrecognized", "out-of-sequence", "Internal error"})
            EXPECT_THAT(shown, Not(HasSubstr(complaint))) << name;
}

TEST_P(Replay, SurvivesItsFindings) {
    for (const auto& [name, shown] : RunAll("findings"))
        EXPECT_THAT(shown, Not(HasSubstr("Internal error"))) << name;
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, testing::ValuesIn(Targets().begin(), Targets().end()),
                         testing::PrintToStringParamName());

TEST(Script, KeepsEveryByteAndSkipsComments) {
    Script script{{Verb::Send, "%41 "}, {Verb::Close, ""}};
    for (unsigned byte = 0; byte < 256; ++byte)
        script[0].bytes += test::Byte(byte);
    EXPECT_EQ(ReadScript("# a comment\n" + WriteScript(script)), script);
}

} // namespace
} // namespace qerl::fuzz
