#pragma once

#include "app/state/profile_settings.h"

namespace qerl {

/// What the code page lacks, and what is not UTF-8, becomes "?".
std::string UTF8ToAnsi(std::string_view bytes);
std::string AnsiToUTF8(std::string_view text);
/// Converts only a text that looks like UTF-8.
std::string DecodeUTF8(std::string_view text);
/// `DecodeUTF8`, unless the profile says not to.
std::string DecodeUTF8Text(const ProfileSettings& settings, std::string_view text);

} // namespace qerl
