#include "app/bncs/chat/statstring.h"

// TODO: placeholders
namespace qerl::bncs {

std::string DescribeStatstring(Runtime&, std::string_view, bool) {
    return {};
}

std::string GetStatstringCharacter(std::string_view) {
    return {};
}

} // namespace qerl::bncs
