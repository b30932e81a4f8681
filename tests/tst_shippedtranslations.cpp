// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/query.h>
#include <orvane/value.h>

#include "catalogue/catalogue.h"
#include "toolrun.h"
#include "unittexts.h"

#include <QSet>
#include <QTest>

using namespace Orvane;

namespace
{

// The language under test. Rows below name the language they hold for.
QByteArray language()
{
    // Read anew on each call and not kept, because untranslatedCategories() changes the variable
    // for a while. Comparing the returned QByteArray with a row's const char * compares the
    // characters, not the pointers.
    return qgetenv("LANGUAGE");
}

// The categories as the builders make them in the source texts.
QList<UnitCategory> untranslatedCategories()
{
    // Kept to be put back below. The variable is process-wide, and later code picks its rows, its
    // registry texts and the tool's language by it.
    const QByteArray current = language();
    // An empty LANGUAGE selects no translation, so the builders called next produce the source
    // texts.
    qputenv("LANGUAGE", "");
    QList<UnitCategory> categories;
    // Calling the builders directly makes categories of their own, apart from those a Converter
    // hands out, so both sets can exist in one process and be compared.
    for (const CategoryBuilder build : categoryBuilders())
        categories.append(build());
    // Must happen before the registry is first used, or it would be built with source texts and
    // the tests would compare English with English.
    qputenv("LANGUAGE", current);
    return categories;
}

// The units that some synonym finds when a text belongs to the lowest
// category listing it; categories in ascending id.
QSet<UnitId> typableUnits(const QList<UnitCategory> &categories)
{
    // Texts already claimed by an earlier category in the list. If two categories list the same
    // text, it counts for the first one, and the unit in the second needs some other text to
    // become typable. The result therefore depends on the order of the argument.
    QSet<QString> taken;
    QSet<UnitId> typable;
    for (const UnitCategory &category : categories) {
        for (const QString &synonym : category.allUnits()) {
            if (!taken.contains(synonym)) {
                taken.insert(synonym);
                // Resolved within the category, so a synonym shared by two of its units counts for
                // the one that owns it there.
                typable.insert(category.unit(synonym).id());
            }
        }
    }
    return typable;
}

// What one unit must show in one language. The last three texts are the amounts 1, 2 and 2.5,
// chosen because a language may phrase each differently: Polish has "1 kilometr", "2 kilometry"
// and "2.5 kilometra".
struct UnitTextRow {
    const char *language;
    UnitId unit;
    const char *symbol, *description, *one, *two, *real;
};

// Rows of all languages stand together, and the data functions pick those of the current one. The
// description is a message apart from the amounts and need not share their words: the French
// dollar is described as "dollar des États-Unis" but counted as "dollars américains".
const UnitTextRow unitTextRows[] = {
    {"de", Kilometer, "km", "Kilometer", "1 Kilometer", "2 Kilometer", "2.5 Kilometer"},
    {"de", Mile, "mi", "Meilen", "1 Meile", "2 Meilen", "2.5 Meilen"},
    {"de", Kilogram, "kg", "Kilogramm", "1 Kilogramm", "2 Kilogramm", "2.5 Kilogramm"},
    {"de", Hour, "h", "Stunden", "1 Stunde", "2 Stunden", "2.5 Stunden"},
    {"de", Usd, "USD", "US-Dollar", "1 US-Dollar", "2 US-Dollar", "2.5 US-Dollar"},
    {"de", DecibelKilowatt, "dBk", "Dezibel-Kilowatt", "1 Dezibel-Kilowatt", "2 Dezibel-Kilowatt",
     "2.5 Dezibel-Kilowatt"},
    {"de", DecibelMilliwatt, "dBm", "Dezibel-Milliwatt", "1 Dezibel-Milliwatt", "2 Dezibel-Milliwatt",
     "2.5 Dezibel-Milliwatt"},
    {"fr", Kilometer, "km", "kilomètres", "1 kilomètre", "2 kilomètres", "2.5 kilomètres"},
    {"fr", NauticalMile, "nmi", "milles marins", "1 mille marin", "2 milles marins", "2.5 milles marins"},
    {"fr", Kilogram, "kg", "kilogrammes", "1 kilogramme", "2 kilogrammes", "2.5 kilogrammes"},
    {"fr", Hour, "h", "heures", "1 heure", "2 heures", "2.5 heures"},
    {"fr", Usd, "USD", "dollar des États-Unis", "1 dollar américain", "2 dollars américains", "2.5 dollars américains"},
    {"pl", Kilometer, "km", "kilometry", "1 kilometr", "2 kilometry", "2.5 kilometra"},
    {"pl", Mile, "mi", "mile", "1 mila", "2 mile", "2.5 mili"},
    {"pl", Kilogram, "kg", "kilogramy", "1 kilogram", "2 kilogramy", "2.5 kilograma"},
    {"pl", Hour, "h", "godziny", "1 godzina", "2 godziny", "2.5 godziny"},
    {"pl", Usd, "USD", "dolar amerykański", "1 dolar amerykański", "2 dolary amerykańskie",
     "2.5 dolara amerykańskiego"},
    {"pl", Day, "d", "dni", "1 dzień", "2 dni", "2.5 dnia"},
};

// Polish has three forms: 1; 2-4, 22-24, ...; all others. French takes the
// singular for 0 as well.
struct PluralRow {
    const char *language;
    UnitId unit;
    // A whole amount, so that the plural form is chosen by count and not by the form for
    // fractions.
    int count;
    const char *expected;
};

// The Polish rows for 12 and 22 belong together: both end in 2, yet 12 takes the form of 5 and 22
// the form of 2. A rule looking at the last digit alone would fail on 12. For days the forms
// coincide, "5 dni" and "22 dni".
const PluralRow pluralRows[] = {
    {"pl", Kilometer, 1, "1 kilometr"},
    {"pl", Kilometer, 2, "2 kilometry"},
    {"pl", Kilometer, 5, "5 kilometrów"},
    {"pl", Kilometer, 12, "12 kilometrów"},
    {"pl", Kilometer, 22, "22 kilometry"},
    {"pl", Kilometer, 25, "25 kilometrów"},
    {"pl", Hour, 1, "1 godzina"},
    {"pl", Hour, 22, "22 godziny"},
    {"pl", Hour, 25, "25 godzin"},
    {"pl", Usd, 5, "5 dolarów amerykańskich"},
    {"pl", Day, 5, "5 dni"},
    {"pl", Day, 22, "22 dni"},
    {"fr", Usd, 5, "5 dollars américains"},
    {"fr", Kilometer, 0, "0 kilomètre"},
    {"fr", Hour, 2, "2 heures"},
    {"de", Hour, 0, "0 Stunden"},
    {"de", Hour, 1, "1 Stunde"},
};

// The name is tested in both directions, as the text shown for the category and as the text that
// finds it.
struct CategoryRow {
    const char *language;
    CategoryId category;
    const char *name;
};

const CategoryRow categoryRows[] = {
    {"de", LengthCategory, "Länge"},
    {"de", MassCategory, "Masse"},
    {"de", CurrencyCategory, "Währung"},
    {"fr", LengthCategory, "Longueur"},
    {"fr", MassCategory, "Masse"},
    {"fr", CurrencyCategory, "Devise"},
    {"pl", LengthCategory, "Długość"},
    {"pl", MassCategory, "Masa"},
    {"pl", CurrencyCategory, "Waluta"},
};

// Typed names, in the language and in English, converting; shown with six
// digits, which is the real-amount message even for a whole number, and the
// plural of what is printed for one that only prints whole. The
// legacy currencies convert at their fixed factors, without a rate table.
struct ConversionRow {
    // The language whose catalogue must be loaded for the row to hold. The typed texts may still
    // be English, as in "kilometers" under German.
    const char *language;
    double amount;
    // Both units are given as typed texts, not ids, so a row tests the synonym lookup, the
    // conversion and the phrasing of the result together.
    const char *from, *to, *expected;
};

// The unit texts are inflected as a user would type them, so the form typed and the form printed
// often differ: Polish takes "mile" as the target and prints "3.10686 mili". The row with 1000
// "mil" reads thousandths of an inch and gives 1 inch, whereas the tool reads "5 mil" as five
// miles.
const ConversionRow conversionRows[] = {
    {"de", 5, "Kilometer", "Meilen", "3.10686 Meilen"},
    {"de", 2, "Kilogramm", "Pfund", "4.40925 Pfund"},
    {"de", 1, "Stunde", "Minuten", "60 Minuten"},
    {"de", 5, "kilometers", "mi", "3.10686 Meilen"},
    {"de", 1, "Euro", "D-Mark", "1.95583 Deutsche Mark"},
    {"de", 2, "Std", "min", "120 Minuten"},
    {"de", 2, "Std.", "min", "120 Minuten"},
    {"de", 10, "Dezibel Watt", "W", "10 Watt"},
    {"de", 1, "Ölbarrel", "l", "158.987 Liter"},
    {"fr", 5, "kilomètres", "milles marins", "2.69978 milles marins"},
    {"fr", 2, "kilogrammes", "livres", "4.40925 livres"},
    {"fr", 1, "heure", "minutes", "60 minutes"},
    {"fr", 5, "kilometers", "nautical miles", "2.69978 milles marins"},
    {"fr", 1, "euro", "francs français", "6.55957 francs français"},
    {"pl", 5, "kilometrów", "mile", "3.10686 mili"},
    {"pl", 2, "kilogramy", "funtów", "4.40925 funta"},
    {"pl", 5, "kilometers", "mi", "3.10686 mili"},
    {"pl", 1, "euro", "marek", "1.95583 marki"},
    // Converter::unit() keeps the English name's unit, which phrases do not.
    {"pl", 1000, "mil", "in", "1 cal"},
    {"pl", 1, "doba", "h", "24 godziny"},
    {"pl", 3, "dni", "h", "72 godziny"},
    {"pl", 20, "Celsjusza", "Fahrenheita", "68 stopni Fahrenheita"}, // 67.999999999999943
};

// One run of the tool. Each string in the list is one argument of its own, so a phrase with blanks
// in a single string tests another input path than the same words given separately.
struct ToolRow {
    const char *language;
    QStringList arguments;
    const char *output; // all of stdout, or with an exit code a part of stderr
    // Rows that leave this out expect success. A nonzero code also changes how the output text is
    // compared, see tool() and toolTexts().
    int exitCode = 0;
};

// Rows without a target unit get the default one, so 0.5 km print as 500 meters. The phrase rows
// include English ones under each language, which must be understood but answered in that
// language. With precision 2, the 1.24274 miles of 2 km shorten to 1.2, and the Polish form for
// fractions still applies.
const ToolRow toolRows[] = {
    {"de", {"5", "km", "mi"}, "3.10686 Meilen\n"},
    {"de", {"5", "Kilometer", "Meilen", "--symbol"}, "3.10686 mi\n"},
    {"de", {"0.5", "km"}, "500 Meter\n"},
    {"de", {"5 km nach mi"}, "3.10686 Meilen\n"},
    {"de", {"5", "km", "to", "mi"}, "3.10686 Meilen\n"},
    {"de", {"20 Grad Celsius in Grad Fahrenheit"}, "68 Grad Fahrenheit\n"},
    {"de", {"wie viele Minuten hat eine Stunde"}, "60 Minuten\n"},
    {"de", {"was ist 5 km in Meilen?"}, "3.10686 Meilen\n"},
    {"de", {"how many minutes in an hour?"}, "60 Minuten\n"},
    {"de", {"5", "km", "nach", "kg"}, "„km“ (Länge) kann nicht in „kg“ (Masse) umgerechnet werden", 2},
    {"de", {"5", "kilomter", "mi"}, "unbekannte Einheit „kilomter“; meinten Sie „Kilometer“ oder „", 2},
    {"fr", {"5", "km", "nmi"}, "2.69978 milles marins\n"},
    {"fr", {"5", "kilomètres", "milles marins", "--symbol"}, "2.69978 nmi\n"},
    {"fr", {"0.5", "km"}, "500 mètres\n"},
    {"fr", {"5 km en milles marins"}, "2.69978 milles marins\n"},
    {"fr", {"20 degrés Celsius en degrés Fahrenheit"}, "68 degrés Fahrenheit\n"},
    {"fr", {"combien de minutes dans une heure"}, "60 minutes\n"},
    {"fr", {"que font 5 km en milles marins ?"}, "2.69978 milles marins\n"},
    {"fr", {"how many minutes in an hour?"}, "60 minutes\n"},
    {"fr", {"5", "km", "to"}, "aucune unité après «\u00a0to\u00a0»", 2},
    // 0.99999999999999978 feet, printed "1": the plural of what is printed.
    {"fr", {"12", "in", "ft"}, "1 pied\n"},
    {"fr", {"5", "kilomètres", "vers", "kg"}, "impossible de convertir «\u00a0kilomètres\u00a0» (Longueur)", 2},
    {"fr",
     {"5 km en kilomtres"},
     "unité cible inconnue «\u00a0kilomtres\u00a0»\u00a0; vouliez-vous dire «\u00a0kilomètres\u00a0» ou",
     2},
    {"pl", {"5", "km", "mi"}, "3.10686 mili\n"},
    {"pl", {"2", "km", "mi", "--precision", "2"}, "1.2 mili\n"},
    {"pl", {"1", "godzina", "minuty"}, "60 minut\n"},
    {"pl", {"22", "m", "m"}, "22 metry\n"},
    {"pl", {"25", "m", "m"}, "25 metrów\n"},
    {"pl", {"30", "°C", "°F"}, "86 stopni Fahrenheita\n"},
    {"pl", {"10", "m/s", "km/h"}, "36 kilometrów na godzinę\n"},
    {"pl", {"5 km na mile"}, "3.10686 mili\n"},
    {"pl", {"ile minut ma godzina"}, "60 minut\n"},
    {"pl", {"ile to jest 5 km na mile?"}, "3.10686 mili\n"},
    {"pl", {"how many minutes in an hour?"}, "60 minut\n"},
    // A word of the language wins in phrases over the English name it reads as.
    {"pl", {"5 kilometrów do mil"}, "3.10686 mili\n"},
    {"pl", {"5", "mil", "km"}, "8.04672 kilometra\n"},
    {"pl", {"5 km to kg"}, "nie można przeliczyć „km” (Długość) na „kg” (Masa)", 2},
    {"pl", {"5", "kilomter", "mi"}, "nieznana jednostka „kilomter”; czy chodziło o „kilometr” lub „", 2},
};

// The tool's own texts: one line of stdout or stderr starts so, or is so where the row ends in "\n".
const ToolRow toolTextRows[] = {
    {"de", {"--list"}, "Länge [Length] (31 Einheiten, Standard m)"},
    {"de", {"--list"}, "Flächengewicht [WeightPerArea] (2 Einheiten)"},
    {"de", {"--list", "length"}, "Länge\n"},
    {"de", {"--list", "fuel", "efficiency"}, "Kraftstoffverbrauch\n"},
    {"de", {"--list", "Länge"}, "Länge\n"},
    {"de", {"--list", "Lenght"}, "orvane: keine Kategorie heißt „Lenght“; orvane --list zeigt sie", 2},
    {"de",
     {"5"},
     "orvane: „5“ hat keine Einheit; erwartet werden eine Zahl, eine Einheit und wahlweise eine Zieleinheit; "
     "siehe orvane --help",
     2},
    {"de",
     {"--precision", "0", "5", "km"},
     "orvane: die Genauigkeit muss eine ganze Zahl von 1 bis 17 sein, nicht „0“",
     2},
    {"de", {"--bogus"}, "orvane: Unbekannte Option „bogus“.", 2},
    {"de",
     {"5", "USD", "EUR"},
     "orvane: noch kein Wechselkurs für USD: es wurde noch keine Kurstabelle heruntergeladen",
     2},
    {"de", {"--update-rates"}, "orvane: kein Download: ORVANE_NO_DOWNLOAD ist gesetzt und verbietet Downloads", 1},
    {"de", {"--help"}, "  --symbol              Zeigt das Ergebnis mit dem Einheitenzeichen."},
    {"de", {"--help"}, "Aufruf: "},
    {"de", {"--list", "currency"}, "Währung: Kurse der EZB\n"},
    {"de", {"5", "g/m²"}, "orvane: die Kategorie „Flächengewicht“ hat keine Standardeinheit", 2},
    {"fr", {"--list"}, "Longueur [Length] (31 unités, par défaut m)"},
    {"fr", {"--list", "length"}, "Longueur\n"},
    {"fr", {"--list", "Longueur"}, "Longueur\n"},
    {"fr",
     {"5"},
     "orvane: «\u00a05\u00a0» n'a pas d'unité\u00a0; une valeur, une unité et éventuellement une unité cible "
     "sont attendues\u00a0; voir orvane --help",
     2},
    {"fr", {"--max-age", "5"}, "orvane: --max-age ne s'utilise qu'avec --update-rates", 2},
    {"fr", {"--bogus"}, "orvane: Option inconnue «\u00a0bogus\u00a0».", 2},
    {"fr",
     {"5", "USD", "EUR"},
     "orvane: pas encore de taux de change pour USD\u00a0: aucune table des taux n'a été téléchargée",
     2},
    {"fr", {"--update-rates"}, "orvane: pas de téléchargement\u00a0: ORVANE_NO_DOWNLOAD est défini", 1},
    {"fr", {"--help"}, "Options\u00a0:"},
    {"fr", {"--list", "currency"}, "Devise\u00a0: taux de la BCE\n"},
    {"fr", {"5", "g/m²"}, "orvane: la catégorie «\u00a0Masse surfacique\u00a0» n'a pas d'unité par défaut", 2},
    {"pl", {"--list"}, "Długość [Length] (31 jednostek, domyślna m)"},
    {"pl", {"--list"}, "Zużycie paliwa [FuelEfficiency] (4 jednostki, domyślna l/100 km)"},
    {"pl", {"--list", "length"}, "Długość\n"},
    {"pl", {"--list", "LengthCategory"}, "Długość\n"},
    {"pl", {"--list", "currency"}, "Waluta: Według EBC\n"},
    {"pl",
     {"5"},
     "orvane: „5” nie ma jednostki; oczekiwano liczby, jednostki i opcjonalnie jednostki docelowej; "
     "zob. orvane --help",
     2},
    {"pl", {"--update-rates", "5", "km"}, "orvane: --update-rates nie przyjmuje liczby ani jednostki", 2},
    {"pl", {"--bogus"}, "orvane: Nieznana opcja „bogus”.", 2},
    {"pl", {"5", "USD", "EUR"}, "orvane: brak jeszcze kursu dla USD: nie pobrano żadnej tabeli kursów walut", 2},
    {"pl", {"--update-rates"}, "orvane: nie pobrano kursów: ustawiono ORVANE_NO_DOWNLOAD, co zabrania pobierania", 1},
    {"pl", {"--help"}, "Użycie: "},
    {"pl", {"5", "g/m²"}, "orvane: kategoria „Gramatura” nie ma domyślnej jednostki", 2},
};

} // namespace

