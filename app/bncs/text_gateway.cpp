#include "app/bncs/text_gateway.h"

// TODO: placeholders
namespace qerl::bncs {

void TextLogonStart(Session&) {}

void ParseTextLine(Session&, std::string_view) {}

} // namespace qerl::bncs
