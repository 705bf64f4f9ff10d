/*
 * The host calls the entry point once the library is loaded; it keeps the host's record and fills
 * in three callbacks, through which later work arrives. What the probe does ends in calls back
 * through that same record, so the record has to outlive the library. Results show up as printed
 * lines starting with "probe: " or as a callback's return value, where nonzero means handled or
 * blocked.
 */
#include "hoxl.h"

#include <sstream>
#include <stdexcept>
#include <string>

// A plug-in for the tests, built against the host's header alone. It says what it is told and does what
// "/probe <order>" asks.
namespace {

constexpr int kWatchedMessage = 0x0F;

// Null until the entry point runs, so a library that is mapped but not started has nothing to
// print through.
const hoxl::PluginInterface* host = nullptr;

void Say(const std::string& text) {
    host->UIBeginLine();
    host->UISetColor(hoxl::kGreen);
    host->UIPrintText(("probe: " + text + "\r\n").c_str());
}

// Its static destructor runs when the library is unmapped, and the host must still be able to
// print at that moment.
struct Farewell {
    ~Farewell() {
        if (host)
            Say("gone");
    }
} farewell;

// The fields are filled up with blanks, so all 256 characters are copied first. For "Me" the last
// other character is at 1, which keeps 2; for a blank field npos + 1 wraps to 0 and gives an empty
// string.
std::string Trimmed(const char16_t (&field)[256]) {
    const std::string text(std::begin(field), std::end(field));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

void SayState() {
    hoxl::StateInformation state;
    host->SysQueryStateInformation(&state);
    Say(Trimmed(state.uniqueName) + " in " + Trimmed(state.channel) + ", flags " + std::to_string(state.channelFlags) +
        ", size " + std::to_string(state.size) + ", service " + std::to_string(host->SysIsService()) + ", " +
        host->SysGetProfileKey());
}

int OnMessage(int, int id, char* data, int length, void*) {
    // Copying by length keeps zero bytes, which the padding check below looks for at the end.
    const std::string all(data, length);
    if (id != kWatchedMessage)
        return 0;
    if (all.find("measure") != std::string::npos)
        Say(std::to_string(length) + (all.ends_with(std::string(4, '\0')) ? " padded" : " not padded"));
    // The search runs on the copy, but the letter is changed in the host's buffer, where the
    // caller sees it.
    if (const auto at = all.find("shout"); at != std::string::npos)
        data[at] = 'S';
    if (all.find("leave") != std::string::npos) {
        // This unloads the library whose code is running; the next line proves that it is still
        // mapped.
        host->NetSendCommand("/unloadplugin Probe.hxp");
        Say("still here");
    }
    // The exception leaves the callback on purpose, so that the host has to catch it.
    if (all.find("throw") != std::string::npos)
        throw std::runtime_error("thrown");
    return all.find("block") != std::string::npos;
}

int OnConnection(int connection, int connected, int, int, void*) {
    Say("connection " + std::to_string(connection) + (connected ? " up" : " down"));
    return 0;
}

int OnCommand(const char* command, int, int, void*) {
    std::istringstream words(command);
    std::string keyword, order, rest;
    int number = 0;
    // "probe send 1 realm" gives probe, send, 1 and realm. With no number, as in "probe state",
    // number stays 0 and rest stays empty.
    words >> keyword >> order >> number >> std::ws;
    std::getline(words, rest);
    // Returning 0 leaves other commands to whoever else handles them.
    if (keyword != "probe")
        return 0;
    if (order == "state")
        SayState();
    else if (order == "send")
        host->NetSendConnectionMessage(number, 0x142, rest.data(), static_cast<int>(rest.size()));
    else if (order == "queue")
        Say(std::to_string(host->NetQueueMessage(0x43, std::string(number, 'x').data(), number)));
    else if (order == "input")
        host->UISendInput(rest.c_str(), number);
    else if (order == "command")
        host->NetSendCommand(rest.c_str());
    else if (order == "close")
        Say(std::to_string(host->NetCloseConnection(number)));
    else if (order == "announce")
        Say(std::to_string(host->NetSetMessage(number) + host->FltIsUserFiltered(0)));
    // An order it does not know is claimed as well.
    return 1;
}

} // namespace

int SetInterfaceInformation(hoxl::PluginInterface* record) {
    // The record is stored before Say, which prints through it.
    host = record;
    record->messageCallback = OnMessage;
    record->connectionCallback = OnConnection;
    record->commandCallback = OnCommand;
    Say("started");
    return 1;
}