// The shipped catalogue of the language in LANGUAGE, through the library and
// the tool: each process builds its registry in one language, so ctest runs
// this once per shipped language.
class TestShippedTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void unitTexts_data();
    void unitTexts();
    void pluralAmounts_data();
    void pluralAmounts();
    void categoryNames_data();
    void categoryNames();
    void typedNamesConvert_data();
    void typedNamesConvert();
    void tool_data();
    void tool();
    void toolTexts_data();
    void toolTexts();
    void englishConnectors_data();
    void englishConnectors();
    void everyUnitCanBeTyped();
    void sourceNamesStillFindTheirUnits();
    void shownTextsFindTheirUnits();

private:
    // The source-text categories, filled once by initTestCase() and only read afterwards. They are
    // the baseline against which the translated registry is checked for lost texts and units.
    QList<UnitCategory> m_untranslated;
};

// Stops the run when LANGUAGE is empty or names a language without rows. Qt Test runs no test
// function after a failure here, so the tests cannot appear to pass for a language with nothing to
// compare.
void TestShippedTranslations::initTestCase()
{
    // Generic, because the tables have different row types; what they share is the language field.
    const auto hasRows = [](const auto &rows) {
        return std::any_of(std::begin(rows), std::end(rows), [](const auto &row) { return row.language == language(); });
    };
    // Each table is asked separately, so a new language needs at least one row in all six of them.
    QVERIFY2(hasRows(unitTextRows) && hasRows(pluralRows) && hasRows(categoryRows) && hasRows(conversionRows)
                 && hasRows(toolRows) && hasRows(toolTextRows),
             "LANGUAGE names no language this test has rows for");
    // Sets LANGUAGE aside and restores it before returning, so the Converter on the next line
    // already sees the language under test.
    m_untranslated = untranslatedCategories();
    // Equal counts show that no category was gained or lost under the translation; later tests
    // pair the two sets by id.
    QCOMPARE(Converter().categories().size(), m_untranslated.size());
}

