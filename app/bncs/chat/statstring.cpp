/*
 * Turns the statstring that comes with a user into a readable description, and picks the
 * character's name out of a Diablo II one. DescribeProduct chooses a reader by the leading product
 * code; DescribeStatstring then shortens the result if the product is not wanted, drops the
 * no-information text where the server sends no records, and passes the rest through CleanText.
 */
#include "app/bncs/chat/statstring.h"

#include "app/bncs/chat/warcraft_statstring.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_statstring.h"
#include "app/foundation/text.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

constexpr std::size_t kCodeLength = 4;
constexpr std::size_t kDiabloFieldCount = 10;
constexpr std::size_t kMaxShownLength = 128;

std::string DescribeShareware(std::string_view statstring) {
    const std::string_view fields = Mid(statstring, kCodeLength + 1);
    return fields.empty() ? "StarCraft Shareware" : fmt::format("StarCraft Shareware (\"{}\")", fields);
}

// The last of ten fields, the product code being the first, must end in 1.
bool IsSpawnedDiablo(std::string_view statstring) {
    return statstring.starts_with("LTRD") && statstring.ends_with('1') &&
           Split(statstring, " ").size() == kDiabloFieldCount;
}

// The order matters: an empty statstring is settled before its code is looked at, and the general
// reader comes last. The other branches all give a string, so an empty optional can only come from
// the Warcraft reader.
std::optional<std::string> DescribeProduct(const CoreLibrary& core, std::string_view statstring) {
    if (statstring.empty())
        return "a hidden product";
    if (IsWar3Statstring(statstring))
        return DescribeWarcraftStatstring(statstring);
    if (statstring.starts_with("RHSS"))
        return DescribeShareware(statstring);
    const std::string description = FormatStatstring(core, statstring);
    // What the library cannot describe is shown raw, cut to 128 characters.
    if (description.empty())
        return std::string(statstring.substr(0, kMaxShownLength));
    return IsSpawnedDiablo(statstring) ? "Spawned " + description : description;
}

// Gives what follows the parenthesis without its last character, taken to be the closing one:
// `StarCraft Shareware ("x")` becomes `"x"`. A description without a parenthesis is kept whole,
// product name included.
std::string InsideParentheses(std::string_view description) {
    if (!Contains(description, "("))
        return std::string(description);
    const std::string_view rest = RightOf(description, "(");
    // Taking at least 1 as the size keeps the subtraction from wrapping around when nothing
    // follows the parenthesis.
    return std::string(rest.substr(0, std::max<std::size_t>(rest.size(), 1) - 1));
}

bool ServerSendsNoRecords(const Runtime& rt) {
    return rt.bnet.UsingClassicChatApi || rt.bnet.UsingThirdPartyServer || rt.lasting.ProductIndex == kCHAT;
}

} // namespace

std::string DescribeStatstring(Runtime& rt, std::string_view statstring, bool withProduct) {
    std::optional<std::string> description = DescribeProduct(rt.core, statstring);
    if (!description) {
        AddChat(rt, kRed, "Error reading: \r\n" + CleanText(rt.core, statstring));
        return {};
    }
    if (!withProduct)
        description = InsideParentheses(*description);
    if (ServerSendsNoRecords(rt))
        description = ReplaceAll(*description, kNoInformation, "");
    return CleanText(rt.core, *description);
}

std::string GetStatstringCharacter(std::string_view statstring) {
    if (!statstring.starts_with("VD2D") && !statstring.starts_with("PX2D"))
        return {};
    const auto fields = Split(statstring, ",", 3); // the realm, the character, its record
    // "PX2DRealm,Name,record" gives "Name". With fewer than three parts there is no character, and
    // the result is empty.
    return fields.size() == 3 ? std::string(fields[1]) : "";
}

} // namespace qerl::bncs
