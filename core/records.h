#pragma once

#include "core/record_list.h"

#include <cstdint>
#include <set>
#include <string>

namespace qerl::core {

struct ChannelUser {
    std::uint32_t flags = 0;
    int ping = 0;
    std::string text;
};

struct BotNetUser {
    std::uint32_t id = 0;
    std::uint32_t access = 0;
    std::uint32_t admin = 0;
    std::string name;
    std::string channel;
    std::uint32_t server = 0;
    std::string account;
    std::string database;
};

struct IRCUser {
    std::string nick;
    std::string prefixes;
    std::string extra;
    std::string channel;
};

struct NamedTextEntry {
    int tag = 0;
    std::string text;
    int first = 0;
    int second = 1;
};

struct DatabaseEntry {
    std::string name; // lower case
    std::uint32_t flags = 0;
};

struct UserDatabase {
    RecordList<std::string, DatabaseEntry> entries; // by name
    std::set<std::string> wildcardNames;            // the only ones that can match a name other than their own
};

} // namespace qerl::core