// The values streamed into a row must follow the order of the columns that addUnitTextColumns()
// declares: unit id, symbol, description, then the three amounts.
void TestShippedTranslations::unitTexts_data()
{
    addUnitTextColumns();
    for (const UnitTextRow &row : unitTextRows) {
        if (row.language == language()) {
            // The text goes through "%s" instead of serving as the format, so a percent sign in it
            // could do no harm. The tables hold UTF-8, hence the explicit decoding of each value.
            QTest::addRow("%s", row.description) << int(row.unit) << QString::fromUtf8(row.symbol)
                                                 << QString::fromUtf8(row.description) << QString::fromUtf8(row.one)
                                                 << QString::fromUtf8(row.two) << QString::fromUtf8(row.real);
        }
    }
}

void TestShippedTranslations::unitTexts()
{
    QFETCH(int, unitId);
    // The id from the row serves to find the unit's category; comparing the texts is left to the
    // shared helper.
    compareUnitTextRow(Converter().unit(UnitId(unitId)).category());
}

void TestShippedTranslations::pluralAmounts_data()
{
    QTest::addColumn<int>("unitId");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    for (const PluralRow &row : pluralRows) {
        if (row.language == language())
            QTest::addRow("%s", row.expected) << int(row.unit) << row.count << QString::fromUtf8(row.expected);
    }
}

