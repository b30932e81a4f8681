// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Numbers follow the numeric locale, whatever language the words are in. The
// process starts as a container usually does, LANG=C.UTF-8 with LANGUAGE=de,
// where Qt's system locale is German with the C locale's separators; each
// case then names the numeric locale.
#include <orvane/query.h>
#include <orvane/value.h>

#include <QCoreApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTest>

#include <cstdlib>

#include "toolrun.h"

using namespace Orvane;

namespace
{

// What the environment says of numbers: LC_ALL, LC_NUMERIC, LANG.
struct NumericEnvironment {
    // In all three fields a null pointer means that the variable is not set at all, which is
    // distinct from being set to an empty text.
    const char *all;
    const char *numeric;
    const char *lang;
};

void setOrUnset(const char *variable, const char *value)
{
    if (value)
        qputenv(variable, value);
    else
        qunsetenv(variable);
}

// Writes or removes all three variables each time, so nothing is left over from the environment of
// an earlier row. LANGUAGE is not touched.
void apply(const NumericEnvironment &environment)
{
    setOrUnset("LC_ALL", environment.all);
    setOrUnset("LC_NUMERIC", environment.numeric);
    setOrUnset("LANG", environment.lang);
}

// Sets LANG alone; the German LANGUAGE that goes with it comes from main.
const NumericEnvironment containerDefault{nullptr, nullptr, "C.UTF-8"};

} // namespace

// Lets the struct travel in a test data column. The macro has to stand at global scope, outside
// the namespace above.
Q_DECLARE_METATYPE(NumericEnvironment)

class TestNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before every test function and every data row, so each starts from the
    // container's environment.
    void init() { apply(containerDefault); }
    // Runs after each row even if it failed. The environment is restored first, so that the system
    // locale is asked for under it; resetting the default undoes what applicationLocaleWins sets.
    void cleanup()
    {
        apply(containerDefault);
        QLocale::setDefault(QLocale::system());
    }
    void libraryTexts_data();
    void libraryTexts();
    void applicationLocaleWins();
    void tool_data();
    void tool();
};

// Each row gives an environment and the same four amounts as rendered under it. The words are
// English in every row although LANGUAGE is de; the separators are what varies.
void TestNumbers::libraryTexts_data()
{
    QTest::addColumn<NumericEnvironment>("environment");
    QTest::addColumn<QString>("symbolText"); // Value(5000, m).toSymbolString()
    QTest::addColumn<QString>("resultText"); // Query("1234567 m km").resultString()
    QTest::addColumn<QString>("wholeText");  // Query("1 km mm").resultString()
    QTest::addColumn<QString>("qmlText");    // Orvane.convert(5, "km", "m").text

    const QString nbsp(QChar(0x00a0));
    // 1234567 m is 1234.567 km, shown with two decimals as 1234.57. No group separators appear, as
    // the C locale has none.
    QTest::newRow("C under LANGUAGE=de") << containerDefault << "5000 m"
                                         << "1234.57 kilometers"
                                         << "1000000 millimeters"
                                         << "5000 meters";
    QTest::newRow("POSIX") << NumericEnvironment{nullptr, nullptr, "POSIX"} << "5000 m"
                           << "1234.57 kilometers"
                           << "1000000 millimeters"
                           << "5000 meters";
    QTest::newRow("nothing set") << NumericEnvironment{nullptr, nullptr, nullptr} << "5000 m"
                                 << "1234.57 kilometers"
                                 << "1000000 millimeters"
                                 << "5000 meters";
    // LC_NUMERIC decides against LANG: the point now groups and the comma marks the decimals.
    QTest::newRow("LC_NUMERIC de_DE") << NumericEnvironment{nullptr, "de_DE.UTF-8", "C.UTF-8"} << "5.000 m"
                                      << "1.234,57 kilometers"
                                      << "1.000.000 millimeters"
                                      << "5.000 meters";
    // The German separators show that LC_ALL won; under the Polish LC_NUMERIC the first text would
    // be "5000 m".
    QTest::newRow("LC_ALL before LC_NUMERIC")
        << NumericEnvironment{"de_DE.UTF-8", "pl_PL.UTF-8", "C.UTF-8"} << "5.000 m"
        << "1.234,57 kilometers"
        << "1.000.000 millimeters"
        << "5.000 meters";
    // Polish groups from five digits on, and then every group.
    QTest::newRow("pl_PL") << NumericEnvironment{nullptr, nullptr, "pl_PL.UTF-8"} << "5000 m"
                           << "1234,57 kilometers"
                           << "1" + nbsp + "000" + nbsp + "000 millimeters"
                           << "5000 meters";
    // The same Polish numbers as above, now chosen by LC_NUMERIC with LANG unset. 1234 has too few
    // digits to be grouped, 1000000 is grouped throughout.
    QTest::newRow("pl_PL, seven digits") << NumericEnvironment{nullptr, "pl_PL.UTF-8", nullptr} << "5000 m"
                                         << "1234,57 kilometers"
                                         << "1" + nbsp + "000" + nbsp + "000 millimeters"
                                         << "5000 meters";
}

