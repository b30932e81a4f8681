// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "ratedocument.h"

#include "core/converter_p.h"
#include "currency/currencycategory.h"

#include <orvane/converter.h>
#include <orvane/query.h>
#include <orvane/unitmodel.h>

#include <QBuffer>
#include <QDataStream>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

using namespace Orvane;

namespace
{

// Line numbers matter: the identifiers and the refusals name them.
constexpr char definitions[] = "# units of a trade and a recipe\n"                                            // 1
                               "smoot, smoot, smoots = 1.7018 m\n"                                            // 2
                               "stick, stick of butter, sticks of butter = 113.4 g\n"                         // 3
                               "UAH, hryvnia, hryvnias = 1/44.5 EUR\n"                                        // 4
                               "UAD, udollar, udollars = 0.0245 USD  # follows the dollar\n"                  // 5
                               "fpf, furlong per fortnight, furlongs per fortnight = 201.168 m / 1209600 s\n" // 6
                               "\n"                                                                           // 7
                               "bogus = 5 m/kg\n"                                                             // 8
                               "mile = 2 km\n"                                                                // 9
                               "loop = 3 loop\n"                                                              // 10
                               "fuel = 5 mpg\n"                                                               // 11
                               "what is this\n"                                                               // 12
                               "twosmoot, twosmoot, twosmoots = 2 smoots\n"                                   // 13
                               "smoot = 1 m\n"                                                                // 14
                               "mixed = 1 USD + 1 GBP\n"                                                      // 15
                               "hot = 5 K\n"                                                                  // 16
                               "warm = 5 degC\n";                                                             // 17

const QList<int> refusedLines = {8, 9, 10, 11, 12, 14, 15, 16, 17};

// Gives a null Unit when the name is unknown, which the check on refused names relies on.
Unit unitNamed(const char *name)
{
    return Converter().unit(QString::fromUtf8(name));
}

} // namespace

// The tests share the process's registry, which is built once from the environment that
// initTestCase() sets. Tests that need another definitions file or another kept file complete a
// ConverterPrivate of their own instead. Those that change the kept file put the good bytes back
// before they end, since the tests after them read it too.
class TestUserUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void conversions_data();
    void conversions();
    void refusedLines();
    void identifiersAndCategories();
    void writtenTexts();
    void followsFloatingRate();
    void streamsBySymbol();
    void hostileFiles_data();
    void hostileFiles();
    void readingsKept();
    void readingsKeptAreOutsideInput_data();
    void readingsKeptAreOutsideInput();
    void keptReadingsReplaceALink();

private:
    // Holds the definitions, the rates, the fifo and the data location. QTemporaryDir deletes its
    // directory when destroyed, so it has to live as long as the test object.
    QTemporaryDir m_dir;
};

void TestUserUnits::initTestCase()
{
    // Checked first, because every path below would be meaningless without the directory.
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("units"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(definitions);
    file.close();
    // Before the registry is built, which reads the file once and keeps
    // its readings in the data location.
    qputenv("ORVANE_UNITS", QFile::encodeName(path));
    // Where QStandardPaths follows XDG, this moves AppDataLocation into the temporary directory,
    // so the kept readings neither come from the user's own data nor end up there.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    // The first Converter of the process, so both variables have to be set by now.
    QCOMPARE(Converter().userUnitsFile(), path);
}

// The expected numbers are worked out from the factors in definitions, so a factor changed there
// must be changed here as well.
void TestUserUnits::conversions_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<double>("expected");

    QTest::newRow("symbol") << "3 smoot to m" << 3 * 1.7018;
    // 3 smoots are 5.1054 m, with 1 m more 6.1054 m, and divided by 0.3048 that is about 20.03 ft.
    // The user unit has to add up with a built-in one before the conversion.
    QTest::newRow("plural in a sum") << "3 smoots + 1 m to ft" << (3 * 1.7018 + 1) / 0.3048;
    QTest::newRow("name of words") << "2 sticks of butter to g" << 226.8;
    QTest::newRow("to a user unit") << "1 kg to stick" << 1000 / 113.4;
    // The factor is itself a quotient of two built-in units: 201.168 m over 1209600 s, about
    // 1.663e-4 m/s.
    QTest::newRow("composed") << "1 furlong per fortnight to m/s" << 201.168 / 1209600;
    // 89 / 44.5 = 2. The hryvnia is defined against the euro by a constant, so the result does not
    // depend on the loaded rates.
    QTest::newRow("fixed money") << "89 UAH to EUR" << 2.0;
    QTest::newRow("earlier line") << "1 twosmoot to smoot" << 2.0;
    QTest::newRow("in an expression") << "2 smoot / 1 s to m/s" << 2 * 1.7018;
}