void TestShippedTranslations::pluralAmounts()
{
    QFETCH(int, unitId);
    QFETCH(int, count);
    QFETCH(QString, expected);
    // Made from the id and printed without arguments, so the row tests the choice of the plural
    // form and not the lookup of a typed name.
    QCOMPARE(Value(count, UnitId(unitId)).toString(), expected);
}

void TestShippedTranslations::categoryNames_data()
{
    QTest::addColumn<int>("categoryId");
    QTest::addColumn<QString>("name");
    for (const CategoryRow &row : categoryRows) {
        if (row.language == language())
            QTest::addRow("%s", row.name) << int(row.category) << QString::fromUtf8(row.name);
    }
}

void TestShippedTranslations::categoryNames()
{
    QFETCH(int, categoryId);
    QFETCH(QString, name);
    const Converter converter;
    QCOMPARE(converter.category(CategoryId(categoryId)).name(), name);
    // The way back: the translated name must find the same category again, which would fail if
    // another category owned that name in this language.
    QCOMPARE(int(converter.category(name).id()), categoryId);
}

void TestShippedTranslations::typedNamesConvert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expected");
    for (const ConversionRow &row : conversionRows) {
        if (row.language == language()) {
            // The two typed texts name the row, so a failure shows which pair did not convert.
            QTest::addRow("%s to %s", row.from, row.to) << row.amount << QString::fromUtf8(row.from)
                                                        << QString::fromUtf8(row.to) << QString::fromUtf8(row.expected);
        }
    }
}

