/*
 * Takes one received message from its raw bytes to its handler. The message is traced, may be
 * refused by the protocol's admit function, is offered to the plug-ins, and is then handled and
 * counted. Delivery holds the state of that one trip, and its Run turns exceptions into a report
 * and a false result. Plug-ins normally go first and can stop the message; with delayed events on
 * Battle.net they go after the handler, when it is too late to block.
 */
#include "app/foundation/dispatch.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"
#include "app/foundation/trace.h"

namespace qerl {
namespace {

/// One message on its way through the frame.
class Delivery {
public:
    // Members are initialised in the order of their declaration, so framing_ and whole_ must stay
    // declared before id_, whose value needs both. A message without a full header gets id 0.
    Delivery(Runtime& rt, const Dispatcher& dispatcher, std::string_view whole)
        : rt_(rt),
          dispatcher_(dispatcher),
          framing_(dispatcher.framing),
          whole_(whole),
          id_(IsWhole() ? ByteOf(whole[framing_.IdOffset()]) : 0) {
        body_.reserve(whole.size()); // the plug-ins get it padded to that length
        body_ = Mid(whole, framing_.HeaderSize());
    }

    bool Run() {
        try {
            return Process();
        } catch (const std::exception&) {
            ReportProcessingError(rt_, framing_.NameOf(id_), IsTooLongToDump() ? LengthNote() : HexDump(ShownBody()));
            return false;
        }
    }

private:
    bool Process() {
        if (!IsWhole())
            throw MessageError("no header");
        // Tracing precedes the admit check, so that dropped messages show up in the monitor too.
        if (rt_.NetworkMonitorOpen)
            TraceReceived(rt_, framing_.channel, framing_.NameOf(id_),
                          std::string(whole_.substr(0, framing_.HeaderSize())) + ShownBody());
        if (dispatcher_.admit && !dispatcher_.admit(id_))
            return false;

        const bool pluginsLast = framing_.kind == ConnectionKind::BattleNet && rt_.settings.DelayPluginEvents;
        if (!pluginsLast && PluginsBlock())
            return false;
        Handle();
        // The message has been handled by now, so a block request brings a red line and the result
        // is still true.
        if (pluginsLast && PluginsBlock())
            AddChat(rt_, kRed, "Plugin requested an event block!");
        return true;
    }

    void Handle() {
        TrafficCounters& traffic = rt_.links[framing_.kind].traffic;
        Message message(id_, body_);
        // An unknown id is reported and counted as unrecognized, yet its bytes join the total
        // below as well. A handler that throws skips both counters.
        if (!dispatcher_.handle(message)) {
            ReportUnrecognized("");
            traffic.UnrecognizedBytes += whole_.size();
        }
        if (message.badData)
            ReportUnrecognized("data for ");
        traffic.TotalBytesReceived += whole_.size();
    }

    bool PluginsBlock() {
        // The kind is tested first, so plug-ins are not called for logon service messages.
        return framing_.kind != ConnectionKind::LogonService &&
               rt_.plugins.CallPluginMessageNotifications(framing_.kind, id_, body_, whole_.size());
    }

    void ReportUnrecognized(std::string_view part) {
        AddChat(rt_, kGrey,
                fmt::format("Unrecognized {} message {}{} received{}", framing_.name, part, framing_.NameOf(id_),
                            IsTooLongToDump() ? " " + LengthNote() : ":\r\n" + HexDump(ShownBody())));
    }

    std::string ShownBody() const {
        // The mask works on a copy, because the handler and the plug-ins need the real bytes in
        // body_.
        std::string shown = body_;
        if (dispatcher_.mask)
            dispatcher_.mask(id_, shown);
        return shown;
    }

    bool IsWhole() const { return whole_.size() >= framing_.HeaderSize(); }
    bool IsTooLongToDump() const { return framing_.kind == ConnectionKind::BattleNet && whole_.size() >= 255; }
    std::string LengthNote() const { return fmt::format("({} bytes", whole_.size()); }

    Runtime& rt_;
    const Dispatcher& dispatcher_;
    const Framing& framing_;
    std::string_view whole_;
    std::uint8_t id_;
    std::string body_;
};

} // namespace

bool Dispatch(Runtime& rt, const Dispatcher& dispatcher, std::string_view whole) {
    // The delivery keeps references and a view, which is sound because it lives only for this
    // call.
    return Delivery(rt, dispatcher, whole).Run();
}

void ReportProcessingError(Runtime& rt, std::string_view what, std::string_view detail) {
    rt.packet.ClearBuffer(); // the handler may have been building its answer
    AddChat(rt, {{kRed, fmt::format("Error processing {}!\r\n", what)}, {kGrey, detail}});
}

} // namespace qerl
