#include "app/hub/cutter.h"

#include "app/foundation/bytes.h"
#include "app/foundation/chat_output.h"

namespace qerl::hub {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

/// What stands at the front of a stream.
struct Front {
    std::size_t length = 0;  // 0 while the message is incomplete
    std::size_t trailer = 0; // of those bytes, the last ones that are not handed on
    std::string_view fault;
};

Front MeasureMessage(const Framing& framing, std::string_view held) {
    if (held.size() < framing.HeaderSize())
        return {};
    const std::size_t length = GetWORD(held.substr(framing.LengthOffset()));
    if (length < framing.HeaderSize())
        return {.fault = "its length is smaller than its header"};
    return {length <= held.size() ? length : 0};
}

Front MeasureLine(std::string_view held) {
    constexpr std::size_t kMostBytes = kLongestLine + kLineEnd.size();
    if (const auto end = held.substr(0, kMostBytes).find(kLineEnd); end != std::string_view::npos)
        return {end + kLineEnd.size(), kLineEnd.size()};
    return {.fault = held.size() >= kMostBytes ? "the line has no end" : ""};
}

template <class Measure>
void Cut(Runtime& rt, clsSocket& socket, std::string_view name, Measure measure, const MessageSink& sink) {
    std::string message; // a copy, as the handler may close the socket and so free its buffer
    while (socket.IsConnected()) {
        const Front front = measure(socket.PeekData());
        if (!front.fault.empty()) {
            AddChat(rt, kRed, fmt::format("Invalid {} message received ({})!", name, front.fault));
            socket.CloseSocket();
        }
        if (front.length == 0)
            return;
        message = socket.GetData(front.length);
        message.resize(front.length - front.trailer);
        sink(message);
    }
}

} // namespace

void CutMessages(Runtime& rt, clsSocket& socket, const Framing& framing, const MessageSink& sink) {
    Cut(rt, socket, framing.name, [&](std::string_view held) { return MeasureMessage(framing, held); }, sink);
}

void CutLines(Runtime& rt, clsSocket& socket, std::string_view name, const MessageSink& sink) {
    Cut(rt, socket, name, MeasureLine, sink);
}

} // namespace qerl::hub