void TestShippedTranslations::typedNamesConvert()
{
    QFETCH(double, amount);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, expected);
    const Value converted = Value(amount, from).convertTo(to);
    // Checked before the text, so an unknown name is reported as the pair that was typed and not
    // as a mismatch with an empty string.
    QVERIFY2(converted.isValid(), qPrintable(from + QLatin1String(" to ") + to));
    // Six significant digits in the general format, which drops trailing zeros: 5 km give "3.10686
    // mili" in Polish, and an hour gives "60 Minuten" in German without decimals.
    QCOMPARE(converted.toString(0, 'g', 6), expected);
}

void TestShippedTranslations::tool_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    // The joined arguments serve as the row's name; the list itself is passed on unjoined, because
    // the split into arguments is part of what is tested.
    for (const ToolRow &row : toolRows) {
        if (row.language == language())
            QTest::addRow("%s", qPrintable(row.arguments.join(QLatin1Char(' '))))
                << row.arguments << QString::fromUtf8(row.output) << row.exitCode;
    }
}

// The tool in the environment ctest gives this test, with the language's catalogue.
void TestShippedTranslations::tool()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    const ToolRun tool = runTool(arguments);
    QVERIFY(tool.exitedNormally);
    QCOMPARE(tool.exitCode, exitCode);
    // A successful run must print exactly the expected text, with its final newline, and nothing
    // on stderr. For a failing one a part of the message is enough: the German row for "kilomter"
    // ends after the first suggestion and leaves open which others follow.
    if (exitCode == 0) {
        QCOMPARE(tool.err, QString());
        QCOMPARE(tool.out, output);
    } else {
        QVERIFY2(tool.err.contains(output), qPrintable(tool.err));
    }
}

