/*
 * Talks an HTTP, SOCKS4 or SOCKS5 proxy into opening a tunnel. `Start` looks the host up if the
 * method needs an address and then sends the first request. Each request records in `step_` which
 * reply is due, and `Receive` hands the waiting bytes to the reader for that step. A reader takes
 * its reply and sends the next request, accepts, refuses, or leaves the bytes alone until more
 * arrive. `Reset` has to follow the end of the connection, so that the next attempt starts clean.
 */
#include "app/hub/proxy_handshake.h"

#include "app/foundation/bytes.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/connect_status.h"
#include "app/foundation/text.h"
#include "app/foundation/trace.h"
#include "app/hub/cutter.h"
#include "app/hub/host_ip.h"

#include <algorithm>

namespace qerl::hub {
namespace {

using namespace std::string_literals;

constexpr std::size_t kSocks4ReplyLength = 8;
constexpr char kSocks4Granted = 90;

constexpr char kSuccess = 0; // as a method: no logon
constexpr char kPasswordMethod = 2;
constexpr char kLogonVersion = 1;
constexpr char kIPv4Address = 1;
constexpr char kNamedAddress = 3;
constexpr char kIPv6Address = 4;
// The length goes out as a single byte.
constexpr std::size_t kLongestField = 255;

// The port travels with its high byte first: 6112, or 0x17E0, becomes 17 E0.
std::string PortBytes(int port) {
    return Reversed(MakeWORD(static_cast<std::uint16_t>(port)));
}

// The text may have at most `kLongestField` bytes, or the count would wrap; the callers refuse
// longer text before anything is sent.
std::string Counted(std::string_view text) {
    return static_cast<char>(text.size()) + std::string(text);
}

/// How much of a SOCKS5 reply its address takes; 0 for an unknown kind.
std::size_t AddressLength(char kind, char firstByte) {
    // A name begins with its own length: a first byte of 11 means 12 bytes in all.
    if (kind == kNamedAddress)
        return 1 + ByteOf(firstByte);
    return kind == kIPv4Address ? 4 : kind == kIPv6Address ? 16 : 0;
}

/// The length of an HTTP header with its empty line; 0 while that is missing.
std::size_t HeaderLength(std::string_view held) {
    // Accepts line ends with and without a carriage return. `npos` is the largest value, so the
    // smaller result is the one that was found.
    const std::size_t end = std::min(held.find("\n\r\n"), held.find("\n\n"));
    // In "OK\r\n\r\n" the match is at 3, the next newline at 5, and the length is 6.
    return end == std::string_view::npos ? 0 : held.find('\n', end + 1) + 1;
}

bool IsHttpSuccess(std::string_view statusLine) {
    const auto words = Split(LeftOf(statusLine, "\r"), " ", 3);
    return words.size() >= 2 && (words[0] == "HTTP/1.0" || words[0] == "HTTP/1.1") && words[1] == "200";
}

} // namespace

std::string_view ProxyName(int method) {
    return method == kHttpProxy ? "HTTP" : "SOCKS";
}

void ProxyHandshake::Start(int method, const std::string& host, int port) {
    method_ = method;
    host_ = host;
    port_ = port;
    // SOCKS5 can pass a name on to the proxy, and a dotted number needs no lookup.
    if (method == kSocks5 || IsDottedNumber(host)) {
        SendRequest();
        return;
    }
    // Set before the lookup starts, so that it cannot overwrite the step that `SendRequest` sets
    // if the answer comes at once.
    step_ = Step::Resolving;
    // After a failed lookup the name stays: HTTP asks the proxy for it, while SOCKS4 has to give
    // up.
    lookup_ = GetHostIP(rt_, host, [this](const std::string& address) {
        if (!address.empty())
            host_ = address;
        SendRequest();
    });
}

bool ProxyHandshake::Receive() {
    while (IsPending() && socket_.BytesReceived() > 0) {
        const std::size_t held = socket_.BytesReceived();
        ReadReply(socket_.PeekData());
        // Nothing was taken, so the reply is incomplete and another pass would loop forever.
        if (socket_.BytesReceived() == held)
            break;
    }
    // Remembers an incomplete reply for `Reset`, which reports it if the connection ends there.
    replyBegun_ = IsPending() && socket_.BytesReceived() > 0;
    return IsAccepted();
}

void ProxyHandshake::Reset() {
    if (std::exchange(replyBegun_, false) && method_ != kHttpProxy)
        Refuse("SOCKS server reply too small!");
    // Comes after the report, because `Refuse` leaves its own step behind.
    step_ = Step::None;
    lookup_.reset();
}

// A SOCKS5 greeting gives the version, the number of methods and the methods: 0 for no logon, and
// 2 for a password if a name or password is set. The `s` suffix matters, since a plain literal
// would end at the first zero byte.
void ProxyHandshake::SendRequest() {
    const bool hasLogon = !rt_.settings.SOCKSUsername.empty() || !rt_.settings.SOCKSPassword.empty();
    if (method_ == kHttpProxy)
        Send(Step::Http, fmt::format("CONNECT {}:{} HTTP/1.1\r\n\r\n", host_, port_));
    else if (method_ == kSocks5)
        Send(Step::Socks5Method, hasLogon ? "\x05\x02\x00\x02"s : "\x05\x01\x00"s);
    else
        SendSocks4Request();
}

void ProxyHandshake::SendSocks4Request() {
    if (IsDottedNumber(host_)) {
        Send(Step::Socks4,
             "\x04\x01" + PortBytes(port_) + MakeDWORD(StringToIP(host_)) + std::string(ProgramName) + '\0');
        return;
    }
    // No request goes out, and `ReadReply` discards whatever the proxy still sends. An empty host
    // is not reported.
    step_ = Step::Refused;
    if (!host_.empty())
        AddChat(rt_, kRed, "Must specify a valid IPv4 address for Battle.net when using SOCKS!");
}

void ProxyHandshake::SendSocks5Logon() {
    const std::string& name = rt_.settings.SOCKSUsername;
    const std::string& password = rt_.settings.SOCKSPassword;
    AddConnectStatus(rt_, ConnectionKind::BattleNet, kGrey, "Attempting secure authentication...");
    if (name.size() > kLongestField || password.size() > kLongestField)
        Refuse("The SOCKS username or password is too long!");
    else
        Send(Step::Socks5Logon, kLogonVersion + Counted(name) + Counted(password), password);
}

// Sends the version, the connect command and a reserved zero, followed by the address with its
// kind, and the port.
void ProxyHandshake::SendSocks5Request() {
    const std::string address =
        IsDottedNumber(host_) ? kIPv4Address + MakeDWORD(StringToIP(host_)) : kNamedAddress + Counted(host_);
    if (host_.size() > kLongestField)
        Refuse("The server's name is too long for SOCKS!");
    else
        Send(Step::Socks5Connect, "\x05\x01\x00"s + address + PortBytes(port_));
}

void ProxyHandshake::Send(Step next, std::string_view bytes, std::string_view secret) {
    step_ = next;
    SendRawData(rt_, socket_, channel_, bytes, secret);
}

// While no reply is due, the bytes are thrown away. The SOCKS readers look at the first two bytes
// without checking, so they are called only once both are there.
void ProxyHandshake::ReadReply(std::string_view held) {
    if (step_ == Step::Resolving || step_ == Step::Refused)
        Take(held.size());
    else if (step_ == Step::Http)
        ReadHttpReply(held);
    else if (held.size() < 2)
        return;
    else if (step_ == Step::Socks4)
        ReadSocks4Reply(held);
    else if (step_ == Step::Socks5Connect)
        ReadSocks5Reply(held);
    else
        ReadSocks5Choice(held);
}

void ProxyHandshake::ReadHttpReply(std::string_view held) {
    // A bad status line is refused as soon as it is complete, without waiting for the rest of the
    // header.
    const bool refused = Contains(held, "\n") && !IsHttpSuccess(LeftOf(held, "\n"));
    if (const std::size_t length = HeaderLength(held); length > 0 && !refused)
        Accept(length);
    else if (refused || held.size() > kLongestLine)
        Refuse();
}

void ProxyHandshake::ReadSocks4Reply(std::string_view held) {
    // Two bytes are enough for a refusal. A grant waits for all eight, or the rest would be taken
    // for the server's data.
    if (held[0] != 0 || held[1] != kSocks4Granted)
        Refuse();
    else if (held.size() >= kSocks4ReplyLength)
        Accept(kSocks4ReplyLength);
}

// Reads the answers to both the greeting and the logon, as a second byte of 0 means in either case
// that the connect request may follow. A 2 asks for the password only after the greeting; after
// the logon it is a failure.
void ProxyHandshake::ReadSocks5Choice(std::string_view held) {
    // Some proxies answer the logon with the version of SOCKS instead of the logon's own.
    const bool knownVersion = held[0] == kSocks5 || held[0] == kLogonVersion;
    if (knownVersion && held[1] == kSuccess) {
        Take(2);
        SendSocks5Request();
    } else if (step_ == Step::Socks5Method && held[0] == kSocks5 && held[1] == kPasswordMethod) {
        Take(2);
        SendSocks5Logon();
    } else {
        Refuse();
    }
}

void ProxyHandshake::ReadSocks5Reply(std::string_view held) {
    constexpr std::size_t kAddressOffset = 4;
    constexpr std::size_t kPortLength = 2;
    if (held[0] != kSocks5 || held[1] != kSuccess) {
        Refuse(fmt::format("SOCKS error {} connecting!", ByteOf(held[1])));
        return;
    }
    // The kind is the fourth byte, and the fifth is needed as well, since it holds the length of a
    // name.
    if (held.size() <= kAddressOffset)
        return;
    // The whole reply has 4 + 4 + 2 = 10 bytes with an IPv4 address, and 4 + 12 + 2 = 18 with a
    // name of 11 letters.
    const std::size_t addressLength = AddressLength(held[kAddressOffset - 1], held[kAddressOffset]);
    if (addressLength == 0)
        Refuse();
    else if (const std::size_t length = kAddressOffset + addressLength + kPortLength; held.size() >= length)
        Accept(length);
}

void ProxyHandshake::Take(std::size_t count) {
    if (count > 0)
        TraceReceived(rt_, channel_, "", socket_.GetData(count));
}

// Takes the reply and no more; the bytes behind it already belong to the server.
void ProxyHandshake::Accept(std::size_t replyLength) {
    Take(replyLength);
    step_ = Step::Accepted;
    AddConnectStatus(rt_, ConnectionKind::BattleNet, kGreen, MethodName() + " accepted connection!");
}

// Drops everything that has arrived, and says nothing in the chat pane while the link is silent.
void ProxyHandshake::Refuse(std::string_view line) {
    Take(socket_.BytesReceived());
    step_ = Step::Refused;
    if (!rt_.links[ConnectionKind::BattleNet].silent)
        AddChat(rt_, kRed, line.empty() ? MethodName() + " connection refused!" : line);
}

std::string ProxyHandshake::MethodName() const {
    return method_ == kHttpProxy ? "HTTP" : fmt::format("SOCKS{}", method_);
}

} // namespace qerl::hub
