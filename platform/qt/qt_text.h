#pragma once

#include "platform/code_page.h"

#include <QString>

// Header-only, so that the windows can share it without linking the rest of this folder.
namespace qerl {

inline QString ToQString(std::string_view text) {
    QString wide(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = wide.data();
    for (const char byte : text)
        *out++ = ToUnicode(byte);
    return wide;
}

inline std::string FromQString(QStringView text) {
    return Narrow({text.utf16(), static_cast<std::size_t>(text.size())});
}

} // namespace qerl
