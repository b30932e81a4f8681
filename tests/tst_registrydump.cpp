// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cstdio>
#include <cstring>

using namespace Orvane;

// Everything the public API shows of the registry -- names, descriptions,
// symbols, lookups by every typed name and identifier, list orders, default
// units, conversions and rendered amounts -- written as text and compared with
// the recorded dumps in data/, once with the source texts and once under a
// catalogue that translates some messages and leaves the others to their
// source text. A change to how the registry is built must leave every line as
// it is. After an intended change of results, the dumps are rewritten with
//   tst_registrydump --dump source|translated > data/registry-dump-MODE.txt
// (the translated one needs the translation template the build writes).

namespace
{

QString number(double value)
{
    return QString::asprintf("%.17g", value);
}

QString ids(const QList<Unit> &units)
{
    QStringList list;
    for (const Unit &unit : units)
        list.append(QString::number(unit.id()));
    return list.join(QLatin1Char(' '));
}

void dumpUnit(QTextStream &out, const UnitCategory &category, const Unit &unit)
{
    const Converter converter;
    out << "unit\t" << unit.id() << '\t' << unit.categoryId() << '\t' << unit.category().id() << '\t'
        << unit.isValid() << '\t' << unit.symbol() << '\t' << unit.description() << '\n';
    out << "  raw\t" << number(unit.toDefault(5)) << '\t' << number(unit.fromDefault(5)) << '\t'
        << number(unit.toDefault(-3.25)) << '\t' << number(unit.fromDefault(1e-3)) << '\n';
    out << "  words\t" << unit.toString(1) << '\t' << unit.toString(2) << '\t' << unit.toString(-1) << '\t'
        << unit.toString(2.5) << '\t' << unit.toString(3.10686, 9, 'f', 2, QLatin1Char('*')) << '\t'
        << unit.toString(1e21) << '\n';
    out << "  symbol\t" << unit.toSymbolString(1) << '\t' << unit.toSymbolString(2.5) << '\t'
        << unit.toSymbolString(-1234.5678, -12, 'e', 3, QLatin1Char('_')) << '\n';
    const Unit defaultUnit = category.defaultUnit();
    const Value five(5, unit);
    const Value byId = five.convertTo(defaultUnit.id());
    const Value back = Value(5, defaultUnit).convertTo(unit);
    out << "  convert\t" << number(byId.number()) << '\t' << byId.unit().id() << '\t'
        << number(back.number()) << '\t' << back.unit().id() << '\t'
        << number(category.convert(five, unit.symbol()).number()) << '\t'
        << category.convert(five).unit().id() << '\t' << converter.convert(five, unit).toSymbolString() << '\t'
        << Value(5, unit.id()).toString() << '\n';
    out << "  lookup\t" << converter.unit(unit.id()).symbol() << '\t' << category.unit(unit.id()).symbol() << '\n';
}

void dumpName(QTextStream &out, const Converter &converter, const QString &name)
{
    out << "name\t" << name << '\t' << converter.unit(name).id() << '\t' << converter.categoryForUnit(name).id()
        << '\t' << converter.category(name).id() << '\t' << Value(2, name).toString();
    for (const UnitCategory &category : converter.categories()) {
        if (category.hasUnit(name))
            out << '\t' << category.id() << ':' << category.unit(name).id();
    }
    out << '\n';
}

void dump(QTextStream &out)
{
    const Converter converter;
    QSet<QString> names;
    for (const UnitCategory &category : converter.categories()) {
        out << "category\t" << category.id() << '\t' << category.name() << '\t' << category.description() << '\t'
            << category.defaultUnit().id() << '\t' << category.hasOnlineConversionTable() << '\t'
            << converter.category(category.id()).id() << '\n';
        out << "  units\t" << ids(category.units()) << '\n';
        out << "  common\t" << ids(category.mostCommonUnits()) << '\n';
        const QStringList allUnits = category.allUnits();
        out << "  allUnits\t" << allUnits.join(QLatin1Char('\t')) << '\n';
        for (const QString &name : allUnits)
            names << name << name.toUpper() << name.chopped(1);
        names << category.name();
        for (const Unit &unit : category.units())
            dumpUnit(out, category, unit);
    }
    names << QString() << QStringLiteral("zorkmid");
    QStringList sorted(names.cbegin(), names.cend());
    sorted.sort();
    for (const QString &name : std::as_const(sorted))
        dumpName(out, converter, name);
    for (const int id : {-1, 0, 999, 2031, 26, 100000})
        out << "id\t" << id << '\t' << converter.unit(UnitId(id)).id() << '\t'
            << converter.category(CategoryId(id)).id() << '\n';
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A catalogue for the language "xx" made from the translation template:
// every message whose text (after a leading placeholder) starts with a vowel
// keeps its source text, every other one is put in guillemets.
bool writeCatalogue(const QString &dataHome)
{
    const QString directory = dataHome + QStringLiteral("/locale/xx/LC_MESSAGES");
    const QString english = dataHome + QStringLiteral("/en.po");
    const QString cleared = dataHome + QStringLiteral("/cleared.po");
    const QString translated = dataHome + QStringLiteral("/xx.po");
    return QDir().mkpath(directory)
        && run(QStringLiteral("msgen"), {QStringLiteral("-o"), english, QStringLiteral(ORVANE_POT)})
        && run(QStringLiteral("msgattrib"), {QStringLiteral("--clear-fuzzy"), QStringLiteral("-o"), cleared, english})
        && run(QStringLiteral("msgfilter"),
               {QStringLiteral("--keep-header"), QStringLiteral("-i"), cleared, QStringLiteral("-o"), translated,
                QStringLiteral("sed"), QStringLiteral("-e"), QStringLiteral("/^\\(%1 \\)\\?[aeiouAEIOU]/d"),
                QStringLiteral("-e"), QStringLiteral("s/.*/«&»/")})
        && run(QStringLiteral("msgfmt"),
               {QStringLiteral("--check"), QStringLiteral("-o"), directory + QStringLiteral("/orvane6.mo"),
                translated});
}

// The shipped catalogue of the language in LANGUAGE, copied with one byte
// more, which gettext reads as it reads the original: no file the build
// rendered an image of. Or, retimed, copied as it is with another time of
// modification, as an installation may give it: the same file.
bool copyShippedCatalogue(const QString &dataHome, bool retimed)
{
    const QString language = qEnvironmentVariable("LANGUAGE");
    const QString file = QStringLiteral("/locale/") + language + QStringLiteral("/LC_MESSAGES/orvane6.mo");
    QFile shipped(QStringLiteral(ORVANE_SHIPPED_TRANSLATIONS) + file);
    QFile copy(dataHome + file);
    if (language.isEmpty() || !QDir().mkpath(QFileInfo(copy).absolutePath()) || !shipped.open(QIODevice::ReadOnly)
        || !copy.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = retimed ? shipped.readAll() : shipped.readAll() + '\0';
    return copy.write(bytes) == bytes.size() && copy.flush()
        && copy.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC), QFileDevice::FileModificationTime);
}

// The child process: one dump, in a process whose registry nothing built yet.
// source: no catalogue; translated: a partial one; shipped: the catalogue the
// environment names; shipped-copy and shipped-retimed: the same through a
// copy of it.
int writeDump(const QString &mode)
{
    const QTemporaryDir dataHome;
    // No rate cache: currencies without a fixed factor convert to not-a-number.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    if (mode == QLatin1String("translated")) {
        if (!writeCatalogue(dataHome.path()))
            return 1;
        qputenv("LANGUAGE", "xx");
    } else if (mode == QLatin1String("shipped-copy") || mode == QLatin1String("shipped-retimed")) {
        if (!copyShippedCatalogue(dataHome.path(), mode == QLatin1String("shipped-retimed")))
            return 1;
    } else if (mode != QLatin1String("source") && mode != QLatin1String("shipped")) {
        return 2;
    }
    QFile stdoutFile;
    if (!stdoutFile.open(stdout, QIODevice::WriteOnly))
        return 1;
    QTextStream out(&stdoutFile);
    dump(out);
    return 0;
}

} // namespace

