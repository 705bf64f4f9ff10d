/*
 * Plays an IRC server by searching each batch of bytes for commands, so one batch may get several
 * answers. USER greets the client, and JOIN #lab lists the crowd and counts as the arrival. Event
 * then sends the lines of strangers who come, talk and go.
 */
#include "tests/soak/servers.h"

#include <fmt/core.h>

namespace qerl::test {

void IrcServer::Answer(Peer& peer, std::string_view bytes) {
    const auto has = [bytes](std::string_view command) { return bytes.find(command) != std::string_view::npos; };
    if (has("USER ")) {
        Greet(peer);
        Send(":irc.test 001 Me :Welcome\r\n:irc.test 004 Me irc.test 1 o o\r\n:irc.test 376 Me :End of MOTD\r\n");
    }
    if (has("JOIN #lab")) {
        std::string names = "Me";
        for (int stranger = OldestStranger(); stranger <= newestStranger_; ++stranger)
            names += " " + NameOf(stranger);
        Send(":Me!me@here JOIN :#lab\r\n:irc.test 353 Me = #lab :" + names + "\r\n:irc.test 366 Me #lab :End\r\n");
        Arrive();
    }
    if (has("PING "))
        Send(":irc.test PONG irc.test :irc.test\r\n");
}

std::string IrcServer::Event(int number) {
    const auto from = [](int stranger, std::string_view rest) {
        return fmt::format(":{}!user@host{} {}\r\n", NameOf(stranger), stranger, rest);
    };
    const int speaker = OldestStranger() + number % 11;
    // The tens digit picks between two forms, so the cycle has 20 events: number 1 is a QUIT and
    // 11 a PART.
    const bool odd = number / 10 % 2 != 0;
    switch (number % 10) {
    case 0:
        return from(++newestStranger_, "JOIN :#lab");
    case 1:
        return from(OldestStranger() - 1, odd ? "PART #lab" : "QUIT :bye");
    case 2:
        return from(speaker, odd ? "TOPIC #lab :" + Remark(number) : "MODE #lab +v " + NameOf(speaker));
    case 3:
        // The negative number gives a name such as Guest-3, which no member of the channel has.
        return from(-number, odd ? "PRIVMSG Me :\1VERSION\1" : "PRIVMSG Me :" + Remark(number));
    case 4:
        return from(speaker, odd ? "PRIVMSG #lab :\1ACTION nods\1" : "NOTICE #lab :" + Remark(number));
    default:
        return from(speaker, "PRIVMSG #lab :" + Remark(number));
    }
}

} // namespace qerl::test
