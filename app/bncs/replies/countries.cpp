#include "app/bncs/replies/countries.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

struct Country {
    std::uint16_t language;
    std::string_view name;
};

// clang-format off
constexpr Country kCountries[] = {
    {0x0401, "Saudi Arabia"},            {0x0402, "Bulgaria"},                {0x0403, "Spain"},
    {0x0404, "Taiwan"},                  {0x0405, "Czech Republic"},          {0x0406, "Denmark"},
    {0x0407, "Germany"},                 {0x0408, "Greece"},                  {0x0409, "United States"},
    {0x040A, "Spain"},                   {0x040B, "Finland"},                 {0x040C, "France"},
    {0x040D, "Israel"},                  {0x040E, "Hungary"},                 {0x040F, "Iceland"},
    {0x0410, "Italy"},                   {0x0411, "Japan"},                   {0x0412, "Korea"},
    {0x0413, "Netherlands"},             {0x0414, "Norway"},                  {0x0415, "Poland"},
    {0x0416, "Brazil"},                  {0x0418, "Romania"},                 {0x0419, "Russia"},
    {0x041A, "Croatia"},                 {0x041B, "Slovakia"},                {0x041C, "Albania"},
    {0x041D, "Sweden"},                  {0x041E, "Thailand"},                {0x041F, "Turkey"},
    {0x0420, "Pakistan"},                {0x0421, "Indonesia"},               {0x0422, "Ukraine"},
    {0x0423, "Belarus"},                 {0x0424, "Slovenia"},                {0x0425, "Estonia"},
    {0x0426, "Latvia"},                  {0x0427, "Lithuania"},               {0x0429, "Iran"},
    {0x042A, "Vietnam"},                 {0x042B, "Armenia"},                 {0x042C, "Azerbaijan"},
    {0x042D, "Spain"},                   {0x042F, "North Macedonia"},         {0x0436, "South Africa"},
    {0x0437, "Georgia"},                 {0x0438, "Faroe Islands"},           {0x0439, "India"},
    {0x043E, "Malaysia"},                {0x043F, "Kazakhstan"},              {0x0441, "Kenya"},
    {0x0443, "Uzbekistan"},              {0x0449, "India"},                   {0x0450, "Mongolia"},
    {0x0456, "Spain"},                   {0x0464, "Philippines"},             {0x0801, "Iraq"},
    {0x0804, "China"},                   {0x0807, "Switzerland"},             {0x0809, "United Kingdom"},
    {0x080A, "Mexico"},                  {0x080C, "Belgium"},                 {0x0810, "Switzerland"},
    {0x0813, "Belgium"},                 {0x0814, "Norway"},                  {0x0816, "Portugal"},
    {0x081A, "Serbia"},                  {0x081D, "Finland"},                 {0x082C, "Azerbaijan"},
    {0x0843, "Uzbekistan"},              {0x0C01, "Egypt"},                   {0x0C04, "Hong Kong"},
    {0x0C07, "Austria"},                 {0x0C09, "Australia"},               {0x0C0A, "Spain"},
    {0x0C0C, "Canada"},                  {0x0C1A, "Serbia"},                  {0x1001, "Libya"},
    {0x1004, "Singapore"},               {0x1007, "Luxembourg"},              {0x1009, "Canada"},
    {0x100A, "Guatemala"},               {0x100C, "Switzerland"},             {0x1401, "Algeria"},
    {0x1404, "Macao"},                   {0x1407, "Liechtenstein"},           {0x1409, "New Zealand"},
    {0x140A, "Costa Rica"},              {0x140C, "Luxembourg"},              {0x1801, "Morocco"},
    {0x1809, "Ireland"},                 {0x180A, "Panama"},                  {0x180C, "Monaco"},
    {0x1C01, "Tunisia"},                 {0x1C09, "South Africa"},            {0x1C0A, "Dominican Republic"},
    {0x2001, "Oman"},                    {0x2009, "Jamaica"},                 {0x200A, "Venezuela"},
    {0x2401, "Yemen"},                   {0x240A, "Colombia"},                {0x241A, "Serbia"},
    {0x2801, "Syria"},                   {0x2809, "Belize"},                  {0x280A, "Peru"},
    {0x281A, "Serbia"},                  {0x2C01, "Jordan"},                  {0x2C09, "Trinidad and Tobago"},
    {0x2C0A, "Argentina"},               {0x3001, "Lebanon"},                 {0x3009, "Zimbabwe"},
    {0x300A, "Ecuador"},                 {0x3401, "Kuwait"},                  {0x3409, "Philippines"},
    {0x340A, "Chile"},                   {0x3801, "United Arab Emirates"},    {0x380A, "Uruguay"},
    {0x3C01, "Bahrain"},                 {0x3C0A, "Paraguay"},                {0x4001, "Qatar"},
    {0x4009, "India"},                   {0x400A, "Bolivia"},                 {0x4409, "Malaysia"},
    {0x440A, "El Salvador"},             {0x4809, "Singapore"},               {0x480A, "Honduras"},
    {0x4C0A, "Nicaragua"},               {0x500A, "Puerto Rico"},             {0x540A, "United States"},
};
// clang-format on

} // namespace

std::string_view GetCountryName(std::uint32_t locale) {
    const auto language = static_cast<std::uint16_t>(locale); // the high word only chooses a sort order
    const Country* found = std::ranges::find(kCountries, language, &Country::language);
    return found == std::end(kCountries) ? std::string_view() : found->name;
}

} // namespace qerl::bncs
