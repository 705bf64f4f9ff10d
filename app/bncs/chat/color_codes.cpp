#include "app/bncs/chat/color_codes.h"

// TODO: placeholders
namespace qerl::bncs {

bool ShowColorCodedChat(Runtime&, std::string_view, UserFlags, std::string_view, bool) {
    return {};
}

} // namespace qerl::bncs
