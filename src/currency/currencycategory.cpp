#include "currencycategory.h"

#include "catalogue/catalogue.h"
#include "catalogue/cataloguerow.h"
#include "core/logging.h"
#include "ratecache.h"

#include <QByteArray>
#include <QLocale>
#include <QObject>
#include <QStringList>

namespace Orvane
{

CurrencyCategoryPrivate::CurrencyCategoryPrivate(const QString &name, const QString &description)
    : UnitCategoryPrivate(CurrencyCategory, name, description)
{
}

CurrencyCategoryPrivate::~CurrencyCategoryPrivate()
{
    QObject::disconnect(downloadHandler);
}

Value CurrencyCategoryPrivate::convert(const Value &value, const Unit &toUnit)
{
    loadConversionTable();
    return UnitCategoryPrivate::convert(value, toUnit);
}

void CurrencyCategoryPrivate::loadConversionTable()
{
    // Release and acquire: a thread that finds the table loaded also sees the
    // rates the loading thread applied.
    if (!tableLoaded.load(std::memory_order_acquire))
        tableLoaded.store(readConversionTable(cacheFilePath()), std::memory_order_release);
}

bool CurrencyCategoryPrivate::readConversionTable(const QString &path)
{
    const std::unique_ptr<QFile> file = openCacheFile(path);
    if (!file)
        return false;

    // Rates read before an error stay applied; the failed read makes the
    // next conversion try the file again.
    const RateReading reading = readRateDocument(file.get(), matchMap, [](const Unit &unit, double rate) {
        setUnitMultiplier(unit, 1.0 / rate);
        qCDebug(logCategory()) << "currency updated:" << unit.description() << rate;
    });
    if (reading.rates > 0)
        m_tableDay.store(reading.date.toJulianDay(), std::memory_order_relaxed);
    if (!reading.wellFormed) {
        qCCritical(logCategory()) << rateParseFailure;
        return false;
    }
    return true;
}

bool CurrencyCategoryPrivate::hasOnlineConversionTable() const
{
    return true;
}

namespace
{

constexpr char currencyNameContext[] = "currency name";
constexpr char realContext[] = "amount in units (real)";
constexpr char integerContext[] = "amount in units (integer)";

// What the match string holds after the code: a currency sign, Qt's English
// name of the territory, or the sign followed by the territory.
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

// One row of the currency table. The symbol is the untranslated ISO code;
// the synonyms context is "CODE Name - unit synonyms for matching user
// input" unless the row names another.
struct CurrencyRow {
    CurrencyRow(UnitId id, const char *code, double factor, Registration registration, const char *name,
                const char *synonyms, Pieces pieces, const char *real, const char *singular, const char *plural)
        : id(id)
        , code(code)
        , factor(factor)
        , registration(registration)
        , name(name)
        , synonyms(synonyms)
        , pieces(pieces)
        , real(real)
        , singular(singular)
        , plural(plural)
        , synonymsMessageContext(QByteArray(code) + ' ' + name + " - unit synonyms for matching user input")
    {
    }

    CurrencyRow &synonymsContext(const char *context)
    {
        synonymsMessageContext = literal(context);
        return *this;
    }

    UnitId id;
    const char *code;
    double factor;
    Registration registration;
    const char *name;
    const char *synonyms;
    Pieces pieces;
    const char *real;
    const char *singular;
    const char *plural;
    QByteArray synonymsMessageContext;
};

class CurrencyBuilder
{
public:
    CurrencyBuilder()
        : m_category(new CurrencyCategoryPrivate(renderedCategoryText("Currency"), renderedCategoryText("From ECB")))
        , m_handle(m_category)
        , m_valueSymbol(messageWithContext(translationDomain, "%1 value, %2 unit symbol (currency)", "%1 %2"))
    {
    }

    void add(const CurrencyRow &row)
    {
        const QString symbol = QString::fromLatin1(row.code);
        const QString name = messageWithContext(domain(), literal(currencyNameContext), literal(row.name)).render();
        // Beside the translated synonyms and name, the ISO code, the sign and
        // Qt's English territory name, which read the same in every language.
        const QString synonyms =
            messageWithContext(domain(), row.synonymsMessageContext, literal(row.synonyms)).render();
        QStringList match = {synonyms, symbol};
        if (row.pieces.sign)
            match.append(QString::fromUtf8(row.pieces.sign));
        if (row.pieces.territory != QLocale::AnyTerritory)
            match.append(QLocale::territoryToString(row.pieces.territory));
        match.append(name);

        const Unit unit(new UnitPrivate(CurrencyCategory, row.id, symbol, name, match.join(QLatin1Char(';')),
                                        m_valueSymbol,
                                        messageWithContext(domain(), literal(realContext), literal(row.real)),
                                        row.factor,
                                        pluralMessage(domain(), literal(integerContext), literal(row.singular),
                                                      literal(row.plural))));
        registerUnit(m_category, unit, row.registration);
    }

