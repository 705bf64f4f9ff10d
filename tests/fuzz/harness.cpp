/*
 * Plays a script of steps to a new bot and returns what the chat pane showed. The input is read
 * into steps, a leading setup step is applied before the target opens, and a Player then carries
 * out the rest in order. Since the bot is new for each input, no state of it carries over to the
 * next. Limits on steps, time and size bound the work.
 */
#include "tests/fuzz/harness.h"

#include "app/foundation/text.h"
#include "app/hub/watchdog.h"
#include "tests/fuzz/script.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <utility>

namespace qerl::fuzz {
namespace {

// These keep the cost of an input near that of a few messages, so that a slow one means a slow handler.
constexpr std::size_t kMostSteps = 64;
// In milliseconds of the fake clock, shared by the waits of one input.
constexpr std::int64_t kMostTime = 20 * 60'000;
constexpr std::size_t kLongestMessage = 65'000;

// Wait settles the network at least this often, so a connection begun during a long wait is
// accepted in time.
constexpr std::int64_t kSettlingInterval = 4000; // shorter than any connect time-out

// Those that put a question to a peer or change what its messages mean. None of them opens a file that it is given.
constexpr std::string_view kCommands =
    " /profile /claninfo /recorddata /sysrecorddata /ladderrecorddata /rawquery /ladderpage /ladderrank /listgames"
    " /showgame /makegame /joingame /w3x70 /w3x71 /listrealms /realm /rejoin /checkinvis /whois /pinguser /re /wlast"
    " /ignore /unignore /ban /designate /away /me /makekey /setkey /news /netstats /uptime /setwlock /bnd /botnet /irc"
    " /ircping /ircreply /ircshowraw /mcpchars /mcpchar /mcpmakechar /mcpdelchar /mcpgames /mcpgameinfo /mcpladder"
    " /mcpmakegame /mcpjoingame /mcpleavegame /d2gs /claninvite /clanstats ";

// The spaces on both sides make the first word match whole: "/re" is found, but "/real" isn't,
// although "/realm" is listed. The bytes are compared unsigned, or those from 0x80 up could count
// as control characters.
bool MayBeTyped(std::string_view line) {
    const bool isOneLine = std::ranges::none_of(line, [](unsigned char byte) { return byte < ' '; });
    return isOneLine && Contains(kCommands, fmt::format(" {} ", line.substr(0, line.find(' '))));
}

// The first byte of where is the start of a piece and the second its length less one: 2 and 3 pick
// "cdef" out of "abcdefgh". Copies of it go in front of it until no whole one fits.
std::string Swollen(std::string bytes, std::string_view where) {
    const std::string piece(Mid(bytes, ByteAt(where, 0), ByteAt(where, 1) + 1));
    // An empty piece would also keep the loop below from ever ending.
    if (piece.empty() || Contains(piece, "\n")) // thousands of lines are a flood, not a long message
        return bytes;
    std::string filling;
    while (bytes.size() + filling.size() + piece.size() <= kLongestMessage)
        filling += piece;
    return bytes.insert(ByteAt(where, 0), filling);
}

class Player {
public:
    Player(Bot& bot, const Way& way) : bot_(bot), way_(way) {}

    void Take(const Step& step) {
        switch (step.verb) {
        // RunInput has already applied a setup in first place, and one further on has no effect.
        case Verb::Setup:
            return;
        case Verb::Send:
            return Send(bot_, way_, Message(step));
        // Goes to the target as it is, without Send and without swelling.
        case Verb::Raw:
            return way_.deliver(bot_, step.bytes);
        case Verb::Chat:
            return Send(bot_, kChatServer, Message(step));
        case Verb::Type:
            return Type(step.bytes);
        case Verb::Wait:
            return Wait(NumericValue(step.bytes));
        // Takes effect with the next Send or Chat step. Until then a later Swell replaces it.
        case Verb::Swell:
            swelling_ = step.bytes;
            return;
        case Verb::Close:
            return Close();
        }
    }

private:
    /// Only one message of an input swells.
    std::string Message(const Step& step) {
        // The exchange is reached only once a Swell step has come, so earlier messages don't use
        // up the one chance.
        return swelling_ && !std::exchange(hasSwollen_, true) ? Swollen(step.bytes, *swelling_) : step.bytes;
    }

    void Type(std::string_view line) {
        if (MayBeTyped(line))
            commands::SendInputLine(bot_.commands, line, false);
    }

    // A negative wait counts as none, and one beyond the time left is cut to it. 10,000 ms pass as
    // 4000, 4000 and 2000, with the network settled after each.
    void Wait(std::int64_t milliseconds) {
        milliseconds = std::clamp<std::int64_t>(milliseconds, 0, timeLeft_);
        timeLeft_ -= milliseconds;
        for (; milliseconds > 0; milliseconds -= kSettlingInterval) {
            bot_.clock.Advance(std::min(milliseconds, kSettlingInterval));
            bot_.Settle();
        }
    }

    void Close() {
        // A way may have no peer function, and the function may find no peer.
        if (const test::Peer* peer = way_.peer ? way_.peer(bot_) : nullptr)
            peer->Close();
    }

    Bot& bot_;
    const Way& way_;
    std::int64_t timeLeft_ = kMostTime;
    std::optional<std::string> swelling_;
    bool hasSwollen_ = false;
};

} // namespace

std::string RunInput(const Target& target, std::string_view input) {
    Script script = ReadScript(input);
    script.resize(std::min(script.size(), kMostSteps));
    const Setup setup(!script.empty() && script[0].verb == Verb::Setup ? script[0].bytes : "");

    Bot bot;
    ApplySetup(bot.rt, setup);
    hub::StartWatchdog(bot.hub);
    target.open(bot, setup);
    // Drops what opening the target printed, so the result holds only what the steps caused.
    bot.display.chat.text.clear();

    Player player(bot, target.way);
    for (const Step& step : script) {
        player.Take(step);
        // A step may open or shut connections, which must be answered before the next one.
        bot.Settle();
    }
    bot.LookAtUsers();
    if (target.needsQt)
        QCoreApplication::processEvents(); // paints
    return bot.display.chat.text;
}

} // namespace qerl::fuzz
