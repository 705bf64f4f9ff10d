#include "app/irc/whois_replies.h"

#include "app/foundation/choice.h"
#include "app/foundation/durations.h"
#include "app/foundation/text.h"
#include "app/irc/output.h"

#include <utility>

namespace qerl::irc {
namespace {

std::string_view Indent(const Session& session) {
    return ChooseValue(session.connection.IRCInWhois, "    ");
}

} // namespace

void OnWhoisUser(Session& session, const Line& line) {
    session.connection.IRCInWhois = true;
    AddChat(session.rt, kGrey, "<whois>");
    Print(session.rt, kGrey, "{}{} ({}@{}) {} {}", Indent(session), line.Word(4), line.Word(5), line.Word(6),
          line.Word(7), line.Text(8));
}

void OnWhoisRemark(Session& session, const Line& line) {
    Print(session.rt, kGrey, "{}{} {}", Indent(session), line.Word(4), line.Text(5));
}

void OnUserAway(Session& session, const Line& line) {
    Print(session.rt, session.connection.IRCInWhois ? kGrey : kYellow, "{}{} is away ({})", Indent(session),
          line.Word(4), line.Text(5));
}

void OnWhoisServer(Session& session, const Line& line) {
    Print(session.rt, kGrey, "{}Connected to {} {}", Indent(session), line.Word(5), line.Text(6));
}

void OnWhoisIdle(Session& session, const Line& line) {
    const std::int64_t idle = NumericValue(line.Word(5));
    const std::int64_t signOn = NumericValue(line.Word(6));
    if (idle <= 0 || signOn <= 0)
        Print(session.rt, kGrey, "{}{}", Indent(session), line.Tail(5));
    else
        Print(session.rt, kGrey, "{}Logged on {}, idle for {}", Indent(session), FormatIRCTime(session.rt, signOn),
              FormatDuration(static_cast<std::uint32_t>(idle), true));
}

void OnWhoisChannels(Session& session, const Line& line) {
    Print(session.rt, kGrey, "{}{}", Indent(session), line.Text(5));
}

void OnWhoisAccount(Session& session, const Line& line) {
    Print(session.rt, kGrey, "{}{} {} {}", Indent(session), line.Word(4), line.Text(6), line.Word(5));
}

void OnWhoisEnd(Session& session, const Line&) {
    if (std::exchange(session.connection.IRCInWhois, false))
        AddChat(session.rt, kGrey, "</whois>");
}

} // namespace qerl::irc
