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
    Pieces(QLocale::Territory territory)
        : territory(territory)
    {
    }
    Pieces(const char *sign, QLocale::Territory territory = QLocale::AnyTerritory)
        : sign(sign)
        , territory(territory)
    {
    }

    const char *sign = nullptr;
    QLocale::Territory territory;
};

// A currency row: the symbol is the ISO code and the description the
// currency's name; the code, the pieces and the name find it besides its
// synonyms, whose context is "CODE Name - unit synonyms for matching user
// input". The amounts follow the default rule. A currency that the euro
// replaced has its irrevocable conversion rate, in units per euro: amounts are
// divided by it, as the EU rules prescribe, and no rate table overrides it.
// The others are not a number until a rate table names them.
UnitRow currency(UnitId id, const char *code, double rate, Registration registration, const char *name,
                 const char *synonyms, Pieces pieces, const char *singular, const char *plural)
{
    QString names = QString::fromLatin1(code);
    if (pieces.sign)
        names += QLatin1Char(';') + QString::fromUtf8(pieces.sign);
    if (pieces.territory != QLocale::AnyTerritory)
        names += QLatin1Char(';') + QLocale::territoryToString(pieces.territory);
    UnitRow row(id, code, rate, registration, singular, plural);
    if (!std::isnan(rate))
        row.formula(&formulas::perEuro);
    row.description(name)
        .descriptionContext("currency name")
        .synonyms(synonyms)
        .synonymsContext((QByteArray(code) + ' ' + name + " - unit synonyms for matching user input").constData())
        .alsoMatch(names);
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

    return b.category();
}

} // namespace Orvane