void TestShippedTranslations::toolTexts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("exitCode");
    for (const ToolRow &row : toolTextRows) {
        // The expected text is part of the row's name because several rows share their arguments,
        // such as the two German ones for --list.
        if (row.language == language())
            QTest::addRow("%s: %s", qPrintable(row.arguments.join(QLatin1Char(' '))), row.output)
                << row.arguments << QString::fromUtf8(row.output) << row.exitCode;
    }
}

// No rate table (the data home is empty) and no download.
void TestShippedTranslations::toolTexts()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    QFETCH(int, exitCode);
    // Starts from this process's environment, so LANGUAGE and the data directories reach the tool
    // unchanged. The added variable makes the --update-rates rows end with a message and exit code
    // 1 instead of using the network.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANE_NO_DOWNLOAD"), QStringLiteral("1"));
    const ToolRun tool = runTool(arguments, environment);
    QVERIFY(tool.exitedNormally);
    QCOMPARE(tool.exitCode, exitCode);
    // The rows do not say which stream a text belongs to, so both are searched as one list of
    // lines. Splitting removes the newlines, which is why the comparison below adds one back.
    const QStringList lines = (tool.out + tool.err).split(QLatin1Char('\n'));
    QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                         [&](const QString &printed) {
                             // A row ending in a newline must match a whole line: "Länge\n"
                             // accepts the line "Länge" but not "Länge [Length] (31 Einheiten,
                             // Standard m)". A row without one is matched as the start of a line,
                             // which leaves out the rest of long messages.
                             return line.endsWith(QLatin1Char('\n')) ? printed + QLatin1Char('\n') == line
                                                                      : printed.startsWith(line);
                         }),
             qPrintable(tool.out + tool.err));
}

