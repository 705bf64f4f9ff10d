#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qerl {

/// The user's locale, in code page 1252. The defaults are those of the United States.
struct Locale {
    std::uint32_t identifier = 0x0409; // the locale and language number that Battle.net expects
    std::string countryAbbreviation = "USA";
    std::string countryName = "United States";
    std::array<std::string, 7> days{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> shortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 12> months{"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> shortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string morning = "AM";
    std::string afternoon = "PM";
};

} // namespace qerl
