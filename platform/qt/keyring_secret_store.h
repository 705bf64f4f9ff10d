#pragma once

#include "platform/qt/worker_thread.h"
#include "platform/stores.h"

namespace qerl {

/// Keeps a key's secrets as one entry of the desktop keyring. What is stored while no keyring answers goes to
/// "secrets.json" in the key's folder, takes precedence, and moves into the keyring with the next update it takes.
class KeyringSecretStore final : public SecretStore {
public:
    Contents Read(const StoreKey& key) override;
    bool Update(const StoreKey& key, const Secrets& changes) override;

private:
    WorkerThread worker_; // the keyring's library stays with the thread that first uses it
};

} // namespace qerl
