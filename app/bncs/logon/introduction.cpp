#include "app/bncs/logon/introduction.h"

#include "app/bncs/logon/message_builder.h"
#include "app/foundation/bytes.h"
#include "app/foundation/date_format.h"

namespace qerl::bncs {
namespace {

struct Country {
    std::uint32_t locale;
    std::string_view abbreviation;
    std::string_view name;
};

constexpr Country kRandomCountries[] = {
    {0x1009, "CAN", "Canada"},      {0x0409, "USA", "United States"}, {0x0809, "GBR", "United Kingdom"},
    {0x0C09, "AUS", "Australia"},   {0x0407, "DEU", "Germany"},       {0x1809, "IRL", "Ireland"},
    {0x1409, "NZL", "New Zealand"},
};

/// A made-up Diablo character comes from a made-up country.
Country ChooseCountry(Session& session) {
    const Runtime& rt = session.rt;
    if (!rt.settings.RandomDiabloStatstring)
        return {rt.locale.identifier, rt.locale.countryAbbreviation, rt.locale.countryName};
    const Country& country = kRandomCountries[rt.random.Below(std::size(kRandomCountries))];
    session.connection.logon.RandomCountryName = country.name;
    return country;
}

std::uint32_t LanguageOf(const Country& country) {
    return country.locale & 0xFFFF;
}

void InsertTimeZoneBias(Runtime& rt) {
    rt.lasting.TimeZoneBias = -rt.clock.UtcOffset(rt.clock.UnixTime()) / 60;
    rt.packet.InsertDWORD(static_cast<std::uint32_t>(rt.lasting.TimeZoneBias));
}

void InsertFileTime(Runtime& rt, std::int64_t time) {
    const std::uint64_t fileTime = UnixTimeToFileTime(time);
    rt.packet.InsertDWORD(fileTime & 0xFFFFFFFF).InsertDWORD(fileTime >> 32);
}

} // namespace

void SendLogonHeader(Session& session) {
    constexpr std::uint32_t kProtocolId = 0;
    Runtime& rt = session.rt;
    const int versionByte = rt.settings.ProductVersionBytes[rt.lasting.ProductIndex];
    const Country country = ChooseCountry(session);
    rt.packet.InsertDWORD(kProtocolId);
    InsertClientCodes(rt).InsertDWORD(versionByte);
    rt.packet.InsertDWORD(PackCode(rt.settings.ProductLanguage)).InsertDWORD(StringToIP(session.socket.LocalIP()));
    InsertTimeZoneBias(rt);
    rt.packet.InsertDWORD(country.locale).InsertDWORD(LanguageOf(country));
    rt.packet.InsertString(country.abbreviation).InsertString(country.name);
    rt.packet.SendBNCSPacket(session.socket, kSidLogonHeader);
}

void SendLocale(Session& session) {
    constexpr std::string_view kComputerName = "Bot";
    Runtime& rt = session.rt;
    const Country country = ChooseCountry(session);
    InsertFileTime(rt, LocalNow(rt));
    InsertFileTime(rt, ToLocalTime(rt, LocalNow(rt)));
    InsertTimeZoneBias(rt);
    rt.packet.InsertDWORD(country.locale).InsertDWORD(country.locale).InsertDWORD(LanguageOf(country));
    rt.packet.InsertString(kComputerName).InsertString(ProgramName);
    rt.packet.InsertString(country.abbreviation).InsertString(country.name);
    rt.packet.SendBNCSPacket(session.socket, kSidLocale);
}

} // namespace qerl::bncs
