/*
 * Handles the numeric replies that set up the connection. OnWelcome marks the session as
 * registered and identifies to NickServ, OnServerInfo records the names and requests the join, and
 * OnServerFeatures adopts what the server announces. The away and error handlers only print.
 */
#include "app/irc/server_replies.h"

#include "app/foundation/text.h"
#include "app/irc/connection.h"
#include "app/irc/modes.h"
#include "app/irc/output.h"

namespace qerl::irc {
namespace {

/// Every prefix of a user, and every user's address, in the lists of names.
constexpr std::string_view kWantedFeatures[] = {"NAMESX", "UHNAMES"};

// Reads up to the next blank: "NETWORK=Foo CHANTYPES=#" with the key "NETWORK=" gives "Foo".
std::string_view FeatureValue(std::string_view features, std::string_view key) {
    return LeftOf(RightOf(features, key), " ");
}

} // namespace

void OnWelcome(Session& session, const Line&) {
    Runtime& rt = session.rt;
    rt.irc.IRCRegistered = true;
    rt.links[ConnectionKind::IRC].OnlineSince = GetPreciseTicks(rt);
    if (!rt.settings.IRCPassword.empty())
        SendIRCLine(session, "NICKSERV IDENTIFY " + rt.settings.IRCPassword);
}

void OnServerInfo(Session& session, const Line& line) {
    Runtime& rt = session.rt;
    // The server's word on our nick counts, not the profile's, as the event handlers compare
    // against it.
    rt.lasting.IRCNick = CleanText(rt.core, line.Word(3));
    rt.irc.IRCServerName = CleanText(rt.core, line.Word(4));
    rt.links[ConnectionKind::IRC].silent = false;
    // The join itself waits for the next numeric reply, which starts the timer in HandleNumeric.
    session.connection.IRCJoinPending = true;
}

void OnServerFeatures(Session& session, const Line& line) {
    const std::string_view features = line.Tail(4);
    // Servers spread their features over several replies, so a missing key leaves the earlier
    // value alone.
    if (const auto network = FeatureValue(features, "NETWORK="); !network.empty())
        session.rt.lasting.IRCNetworkName = Printable(session.rt, network);
    if (const auto modes = FeatureValue(features, "CHANMODES="); !modes.empty())
        session.connection.argumentModes = ReadArgumentModes(modes);
    for (const std::string_view feature : kWantedFeatures)
        if (Contains(features, feature))
            SendIRCLine(session, fmt::format("PROTOCTL {}", feature));
}

void OnAwayState(Session& session, const Line& line) {
    Print(session.rt, kYellow, "{}", line.Text(4));
}

void OnErrorReply(Session& session, const Line& line) {
    const std::string_view text = line.Tail(4);
    // "#a:b :No such channel" is cut at " :" and prints "No such channel (#a:b)."; a bare ":"
    // would cut inside the channel name.
    const std::string_view colon = Contains(text, " :") ? " :" : ":"; // a parameter may hold a colon too
    // With no parameter before the text there is nothing to put in parentheses. A reply without
    // any colon prints nothing.
    if (text.starts_with(':'))
        Print(session.rt, kRed, "{}", line.Text(4));
    else if (Contains(text, colon))
        Print(session.rt, kRed, "{} ({}).", RightOf(text, colon), LeftOf(text, colon));
}

} // namespace qerl::irc
