#pragma once

#include "tests/soak/scripted_server.h"

#include <cstdint>

namespace qerl::test {

/// Chat and file transfer, for the user "Me" whose home is "Lab".
class BattleNetServer final : public ScriptedServer {
public:
    BattleNetServer() : ScriptedServer(6112) {}

    /// Makes the client download the icons at its next logon.
    void RenewIcons() { ++fileAge_; }

    int downloads = 0;

private:
    void Answer(Peer& peer, std::string_view bytes) override;
    std::string Event(int number) override;
    std::string Reply(int id, const std::string& body);
    std::string Enter(const std::string& channel);
    std::string RareEvent(int number) const;
    std::string FileTime() const;

    std::uint32_t fileAge_ = 0;
};

class BotNetServer final : public ScriptedServer {
public:
    BotNetServer() : ScriptedServer(21845) {}

private:
    void Answer(Peer& peer, std::string_view bytes) override;
    std::string Event(int number) override;
    std::string Reply(int id);
};

/// For the user "Me" in "#lab".
class IrcServer final : public ScriptedServer {
public:
    IrcServer() : ScriptedServer(6667) {}

private:
    void Answer(Peer& peer, std::string_view bytes) override;
    std::string Event(int number) override;
};

} // namespace qerl::test
