/*
 * Puts the program together on fake devices and keeps its network moving for the fuzzer. After
 * construction, Settle plays the far side of the connections, and it has to be called again
 * whenever the program may have opened or closed one.
 */
#include "tests/fuzz/bot.h"

#include "app/foundation/files.h"
#include "app/foundation/text.h"
#include "app/hub/plugins/loading.h"
#include "app/profile/settings.h"
#include "app/ui/icons/icon_lookup.h"
#include "app/ui/lists/tip_texts.h"

#include <cstdlib>

namespace qerl::fuzz {

// Needs a plain file name directly in the scratch folder. Anything else aborts, which the fuzzer
// reports as a crash together with the input.
bool ConfinedWriter::Replace(const std::string& path, std::string_view bytes) {
    const std::string& folder = machine.folder.path;
    if (!path.starts_with(folder) || !IsPlainFileName(Mid(path, folder.size())))
        std::abort();
    return machine.files.Replace(path, bytes);
}

Bot::Bot() {
    rt.program.ProgramFolder = folder.path;
    rt.settings.DisableLogging = true;
    // Registry values are written only to keys that exist, so without this the settings would not
    // be stored.
    profile::ProfileKey(rt).CreateKey();
    display.channelList.rows = &rt.lists.channel;
    display.botNetList.rows = &rt.lists.botnet;
    display.ircList.rows = &rt.lists.irc;
}

Bot::~Bot() {
    hub::UnloadAllPlugins(plugins);
    // The library may stay loaded, and what it kept would make the fuzzer search for a leak after every input.
    core.AttachPlatform(nullptr, nullptr);
}

void Bot::Settle() {
    network.AnswerLookups();
    // An index survives the growth of the list, where an iterator would not.
    for (std::size_t i = 0; i < network.peers.size(); ++i) { // a handler may add to them
        const test::Peer& peer = *network.peers[i];
        // True for the first peer not yet counted. Counting it moves the mark on, so several new
        // ones are each accepted once.
        const bool isNew = i == peersSeen_;
        peersSeen_ += isNew;
        if (isNew && peer.protocol == SocketProtocol::Tcp)
            peer.Accept();
        if (peer.shutDown)
            peer.Close();
    }
}

test::Peer* Bot::PeerOf(const clsSocket& socket) {
    // The listener is a base pointer, whose address may differ from the socket's. The cast gives
    // the start of the whole object.
    for (const auto& peer : network.peers)
        if (dynamic_cast<const void*>(peer->listener) == &socket)
            return peer.get();
    return nullptr;
}

// The results are dropped: what matters is that the functions run on whatever rows the input has
// produced.
void Bot::LookAtUsers() {
    for (const ChannelRow& row : rt.lists.channel) {
        ui::ChooseUserIcon(icons, row.flags, row.statstring, rt.settings.FavorProductIcons);
        ui::GetPingClass(row.flags, row.ping, rt.settings.ChangePingIntervals);
        ui::GetChannelUserToolTip(bncs, row);
    }
}

} // namespace qerl::fuzz
