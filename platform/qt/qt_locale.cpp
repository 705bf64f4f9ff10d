/*
 * Builds the program's Locale from the system's, starting from the defaults of Locale and
 * overwriting what can be used. The identifier, country abbreviation and country name change just
 * for a locale found in the table. Names of days, months and halves of the day are taken from any
 * system locale, each judged on its own, so one unusable name leaves the others in place.
 */
#include "platform/qt/qt_locale.h"

#include "platform/qt/qt_text.h"

#include <QLocale>

namespace qerl {
namespace {

struct KnownLocale {
    const char* name;
    std::uint32_t identifier;
    const char* countryAbbreviation;
};

// Any other locale introduces itself to Battle.net as the United States.
constexpr KnownLocale kKnownLocales[] = {
    {"cs_CZ", 0x0405, "CZE"}, {"da_DK", 0x0406, "DNK"}, {"de_AT", 0x0C07, "AUT"}, {"de_CH", 0x0807, "CHE"},
    {"de_DE", 0x0407, "DEU"}, {"en_AU", 0x0C09, "AUS"}, {"en_CA", 0x1009, "CAN"}, {"en_GB", 0x0809, "GBR"},
    {"en_IE", 0x1809, "IRL"}, {"en_NZ", 0x1409, "NZL"}, {"es_ES", 0x0C0A, "ESP"}, {"es_MX", 0x080A, "MEX"},
    {"fi_FI", 0x040B, "FIN"}, {"fr_CA", 0x0C0C, "CAN"}, {"fr_FR", 0x040C, "FRA"}, {"it_IT", 0x0410, "ITA"},
    {"ja_JP", 0x0411, "JPN"}, {"ko_KR", 0x0412, "KOR"}, {"nb_NO", 0x0414, "NOR"}, {"nl_NL", 0x0413, "NLD"},
    {"pl_PL", 0x0415, "POL"}, {"pt_BR", 0x0416, "BRA"}, {"pt_PT", 0x0816, "PRT"}, {"ru_RU", 0x0419, "RUS"},
    {"sv_SE", 0x041D, "SWE"}, {"zh_CN", 0x0804, "CHN"}, {"zh_TW", 0x0404, "TWN"},
};

/// Keeps the English name where the code page cannot spell the local one.
void Adopt(std::string& name, const QString& local) {
    // An empty text would survive the trip to the code page and back, so it is refused first. A
    // character lost on the way makes the two texts differ, and name keeps what it held.
    if (!local.isEmpty() && ToQString(FromQString(local)) == local)
        name = FromQString(local);
}

} // namespace

Locale ReadSystemLocale() {
    const QLocale system = QLocale::system();
    Locale locale;
    for (const KnownLocale& known : kKnownLocales) {
        if (system.name() != QLatin1String(known.name))
            continue;
        locale.identifier = known.identifier;
        locale.countryAbbreviation = known.countryAbbreviation;
        Adopt(locale.countryName, QLocale::territoryToString(system.territory()));
    }
    for (int day = 1; day <= 7; ++day) { // Qt counts from Monday
        // Sunday is day 7, and 7 % 7 = 0 puts it first; Monday goes to index 1 and Saturday to 6.
        Adopt(locale.days[day % 7], system.dayName(day));
        Adopt(locale.shortDays[day % 7], system.dayName(day, QLocale::ShortFormat));
    }
    for (int month = 1; month <= 12; ++month) {
        Adopt(locale.months[month - 1], system.monthName(month));
        Adopt(locale.shortMonths[month - 1], system.monthName(month, QLocale::ShortFormat));
    }
    Adopt(locale.morning, system.amText());
    Adopt(locale.afternoon, system.pmText());
    return locale;
}

} // namespace qerl
