/*
 * Handles what the servers share: accepting connections, losing the client and naming strangers.
 * Serve takes a new peer in one call and passes its bytes to Answer in later ones; Greet picks the
 * chat client among the peers, and Lose needs one to have been picked.
 */
#include "tests/soak/scripted_server.h"

#include <fmt/core.h>

#include <algorithm>

namespace qerl::test {

bool ScriptedServer::Serve(const std::shared_ptr<Peer>& peer) {
    if (std::ranges::count(accepted_, peer) == 0) {
        std::erase_if(accepted_, [](const auto& earlier) { return !earlier->IsOpen(); });
        accepted_.push_back(peer);
        if (refusalsDue_ > 0) {
            --refusalsDue_;
            peer->Fail(kConnectionRefused);
        } else {
            peer->Accept();
        }
        return true;
    }
    const std::string bytes = peer->TakeReceived();
    // The bytes have been taken and are dropped, and false lets the caller's loop end. Other peers
    // are still served, so the client can reconnect and end the silence through Greet.
    if (silent_ && peer == client_)
        return false;
    if (peer->shutDown)
        peer->Close();
    else if (!bytes.empty())
        Answer(*peer, bytes);
    return !bytes.empty();
}

void ScriptedServer::Lose(Loss loss) {
    constexpr int kRefusals = 3;
    arrived_ = false;
    silent_ = loss == Loss::Silence;
    refusalsDue_ = loss == Loss::Refusal ? kRefusals : 0;
    // The event number is not advanced, so the next Chat sends that event whole.
    if (loss == Loss::CutShort)
        Send(Event(events).substr(0, 6));
    if (loss == Loss::Reset)
        client_->Fail(kConnectionReset);
    else if (!silent_)
        client_->Close();
}

void ScriptedServer::Greet(Peer& peer) {
    client_ = *std::ranges::find(accepted_, &peer, &std::shared_ptr<Peer>::get);
    arrived_ = silent_ = false;
}

void ScriptedServer::Arrive() {
    arrived_ = true;
    ++arrivals;
}

std::string ScriptedServer::NameOf(int stranger) {
    return fmt::format("Guest{}", stranger);
}

std::string ScriptedServer::Remark(int number) {
    switch (number % 7) {
    case 0:
        return fmt::format("see http://127.0.0.1/{}", number);
    case 1:
        return fmt::format("caf\xC3\xA9 {{{}}}", number);
    default:
        return fmt::format("remark {}{}", number, std::string(number % 23, '!'));
    }
}

} // namespace qerl::test