class TestRegistryDump : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsRecorded_data();
    void sameAsRecorded();
    void shippedCatalogueAsThroughGettext();
};

void TestRegistryDump::sameAsRecorded_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("source texts") << QStringLiteral("source");
    QTest::newRow("partly translated") << QStringLiteral("translated");
}

void TestRegistryDump::sameAsRecorded()
{
    QFETCH(QString, mode);

    QFile recorded(QStringLiteral(TEST_DATA_DIR "/registry-dump-") + mode + QStringLiteral(".txt"));
    QVERIFY2(recorded.open(QIODevice::ReadOnly), qPrintable(recorded.fileName()));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--dump"), mode});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);

    const QList<QByteArray> expected = recorded.readAll().split('\n');
    const QList<QByteArray> actual = child.readAllStandardOutput().split('\n');
    for (qsizetype i = 0; i < qMin(expected.size(), actual.size()); ++i) {
        if (actual.at(i) != expected.at(i))
            QFAIL(qPrintable(QStringLiteral("line %1 differs:\n  now:      %2\n  recorded: %3")
                                 .arg(i + 1)
                                 .arg(QString::fromUtf8(actual.at(i)), QString::fromUtf8(expected.at(i)))));
    }
    QCOMPARE(actual.size(), expected.size());
}

// The registry under a shipped catalogue takes the texts the build rendered
// for it, also from a copy with the same bytes and another time; through a
// copy the build knows nothing of, it renders them through gettext. All must
// show the same. Run by ctest once per shipped language, with LANGUAGE and
// the data directory set.
void TestRegistryDump::shippedCatalogueAsThroughGettext()
{
    const QString language = qEnvironmentVariable("LANGUAGE");
    if (language.isEmpty())
        QSKIP("LANGUAGE names no shipped language");
    QByteArray dumps[3];
    const QString modes[] = {QStringLiteral("shipped"), QStringLiteral("shipped-retimed"),
                             QStringLiteral("shipped-copy")};
    for (int i = 0; i < 3; ++i) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tessel.orvane.debug=true"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--dump"), modes[i]});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        dumps[i] = child.readAllStandardOutput();
        const bool fromImage = child.readAllStandardError().contains(
            "the registry's texts are the rendered image of the shipped " + language.toUtf8() + " catalogue");
        QCOMPARE(fromImage, i < 2);
    }
    QVERIFY(dumps[0].size() > 100000);
    QVERIFY(dumps[1] == dumps[0]);
    const QList<QByteArray> image = dumps[0].split('\n');
    const QList<QByteArray> gettext = dumps[2].split('\n');
    for (qsizetype i = 0; i < qMin(image.size(), gettext.size()); ++i) {
        if (image.at(i) != gettext.at(i))
            QFAIL(qPrintable(QStringLiteral("line %1 differs:\n  image:   %2\n  gettext: %3")
                                 .arg(i + 1)
                                 .arg(QString::fromUtf8(image.at(i)), QString::fromUtf8(gettext.at(i)))));
    }
    QCOMPARE(image.size(), gettext.size());
}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) {
        QCoreApplication app(argc, argv);
        return writeDump(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestRegistryDump test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_registrydump.moc"
