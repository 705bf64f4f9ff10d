#include "app/foundation/files.h"
#include "app/foundation/text.h"
#include "app/profile/keys.h"
#include "app/profile/setting_table.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <map>
#include <span>

namespace qerl::test {
namespace {

using namespace profile;

std::string Shown(const std::string& text) {
    return text.empty() ? "empty" : "`" + text + "`";
}

std::string Shown(bool on) {
    return on ? "on" : "off";
}

std::string Shown(int number) {
    return std::to_string(number);
}

std::string Shown(const ServerAddress& server) {
    return fmt::format("`{}`, port {}", server.host, server.port);
}

TEST(SettingsPage, ListsExactlyTheSettingsWithTheirDefaultsAndMarksTheSecrets) {
    const std::string page = ReadFile(QERL_SETTINGS_PAGE).value();
    std::map<std::string, std::string> rows; // what follows each name
    for (const std::string_view line : SplitLines(RightOf(page, "\n## ")))
        if (line.starts_with("| `") && !line.starts_with("| `Window "))
            rows.emplace(LeftOf(line.substr(3), "`"), RightOf(line, "` | "));

    const auto expectRow = [&](std::string_view name, const std::string& shownDefault, bool secret) {
        const auto row = rows.extract(std::string(name));
        ASSERT_FALSE(row.empty()) << "The page lacks " << name;
        EXPECT_EQ(LeftOf(row.mapped(), " | "), name == "WebChannel password" ? "random" : shownDefault) << name;
        EXPECT_EQ(Contains(row.mapped(), "*Keyring.*"), secret) << name;
    };
    const ProfileSettings defaults;
    for (const auto table : {std::span<const Setting>(kGlobalSettings), std::span<const Setting>(kProfileSettings)})
        for (const Setting& setting : table)
            expectRow(setting.name, std::visit([&](auto field) { return Shown(defaults.*field); }, setting.field),
                      setting.storage == Storage::Secret);
    for (int product = kSTAR; product <= kCHAT; ++product)
        expectRow(VersionByteName(product), Shown(defaults.ProductVersionBytes[product]), false);
    EXPECT_THAT(rows, testing::IsEmpty());
}

} // namespace
} // namespace qerl::test
