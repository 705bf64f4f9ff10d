/*
 * Gathers the Qt implementations of the platform services in one object, which lends them out
 * together as a Platform.
 */
#pragma once

#include "platform/platform.h"
#include "platform/qt/json_value_store.h"
#include "platform/qt/keyring_secret_store.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_locale.h"
#include "platform/qt/qt_network.h"

namespace qerl {

class QtRandomSource final : public RandomSource {
public:
    std::uint32_t Next32() override;
};

class QtFileWriter final : public FileWriter {
public:
    // Changes how the whole process treats SIGXFSZ, not just writes made through this object.
    QtFileWriter();
    bool Replace(const std::string& path, std::string_view bytes) override;
};

/// Needs a running QCoreApplication.
struct QtPlatform {
    QtClock clock;
    QtRandomSource random;
    QtNetwork network;
    JsonValueStore values;
    KeyringSecretStore secrets;
    QtFileWriter files;
    // Read once, at construction; a later change of the system's locale goes unnoticed.
    Locale locale = ReadSystemLocale();

    Platform Services() { return {clock, random, network, values, secrets, files, locale}; }
};

} // namespace qerl
