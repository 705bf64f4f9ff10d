/*
 * Checks how icon files are read into the icon sets, which icon and number a user's flags and
 * statstring lead to, and how pings map to lag bars. The icon tests pack flat-coloured tiles into
 * a file on the fake machine, load it, and recognise the chosen icon by its colour, so a wrong
 * pick shows up as a wrong number. Complaints about a file are read back through `Printed`.
 */
#include "app/ui/icons/icon_lookup.h"
#include "tests/support/icon_files.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

using namespace qerl::ui;

struct IconLoading : testing::Test, World {
    // Loads into the same `sets` as before, so a test can see whether a failed load leaves the
    // earlier icons alone.
    void Load(const std::string& name, const std::string& bytes) {
        files.Replace(folder.path + name, bytes);
        LoadIcons(rt, sets, name);
    }

    /// Each tile's colour is its number, counted on from `first`.
    static std::vector<Tile> Numbered(int count, std::uint32_t first) {
        std::vector<Tile> tiles;
        tiles.reserve(count);
        for (int i = 0; i < count; ++i)
            tiles.push_back({0, "none", first + i});
        return tiles;
    }

    // Tiles 45 to 77 are 18 tall, the ones before them keep the default height. Colours count from
    // 1, so index 45 has colour 46. Tiles 75 and 76 share a code, which leaves the product to
    // decide between colours 76 and 77.
    static std::vector<Tile> Classic() {
        std::vector<Tile> tiles = Numbered(78, 1);
        for (std::size_t i = 45; i < tiles.size(); ++i)
            tiles[i].height = 18;
        tiles[45].code = "1R3W";
        tiles[46].code = "2D3W";
        tiles[75].code = tiles[76].code = "3H3W";
        return tiles;
    }

    // Reads the last pixel because the first one of a tile is white, and masks off the alpha. No
    // icon gives 0, a colour that none of the tiles here has.
    static std::uint32_t ColorOf(const Icon* icon) { return icon ? icon->pixels.back() & 0xFFFFFF : 0; }

    IconSets sets;
};