// People who type English phrases keep doing so under any language.
void TestShippedTranslations::englishConnectors_data()
{
    QTest::addColumn<QString>("connector");
    // Words and signs alike; the last is the arrow character, encoded as UTF-8 like the other
    // texts.
    for (const char *connector : {"to", "in", "into", "as", "=", "->", "\u2192"})
        QTest::newRow(connector) << QString::fromUtf8(connector);
}

void TestShippedTranslations::englishConnectors()
{
    QFETCH(QString, connector);
    // The C locale fixes how the number is read, so the row depends on the connector and the
    // catalogue and not on the system's number format.
    const Query query(QStringLiteral("5 km %1 m").arg(connector), QLocale::c());
    // Comes before the comparison so that a phrase that is not understood fails with the parser's
    // own message.
    QVERIFY2(query.isValid(), qPrintable(query.errorString()));
    QCOMPARE(query.result(), Value(5000, Meter));
}

// Where two categories list one text, the lower one owns it; a translated
// synonym must not take the last text that finds a unit of a higher category.
// The source texts already give every text of the force category's newton to
// the mass category's newton and the degree Newton.
void TestShippedTranslations::everyUnitCanBeTyped()
{
    // Works in two steps. The source texts first tell which units can be typed at all; the
    // translated registry is then asked, text by text, which units it finds. A unit in the first
    // set but not in the second was cut off by a translation.
    const QSet<UnitId> typable = typableUnits(m_untranslated);
    QSet<UnitId> untypable;
    for (const UnitCategory &category : std::as_const(m_untranslated)) {
        for (const Unit &unit : category.units()) {
            if (!typable.contains(unit.id()))
                untypable.insert(unit.id());
        }
    }
    // Pins the known exception. If a change to the source texts hides another unit, or frees this
    // one, the test fails here before looking at translations.
    QCOMPARE(untypable, QSet<UnitId>{Newton});

    const Converter converter;
    QSet<UnitId> found;
    for (const UnitCategory &category : converter.categories()) {
        // Asks the converter and not the category, since the search across categories decides who
        // owns a shared text.
        for (const QString &synonym : category.allUnits())
            found.insert(converter.unit(synonym).id());
    }
    QStringList lost;
    for (const UnitCategory &category : converter.categories()) {
        for (const Unit &unit : category.units()) {
            // Units that were out of reach in the source texts are passed over, so the newton is
            // not blamed on the translation.
            if (typable.contains(unit.id()) && !found.contains(unit.id()))
                lost.append(category.name() + QLatin1String(": ") + unit.description());
        }
    }
    QVERIFY2(lost.isEmpty(), qPrintable(QLatin1String("no text finds ") + lost.join(QLatin1String(", "))));
}

