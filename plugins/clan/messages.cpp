/*
 * Turns the server's clan messages into changes of the session, lines of text and updates of the
 * window. The dispatcher finds a handler by message id and gives it a reader over the payload, and
 * a message that ends early is dropped by an exception. Handlers change the session first and then
 * the window, which may be closed, so each use of it is guarded. Answers to requests carry a
 * cookie that leads back to the name the request was about.
 */
#include "plugins/clan/clan_window.h"
#include "plugins/clan/handlers.h"
#include "plugins/clan/requests.h"
#include "plugins/clan/wire.h"

#include <algorithm>

// Each handler reads all of its fields before it changes anything.
namespace tovrel {
namespace {

using hoxl::kGreen, hoxl::kRed, hoxl::kYellow;

enum Result { kDone = 0, kNoLongerMember = 1, kClanTooYoung = 2, kDeclined = 4, kUnreachable = 5, kOnProbation = 8 };

// Far above the server's own limits. The window would take seconds to lay out what a message can hold.
constexpr std::size_t kLongestName = 64;
constexpr std::size_t kLongestShownMotd = 1024;

// What an answer to a request about a user comes down to. The name is empty when the cookie is
// unknown.
struct Reply {
    std::string name;
    int result;
};

// Both fields are read before the request is taken off the list. If the result byte is missing,
// the exception leaves the request pending.
Reply ReadReply(Session& session, Reader& message) {
    const std::uint32_t cookie = message.Dword();
    const int result = message.Byte();
    return {session.requests.TakeRequestName(cookie), result};
}

// Names that are stored and names that are looked up must be cut alike. A name of 70 bytes is kept
// as its first 64, and a later removal still finds it because it is cut the same way.
std::string ReadName(Reader& message) {
    return message.Text().substr(0, kLongestName);
}

// The rank indexes the member lists and the emblems, so one above kLeader is taken as kInitiate.
// It is read into a variable first because the status byte follows it in the message.
ClanMember ReadMember(Reader& message) {
    std::string name = ReadName(message);
    const std::uint8_t rank = message.Byte();
    return {std::move(name), rank > kLeader ? kInitiate : ClanRank{rank}, message.Byte()};
}

// Shows the message id as two hexadecimal digits and the result in decimal, for results that have
// no wording of their own.
void PrintFailure(const Session& session, int id, int result) {
    PrintFormatted(session.host, kRed, "{:02x} failed: {}", id, result);
}

// Leaves the pending requests, the user's name and the chat state alone, since one can leave a
// clan and stay in chat.
void ClearClanState(Session& session) {
    session.clan = {};
    if (session.window)
        session.window->ForgetClan();
}

void OnEnterChat(Session& session, Reader& message) {
    session.ownName = message.Text();
    session.inChat = true;
    if (session.window)
        RequestClanMotd(session);
}

// A clan that is too young gets two lines, the reason and then the general failure with its
// number.
void OnDisband(Session& session, Reader& message) {
    const int result = ReadReply(session, message).result;
    if (result == kDone) {
        PrintLine(session.host, kYellow, "Clan has been disbanded.");
        ClearClanState(session);
        return;
    }
    if (result == kClanTooYoung)
        PrintLine(session.host, kRed, "You are unable to disband the clan until the probationary period has ended.");
    PrintFormatted(session.host, kRed, "Failed to disband clan ({}).", result);
}

// Success prints nothing. The first four bytes are skipped, as the line on failure needs no name.
void OnMakeChieftain(Session& session, Reader& message) {
    message.Dword();
    if (const int status = message.Byte(); status != kDone)
        PrintFailure(session, kMakeChieftain, status);
}

void OnClanInfo(Session& session, Reader& message) {
    message.Byte();
    const std::string_view backwards = message.Bytes(4);
    // Stored without a range check. It is printed or compared, and RankWords copes with values
    // above kLeader.
    session.clan.ownRank = ClanRank{message.Byte()};
    // The tag arrives reversed and padded with zero bytes. The bytes 0, 'C', 'B', 'A' read from
    // the end give "ABC", stopping at the zero, while four letters run to the end of the field.
    session.clan.tag.assign(backwards.rbegin(), std::find(backwards.rbegin(), backwards.rend(), '\0'));
    if (!session.window)
        return;
    // Before chat is entered nothing is requested here. OnEnterChat asks for the message of the
    // day once it is.
    if (session.inChat) {
        RequestClanMotd(session);
        RequestMemberList(session);
    }
    session.window->UpdateClanWindow();
}

// Here the status that reports success is kNoLongerMember, not kDone.
void OnClanLeft(Session& session, Reader& message) {
    if (const int status = message.Byte(); status == kNoLongerMember)
        ClearClanState(session);
    else
        PrintFailure(session, kClanLeft, status);
}

void OnInvite(Session& session, Reader& message) {
    const auto [name, result] = ReadReply(session, message);
    if (result == kDone)
        PrintFormatted(session.host, kGreen, "{} has accepted your invitation and has been added to the clan.", name);
    else if (result == kDeclined)
        PrintFormatted(session.host, kRed, "{} has declined the invitation to join your clan.", name);
    else if (result == kUnreachable)
        PrintFormatted(session.host, kRed,
                       "{} was unable to receive your clan invitation.  To receive a clan inivtation, the player must "
                       "not already be in a clan and must currently be in the Batle.net chatroom.  Players also cannot "
                       "receive invitations while they are searching for games.",
                       name);
    else
        PrintFailure(session, kInvite, result);
}

void OnRemoveMember(Session& session, Reader& message) {
    const auto [name, result] = ReadReply(session, message);
    if (result == kDone)
        PrintFormatted(session.host, kYellow, "{} has been removed from the clan.", name);
    else if (result == kOnProbation)
        PrintLine(session.host, kRed,
                  "You are unable to remove this clan member until their probationary period has ended.");
    else
        PrintFormatted(session.host, kRed, "Failed to remove member ({}).", result);
}

void OnChangeRank(Session& session, Reader& message) {
    const auto [name, result] = ReadReply(session, message);
    if (result == kDone)
        PrintFormatted(session.host, kYellow, "The rank of {} has been changed.", name);
    else if (result == kOnProbation)
        PrintLine(session.host, kRed,
                  "You are unable to change the rank of this clan member until their probationary period has ended.");
    else
        PrintFormatted(session.host, kRed, "Failed to change rank ({}).", result);
}

// The text is cut and copied before the request is dropped, so a short message leaves both the
// request and the window as they were.
void OnMotd(Session& session, Reader& message) {
    const std::uint32_t cookie = message.Dword();
    message.Dword();
    const std::string text = message.Text().substr(0, kLongestShownMotd);
    session.requests.DropRequest(cookie);
    if (session.window)
        session.window->ShowMotd(text);
}

// The new lists are built aside and replace the old ones when the whole message has been read. If
// it announces three members and holds two, the old lists stay.
void OnMemberList(Session& session, Reader& message) {
    const std::uint32_t cookie = message.Dword();
    RankLists members;
    for (int count = message.Byte(); count > 0; --count) {
        // The count is one byte, so at most 255 members come in, which is below the limit at which
        // Add refuses. Its result needs no check.
        members.Add(ReadMember(message));
        message.Text(); // where the member is
    }
    session.requests.DropRequest(cookie);
    session.clan.members = std::move(members);
    if (session.window)
        session.window->members->RefillMemberView();
}

void OnMemberRemoved(Session& session, Reader& message) {
    const std::string name = ReadName(message);
    session.clan.members.Remove(name);
    if (session.window)
        session.window->members->DeleteMemberRow(name);
}

// Handles three cases: a new member, a change of status within the same rank, and a move to
// another rank. The row is touched in place when the rank is the same, so it keeps its position.
void OnMemberChanged(Session& session, Reader& message) {
    const ClanMember member = ReadMember(message);
    RankLists& members = session.clan.members;
    MemberView* view = session.window ? session.window->members : nullptr;
    ClanMember* known = members.Find(member.name);
    if (!known) {
        // When the lists are full the member is not stored, and no row may appear for it either.
        if (members.Add(member) && view)
            view->AppendMemberRow(member);
    } else if (known->rank == member.rank) {
        *known = member;
        if (view)
            view->SetMemberStatusImage(member);
    } else {
        // From here on the known pointer is invalid, so the code below uses the copy from the
        // message.
        members.Remove(member.name);
        // Counted between the removal and the addition, this is the index just below the last
        // member of the new rank. With a leader and two officers, a member who becomes an officer
        // goes to index 3. Counting after the addition would give 4.
        if (view)
            view->ReplaceMemberRow(member, static_cast<int>(members.CountFrom(member.rank)));
        // The removal has just made room, so this cannot fail.
        members.Add(member);
    }
}

void OnOwnRankChanged(Session& session, Reader& message) {
    message.Byte();
    session.clan.ownRank = ClanRank{message.Byte()};
    if (session.window)
        session.window->UpdateClanWindow();
}

// Pairs a message id with its handler. The flag tells whether the program is kept from seeing the
// message once it has been handled.
struct Handler {
    MessageId id;
    void (*function)(Session&, Reader&);
    bool consumes;
};

// Messages marked false still reach the program after the handler has run.
constexpr Handler kHandlers[] = {
    {kEnterChat, OnEnterChat, false},
    {kDisband, OnDisband, false},
    {kMakeChieftain, OnMakeChieftain, false},
    {kClanInfo, OnClanInfo, false},
    {kClanLeft, OnClanLeft, false},
    {kInvite, OnInvite, true},
    {kRemoveMember, OnRemoveMember, true},
    {kChangeRank, OnChangeRank, true},
    {kMotd, OnMotd, true},
    {kMemberList, OnMemberList, true},
    {kMemberRemoved, OnMemberRemoved, false},
    {kMemberChanged, OnMemberChanged, true},
    {kOwnRankChanged, OnOwnRankChanged, false},
};

} // namespace

// The length includes the header, but the data starts after it. The check against kHeaderSize also
// keeps the subtraction from going negative, which would become a huge size in the conversion.
bool ClanPacketHandler(Session& session, int connection, int id, const char* data, int length) {
    const Handler* handler = std::ranges::find(kHandlers, static_cast<MessageId>(id), &Handler::id);
    if (connection != hoxl::kBattleNet || handler == std::end(kHandlers) || length < kHeaderSize)
        return false;
    try {
        Reader message({data, static_cast<std::size_t>(length - kHeaderSize)});
        handler->function(session, message);
        return handler->consumes;
    } catch (const ShortMessage&) {
        // Handlers throw while reading, before they change anything, so the program gets the
        // message as if it had not been looked at.
        return false;
    }
}

// Connecting needs no action, because the state is filled by the messages that follow. Losing the
// connection clears the name and the chat state besides the clan.
void ClanConnectionHandler(Session& session, int connection, bool connected) {
    if (connection != hoxl::kBattleNet || connected)
        return;
    session.inChat = false;
    session.ownName.clear();
    ClearClanState(session);
}

} // namespace tovrel