    UnitCategory category() const { return m_handle; }

private:
    CurrencyCategoryPrivate *m_category;
    UnitCategory m_handle;
    TranslatableMessage m_valueSymbol;
};

} // namespace

UnitCategory makeCurrencyCategory()
{
    CurrencyBuilder b;
    // Not a number until a rate table names the currency.
    const double noRate = qSNaN();

    // The legacy euro-area factors are the fixed conversion constants, used as
    // they stand rather than as reciprocals of a rate.
    b.add({Eur, "EUR", 1.0, Default, "Euro", "euro;euros", "€", "%1 euros", "%1 euro", "%1 euros"});
    b.add({Ats, "ATS", 0.0726728, Plain, "Austrian Schilling", "schilling;schillings", QLocale::Austria,
           "%1 schillings", "%1 schilling", "%1 schillings"});
    b.add({Bef, "BEF", 0.0247894, Plain, "Belgian Franc", "franc;francs", QLocale::Belgium, "%1 Belgian francs",
           "%1 Belgian franc", "%1 Belgian francs"});
    b.add({Nlg, "NLG", 0.45378, Plain, "Netherlands Guilder", "guilder;guilders", QLocale::Netherlands,
           "%1 guilders", "%1 guilder", "%1 guilders"});
    b.add({Fim, "FIM", 0.168188, Plain, "Finnish Markka", "markka;markkas;markkaa", QLocale::Finland, "%1 markkas",
           "%1 markka", "%1 markkas"});
    b.add({Frf, "FRF", 0.152449, Plain, "French Franc", "franc;francs", QLocale::France, "%1 French francs",
           "%1 French franc", "%1 French francs"});
    b.add({Dem, "DEM", 0.511292, Plain, "German Mark", "mark;marks", QLocale::Germany, "%1 marks", "%1 mark",
           "%1 marks"});
    b.add({Iep, "IEP", 1.26974, Plain, "Irish Pound", "Irish pound;Irish pounds", QLocale::Ireland,
           "%1 Irish pounds", "%1 Irish pound", "%1 Irish pounds"});
    b.add({Itl, "ITL", 0.000516457, Plain, "Italian Lira", "lira;liras", QLocale::Italy, "%1 Italian lira",
           "%1 Italian lira", "%1 Italian lira"});
    b.add({Luf, "LUF", 0.0247894, Plain, "Luxembourgish Franc", "franc;francs", QLocale::Luxembourg,
           "%1 Luxembourgish francs", "%1 Luxembourgish franc", "%1 Luxembourgish francs"});
    b.add({Pte, "PTE", 0.00498798, Plain, "Portuguese Escudo", "escudo;escudos", QLocale::Portugal, "%1 escudos",
           "%1 escudo", "%1 escudos"});
    b.add({Esp, "ESP", 0.00601012, Plain, "Spanish Peseta", "peseta;pesetas", QLocale::Spain, "%1 pesetas",
           "%1 peseta", "%1 pesetas"});
    b.add({Grd, "GRD", 0.0029347, Plain, "Greek Drachma", "drachma;drachmas", QLocale::Greece, "%1 drachmas",
           "%1 drachma", "%1 drachmas"});
    b.add({Sit, "SIT", 0.00417293, Plain, "Slovenian Tolar", "tolar;tolars;tolarjev", QLocale::Slovenia,
           "%1 tolars", "%1 tolar", "%1 tolars"});
    b.add({Cyp, "CYP", 1.7086, Plain, "Cypriot Pound", "Cypriot pound;Cypriot pounds", QLocale::Cyprus,
           "%1 Cypriot pounds", "%1 Cypriot pound", "%1 Cypriot pounds"});
    b.add({Mtl, "MTL", 2.32937, Plain, "Maltese Lira", "Maltese lira", QLocale::Malta, "%1 Maltese lira",
           "%1 Maltese lira", "%1 Maltese lira"});
    b.add({Skk, "SKK", 0.0331939, Plain, "Slovak Koruna", "koruna;korunas;koruny;korun", QLocale::Slovakia,
           "%1 Slovak korunas", "%1 Slovak koruna", "%1 Slovak korunas"});
    // The dollar sign follows the code, before the territory.
    b.add({Usd, "USD", noRate, Common, "United States Dollar", "dollar;dollars", {"$", QLocale::UnitedStates},
           "%1 United States dollars", "%1 United States dollar", "%1 United States dollars"});
    b.add({Jpy, "JPY", noRate, Common, "Japanese Yen", "yen", {"¥", QLocale::Japan}, "%1 yen", "%1 yen",
           "%1 yen"});
    b.add({Bgn, "BGN", noRate, Plain, "Bulgarian Lev", "lev;leva", QLocale::Bulgaria, "%1 leva", "%1 lev",
           "%1 leva"});
    b.add({Czk, "CZK", noRate, Plain, "Czech Koruna", "koruna;korunas", QLocale::Czechia, "%1 Czech korunas",
           "%1 Czech koruna", "%1 Czech korunas"});
    b.add({Dkk, "DKK", noRate, Plain, "Danish Krone", "Danish krone;Danish kroner", QLocale::Denmark,
           "%1 Danish kroner", "%1 Danish krone", "%1 Danish kroner"});
    b.add({Eek, "EEK", noRate, Plain, "Estonian Kroon", "kroon;kroons;krooni", QLocale::Estonia, "%1 kroons",
           "%1 kroon", "%1 kroons"});
    b.add({Gbp, "GBP", noRate, Common, "British Pound", "pound;pounds;pound sterling;pounds sterling",
           {"£", QLocale::UnitedKingdom}, "%1 pounds sterling", "%1 pound sterling", "%1 pounds sterling"});
    b.add(CurrencyRow{Huf, "HUF", noRate, Plain, "Hungarian Forint", "forint", QLocale::Hungary, "%1 forint",
                      "%1 forint", "%1 forint"}
              .synonymsContext("HUF hungarian Forint - unit synonyms for matching user input"));
    // Registered out of numeric order, between the forint and the litas.
    b.add({Ils, "ILS", noRate, Plain, "Israeli New Shekel", "shekel;shekels;sheqel;sheqels;sheqalim",
           QLocale::Israel, "%1 shekels", "%1 shekel", "%1 shekels"});
    b.add({Ltl, "LTL", noRate, Plain, "Lithuanian Litas", "litas;litai;litu", QLocale::Lithuania, "%1 litas",
           "%1 litas", "%1 litai"});
    b.add({Lvl, "LVL", noRate, Plain, "Latvian Lats", "lats;lati", QLocale::Latvia, "%1 lati", "%1 lats",
           "%1 lati"});
    b.add({Pln, "PLN", noRate, Plain, "Polish Zloty", "zloty;zlotys;zloties", QLocale::Poland, "%1 zlotys",
           "%1 zloty", "%1 zlotys"});
    b.add({Ron, "RON", noRate, Plain, "Romanian Leu", "leu;lei", QLocale::Romania, "%1 lei", "%1 leu", "%1 lei"});
    b.add({Sek, "SEK", noRate, Plain, "Swedish Krona", "krona;kronor", QLocale::Sweden, "%1 kronor", "%1 krona",
           "%1 kronor"});
    b.add({Chf, "CHF", noRate, Plain, "Swiss Franc", "franc;francs", QLocale::Switzerland, "%1 Swiss francs",
           "%1 Swiss franc", "%1 Swiss francs"});
    b.add(CurrencyRow{Nok, "NOK", noRate, Plain, "Norwegian Krone", "Norwegian krone;Norwegian kroner",
                      QLocale::Norway, "%1 Norwegian kroner", "%1 Norwegian krone", "%1 Norwegian kroner"}
              .synonymsContext("Norwegian Krone - unit synonyms for matching user input"));
    // The kuna's fixed factor, the reciprocal of its euro conversion rate, to
    // full double precision.
    b.add({Hrk, "HRK", 0.13272280841462605, Plain, "Croatian Kuna", "kuna;kune", QLocale::Croatia, "%1 kune",
           "%1 kuna", "%1 kune"});
    b.add({Rub, "RUB", noRate, Plain, "Russian Ruble", "ruble;rubles;rouble;roubles", QLocale::Russia, "%1 rubles",
           "%1 ruble", "%1 rubles"});
    b.add({Try, "TRY", noRate, Plain, "Turkish Lira", "lira", QLocale::Turkey, "%1 Turkish lira",
           "%1 Turkish lira", "%1 Turkish lira"});
    b.add({Aud, "AUD", noRate, Plain, "Australian Dollar", "Australian dollar;Australian dollars",
           QLocale::Australia, "%1 Australian dollars", "%1 Australian dollar", "%1 Australian dollars"});
    b.add({Brl, "BRL", noRate, Plain, "Brazilian Real", "real;reais", QLocale::Brazil, "%1 reais", "%1 real",
           "%1 reais"});
    b.add(CurrencyRow{Cad, "CAD", noRate, Common, "Canadian Dollar", "Canadian dollar;Canadian dollars",
                      QLocale::Canada, "%1 Canadian dollars", "%1 Canadian dollar", "%1 Canadian dollars"}
              .synonymsContext("Canadian Dollar - unit synonyms for matching user input"));
    b.add(CurrencyRow{Cny, "CNY", noRate, Plain, "Chinese Yuan", "yuan", QLocale::China, "%1 yuan", "%1 yuan",
                      "%1 yuan"}
              .synonymsContext("Chinese Yuan - unit synonyms for matching user input"));
    b.add(CurrencyRow{Hkd, "HKD", noRate, Plain, "Hong Kong Dollar", "Hong Kong dollar;Hong Kong dollars",
                      QLocale::HongKong, "%1 Hong Kong dollars", "%1 Hong Kong dollar", "%1 Hong Kong dollars"}
              .synonymsContext("Hong Kong Dollar - unit synonyms for matching user input"));
    b.add({Idr, "IDR", noRate, Plain, "Indonesian Rupiah", "rupiah;rupiahs", QLocale::Indonesia, "%1 rupiahs",
           "%1 rupiah", "%1 rupiahs"});
    b.add({Inr, "INR", noRate, Plain, "Indian Rupee", "rupee;rupees", QLocale::India, "%1 rupees", "%1 rupee",
           "%1 rupees"});
    b.add({Krw, "KRW", noRate, Plain, "Korean Won", "won", QLocale::SouthKorea, "%1 won", "%1 won", "%1 won"});
    b.add({Mxn, "MXN", noRate, Plain, "Mexican Peso", "Mexican peso;Mexican pesos", QLocale::Mexico,
           "%1 Mexican pesos", "%1 Mexican peso", "%1 Mexican pesos"});
    b.add({Myr, "MYR", noRate, Plain, "Malaysian Ringgit", "ringgit;ringgits", QLocale::Malaysia, "%1 ringgit",
           "%1 ringgit", "%1 ringgit"});
    b.add({Nzd, "NZD", noRate, Plain, "New Zealand Dollar", "New Zealand dollar;New Zealand dollars",
           QLocale::NewZealand, "%1 New Zealand dollars", "%1 New Zealand dollar", "%1 New Zealand dollars"});
    b.add({Php, "PHP", noRate, Plain, "Philippine Peso", "Philippine peso;Philippine pesos", QLocale::Philippines,
           "%1 Philippine pesos", "%1 Philippine peso", "%1 Philippine pesos"});
    b.add({Sgd, "SGD", noRate, Plain, "Singapore Dollar", "Singapore dollar;Singapore dollars", QLocale::Singapore,
           "%1 Singapore dollars", "%1 Singapore dollar", "%1 Singapore dollars"});
    b.add({Thb, "THB", noRate, Plain, "Thai Baht", "baht", QLocale::Thailand, "%1 baht", "%1 baht", "%1 baht"});
    b.add(CurrencyRow{Zar, "ZAR", noRate, Plain, "South African Rand", "rand", QLocale::SouthAfrica, "%1 rand",
                      "%1 rand", "%1 rand"}
              .synonymsContext("South African Rand - unit synonyms for matching user input"));
    b.add(CurrencyRow{Isk, "ISK", noRate, Plain, "Icelandic Krona", "Icelandic krona;Icelandic crown",
                      QLocale::Iceland, "%1 Icelandic kronar", "%1 Icelandic krona", "%1 Icelandic kronar"}
              .synonymsContext("Icelandic Krona - unit synonyms for matching user input"));

    return b.category();
}

} // namespace Orvane
