#pragma once

#include "plugins/clan/session.h"

#include <QWidget>

namespace tovrel {

/// Pops up what the user may do to a member, and returns at once.
void ShowMemberMenu(Session& session, QWidget& view, const std::string& name, QPoint where);

} // namespace tovrel