void TestUserUnits::conversions()
{
    QFETCH(QString, phrase);
    QFETCH(double, expected);
    // The C locale fixes the decimal point, whatever the locale of the machine.
    const Query query(phrase, QLocale::c());
    QVERIFY2(query.isValid(), qPrintable(query.errorString()));
    // The tolerance is relative: 2e-12 for an expected 2.0, but only about 1.7e-16 for the
    // 1.663e-4 of the composed speed, where a fixed 1e-12 would hide real errors. An expected 0
    // would demand an exact match.
    QVERIFY2(qAbs(query.resultNumber() - expected) <= 1e-12 * qAbs(expected),
             qPrintable(QString::number(query.resultNumber(), 'g', 17)));
}

void TestUserUnits::refusedLines()
{
    const QList<Converter::UserUnitError> errors = Converter().userUnitErrors();
    QList<int> lines;
    for (const Converter::UserUnitError &error : errors) {
        lines.append(error.line);
        QVERIFY(!error.reason.isEmpty());
    }
    QCOMPARE(lines, ::refusedLines);
    // Built-in names keep their meaning, an earlier line's too.
    QCOMPARE(unitNamed("mile").id(), Mile);
    QCOMPARE(unitNamed("smoot").toDefault(1), 1.7018);
    for (const char *refused : {"bogus", "loop", "fuel", "mixed", "hot", "warm"})
        QVERIFY2(unitNamed(refused).isNull(), refused);
    QVERIFY(errors.at(1).reason.contains(QLatin1String("mile")));
}

void TestUserUnits::identifiersAndCategories()
{
    const Converter converter;
    const Unit smoot = unitNamed("smoots");
    QCOMPARE(smoot.id(), UnitId(FirstUserUnit + 1));
    QCOMPARE(converter.unit(UnitId(FirstUserUnit + 1)), smoot);
    QVERIFY(converter.unit(UnitId(FirstUserUnit + 7)).isNull()); // a refused line
    QCOMPARE(smoot.categoryId(), LengthCategory);
    QCOMPARE(unitNamed("UAH").categoryId(), CurrencyCategory);
    // Nothing in the line names a category; it follows from dividing a length by a time.
    QCOMPARE(unitNamed("fpf").categoryId(), SpeedCategory);

    const UnitCategory length = converter.category(LengthCategory);
    const QList<Unit> units = length.units();
    QCOMPARE(units.at(units.size() - 2), smoot); // after the built-in units, in line order
    QCOMPARE(units.last(), unitNamed("twosmoot"));
    QCOMPARE(length.unit(QStringLiteral("smoot")), smoot);
    QCOMPARE(length.unit(UnitId(FirstUserUnit + 1)), smoot);
    // A lookup through a category finds only that category's own units, user units included.
    QVERIFY(converter.category(MassCategory).unit(QStringLiteral("smoot")).isNull());
    QVERIFY(length.allUnits().contains(QStringLiteral("smoots")));

    UnitModel model;
    model.setCategoryId(LengthCategory);
    // The model has to count the user units too, so it is compared with the category's list and
    // not with a fixed number.
    QCOMPARE(model.rowCount(), units.size());

    // Lenient names know them too.
    const Query query(QStringLiteral("3 Smoots to m"), QLocale::c());
    QVERIFY2(query.isValid(), qPrintable(query.errorString()));
}

