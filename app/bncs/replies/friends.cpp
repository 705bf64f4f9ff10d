#include "app/bncs/replies/common.h"

namespace qerl::bncs {
namespace {

constexpr std::uint8_t kMutual = 0x01;

enum Location : int { kOffline, kOnline, kInChannel, kInGame, kInPrivateGame, kInPasswordedGame };

std::string DescribeLocation(int location, std::string_view name) {
    const auto place = [name](std::string_view noun) {
        return name.empty() ? fmt::format("a private {}", noun) : fmt::format("the {} {}", noun, name);
    };
    switch (location) {
    case kOnline:
        return std::string(name);
    case kInChannel:
        return place("channel");
    case kInGame:
        return place("game");
    case kInPrivateGame:
        return place("game") + " (private)";
    case kInPasswordedGame:
        return place("game") + " (passworded)";
    default:
        return fmt::format("unknown location ({}, {})", location, name);
    }
}

} // namespace

void OnFriendAdded(Session& session, Message& message) {
    const std::string_view account = message.ReadString();
    const std::string_view mutual = message.ReadByte() & kMutual ? "(mutual) " : "";
    const int location = message.ReadByte();
    const std::string product = GetProductFullName(UnpackCode(message.ReadDWORD()));
    if (location == kOffline)
        Report(session, kYellow, "{}, {}offline.", account, mutual);
    else
        Report(session, kYellow, "{}, {}using {} in {}.", account, mutual, product,
               DescribeLocation(location, message.ReadString()));
}

} // namespace qerl::bncs