TEST_F(IconLoading, ADamagedFileIsReportedAndTheOldIconsStay) {
    const std::string good = IconFileOf({{0, "RATS", 0xC0C0C0}, {2, "", 0xC0C0BF}}, true);
    Load("icons.bni", good);
    EXPECT_EQ(Printed(), Lines{});

    // Overwrites bytes in place, so the file keeps its length and just the patched field is wrong.
    const auto patched = [&](std::size_t at, const std::string& bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    // Comes to 64, the place of the two 16-bit words that hold the image's size. The cut to 60
    // bytes below ends before it, and a size of 1000 by 1000 claims far more pixels than the file
    // holds.
    const std::size_t imageSize = 16 + 20 + 16 + 12;
    const std::string unreadable = "Error reading icons.bni!";
    const std::string invalid = "Warning: icons.bni contains invalid image data!";
    const std::pair<std::string, std::string> cases[] = {
        {"", unreadable},
        {good.substr(0, 60), unreadable},
        {patched(8, Dword(0)), unreadable},
        {patched(8, Dword(0xFFFFFFFF)), unreadable},
        {patched(8, Dword(100)), unreadable},
        {patched(12, Dword(0xFFFFFFF0)), unreadable},
        {patched(imageSize, Word(0)), unreadable},
        {patched(imageSize, Word(0xFFFF) + Word(0xFFFF)), unreadable},
        {patched(imageSize, Word(1000) + Word(1000)), invalid},
        {good.substr(0, good.size() - 1), invalid},
        {patched(good.size() - 4, Byte(0xFF)), invalid}, // pixels to spare
    };
    for (const auto& [bytes, report] : cases) {
        Load("icons.bni", bytes);
        EXPECT_EQ(Printed(), Lines{report}) << &report - &cases[0].second;
        // Must stop the test on failure, as the next lines index both icons.
        ASSERT_EQ(sets.ImageList.size(), 2U);
        // The 0xC0C0C0 tile comes out as 0xBFC0C1, while the 0xC0C0BF one keeps its colour.
        EXPECT_EQ(ColorOf(&sets.ImageList[0]), 0xBFC0C1U);
        EXPECT_EQ(ColorOf(&sets.ImageList[1]), 0xC0C0BFU);
    }
    LoadIcons(rt, sets, "icons_STAR.bni");
    EXPECT_EQ(Printed(), Lines{"icons_STAR.bni not found!"});
}

TEST_F(IconLoading, OnlyTheClassicFileHasTallerIconsAfterThe45th) {
    for (const bool topDown : {true, false}) {
        std::vector<Tile> classic = Classic();
        if (!topDown)
            std::ranges::reverse(classic);
        Load("classic_icons.bni", IconFileOf(classic, topDown));
        Load("icons_STAR.bni", IconFileOf(Numbered(50, 1), topDown));
        EXPECT_EQ(Printed(), Lines{});
        const Icon& first = sets.WarcraftImageList.at(0);
        // The first tall icon is the tile of colour 46 in both runs: 26 by 18 opaque pixels, the
        // first of them white.
        std::vector<std::uint32_t> expected(26 * 18, 0xFF000000 + 46);
        expected[0] = 0xFFFFFFFF;
        EXPECT_EQ(first.pixels, expected);
        // Index 49 is past the 45th as well, yet in this file the height stays 14.
        EXPECT_EQ(sets.StatImageList.at(49).height, 14);
    }
}

TEST_F(IconLoading, FlagsOutrankRanksWhichOutrankProducts) {
    std::vector<Tile> main = Numbered(14, 101);
    main[0].code = "RATS";
    main[1].code = "3RAW";
    main[11] = {kUserSpeaker, "", 112};
    main[12] = {kUserOperator, "", 113};
    main[13] = {kUserNoUdp, "", 114};
    Load("icons.bni", IconFileOf(main, true));
    Load("classic_icons.bni", IconFileOf(Classic(), true));
    Load("icons_STAR.bni", IconFileOf({{0, "TSET", 201}}, true));

    // Colours 101 to 114 come from icons.bni, 201 from icons_STAR.bni, and lower ones from
    // classic_icons.bni, where the colour is the index plus one. For RATS a third field of 3 gives
    // index 3, colour 4, even with `kUserSpeaker`, but `kUserOperator` beats it with 113. A third
    // field of 0 falls back to the product's 101. Values out of range are clamped: -99 gives
    // colour 1 and 99999999999 gives 11.
    const struct {
        std::string_view statstring;
        std::uint32_t color;
        std::int64_t number = 0;
        UserFlags flags = 0;
        bool favorProduct = true;
    } cases[] = {
        {"", 0},
        {"TAHC", 0},
        {"RATS", 101, 0, kUserNoUdp},
        {"RATS", 112, 0, kUserSpeaker},
        {"RATS 0 0 3 0 0 0 0 0", 4, 0, kUserSpeaker},
        {"RATS 0 0 3 0 0 0 0 0", 113, 0, kUserOperator | kUserNoUdp},
        {"RATS 0 0 3 0 0 0 0 0 TSET", 201},
        {"RATS 0 0 0 0 0 0 0 0", 101},
        {"RATS 0 0 -99 0 0 0 0 0", 1, 0, 0, false},
        {"PXES 0 0 99999999999 1 0 0 0 0", 11},
        {"PXES 1200 1 0 0 0 0 0 0", 14, 1200},
        {"RTSJ 0 0 3 1 0 0 0 0", 45},
        {"NB2W 900 7 0 0 0 0 0 0", 27, 900},
        {"NB2W 900 7 0 0 0 0 1100 1", 30, 1100},
        {"NB2W 0 0 9 0 0 0 0 0", 24},
        {"LTRD 32 2 3 0 0 0 0 0 0", 43, 32},
        {"RHSD 12345 9 -1 0 0 0 0 0 1", 31},
        {"LTRD", 32, 0, 0, false},
        {"3RAW 1R3W 0", 102},
        {"3RAW 1R3W 5", 46, 5},
        {"3RAW 3H3W", 76},
        {"PX3W 3H3W 9 NALC", 77, 9},
        {"PX3W 2D3W", 47},
    };
    for (const auto& each : cases) {
        const UserIcon chosen = ChooseUserIcon(sets, each.flags, each.statstring, each.favorProduct);
        EXPECT_EQ(ColorOf(chosen.icon), each.color) << each.statstring;
        EXPECT_EQ(chosen.number, each.number) << each.statstring;
    }
}

TEST(LagBars, FollowThePing) {
    // Columns are the ping, the class on the usual scale and the class on the changed one, which
    // climbs sooner: 199 is 1 on the first and 4 on the second. Below 10 there are no bars (-1),
    // but a negative ping counts as the worst, 6.
    const int cases[][3] = {{9, -1, -1}, {10, 1, 1},  {199, 1, 4}, {200, 2, 4}, {349, 3, 5},
                            {350, 3, 6}, {599, 5, 6}, {600, 6, 6}, {-1, 6, 6}};
    for (const auto& [ping, usual, changed] : cases) {
        EXPECT_EQ(GetPingClass(0, ping, false), usual) << ping;
        EXPECT_EQ(GetPingClass(0, ping, true), changed) << ping;
    }
    // The flag decides before the ping does: a ping of 0 alone would give -1.
    EXPECT_EQ(GetPingClass(kUserNoUdp, 0, false), kPlugInsteadOfBars);
}

} // namespace
} // namespace qerl::test