void TestNumbers::libraryTexts()
{
    QFETCH(NumericEnvironment, environment);
    QFETCH(QString, symbolText);
    QFETCH(QString, resultText);
    QFETCH(QString, wholeText);
    QFETCH(QString, qmlText);
    // Must come before anything is rendered, as the numbers are written in the locale found at
    // that time.
    apply(environment);

    QCOMPARE(Value(5000, Meter).toSymbolString(), symbolText);
    QCOMPARE(Query(QStringLiteral("1234567 m km")).resultString(), resultText);
    QCOMPARE(Query(QStringLiteral("1 km mm")).resultString(), wholeText);

    // The engine is made anew for each row, after the environment is set, so no state of an
    // earlier row's engine reaches this one.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Orvane\n"
                      "QtObject { property string text: Orvane.convert(5, \"km\", \"m\").text }",
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    // create returns null if the QML does not load; the component's own error text is then the
    // failure message.
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("text").toString(), qmlText);
}

// An application that chose its locale has its numbers in it.
void TestNumbers::applicationLocaleWins()
{
    // Tried in both directions: a German application in the container's C environment, then a C
    // application in a German one. The second shows that choosing the C locale also counts as a
    // choice.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(Value(5000, Meter).toSymbolString(), QStringLiteral("5.000 m"));
    QLocale::setDefault(QLocale::c());
    qputenv("LC_NUMERIC", "de_DE.UTF-8");
    QCOMPARE(Value(5000, Meter).toSymbolString(), QStringLiteral("5000 m"));
}

// An output that ends in a newline is the complete text; any other is only its beginning. The rows
// for de_DE and pl_PL end after the number, so they do not depend on the word that follows.
void TestNumbers::tool_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output"); // the whole of stdout, or how it starts

    const QString nbsp(QChar(0x00a0));
    QTest::newRow("C, German words") << "C.UTF-8"
                                     << "de" << QStringList{"5", "km", "m"} << "5000 Meter\n";
    QTest::newRow("C, German words, decimals") << "C.UTF-8"
                                               << "de" << QStringList{"1234567", "m", "km"} << "1234.57 Kilometer\n";
    QTest::newRow("C, Polish words") << "C.UTF-8"
                                     << "pl" << QStringList{"1", "km", "mm"}
                                     << QString::fromUtf8("1000000 milimetrów\n");
    // The words need the locale made on the machine; the numbers do not.
    QTest::newRow("de_DE") << "de_DE.UTF-8"
                           << "de" << QStringList{"5", "km", "m"} << "5.000 ";
    QTest::newRow("pl_PL") << "pl_PL.UTF-8"
                           << "pl" << QStringList{"1", "km", "mm"} << "1" + nbsp + "000" + nbsp + "000 ";
}

// Runs the tool as a process of its own, so its locale is read afresh from the environment built
// here, not from this process's state.
void TestNumbers::tool()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Either of these would override LANG for numbers, so they are removed to let the row's LANG
    // decide.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_NUMERIC"));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("LANGUAGE"), language);
    // The macro must expand to a string literal, as it is pasted into QStringLiteral.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(ORVANE_SHIPPED_TRANSLATIONS));
    const ToolRun tool = runTool(arguments, environment);
    QVERIFY(tool.exitedNormally);
    QCOMPARE(tool.exitCode, 0);
    // With the expected text "5.000 " any word may follow the number, while "5000 Meter\n" must
    // match to the last character.
    QVERIFY2(tool.out == output || (!output.endsWith(QLatin1Char('\n')) && tool.out.startsWith(output)),
             qPrintable(tool.out));
}

int main(int argc, char *argv[])
{
    // Before Qt first reads the system locale.
    apply(containerDefault);
    // Set once for the whole run, as apply leaves it alone; the tool's process gets its own value
    // from each row.
    qputenv("LANGUAGE", "de");
    QCoreApplication app(argc, argv);
    TestNumbers test;
    // The result is nonzero if a test failed, which makes it the exit code of the process.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_numbers.moc"
