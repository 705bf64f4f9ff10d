#include "app/bncs/chat/requests.h"

// TODO: placeholders
namespace qerl::bncs {

void RequestNews(Session&) {}

void RequestProfile(Session&, std::string_view, std::uint32_t) {}

void RequestUserData(Session&, std::string_view, std::string_view, std::span<const std::string_view>) {}

void RequestFileTime(Session&, std::string_view, std::uint32_t) {}

} // namespace qerl::bncs