// The three names of a definition are, in order, the symbol, the singular and the plural. Here
// stick, stick of butter and sticks of butter each have to turn up where they belong.
void TestUserUnits::writtenTexts()
{
    const Unit stick = unitNamed("stick");
    QCOMPARE(stick.toString(1), QStringLiteral("1 stick of butter"));
    QCOMPARE(stick.toString(3), QStringLiteral("3 sticks of butter"));
    // Only 1 takes the singular; a fraction such as 2.5 takes the plural.
    QCOMPARE(stick.toString(2.5), QStringLiteral("2.5 sticks of butter"));
    QCOMPARE(stick.toSymbolString(2), QStringLiteral("2 stick"));
    QCOMPARE(stick.description(), QStringLiteral("stick of butter"));
    // 226.8 / 113.4 = 2, so the result is written with the plural name although the query asked
    // for the symbol.
    QCOMPARE(Query(QStringLiteral("226.8 g to stick"), QLocale::c()).resultString(),
             QStringLiteral("2 sticks of butter"));
}

void TestUserUnits::followsFloatingRate()
{
    // The cast is unchecked. It holds only while the private part of the currency category is a
    // CurrencyCategoryPrivate.
    auto *currency =
        static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(Converter().category(CurrencyCategory)));
    const QString path = m_dir.filePath(QStringLiteral("rates.xml"));
    const Unit udollar = unitNamed("UAD");
    // Made once, before either table is read, so the same Value has to follow both of them.
    const Value amount(1000, udollar);
    // Two rates are needed: with one, a euro factor worked out at the first reading and then kept
    // would pass as well.
    for (const QByteArray &rate : {QByteArray("1.25"), QByteArray("0.8")}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(rateDocument(rate));
        file.close();
        QVERIFY(currency->readConversionTable(path));
        // 1000 * 0.0245 = 24.5 dollars, whatever the dollar's own rate is.
        QCOMPARE(amount.convertTo(QStringLiteral("USD")).number(), 24.5);
        // At 1.25 dollars to the euro this is 19.6 EUR, and at 0.8 it is 30.625 EUR.
        QCOMPARE(amount.convertTo(QStringLiteral("EUR")).number(), 24.5 / rate.toDouble());
    }
    // The udollar is defined through USD and so moves with the table; the hryvnia is a fixed part
    // of the euro, against which the rates are given.
    QVERIFY(CurrencyCategoryPrivate::hasFloatingRate(udollar));
    QVERIFY(!CurrencyCategoryPrivate::hasFloatingRate(unitNamed("UAH")));
    QVERIFY(Query(QStringLiteral("1000 UAD to EUR"), QLocale::c()).usesRateTable());
}

void TestUserUnits::streamsBySymbol()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // A user unit and a built-in one go one after the other, so a reader that took too many or
        // too few bytes for the first would spoil the second.
        out << Value(3, unitNamed("smoot")) << Value(2, Converter().unit(Mile));
    }
    QDataStream in(bytes);
    Value smoots;
    Value miles;
    in >> smoots >> miles;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(smoots, Value(3, unitNamed("smoot")));
    QCOMPARE(miles.unit().id(), Mile);

    // A unit that the file no longer defines.
    QByteArray gone;
    {
        QDataStream out(&gone, QIODevice::WriteOnly);
        // A record written by hand: -2 where a built-in unit has its identifier, then the symbol,
        // then the number. QDataStream writes by static type, so qint32 and 3.0 must keep their
        // types.
        out << qint32(-2) << QStringLiteral("furlong of butter") << 3.0;
    }
    QDataStream goneIn(gone);
    // Starts out as a valid value, so a null one afterwards shows that the failed read cleared it.
    Value value(1, Converter().unit(Mile));
    goneIn >> value;
    QVERIFY(value.isNull());
    QCOMPARE(goneIn.status(), QDataStream::ReadCorruptData);
}

