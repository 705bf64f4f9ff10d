#include "app/bncs/chat/encodings.h"

// TODO: placeholders
namespace qerl::bncs {

std::string EncodeChatLine(Runtime&, Encoding, std::string_view) {
    return {};
}

std::optional<DecodedChat> DecodeChatLine(Runtime&, std::string_view, std::string_view) {
    return {};
}

std::optional<DecodedChat> DecryptChatMessage(Runtime&, std::string_view, std::string_view) {
    return {};
}

} // namespace qerl::bncs
