/*
 * Readies the runtime of fakes for a test. Connect takes the network's newest peer, so the socket
 * must have opened its transport by the time its own Connect returns.
 */
#include "tests/support/world.h"

namespace qerl::test {

std::string BuiltProgramFolder() {
    return QERL_PROGRAM_FOLDER;
}

World::World() {
    rt.program.ProgramFolder = folder.path;
    rt.settings.SpamFilter = false;
    rt.settings.DisableLogging = true;
    display.channelList.rows = &rt.lists.channel;
    display.botNetList.rows = &rt.lists.botnet;
    display.ircList.rows = &rt.lists.irc;
}

Peer& World::Connect(clsSocket& socket, int port) {
    socket.Connect("127.0.0.1", port);
    Peer& peer = network.Last();
    peer.Accept();
    return peer;
}

} // namespace qerl::test
