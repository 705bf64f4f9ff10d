#pragma once

#include "app/foundation/colors.h"
#include "app/foundation/socket.h"
#include "app/profile/session.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_display.h"
#include "tests/support/fake_network.h"
#include "tests/support/fake_stores.h"

namespace qerl::test {

using namespace std::string_literals;

/// Where the build put the program and its libraries. Ends with "/".
std::string BuiltProgramFolder();

/// A machine of fakes, with the built core library freshly loaded on it.
struct FakeMachine {
    FakeClock clock;
    FakeRandom random;
    FakeNetwork network;
    FakeValueStore values;
    FakeSecretStore secrets;
    FakeFileWriter files;
    Locale locale;
    ScratchFolder folder; // the program folder
    Platform platform{clock, random, network, values, secrets, files, locale};
    CoreLibrary core{BuiltProgramFolder() + std::string(kCoreLibraryFile), clock, random};
};

/// A runtime on that machine, with the default settings but for the spam filter and the log, which are off.
struct World : FakeMachine {
    World();

    /// Connects the socket to a new peer, which accepts.
    Peer& Connect(clsSocket& socket, int port = 6112);
    /// The chat lines printed since the last call.
    Lines Printed() { return display.chat.TakeLines(); }
    std::vector<Segments> PrintedSegments() { return display.chat.TakeSegments(); }

    FakeDisplay display;
    FakePlugins plugins;
    Runtime rt{platform, core, display, plugins};
    profile::Session profile{rt};
};

} // namespace qerl::test
