#pragma once

#include "app/foundation/framing.h"
#include "app/foundation/packet_reader.h"
#include "app/foundation/runtime.h"

#include <span>

namespace qerl {

/// A received message, as its handler gets it: a reader that stands at the start of the body.
struct Message : PacketReader {
    Message(std::uint8_t id, std::string_view body) : PacketReader(body), id(id), body(body) {}

    std::uint8_t id;
    std::string_view body;
    bool badData = false; // set by a handler that does not know what the body means
};

/// A row of a dispatcher's table. An id whose `handle` is null is accepted and ignored.
template <class Session>
struct MessageHandler {
    std::uint8_t id;
    void (*handle)(Session&, Message&);
};

/// Runs the message's handler. False when the table does not have its id.
template <class Session>
bool RunHandler(std::span<const MessageHandler<std::type_identity_t<Session>>> table, Session& session,
                Message& message) {
    for (const auto& row : table) {
        if (row.id != message.id)
            continue;
        if (row.handle)
            row.handle(session, message);
        return true;
    }
    return false;
}

/// What one protocol puts into the frame that all of them share.
struct Dispatcher {
    const Framing& framing;
    /// False for an id that the protocol does not know.
    std::function<bool(Message&)> handle;
    /// Optional. False drops the message once it has been traced.
    std::function<bool(std::uint8_t id)> admit;
    /// Optional. Overwrites the secret bytes of a copy of the body before that is shown.
    void (*mask)(std::uint8_t id, std::string& body) = nullptr;
};

/// Traces one whole message, offers it to the plug-ins, runs its handler, and reports what goes wrong.
/// True when the message was taken and counted: neither dropped, nor blocked, nor failed.
bool Dispatch(Runtime& rt, const Dispatcher& dispatcher, std::string_view whole);

/// The report of a handler that threw: `what` is the message's name, `detail` usually a dump.
void ReportProcessingError(Runtime& rt, std::string_view what, std::string_view detail);

} // namespace qerl
