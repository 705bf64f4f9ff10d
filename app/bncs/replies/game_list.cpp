#include "app/bncs/chat/statstring.h"
#include "app/bncs/replies/common.h"
#include "app/bncs/replies/countries.h"
#include "app/foundation/choice.h"
#include "app/foundation/durations.h"
#include "app/foundation/text.h"

#include <charconv>

namespace qerl::bncs {
namespace {

constexpr std::uint32_t kDiabloActive = 4;
constexpr std::uint32_t kDiabloPrivate = 5;
constexpr std::uint32_t kWarcraftPublic = 16;

/// What every product's entry begins with. Its statstring follows.
struct Game {
    int number = 0;
    std::string_view country;
    std::string address;
    int port = 0;
    std::uint32_t status = 0;
    std::string age;
    std::string_view name;
};

Game ReadGame(PacketReader& reader, int number) {
    Game game;
    game.number = number;
    reader.Skip(4);
    game.country = GetCountryName(reader.ReadDWORD());
    reader.Skip(2);
    game.port = ReadNetworkPort(reader);
    game.address = IPToString(reader.ReadDWORD());
    reader.Skip(8);
    game.status = reader.ReadDWORD();
    game.age = FormatDuration(reader.ReadDWORD(), true);
    game.name = reader.ReadString();
    reader.ReadString(); // the password
    return game;
}

void ShowStarCraftGame(Session& session, const Game& game, PacketReader& reader) {
    constexpr std::size_t kHostField = 11;
    const std::string_view statstring = reader.ReadString();
    const std::vector<std::string_view> fields = Split(LeftOf(statstring, "\r"), ",");
    if (fields.size() <= kHostField)
        throw MessageError("the game has no host");
    Report(session, kGreen, R"(Game "{}" on map {} hosted on {}:{} by {}.)", game.name,
           LeftOf(RightOf(statstring, "\r"), "\r"), game.address, game.port, fields[kHostField]);
    session.ports.SendUDPDatagram(game.address, game.port);
}

std::string DescribeDifficulty(std::string_view field) {
    if (field.empty())
        return {};
    const std::string_view name =
        SwitchValue("", {{field == "0", "normal"}, {field == "1", "nightmare"}, {field == "2", "hell"}});
    return (name.empty() ? fmt::format(R"(bogus "{}")", field) : std::string(name)) + " difficulty, ";
}

std::string DescribeDiabloHost(Runtime& rt, std::string_view host, std::string_view statstring,
                               std::string_view country) {
    std::string character = DescribeStatstring(rt, CleanText(rt.core, statstring), false);
    if (character == "No information available")
        character.clear();
    return fmt::format("{}({}from {})", host.empty() ? "" : fmt::format("by {} ", host),
                       character.empty() ? "" : character + " ", country);
}

void ShowDiabloGame(Session& session, const Game& game, PacketReader& reader) {
    const std::string_view statstring = reader.ReadString();
    std::string difficulty;
    std::string description = "(empty gamestring)";
    if (const std::vector<std::string_view> fields = Split(statstring, "\r"); fields.size() == 3) {
        difficulty = DescribeDifficulty(fields[0]);
        description = DescribeDiabloHost(session.rt, fields[1], fields[2], game.country);
    } else if (!statstring.empty()) {
        description = fmt::format(R"((unrecognized gamestring: "{}"))", statstring);
    }
    Report(session, kGreen, R"(Game #{}: "{}" ({}{}{} elapsed) hosted on {}:{} {}.)", game.number, game.name,
           SelectValue(game.status, "", {{kDiabloActive, "active, "}, {kDiabloPrivate, "private, "}}), difficulty,
           game.age, game.address, game.port, description);
    session.ports.SendUDPDatagram(game.address, game.port);
}

void ShowDiabloIIGame(Session& session, const Game& game, PacketReader& reader) {
    const std::string_view statstring = reader.ReadString();
    Report(session, kGreen, R"(Game "{}"{} hosted on {}:{}.)", game.name,
           statstring.size() > 1 ? fmt::format(" ({})", statstring) : "", game.address, game.port);
}

void ShowWarcraftIIIGame(Session& session, const Game& game, PacketReader& reader) {
    const std::string_view digit = reader.ReadData(1);
    int freeSlots = 0;
    if (std::from_chars(digit.data(), digit.data() + digit.size(), freeSlots, 16).ec != std::errc())
        throw MessageError("the number of free slots is not a digit");
    const std::string_view hostCounter = reader.ReadData(8);
    reader.ReadString(); // the encoded map settings
    Report(session, kGreen, R"(Game #{}: "{}" ({}) was created {} ago from {}:{} ({}) [{} free slots, {}].)",
           game.number, game.name, game.status == kWarcraftPublic ? "public" : "private", game.age, game.address,
           game.port, game.country, freeSlots, hostCounter);
}

void ShowJoinStatus(Session& session, std::int32_t status) {
    const std::string_view text = SelectValue(status, "",
                                              {{1, "Game not found!"},
                                               {2, "Bad game password!"},
                                               {3, "Game is full."},
                                               {4, "Game has already started."},
                                               {6, "Too many server requests."}});
    if (text.empty())
        Report(session, kRed, "Unknown game join status {}!", status);
    else
        AddChat(session.rt, kRed, text);
}

} // namespace

void OnGameList(Session& session, Message& message) {
    const std::int32_t count = message.ReadSignedDWORD();
    if (count == 0) {
        // An empty list may come without a status.
        ShowJoinStatus(session, static_cast<std::int32_t>(GetDWORD(message.ReadRest())));
        return;
    }
    using ShowGame = void (*)(Session&, const Game&, PacketReader&);
    const int product = session.rt.lasting.ProductIndex;
    const ShowGame show =
        SwitchValue<ShowGame>(nullptr, {{product == kSTAR || product == kSEXP || product == kJSTR, ShowStarCraftGame},
                                        {product == kDRTL, ShowDiabloGame},
                                        {IsDiabloII(product), ShowDiabloIIGame},
                                        {IsWarcraftIII(product), ShowWarcraftIIIGame}});
    for (int number = 1; show && number <= count && !message.AtEnd(); ++number)
        show(session, ReadGame(message, number), message);
}

} // namespace qerl::bncs
