#pragma once

#include "platform/clock.h"
#include "platform/locale.h"
#include "platform/random_source.h"
#include "platform/stores.h"
#include "platform/transport.h"

namespace qerl {

/// Everything that the program asks of the operating system.
struct Platform {
    Clock& clock;
    RandomSource& random;
    Network& network;
    ValueStore& values;
    SecretStore& secrets;
    FileWriter& files;
    const Locale& locale;
};

} // namespace qerl
