#pragma once

#include "app/profile/session.h"

// "Files.txt" lists the files that servers have named, "SOCKS.txt" the proxies that have held up. Saving merges the
// file in first, so that what earlier runs wrote stays.
namespace qerl::profile {

/// Ignores anything but a plain file name.
void AddServerFile(Session& session, std::string_view name);
bool LoadServerFiles(Session& session);
void SaveServerFiles(Session& session);

/// A record is "version:address:port". The file is saved at once.
void AddSOCKSRecord(Session& session, std::string_view record);
bool LoadSOCKSAddrs(Session& session);
void SaveSOCKSAddrs(Session& session);

} // namespace qerl::profile
