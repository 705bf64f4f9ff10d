/*
 * Lets plug-ins call into the program through plain function pointers that carry no context.
 * `WriteCallbacks` puts an instance of `Entry` into the record's slots, and each instance finds
 * its interface through the one pointer that `RouteCallbacksTo` sets. `Entry` counts the call,
 * runs the function behind it and turns an exception into a report in place of an answer. The
 * functions reach sockets, chat pane and state through the interface, which also holds what must
 * last between two calls, such as the output colour and a line's time.
 */
#include "app/hub/plugins/callbacks.h"

#include "app/bncs/chat/idle.h"
#include "app/bncs/chat/send_chat.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/log.h"
#include "app/hub/connect.h"
#include "app/profile/settings.h"
#include "platform/code_page.h"

#include <algorithm>
#include <utility>

namespace qerl::hub {
namespace {

using Plugins = modPluginInterface;

/// In the order of `hoxl::Color`.
constexpr ChatColor kColors[] = {kWhite,          kGrey,    kCyan,      kGreen,     kRed,
                                 kYellow,         0xFF00FF, 0x7F7F00,   kLightBlue, 0xFF5757,
                                 kOtherNameColor, 0x007F7F, kLightGrey, 0x7F007F,   kOwnNameColor};

// Null until a host has been loaded, and again once the interface is destroyed.
Plugins* current = nullptr;

/// Gives `function` the form that a plug-in calls. Nothing that it throws reaches the plug-in, which gets 0.
template <auto function, class Result, class... Arguments>
Result Entry(Arguments... arguments) noexcept {
    // Zero, null or false, which is the answer both without an interface and after an exception.
    Result result{};
    if (!current)
        return result;
    // `UnloadPluginFile` reads this to learn that plug-in code is on the stack. It is a count and
    // not a flag because a callback can lead back into a plug-in, which may then call another one.
    ++current->callbacksUnderWay;
    try {
        // A function without a result still has to answer something, so the plug-in gets 1 for
        // done.
        if constexpr (std::is_void_v<decltype(function(*current, arguments...))>) {
            function(*current, arguments...);
            result = 1;
        } else {
            result = function(*current, arguments...);
        }
    } catch (const std::exception& error) {
        ReportInternalError(current->hub.rt, error.what());
    }
    // Reached after a caught exception too; a count that stayed above 0 would keep departing
    // libraries loaded.
    --current->callbacksUnderWay;
    return result;
}

// Takes the entry's signature from the slot, so that it matches what the plug-in calls. The
// arguments are converted to the function's own types only inside `Entry`.
template <auto function, class Result, class... Arguments>
void Bind(Result (*&slot)(Arguments...)) {
    slot = Entry<function, Result, Arguments...>;
}

// A `std::string` must not be built from a null pointer, so null counts as empty text.
std::string StringFromPointer(const char* text) {
    return text ? text : "";
}

// Null data or a negative length sends an empty body, and an unknown connection number sends
// nothing. Only the low byte of the id is used: 0x150 goes out as 0x50.
void NetSendConnectionMessage(Plugins& plugins, int connection, int id, const void* data, int length) {
    const std::string_view body(static_cast<const char*>(data), data ? std::max(length, 0) : 0);
    clsPacketBuffer& packet = plugins.hub.rt.packet;
    Sockets& sockets = plugins.hub.sockets;
    const auto messageId = static_cast<std::uint8_t>(id);
    if (connection == hoxl::kBattleNet)
        packet.InsertData(body).SendBNCSPacket(sockets.wsBNCS, messageId);
    else if (connection == hoxl::kRealm)
        packet.InsertData(body).SendMCPPacket(sockets.wsMCP, messageId);
    else if (connection == hoxl::kBotNet)
        packet.InsertData(body).SendBotNetPacket(sockets.wsBotNet, messageId);
}

void NetQueueMessage(Plugins& plugins, int id, const void* data, int length) {
    NetSendConnectionMessage(plugins, hoxl::kBattleNet, id, data, length);
}

// Other connections are turned down with false. The cast relies on the host's numbers for these
// two being the same as those of `ConnectionKind`.
bool NetCloseConnection(Plugins& plugins, int connection) {
    if (connection != hoxl::kBattleNet && connection != hoxl::kBotNet)
        return false;
    ReconnectSocket(plugins.hub, static_cast<ConnectionKind>(connection));
    return true;
}

void NetSendCommand(Plugins& plugins, const char* text) {
    const std::string line = StringFromPointer(text);
    // "/who" is first offered to the program as "who". If that does not take it, or if there is no
    // slash, the whole line goes to chat as it was given.
    if (!line.starts_with('/') || !plugins.ports.ProcessCommand(line.substr(1)))
        bncs::SendChat(plugins.hub.bncs, line);
}

void NetResetAwayIdle(Plugins& plugins) {
    bncs::NetResetAwayIdle(plugins.hub.bncs);
}

void UISendInput(Plugins& plugins, const char* text, int asCommand) {
    const std::string line = StringFromPointer(text);
    // The bool serves as the offset, 1 with a slash and 0 without, so "/away" and "away" both run
    // "away".
    if (asCommand)
        plugins.ports.ProcessCommand(line.substr(line.starts_with('/')));
    else
        plugins.ports.SendInputLine(line);
}

// The colour stays for later `UIPrintText` calls. Indexes 0 to 14 pick from the table and others
// give white.
void UISetColor(Plugins& plugins, int index) {
    plugins.outputColor = index >= 0 && index < std::ssize(kColors) ? kColors[index] : kWhite;
}

// Without `BleedTimestamps` the time is written here in its own colour. With it, nothing is
// written until `UIPrintText` puts the stored time in front of its text, in the plug-in's colour.
void UIBeginLine(Plugins& plugins) {
    Runtime& rt = plugins.hub.rt;
    plugins.lineTimePrefix = TimePrefix(rt);
    if (!rt.settings.BleedTimestamps)
        AppendColoredText(rt.core, rt.display.ChatPane(), false, kNearWhite, plugins.lineTimePrefix);
}

void UIPrintText(Plugins& plugins, const char* pointer) {
    Runtime& rt = plugins.hub.rt;
    std::string text = StringFromPointer(pointer);
    // Emptied as it is read, so that further pieces of the same line do not repeat the time.
    const std::string timePrefix = std::exchange(plugins.lineTimePrefix, {});
    rt.output.ChatWritten = true;
    AppendColoredText(rt.core, rt.display.ChatPane(), false, plugins.outputColor,
                      rt.settings.BleedTimestamps ? timePrefix + text : text);
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    // Each call makes its own log entry with a fresh time, even if the pieces share one line of
    // the pane.
    WriteLog(rt, TimePrefix(rt), "* " + text);
}

QWidget* UIGetWindow(Plugins& plugins, int index) {
    return plugins.ports.Window(index);
}

QMenuBar* UIGetMenu(Plugins& plugins, int) {
    return plugins.ports.MenuBar();
}

// Pads with spaces and adds no terminator: "ab" in a field of four becomes "ab" and two spaces.
// Text that is longer than the field is cut.
void FillField(std::span<char16_t> field, std::string_view text) {
    std::ranges::fill(field, u' ');
    std::ranges::transform(text.substr(0, field.size()), field.begin(), ToUnicode);
}

void SysQueryStateInformation(Plugins& plugins, hoxl::StateInformation* state) {
    if (!state)
        return;
    const BattleNetState& bnet = plugins.hub.rt.bnet;
    FillField(state->channel, bnet.CurrentChannel);
    FillField(state->uniqueName, bnet.UniqueName);
    FillField(state->accountName, bnet.AccountName);
    FillField(state->statstring, bnet.OwnStatstring);
    state->channelFlags = bnet.CurrentChannelFlags;
    state->size = hoxl::kStateInformationSize;
}

// The plug-in gets a bare pointer, so the text is kept in the interface and built only once. A
// profile "Main" adds "\Profiles\Main" to the program's key, and an empty name adds nothing.
const char* SysGetProfileKey(Plugins& plugins) {
    const std::string& name = plugins.hub.rt.program.ProfileName;
    if (plugins.profileKey.empty())
        plugins.profileKey =
            fmt::format("{}\\{}{}{}", profile::kKeyRoot, ProgramName, name.empty() ? "" : "\\Profiles\\", name);
    return plugins.profileKey.c_str();
}

bool SysIsService(Plugins& plugins) {
    return plugins.hub.rt.program.ServiceMode;
}

/// An entry's name as a template argument.
template <std::size_t size>
struct Name {
    // Copying the literal into a public array makes it usable as a template argument, which a
    // string literal itself cannot be.
    constexpr Name(const char (&name)[size]) { std::ranges::copy(name, text); }
    char text[size]{};
};

// Does no more than name the call in the chat pane, with the id as a signed 16-bit number, so
// 0xFFFF shows as -1. The plug-in gets 1.
template <Name name>
void AnnounceMessage(Plugins& plugins, int id) {
    AddChat(plugins.hub.rt, kCyan, fmt::format("Plugin: {} {}", name.text, static_cast<std::int16_t>(id)));
}

template <Name name>
bool AnnounceQuestion(Plugins& plugins, std::intptr_t) {
    AddChat(plugins.hub.rt, kCyan, fmt::format("Plugin: {}", name.text));
    return false;
}

// Drops the false of `AnnounceQuestion`; having no result of its own, it makes `Entry` answer 1.
template <Name name>
void AnnounceChange(Plugins& plugins, std::intptr_t first, std::intptr_t) {
    AnnounceQuestion<name>(plugins, first);
}

} // namespace

// Plug-ins may keep the pointers for as long as they like: after a null here the entries can still
// be called and answer 0.
void RouteCallbacksTo(modPluginInterface* plugins) {
    current = plugins;
}

// Touches only the callback slots. What the record already holds besides them, such as its size,
// stays.
void WriteCallbacks(hoxl::PluginInterface& record) {
    Bind<AnnounceMessage<"NetClearMessage">>(record.NetClearMessage);
    Bind<AnnounceMessage<"NetIsMessageSet">>(record.NetIsMessageSet);
    Bind<AnnounceMessage<"NetSetMessage">>(record.NetSetMessage);
    Bind<NetQueueMessage>(record.NetQueueMessage);
    Bind<UISendInput>(record.UISendInput);
    Bind<SysQueryStateInformation>(record.SysQueryStateInformation);
    Bind<NetCloseConnection>(record.NetCloseConnection);
    Bind<NetSendConnectionMessage>(record.NetSendConnectionMessage);
    Bind<UISetColor>(record.UISetColor);
    Bind<UIBeginLine>(record.UIBeginLine);
    Bind<UIPrintText>(record.UIPrintText);
    Bind<NetSendCommand>(record.NetSendCommand);
    Bind<SysGetProfileKey>(record.SysGetProfileKey);
    Bind<NetResetAwayIdle>(record.NetResetAwayIdle);
    Bind<UIGetWindow>(record.UIGetWindow);
    Bind<SysIsService>(record.SysIsService);
    Bind<UIGetMenu>(record.UIGetMenu);
    Bind<AnnounceQuestion<"FltIsUserFiltered">>(record.FltIsUserFiltered);
    Bind<AnnounceQuestion<"FltIsMessageFiltered">>(record.FltIsMessageFiltered);
    Bind<AnnounceChange<"FltAddUserFilter">>(record.FltAddUserFilter);
    Bind<AnnounceChange<"FltAddMessageFilter">>(record.FltAddMessageFilter);
    Bind<AnnounceChange<"FltRemoveuserFilter">>(record.FltRemoveuserFilter);
    Bind<AnnounceChange<"FltRemoveMessageFilter">>(record.FltRemoveMessageFilter);
}

} // namespace qerl::hub
