#pragma once

#include "app/foundation/runtime.h"

// A `time` here is seconds since 1970-01-01 00:00 as a calendar would show them, in whatever zone the caller chose.
namespace qerl {

struct CivilTime {
    int year, month, day;
    int weekday; // 0 is Sunday
    int hour, minute, second;
};

CivilTime ToCivilTime(std::int64_t time);
std::int64_t FromCivilDate(int year, int month, int day);

std::int64_t ToLocalTime(const Runtime& rt, std::int64_t unixTime);
std::int64_t LocalNow(const Runtime& rt);

/// Fills in, whatever their letter case: d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn, s ss, AM/PM, A/P and AMPM.
/// An m or mm next to an hour or second field is the minute. Quotes and a backslash protect text.
std::string FormatDateTime(const Locale& locale, std::int64_t time, std::string_view pattern);

/// A file time counts 100 nanoseconds from 1601-01-01 00:00 UTC.
std::int64_t FileTimeToUnixTime(std::uint64_t fileTime);
std::uint64_t UnixTimeToFileTime(std::int64_t unixTime);

struct FileTimeStyle {
    bool local = false;
    std::uint32_t daysToAdd = 0;
    bool showRaw = false;
};

std::string FileTimeToText(const Runtime& rt, std::uint64_t fileTime, FileTimeStyle style = {});

} // namespace qerl
