#pragma once

#include "platform/locale.h"

namespace qerl {

Locale ReadSystemLocale();

} // namespace qerl
