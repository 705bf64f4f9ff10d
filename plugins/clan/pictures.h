/*
 * Holds the pictures of a member's row, so that rows pick ready ones by rank and status instead of
 * drawing them.
 */
#pragma once

#include "plugins/clan/records.h"

#include <QPixmap>

namespace tovrel {

inline constexpr QSize kEmblemSize(62, 38);
inline constexpr QSize kLampSize(29, 38);

struct Pictures {
    // Any status other than 0 counts as online.
    const QPixmap& Lamp(const ClanMember& member) const { return member.status == 0 ? offline : online; }

    std::array<QPixmap, kLeader + 1> emblems; // by rank
    QPixmap offline;
    QPixmap online;
};

Pictures DrawPictures();

} // namespace tovrel
