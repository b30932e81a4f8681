// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "formulas.h"

#include "currency/currencycategory.h"

#include <QLocale>

#include <cmath>

namespace Orvane
{

namespace
{

// What a currency is typed as besides its synonyms and name, untranslated:
// its sign, Qt's English name of its territory, or the sign and then the
// territory.
struct Pieces {
    // Not explicit, so that a row can pass a bare territory such as QLocale::Austria as its
    // pieces.
    Pieces(QLocale::Territory territory)
        : territory(territory)
    {
    }
    // Also implicit: a row can pass "€" alone, or a sign and a territory in braces.
    Pieces(const char *sign, QLocale::Territory territory = QLocale::AnyTerritory)
        : sign(sign)
        , territory(territory)
    {
    }

    // Null means that the currency has no sign to be typed, and currency() then adds none.
    const char *sign = nullptr;
    // AnyTerritory stands for no territory and is left out of the names.
    QLocale::Territory territory;
};

// A currency row: the symbol is the ISO code and the description the
// currency's name; the code, the pieces and the name find it besides its
// synonyms, whose context is "CODE Name - unit synonyms for matching user
// input". The amounts follow the default rule. A currency fixed to the euro,
// one the euro replaced or one fixed to it by treaty, has its rate in units
// per euro: amounts are divided by it, as the EU rules prescribe, and no rate
// table overrides it. The others are not a number until a rate table names
// them.
UnitRow currency(UnitId id, const char *code, double rate, Registration registration, const char *name,
                 const char *synonyms, Pieces pieces, const char *singular, const char *plural)
{
    // The code comes first, then whichever pieces exist: the euro gives "EUR;€", the schilling
    // "ATS;Austria". The sign is read as UTF-8 because "€", "£" and "¥" lie outside ASCII.
    QString names = QString::fromLatin1(code);
    if (pieces.sign)
        names += QLatin1Char(';') + QString::fromUtf8(pieces.sign);
    if (pieces.territory != QLocale::AnyTerritory)
        names += QLatin1Char(';') + QLocale::territoryToString(pieces.territory);
    UnitRow row(id, code, rate, registration, singular, plural);
    // A NaN compares unequal even to itself, so isnan() is the way to recognize noRate. With a
    // rate, the formula divides: 27.5206 schillings by 13.7603 are 2 euros.
    if (!std::isnan(rate))
        row.formula(&formulas::perEuro);
    // This replaces the plural, which the row took as its description by default; the plural still
    // serves in the amounts.
    row.description(name)
        .descriptionContext("currency name")
        .synonyms(synonyms)
        .synonymsContext((QByteArray(code) + ' ' + name + " - unit synonyms for matching user input").constData())
        .alsoMatch(names);
    return row;
}

// A currency pegged to the US dollar: its rate, in units per dollar, takes the
// dollar's rate in use to and from the euro, and none to and from the dollar.
UnitRow dollarPegged(UnitId id, const char *code, double peg, const char *name, const char *synonyms,
                     Pieces pieces, const char *singular, const char *plural)
{
    UnitRow row = currency(id, code, peg, Plain, name, synonyms, pieces, singular, plural);
    row.formula(&formulas::perDollar);
    return row;
}

} // namespace

UnitCategory makeCurrencyCategory()
{
    // Symbols are the untranslated ISO codes.
    CatalogueBuilder b(&CurrencyCategoryPrivate::create, CurrencyCategory, "Currency", "From ECB",
                       "%1 value, %2 unit symbol (currency)", nullptr);
    b.dimension("money");
    const double noRate = qSNaN();

    b.add(currency(Eur, "EUR", 1.0, Default, "Euro", "euro;euros", "€", "euro", "euros"));
    b.add(currency(Ats, "ATS", 13.7603, Plain, "Austrian Schilling", "schilling;schillings", QLocale::Austria,
                   "schilling", "schillings"));
    b.add(currency(Bef, "BEF", 40.3399, Plain, "Belgian Franc", "franc;francs", QLocale::Belgium, "Belgian franc",
                   "Belgian francs"));
    b.add(currency(Nlg, "NLG", 2.20371, Plain, "Netherlands Guilder", "guilder;guilders", QLocale::Netherlands,
                   "guilder", "guilders"));
    b.add(currency(Fim, "FIM", 5.94573, Plain, "Finnish Markka", "markka;markkas;markkaa", QLocale::Finland, "markka",
                   "markkas"));
    b.add(currency(Frf, "FRF", 6.55957, Plain, "French Franc", "franc;francs", QLocale::France, "French franc",
                   "French francs"));
    b.add(currency(Dem, "DEM", 1.95583, Plain, "German Mark", "mark;marks", QLocale::Germany, "mark", "marks"));
    b.add(currency(Iep, "IEP", 0.787564, Plain, "Irish Pound", "Irish pound;Irish pounds", QLocale::Ireland,
                   "Irish pound", "Irish pounds"));
    b.add(currency(Itl, "ITL", 1936.27, Plain, "Italian Lira", "lira;liras", QLocale::Italy, "Italian lira",
                   "Italian lira"));
    b.add(currency(Luf, "LUF", 40.3399, Plain, "Luxembourgish Franc", "franc;francs", QLocale::Luxembourg,
                   "Luxembourgish franc", "Luxembourgish francs"));
    b.add(currency(Pte, "PTE", 200.482, Plain, "Portuguese Escudo", "escudo;escudos", QLocale::Portugal, "escudo",
                   "escudos"));
    b.add(currency(Esp, "ESP", 166.386, Plain, "Spanish Peseta", "peseta;pesetas", QLocale::Spain, "peseta",
                   "pesetas"));
    b.add(currency(Grd, "GRD", 340.750, Plain, "Greek Drachma", "drachma;drachmas", QLocale::Greece, "drachma",
                   "drachmas"));
    b.add(currency(Sit, "SIT", 239.640, Plain, "Slovenian Tolar", "tolar;tolars;tolarjev", QLocale::Slovenia,
                   "tolar", "tolars"));
    b.add(currency(Cyp, "CYP", 0.585274, Plain, "Cypriot Pound", "Cypriot pound;Cypriot pounds", QLocale::Cyprus,
                   "Cypriot pound", "Cypriot pounds"));
    b.add(currency(Mtl, "MTL", 0.429300, Plain, "Maltese Lira", "Maltese lira", QLocale::Malta, "Maltese lira",
                   "Maltese lira"));
    b.add(currency(Skk, "SKK", 30.1260, Plain, "Slovak Koruna", "koruna;korunas;koruny;korun", QLocale::Slovakia,
                   "Slovak koruna", "Slovak korunas"));
    // The dollar sign follows the code, before the territory.
    b.add(currency(Usd, "USD", noRate, Common, "United States Dollar", "dollar;dollars", {"$", QLocale::UnitedStates},
                   "United States dollar", "United States dollars"));
    b.add(currency(Jpy, "JPY", noRate, Common, "Japanese Yen", "yen", {"¥", QLocale::Japan}, "yen", "yen"));
    b.add(currency(Bgn, "BGN", 1.95583, Plain, "Bulgarian Lev", "lev;leva", QLocale::Bulgaria, "lev", "leva"));
    b.add(currency(Czk, "CZK", noRate, Plain, "Czech Koruna", "koruna;korunas", QLocale::Czechia, "Czech koruna",
                   "Czech korunas"));
    b.add(currency(Dkk, "DKK", noRate, Plain, "Danish Krone", "Danish krone;Danish kroner", QLocale::Denmark,
                   "Danish krone", "Danish kroner"));
    b.add(currency(Eek, "EEK", 15.6466, Plain, "Estonian Kroon", "kroon;kroons;krooni", QLocale::Estonia, "kroon",
                   "kroons"));
    b.add(currency(Gbp, "GBP", noRate, Common, "British Pound", "pound;pounds;pound sterling;pounds sterling",
                   {"£", QLocale::UnitedKingdom}, "pound sterling", "pounds sterling"));
    b.add(currency(Huf, "HUF", noRate, Plain, "Hungarian Forint", "forint", QLocale::Hungary, "forint", "forint")
              .synonymsContext("HUF hungarian Forint - unit synonyms for matching user input"));
    // Registered out of numeric order, between the forint and the litas.
    b.add(currency(Ils, "ILS", noRate, Plain, "Israeli New Shekel", "shekel;shekels;sheqel;sheqels;sheqalim",
                   QLocale::Israel, "shekel", "shekels"));
    b.add(currency(Ltl, "LTL", 3.45280, Plain, "Lithuanian Litas", "litas;litai;litu", QLocale::Lithuania, "litas",
                   "litai")
              .real("%1 litas"));
    b.add(currency(Lvl, "LVL", 0.702804, Plain, "Latvian Lats", "lats;lati", QLocale::Latvia, "lats", "lati"));
    b.add(currency(Pln, "PLN", noRate, Plain, "Polish Zloty", "zloty;zlotys;zloties", QLocale::Poland, "zloty",
                   "zlotys"));
    b.add(currency(Ron, "RON", noRate, Plain, "Romanian Leu", "leu;lei", QLocale::Romania, "leu", "lei"));
    b.add(currency(Sek, "SEK", noRate, Plain, "Swedish Krona", "krona;kronor", QLocale::Sweden, "krona", "kronor"));
    b.add(currency(Chf, "CHF", noRate, Plain, "Swiss Franc", "franc;francs", QLocale::Switzerland, "Swiss franc",
                   "Swiss francs"));
    b.add(currency(Nok, "NOK", noRate, Plain, "Norwegian Krone", "Norwegian krone;Norwegian kroner", QLocale::Norway,
                   "Norwegian krone", "Norwegian kroner")
              .synonymsContext("Norwegian Krone - unit synonyms for matching user input"));
    b.add(currency(Hrk, "HRK", 7.53450, Plain, "Croatian Kuna", "kuna;kune", QLocale::Croatia, "kuna",
                   "kune"));
    b.add(currency(Rub, "RUB", noRate, Plain, "Russian Ruble", "ruble;rubles;rouble;roubles", QLocale::Russia, "ruble",
                   "rubles"));
    b.add(currency(Try, "TRY", noRate, Plain, "Turkish Lira", "lira", QLocale::Turkey, "Turkish lira", "Turkish lira"));
    b.add(currency(Aud, "AUD", noRate, Plain, "Australian Dollar", "Australian dollar;Australian dollars",
                   QLocale::Australia, "Australian dollar", "Australian dollars"));
    b.add(currency(Brl, "BRL", noRate, Plain, "Brazilian Real", "real;reais", QLocale::Brazil, "real", "reais"));
    b.add(currency(Cad, "CAD", noRate, Common, "Canadian Dollar", "Canadian dollar;Canadian dollars", QLocale::Canada,
                   "Canadian dollar", "Canadian dollars")
              .synonymsContext("Canadian Dollar - unit synonyms for matching user input"));
    b.add(currency(Cny, "CNY", noRate, Plain, "Chinese Yuan", "yuan", QLocale::China, "yuan", "yuan")
              .synonymsContext("Chinese Yuan - unit synonyms for matching user input"));
    b.add(currency(Hkd, "HKD", noRate, Plain, "Hong Kong Dollar", "Hong Kong dollar;Hong Kong dollars",
                   QLocale::HongKong, "Hong Kong dollar", "Hong Kong dollars")
              .synonymsContext("Hong Kong Dollar - unit synonyms for matching user input"));
    b.add(currency(Idr, "IDR", noRate, Plain, "Indonesian Rupiah", "rupiah;rupiahs", QLocale::Indonesia, "rupiah",
                   "rupiahs"));
    b.add(currency(Inr, "INR", noRate, Plain, "Indian Rupee", "rupee;rupees", QLocale::India, "rupee", "rupees"));
    b.add(currency(Krw, "KRW", noRate, Plain, "Korean Won", "won", QLocale::SouthKorea, "won", "won"));
    b.add(currency(Mxn, "MXN", noRate, Plain, "Mexican Peso", "Mexican peso;Mexican pesos", QLocale::Mexico,
                   "Mexican peso", "Mexican pesos"));
    b.add(currency(Myr, "MYR", noRate, Plain, "Malaysian Ringgit", "ringgit;ringgits", QLocale::Malaysia, "ringgit",
                   "ringgit"));
    b.add(currency(Nzd, "NZD", noRate, Plain, "New Zealand Dollar", "New Zealand dollar;New Zealand dollars",
                   QLocale::NewZealand, "New Zealand dollar", "New Zealand dollars"));
    b.add(currency(Php, "PHP", noRate, Plain, "Philippine Peso", "Philippine peso;Philippine pesos",
                   QLocale::Philippines, "Philippine peso", "Philippine pesos"));
    b.add(currency(Sgd, "SGD", noRate, Plain, "Singapore Dollar", "Singapore dollar;Singapore dollars",
                   QLocale::Singapore, "Singapore dollar", "Singapore dollars"));
    b.add(currency(Thb, "THB", noRate, Plain, "Thai Baht", "baht", QLocale::Thailand, "baht", "baht"));
    b.add(currency(Zar, "ZAR", noRate, Plain, "South African Rand", "rand", QLocale::SouthAfrica, "rand", "rand")
              .synonymsContext("South African Rand - unit synonyms for matching user input"));
    b.add(currency(Isk, "ISK", noRate, Plain, "Icelandic Krona", "Icelandic krona;Icelandic crown", QLocale::Iceland,
                   "Icelandic krona", "Icelandic kronar")
              .synonymsContext("Icelandic Krona - unit synonyms for matching user input"));

    // Fixed to the euro, in units per euro.
    // Council Decision 98/683/EC (the CFA franc and the Comorian franc); the
    // rate follows from the French franc's, 100 CFA francs for 1 French franc.
    b.add(currency(Xof, "XOF", 655.957, Plain, "West African CFA Franc", "West African CFA franc;West African CFA francs",
                   QLocale::AnyTerritory, "West African CFA franc", "West African CFA francs"));
    b.add(currency(Xaf, "XAF", 655.957, Plain, "Central African CFA Franc",
                   "Central African CFA franc;Central African CFA francs", QLocale::AnyTerritory,
                   "Central African CFA franc", "Central African CFA francs"));
    // Arrêté of 31 December 1998 of the French Republic: 1000 CFP francs are 8.38 euros.
    b.add(currency(Xpf, "XPF", 1000 / 8.38, Plain, "CFP Franc", "CFP franc;CFP francs", QLocale::AnyTerritory,
                   "CFP franc", "CFP francs"));
    // Council Decision 98/683/EC: 75 Comorian francs for 1 French franc.
    b.add(currency(Kmf, "KMF", 491.96775, Plain, "Comorian Franc", "Comorian franc;Comorian francs", QLocale::Comoros,
                   "Comorian franc", "Comorian francs"));
    // Council Decision 98/744/EC and the exchange rate agreement between
    // Portugal and Cape Verde: 110.265 escudos for 1 euro.
    b.add(currency(Cve, "CVE", 110.265, Plain, "Cape Verdean Escudo", "Cape Verdean escudo;Cape Verdean escudos",
                   QLocale::CapeVerde, "Cape Verdean escudo", "Cape Verdean escudos"));
    // Law on the Central Bank of Bosnia and Herzegovina, article 32: the
    // convertible mark at par with the German mark, so at its euro rate.
    b.add(currency(Bam, "BAM", 1.95583, Plain, "Bosnia and Herzegovina Convertible Mark",
                   "convertible mark;convertible marks", QLocale::BosniaAndHerzegovina, "convertible mark",
                   "convertible marks"));
    // Economic cooperation agreement between Portugal and São Tomé and
    // Príncipe of 2009, 24,500 dobras for 1 euro; 24.5 new dobras after the
    // redenomination of 2018 by 1000 (Banco Central de São Tomé e Príncipe).
    b.add(currency(Stn, "STN", 24.5, Plain, "Sao Tome and Principe Dobra", "dobra;dobras",
                   QLocale::SaoTomeAndPrincipe, "dobra", "dobras"));

    // Pegged to the US dollar by their central banks or currency boards, in units per dollar.
    // Central Bank of the United Arab Emirates, since 1997.
    b.add(dollarPegged(Aed, "AED", 3.6725, "United Arab Emirates Dirham", "dirham;dirhams",
                       QLocale::UnitedArabEmirates, "dirham", "dirhams"));
    // Saudi Central Bank, since 1986.
    b.add(dollarPegged(Sar, "SAR", 3.75, "Saudi Riyal", "Saudi riyal;Saudi riyals", QLocale::SaudiArabia,
                       "Saudi riyal", "Saudi riyals"));
    // Qatar Central Bank, Emiri Decree No. 34 of 2001.
    b.add(dollarPegged(Qar, "QAR", 3.64, "Qatari Riyal", "Qatari riyal;Qatari riyals", QLocale::Qatar,
                       "Qatari riyal", "Qatari riyals"));
    // Central Bank of Oman, since 1986.
    b.add(dollarPegged(Omr, "OMR", 0.3845, "Omani Rial", "Omani rial;Omani rials", QLocale::Oman, "Omani rial",
                       "Omani rials"));
    // Central Bank of Bahrain, since 1980.
    b.add(dollarPegged(Bhd, "BHD", 0.376, "Bahraini Dinar", "Bahraini dinar;Bahraini dinars", QLocale::Bahrain,
                       "Bahraini dinar", "Bahraini dinars"));
    // Central Bank of Jordan, since 1995.
    b.add(dollarPegged(Jod, "JOD", 0.709, "Jordanian Dinar", "Jordanian dinar;Jordanian dinars", QLocale::Jordan,
                       "Jordanian dinar", "Jordanian dinars"));
    // Central Bank of The Bahamas, at par since 1973.
    b.add(dollarPegged(Bsd, "BSD", 1, "Bahamian Dollar", "Bahamian dollar;Bahamian dollars", QLocale::Bahamas,
                       "Bahamian dollar", "Bahamian dollars"));
    // The monetary agreement between Panama and the United States of 1904: at par.
    b.add(dollarPegged(Pab, "PAB", 1, "Panamanian Balboa", "balboa;balboas", QLocale::Panama, "balboa", "balboas"));
    // Central Bank of Barbados, since 1975.
    b.add(dollarPegged(Bbd, "BBD", 2, "Barbadian Dollar", "Barbadian dollar;Barbadian dollars", QLocale::Barbados,
                       "Barbadian dollar", "Barbadian dollars"));
    // Central Bank of Belize, since 1976.
    b.add(dollarPegged(Bzd, "BZD", 2, "Belize Dollar", "Belize dollar;Belize dollars", QLocale::Belize,
                       "Belize dollar", "Belize dollars"));
    // Eastern Caribbean Central Bank Agreement, since 1976.
    b.add(dollarPegged(Xcd, "XCD", 2.7, "East Caribbean Dollar", "East Caribbean dollar;East Caribbean dollars",
                       QLocale::AnyTerritory, "East Caribbean dollar", "East Caribbean dollars"));
    // Centrale Bank van Aruba, since 1986.
    b.add(dollarPegged(Awg, "AWG", 1.79, "Aruban Florin", "Aruban florin;Aruban florins", QLocale::Aruba,
                       "Aruban florin", "Aruban florins"));
    // Banque Centrale de Djibouti, a currency board, since 1973.
    b.add(dollarPegged(Djf, "DJF", 177.721, "Djiboutian Franc", "Djiboutian franc;Djiboutian francs",
                       QLocale::Djibouti, "Djiboutian franc", "Djiboutian francs"));

    return b.category();
}

} // namespace Orvane