// The symbols and English names stay in every synonym list beside the translated ones.
void TestShippedTranslations::sourceNamesStillFindTheirUnits()
{
    const Converter converter;
    QStringList lost;
    for (const UnitCategory &untranslated : std::as_const(m_untranslated)) {
        // Paired by id, because the name differs between the two sets.
        const UnitCategory translated = converter.category(untranslated.id());
        for (const QString &synonym : untranslated.allUnits()) {
            // Both lookups stay within one category. That catches a text that was dropped, and one
            // that a translated synonym moved to another unit of the same category. Texts lost to
            // a different category are the concern of everyUnitCanBeTyped().
            if (translated.unit(synonym).id() != untranslated.unit(synonym).id())
                lost.append(translated.name() + QLatin1String(": ") + synonym);
        }
    }
    // The misses are collected first, so one run names all texts a catalogue has broken.
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1String(", "))));
}

// What the library shows of a unit, its symbol and its description, typed
// back in a phrase to another unit of its category finds it.
void TestShippedTranslations::shownTextsFindTheirUnits()
{
    QStringList lost;
    for (const UnitCategory &category : Converter().categories()) {
        const QList<Unit> units = category.units();
        for (const Unit &unit : units) {
            // The target is the first unit of the category, or the last when the first itself is
            // being tested, so in a category of two or more units the phrase names two different
            // ones.
            const Unit target = unit == units.first() ? units.last() : units.first();
            for (const QString &shown : {unit.symbol(), unit.description()}) {
                // Both texts go into a single arg() call, which replaces the placeholders in one
                // pass; with chained calls a percent sign and digit inside the first text could be
                // taken for a placeholder. The target also gives context: the force category's
                // newton, which no text finds on its own, must be found here.
                const Query query(QStringLiteral("1 %1 to %2").arg(shown, target.symbol()), QLocale::c());
                // Compares the unit read for the amount and not the converted result, since the
                // test is about recognising the text.
                if (query.value().unit().id() != unit.id())
                    lost.append(category.name() + QLatin1String(": ") + shown);
            }
        }
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1String(", "))));
}

QTEST_GUILESS_MAIN(TestShippedTranslations)
#include "tst_shippedtranslations.moc"