// Every kind has to end in a refusal of the whole file, and without blocking or reading on without
// end.
void TestUserUnits::hostileFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("30 MB line") << "line";
    QTest::newRow("100000 lines") << "lines";
    QTest::newRow("long line") << "long";
}

void TestUserUnits::hostileFiles()
{
    QFETCH(QString, kind);
    QString path = m_dir.filePath(kind);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); // no writer: opening it would block
    } else if (kind == QLatin1String("device")) {
        // Yields zero bytes without end and without a newline, so neither the end of the file nor
        // the end of a line would stop a reader.
        path = QStringLiteral("/dev/zero");
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("line"))
            file.write(QByteArray(30 * 1024 * 1024, 'a'));
        else if (kind == QLatin1String("lines"))
            file.write(QByteArray("a = 1 m\n").repeated(100000));
        else
            file.write("a = 1 m\n" + QByteArray(1025, 'b') + " = 1 m\n");
    }
    // A registry of its own, completed as the process's was.
    const QByteArray saved = qgetenv("ORVANE_UNITS");
    qputenv("ORVANE_UNITS", QFile::encodeName(path));
    // The pointer owns the registry, which goes away with the test. The process's registry stays
    // as it was.
    const QExplicitlySharedDataPointer<ConverterPrivate> registry(ConverterPrivate::fromImage());
    addUserUnits(*registry);
    // Put back before the checks, since a failing one returns at once and would leave the variable
    // pointing at this file for the tests that follow.
    qputenv("ORVANE_UNITS", saved);
    QCOMPARE(registry->userUnitErrors.size(), 1);
    // Line numbers start at 1, so 0 marks an error of the file as a whole.
    QCOMPARE(registry->userUnitErrors.first().line, 0);
    // A good line does not survive in a refused file: the long kind begins with a = 1 m, and that
    // unit must be missing too.
    QVERIFY(registry->userUnits.isEmpty());
    // A refused file still leaves the registry complete.
    QVERIFY(registry->complete);
}

namespace
{

// Looked up at each call, and right only after initTestCase() has set XDG_DATA_HOME.
QString cachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/liborvane/userunits.cache");
}

// A registry of its own, completed as the process's was.
QExplicitlySharedDataPointer<ConverterPrivate> completedRegistry()
{
    QExplicitlySharedDataPointer<ConverterPrivate> registry(ConverterPrivate::fromImage());
    addUserUnits(*registry);
    return registry;
}

// Flattens a registry to texts, so that QCOMPARE can compare two of them and show where they
// differ. Seventeen significant digits tell any two doubles apart, and -1 stands for a unit that
// follows no other.
QStringList unitsAndErrors(const ConverterPrivate &registry)
{
    QStringList texts;
    for (const Unit &unit : registry.userUnits) {
        const UnitPrivate *u = UnitPrivate::get(unit);
        texts << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(unit.id())
                     .arg(unit.symbol())
                     .arg(unit.categoryId())
                     .arg(u->multiplier(), 0, 'g', 17)
                     .arg(u->follows ? u->follows->unitId : -1);
    }
    for (const Converter::UserUnitError &error : registry.userUnitErrors)
        texts << QString::number(error.line) + QLatin1Char(' ') + error.reason;
    return texts;
}

} // namespace

