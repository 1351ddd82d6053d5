#include "ct_country_info.h"

#include <cstring>

namespace {

struct Row {
    const char* name;
    const char* code;
};

// ISO 3166-1 codes as category names have always used them: the list keeps the countries
// and codes of its time (YUGOSLAVIA, ZAIRE, EAST TIMOR TP) and the United Kingdom as "UK".
constexpr Row kRows[] = {
    {"INDIA", "IN"}, // 0
    {"UNITED STATES", "US"}, // 1
    {"CANADA", "CA"}, // 2
    {"FRANCE", "FR"}, // 3
    {"GERMANY", "DE"}, // 4
    {"UNITED KINGDOM", "UK"}, // 5
    {"ITALY", "IT"}, // 6
    {"MEXICO", "MX"}, // 7
    {"JAPAN", "JP"}, // 8
    {"AFGHANISTAN", "AF"}, // 9
    {"ALBANIA", "AL"}, // 10
    {"ALGERIA", "DZ"}, // 11
    {"AMERICAN SAMOA", "AS"}, // 12
    {"ANDORRA", "AD"}, // 13
    {"ANGOLA", "AO"}, // 14
    {"ANGUILLA", "AI"}, // 15
    {"ANTARCTICA", "AQ"}, // 16
    {"ANTIGUA AND BARBUDA", "AG"}, // 17
    {"ARGENTINA", "AR"}, // 18
    {"ARMENIA", "AM"}, // 19
    {"ARUBA", "AW"}, // 20
    {"AUSTRALIA", "AU"}, // 21
    {"AUSTRIA", "AT"}, // 22
    {"AZERBAIJAN", "AZ"}, // 23
    {"BAHAMAS", "BS"}, // 24
    {"BAHRAIN", "BH"}, // 25
    {"BANGLADESH", "BD"}, // 26
    {"BARBADOS", "BB"}, // 27
    {"BELARUS", "BY"}, // 28
    {"BELGIUM", "BE"}, // 29
    {"BELIZE", "BZ"}, // 30
    {"BENIN", "BJ"}, // 31
    {"BERMUDA", "BM"}, // 32
    {"BHUTAN", "BT"}, // 33
    {"BOLIVIA", "BO"}, // 34
    {"BOSNIA AND HERZEGOWINA", "BA"}, // 35
    {"BOTSWANA", "BW"}, // 36
    {"BOUVET ISLAND", "BV"}, // 37
    {"BRAZIL", "BR"}, // 38
    {"BRITISH INDIAN OCEAN TERRITORY", "IO"}, // 39
    {"BRUNEI DARUSSALAM", "BN"}, // 40
    {"BULGARIA", "BG"}, // 41
    {"BURKINA FASO", "BF"}, // 42
    {"BURUNDI", "BI"}, // 43
    {"CAMBODIA", "KH"}, // 44
    {"CAMEROON", "CM"}, // 45
    {"CAPE VERDE", "CV"}, // 46
    {"CAYMAN ISLANDS", "KY"}, // 47
    {"CENTRAL AFRICAN REPUBLIC", "CF"}, // 48
    {"CHAD", "TD"}, // 49
    {"CHILE", "CL"}, // 50
    {"CHINA", "CN"}, // 51
    {"CHRISTMAS ISLAND", "CX"}, // 52
    {"COCOS (KEELING) ISLANDS", "CC"}, // 53
    {"COLOMBIA", "CO"}, // 54
    {"COMOROS", "KM"}, // 55
    {"CONGO", "CG"}, // 56
    {"COOK ISLANDS", "CK"}, // 57
    {"COSTA RICA", "CR"}, // 58
    {"COTE D'IVOIRE", "CI"}, // 59
    {"CROATIA (local name: Hrvatska)", "HR"}, // 60
    {"CUBA", "CU"}, // 61
    {"CYPRUS", "CY"}, // 62
    {"CZECH REPUBLIC", "CZ"}, // 63
    {"DENMARK", "DK"}, // 64
    {"DJIBOUTI", "DJ"}, // 65
    {"DOMINICA", "DM"}, // 66
    {"DOMINICAN REPUBLIC", "DO"}, // 67
    {"EAST TIMOR", "TP"}, // 68
    {"ECUADOR", "EC"}, // 69
    {"EGYPT", "EG"}, // 70
    {"EL SALVADOR", "SV"}, // 71
    {"EQUATORIAL GUINEA", "GQ"}, // 72
    {"ERITREA", "ER"}, // 73
    {"ESTONIA", "EE"}, // 74
    {"ETHIOPIA", "ET"}, // 75
    {"FALKLAND ISLANDS (MALVINAS)", "FK"}, // 76
    {"FAROE ISLANDS", "FO"}, // 77
    {"FIJI", "FJ"}, // 78
    {"FINLAND", "FI"}, // 79
    {"FRANCE, METROPOLITAN", "FX"}, // 80
    {"FRENCH GUIANA", "GF"}, // 81
    {"FRENCH POLYNESIA", "PF"}, // 82
    {"FRENCH SOUTHERN TERRITORIES", "TF"}, // 83
    {"GABON", "GA"}, // 84
    {"GAMBIA", "GM"}, // 85
    {"GEORGIA", "GE"}, // 86
    {"GHANA", "GH"}, // 87
    {"GIBRALTAR", "GI"}, // 88
    {"GREECE", "GR"}, // 89
    {"GREENLAND", "GL"}, // 90
    {"GRENADA", "GD"}, // 91
    {"GUADELOUPE", "GP"}, // 92
    {"GUAM", "GU"}, // 93
    {"GUATEMALA", "GT"}, // 94
    {"GUINEA", "GN"}, // 95
    {"GUINEA-BISSAU", "GW"}, // 96
    {"GUYANA", "GY"}, // 97
    {"HAITI", "HT"}, // 98
    {"HEARD AND MC DONALD ISLANDS", "HM"}, // 99
    {"HONDURAS", "HN"}, // 100
    {"HONG KONG", "HK"}, // 101
    {"HUNGARY", "HU"}, // 102
    {"ICELAND", "IS"}, // 103
    {"INDONESIA", "ID"}, // 104
    {"IRAN (ISLAMIC REPUBLIC OF)", "IR"}, // 105
    {"IRAQ", "IQ"}, // 106
    {"IRELAND", "IE"}, // 107
    {"ISRAEL", "IL"}, // 108
    {"JAMAICA", "JM"}, // 109
    {"JORDAN", "JO"}, // 110
    {"KAZAKHSTAN", "KZ"}, // 111
    {"KENYA", "KE"}, // 112
    {"KIRIBATI", "KI"}, // 113
    {"KOREA, DEMOCRATIC PEOPLE'S REPUBLIC OF", "KP"}, // 114
    {"KOREA, REPUBLIC OF", "KR"}, // 115
    {"KUWAIT", "KW"}, // 116
    {"KYRGYZSTAN", "KG"}, // 117
    {"LAO PEOPLE'S DEMOCRATIC REPUBLIC", "LA"}, // 118
    {"LATVIA", "LV"}, // 119
    {"LEBANON", "LB"}, // 120
    {"LESOTHO", "LS"}, // 121
    {"LIBERIA", "LR"}, // 122
    {"LIBYAN ARAB JAMAHIRIYA", "LY"}, // 123
    {"LIECHTENSTEIN", "LI"}, // 124
    {"LITHUANIA", "LT"}, // 125
    {"LUXEMBOURG", "LU"}, // 126
    {"MACAU", "MO"}, // 127
    {"MACEDONIA, THE FORMER YUGOSLAV REPUBLIC OF", "MK"}, // 128
    {"MADAGASCAR", "MG"}, // 129
    {"MALAWI", "MW"}, // 130
    {"MALAYSIA", "MY"}, // 131
    {"MALDIVES", "MV"}, // 132
    {"MALI", "ML"}, // 133
    {"MALTA", "MT"}, // 134
    {"MARSHALL ISLANDS", "MH"}, // 135
    {"MARTINIQUE", "MQ"}, // 136
    {"MAURITANIA", "MR"}, // 137
    {"MAURITIUS", "MU"}, // 138
    {"MAYOTTE", "YT"}, // 139
    {"MICRONESIA, FEDERATED STATES OF", "FM"}, // 140
    {"MOLDOVA, REPUBLIC OF", "MD"}, // 141
    {"MONACO", "MC"}, // 142
    {"MONGOLIA", "MN"}, // 143
    {"MONTSERRAT", "MS"}, // 144
    {"MOROCCO", "MA"}, // 145
    {"MOZAMBIQUE", "MZ"}, // 146
    {"MYANMAR", "MM"}, // 147
    {"NAMIBIA", "NA"}, // 148
    {"NAURU", "NR"}, // 149
    {"NEPAL", "NP"}, // 150
    {"NETHERLANDS", "NL"}, // 151
    {"NETHERLANDS ANTILLES", "AN"}, // 152
    {"NEW CALEDONIA", "NC"}, // 153
    {"NEW ZEALAND", "NZ"}, // 154
    {"NICARAGUA", "NI"}, // 155
    {"NIGER", "NE"}, // 156
    {"NIGERIA", "NG"}, // 157
    {"NIUE", "NU"}, // 158
    {"NORFOLK ISLAND", "NF"}, // 159
    {"NORTHERN MARIANA ISLANDS", "MP"}, // 160
    {"NORWAY", "NO"}, // 161
    {"OMAN", "OM"}, // 162
    {"PAKISTAN", "PK"}, // 163
    {"PALAU", "PW"}, // 164
    {"PANAMA", "PA"}, // 165
    {"PAPUA NEW GUINEA", "PG"}, // 166
    {"PARAGUAY", "PY"}, // 167
    {"PERU", "PE"}, // 168
    {"PHILIPPINES", "PH"}, // 169
    {"PITCAIRN", "PN"}, // 170
    {"POLAND", "PL"}, // 171
    {"PORTUGAL", "PT"}, // 172
    {"PUERTO RICO", "PR"}, // 173
    {"QATAR", "QA"}, // 174
    {"REUNION", "RE"}, // 175
    {"ROMANIA", "RO"}, // 176
    {"RUSSIAN FEDERATION", "RU"}, // 177
    {"RWANDA", "RW"}, // 178
    {"SAINT KITTS AND NEVIS", "KN"}, // 179
    {"SAINT LUCIA", "LC"}, // 180
    {"SAINT VINCENT AND THE GRENADINES", "VC"}, // 181
    {"SAMOA", "WS"}, // 182
    {"SAN MARINO", "SM"}, // 183
    {"SAO TOME AND PRINCIPE", "ST"}, // 184
    {"SAUDI ARABIA", "SA"}, // 185
    {"SENEGAL", "SN"}, // 186
    {"SEYCHELLES", "SC"}, // 187
    {"SIERRA LEONE", "SL"}, // 188
    {"SINGAPORE", "SG"}, // 189
    {"SLOVAKIA (Slovak Republic)", "SK"}, // 190
    {"SLOVENIA", "SI"}, // 191
    {"SOLOMON ISLANDS", "SB"}, // 192
    {"SOMALIA", "SO"}, // 193
    {"SOUTH AFRICA", "ZA"}, // 194
    {"SOUTH GEORGIA AND THE SOUTH SANDWICH ISLANDS", "GS"}, // 195
    {"SPAIN", "ES"}, // 196
    {"SRI LANKA", "LK"}, // 197
    {"ST. HELENA", "SH"}, // 198
    {"ST. PIERRE AND MIQUELON", "PM"}, // 199
    {"SUDAN", "SD"}, // 200
    {"SURINAME", "SR"}, // 201
    {"SVALBARD AND JAN MAYEN ISLANDS", "SJ"}, // 202
    {"SWAZILAND", "SZ"}, // 203
    {"SWEDEN", "SE"}, // 204
    {"SWITZERLAND", "CH"}, // 205
    {"SYRIAN ARAB REPUBLIC", "SY"}, // 206
    {"TAIWAN, PROVINCE OF CHINA", "TW"}, // 207
    {"TAJIKISTAN", "TJ"}, // 208
    {"TANZANIA, UNITED REPUBLIC OF", "TZ"}, // 209
    {"THAILAND", "TH"}, // 210
    {"TOGO", "TG"}, // 211
    {"TOKELAU", "TK"}, // 212
    {"TONGA", "TO"}, // 213
    {"TRINIDAD AND TOBAGO", "TT"}, // 214
    {"TUNISIA", "TN"}, // 215
    {"TURKEY", "TR"}, // 216
    {"TURKMENISTAN", "TM"}, // 217
    {"TURKS AND CAICOS ISLANDS", "TC"}, // 218
    {"TUVALU", "TV"}, // 219
    {"UGANDA", "UG"}, // 220
    {"UKRAINE", "UA"}, // 221
    {"UNITED ARAB EMIRATES", "AE"}, // 222
    {"UNITED STATES MINOR OUTLYING ISLANDS", "UM"}, // 223
    {"URUGUAY", "UY"}, // 224
    {"UZBEKISTAN", "UZ"}, // 225
    {"VANUATU", "VU"}, // 226
    {"VATICAN CITY STATE (HOLY SEE)", "VA"}, // 227
    {"VENEZUELA", "VE"}, // 228
    {"VIET NAM", "VN"}, // 229
    {"VIRGIN ISLANDS (BRITISH)", "VG"}, // 230
    {"VIRGIN ISLANDS (U.S.)", "VI"}, // 231
    {"WALLIS AND FUTUNA ISLANDS", "WF"}, // 232
    {"WESTERN SAHARA", "EH"}, // 233
    {"YEMEN", "YE"}, // 234
    {"YUGOSLAVIA", "YU"}, // 235
    {"ZAIRE", "ZR"}, // 236
    {"ZAMBIA", "ZM"}, // 237
    {"ZIMBABWE", "ZW"}, // 238
    {"NO COUNTRY", "ZZ"}, // 239
    {"", ""}, // 240: terminator
};

constexpr unsigned kNumRows = sizeof(kRows) / sizeof(kRows[0]);
constexpr unsigned kNoCountry = kNumRows - 2;
static_assert(kNumRows == 241, "239 countries, NO COUNTRY and the terminator");

// Built on first use, so a look-up from another file's static initialiser is safe too.
const CtCountryInfo* table()
{
    static const CtCountryInfo* rows = [] {
        static CtCountryInfo built[kNumRows];
        for (unsigned i = 0; i < kNumRows; ++i) {
            built[i].name = wxString::FromUTF8(kRows[i].name);
            std::memset(built[i].code, 0, sizeof built[i].code);
            std::strncpy(built[i].code, kRows[i].code, sizeof built[i].code - 1);
        }
        return built;
    }();
    return rows;
}

// Touch the table during static initialisation, as the rows are expected to exist from then on.
const CtCountryInfo* const kBuiltAtStart = table();

} // namespace

unsigned CtCountryInfoTable::getNumCountry() { return kNoCountry; }

const CtCountryInfo& CtCountryInfoTable::getCountryInfoAt(unsigned index)
{
    return table()[index >= kNoCountry + 1 ? kNoCountry : index];
}

const CtCountryInfo& CtCountryInfoTable::getCountryInfoFromId(Ct::CtCountryID id)
{
    return getCountryInfoAt(id);
}

wxString CtCountryInfoTable::getCountryNameFromCode(const char* code)
{
    const CtCountryInfo* rows = table();
    if (code) {
        for (unsigned i = 0; rows[i].code[0] != '\0'; ++i)
            if (std::strcmp(rows[i].code, code) == 0)
                return rows[i].name;
    }
    return rows[kNoCountry].name;
}
