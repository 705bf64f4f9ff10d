#pragma once

#include <cstddef>
#include <cstdint>

// All that a plug-in needs, and all that the program takes of the plug-in host. See docs/plugins.md.
// Texts end with a zero byte and are in code page 1252. Every call is made on the program's one thread.

class QMenuBar;
class QWidget;

namespace hoxl {

enum Connection : int { kBattleNet = 0, kRealm = 1, kBotNet = 3 };

/// For `UISetColor`. Any other number gives white.
enum Color : int {
    kWhite,
    kGrey,
    kCyan,
    kGreen,
    kRed,
    kYellow,
    kMagenta,
    kTeal,
    kLightBlue,
    kBlue,
    kMint,
    kOlive,
    kLightGrey,
    kPurple,
    kSkyBlue,
};

/// For `UIGetWindow`. Any other number gives the main window.
enum Window : int { kMainWindow, kListCaption, kChannelList, kInputLine, kChatPane };

/// The least `PluginInterface::size` of each version.
inline constexpr std::uintptr_t kVersion2Size = 112;
inline constexpr std::uintptr_t kVersion3Size = 132;
inline constexpr std::uint32_t kStateInformationSize = 1032;

/// The texts are padded with blanks and have no terminator.
struct StateInformation {
    std::uint32_t size; // set to `kStateInformationSize`, though all of the record is filled
    char16_t channel[256];
    std::uint32_t channelFlags;
    char16_t uniqueName[256];
    char16_t accountName[256];
    char16_t statstring[256];
};

/// `data` is the message without its header, yet `length` counts the header too: 4 bytes, or 3 for the realm.
/// All `length` bytes are readable; those past the message are zero. The message may be changed in place.
/// Non-zero keeps it from the program.
using MessageCallback = int(int connection, int id, char* data, int length, void* context);
using ConnectionCallback = int(int connection, int connected, int, int, void* context);
/// A command that the program does not know, without its slash. Non-zero says that it was handled.
using CommandCallback = int(const char* command, int, int, void* context);

/// Slots the size of a pointer, in an order that never changes. A function returns 1 unless it says otherwise.
struct PluginInterface {
    std::uintptr_t size; // tells the version; it is not the record's length

    // These three only print their name.
    int (*NetClearMessage)(int id);
    int (*NetIsMessageSet)(int id);
    int (*NetSetMessage)(int id);
    /// Sends a Battle.net message at once. Here `length` is that of `data`.
    int (*NetQueueMessage)(int id, const void* data, int length);
    /// Runs a line as if it had been typed, or with `asCommand` as a command, slash or no slash.
    int (*UISendInput)(const char* text, int asCommand);
    int (*SysQueryStateInformation)(StateInformation* state);
    /// The host's, for the program: passes the plug-in over from now until it is freed or loaded again.
    void (*SilencePlugin)(const char* path);
    /// Ends the Battle.net or BotNet connection, which then reconnects, or opens a closed one. 0 for any other.
    int (*NetCloseConnection)(int connection);
    int (*NetSendConnectionMessage)(int connection, int id, const void* data, int length);
    int (*UISetColor)(int color);
    /// Prints the time stamp.
    int (*UIBeginLine)();
    /// Prints the text as it is. CR LF ends the line.
    int (*UIPrintText)(const char* text);
    void* reserved1[2];

    // The plug-in sets those of the three pairs that it wants.
    MessageCallback* messageCallback;
    void* messageContext;
    ConnectionCallback* connectionCallback;
    void* connectionContext;
    void* reserved2[2];
    CommandCallback* commandCallback;
    void* commandContext;

    void* hostContext;
    void* reserved3[3];

    // Version 2.
    /// Runs "/command" if the program or a plug-in knows it. Any other line goes to Battle.net as chat.
    int (*NetSendCommand)(const char* line);

    // Version 3.
    /// Where the profile's settings are kept. The text lasts as long as the program.
    const char* (*SysGetProfileKey)();
    int (*NetResetAwayIdle)();
    QWidget* (*UIGetWindow)(int window);
    /// 0 unless the program was started with -service.
    int (*SysIsService)();
    QMenuBar* (*UIGetMenu)(int);

    // The filters only print their name. The two questions answer 0.
    int (*FltIsUserFiltered)(std::intptr_t);
    int (*FltIsMessageFiltered)(std::intptr_t);
    void* reserved4[2];
    int (*FltAddUserFilter)(std::intptr_t, std::intptr_t);
    int (*FltAddMessageFilter)(std::intptr_t, std::intptr_t);
    int (*FltRemoveuserFilter)(std::intptr_t, std::intptr_t);
    int (*FltRemoveMessageFilter)(std::intptr_t, std::intptr_t);
    void* reserved5[2];
};

static_assert(sizeof(StateInformation) == 2056);
static_assert(sizeof(PluginInterface) == 43 * sizeof(void*));
static_assert(offsetof(PluginInterface, messageCallback) == 15 * sizeof(void*));
static_assert(offsetof(PluginInterface, NetSendCommand) == 27 * sizeof(void*));

} // namespace hoxl

#pragma GCC visibility push(default)
extern "C" {

/// A plug-in's one export. The record lasts until the plug-in is unloaded. 0 refuses to start.
int SetInterfaceInformation(hoxl::PluginInterface* record);

// The host's exports, which only the program calls.

/// Fills in the record that was last set, and the host's own entries. `size` stays as it is.
void GetMasterInterface(hoxl::PluginInterface* record);
void SetMasterInterface(const hoxl::PluginInterface* record);
/// Starts the plug-in on a copy of the record, unless it is running already. Non-zero when it runs.
int LoadPlugin(const char* path, const hoxl::PluginInterface* record);
/// Non-zero when the library is gone. Refuses while the host is calling a plug-in.
int FreePlugin(const char* path);
int CallPluginConnectNotifications(int connection, int connected);
/// Every plug-in sees the message, in the order of loading. Non-zero when one of them blocks it.
int CallPluginMessageNotifications(int connection, std::int16_t id, char* data, int length);
/// The first plug-in that handles the command is the last to see it.
int CallPluginCommandNotifications(const char* command, int first, int second);
// The record has no entries for these three, so they do nothing and answer 0.
int SetPlatformId(std::uint32_t platform);
int CallPluginTimers();
int CallPluginEventNotifications();
}
#pragma GCC visibility pop