void TestUserUnits::readingsKept()
{
    // The process's registry read every line and kept what it read.
    QVERIFY(QFileInfo(cachePath()).isFile());
    const QStringList process = unitsAndErrors(*ConverterPrivate::get(Converter()));
    // Equal texts alone do not tell whether the lines were read again or the kept readings taken,
    // which is why the bytes are changed below.
    QCOMPARE(unitsAndErrors(*completedRegistry()), process);

    // A kept reading is what a later process takes: a smoot of another length
    // shows it was not read again.
    QFile file(cachePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    file.close();
    QByteArray changed = kept;
    // The kept file is one line of text followed by binary little-endian records. Within a record
    // the tests use these offsets: the line number at 0, the outcome byte at 4, the category at 5,
    // the factor at 9 and the followed unit at 17.
    const qsizetype smoot = changed.indexOf('\n') + 1; // line 2's record is the first
    QCOMPARE(qFromLittleEndian<qint32>(changed.constData() + smoot), 2);
    // Must be a double: 2.0 fills the eight bytes of the factor, where an int would overwrite four
    // of them.
    qToLittleEndian(2.0, changed.data() + smoot + 9);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(changed);
    file.close();
    const auto registry = completedRegistry();
    QCOMPARE(registry->unitNamed(QStringLiteral("smoot")).toDefault(1), 2.0);
    // The good bytes go back, because the next tests start from this file.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kept);
    file.close();
}

// Each row but the empty one damages one thing in a copy of the good file, using the record
// offsets from readingsKept(), so a change of the layout has to be followed here.
void TestUserUnits::readingsKeptAreOutsideInput_data()
{
    QTest::addColumn<QByteArray>("kept");
    QFile file(cachePath());
    file.open(QIODevice::ReadOnly);
    const QByteArray kept = file.readAll();
    const qsizetype first = kept.indexOf('\n') + 1;
    QByteArray category = kept;
    qToLittleEndian(qint32(99999), category.data() + first + 5);
    QByteArray follows = kept;
    // A mile is a real unit but not a currency, so an identifier that merely exists is not enough.
    qToLittleEndian(qint32(Mile), follows.data() + first + 17);
    QByteArray outcome = kept;
    outcome[first + 4] = char(42);
    QByteArray order = kept;
    qToLittleEndian(qint32(1000), order.data() + first);
    QByteArray infinite = kept;
    qToLittleEndian(qInf(), infinite.data() + first + 9);

    QTest::newRow("cut short") << kept.left(kept.size() - 3);
    QTest::newRow("no category") << category;
    QTest::newRow("follows no currency") << follows;
    QTest::newRow("no outcome") << outcome;
    QTest::newRow("lines out of order") << order;
    QTest::newRow("an infinite factor") << infinite;
    // Overwrites the four characters after the first space. The copy is needed because replace()
    // changes the array it is called on, and kept is const.
    QTest::newRow("another file's") << QByteArray(kept).replace(kept.indexOf(' ') + 1, 4, "0000");
    QTest::newRow("empty") << QByteArray();
}

void TestUserUnits::readingsKeptAreOutsideInput()
{
    QFETCH(QByteArray, kept);
    QFile file(cachePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kept);
    file.close();
    // Not taken: the lines are read again, as the process's were, and kept anew.
    const auto registry = completedRegistry();
    QCOMPARE(unitsAndErrors(*registry), unitsAndErrors(*ConverterPrivate::get(Converter())));
    QVERIFY(registry->complete);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: reading the same definitions again has to write exactly the same
    // file.
    QCOMPARE(file.readAll(), good);
    file.close();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(good);
    file.close();
}

void TestUserUnits::keptReadingsReplaceALink()
{
    QFile file(cachePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    const QString other = m_dir.filePath(QStringLiteral("other"));
    QFile target(other);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("not the cache");
    target.close();
    // QFile::link() does not replace an existing file, so the kept one has to go first.
    QVERIFY(QFile::remove(cachePath()));
    QVERIFY(QFile::link(other, cachePath()));

    // The returned registry is dropped at once; only the writing of the kept file matters here.
    completedRegistry(); // reads the lines, which the link does not keep, and keeps them
    QVERIFY(!QFileInfo(cachePath()).isSymLink());
    QVERIFY(QFileInfo(cachePath()).isFile());
    QVERIFY(target.open(QIODevice::ReadOnly));
    // The new file took the place of the link, so nothing was written through it into the file it
    // pointed to.
    QCOMPARE(target.readAll(), QByteArray("not the cache"));
    target.close();

    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(good);
    file.close();
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUserUnits)
#include "tst_userunits.moc"
