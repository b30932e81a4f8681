// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/query.h>

#include "categorycount.h"
#include "messagecatalogue.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Orvane;

namespace
{

// The translation every message gets: each ";"-separated piece in brackets,
// so that placeholders and synonym separators survive and every rendered
// text shows whether it came from the catalogue. Works on escaped PO text,
// where neither ";" nor a bracket is ever escaped.
QByteArray bracketed(const QByteArray &text)
{
    QList<QByteArray> pieces = text.split(';');
    for (QByteArray &piece : pieces) {
        if (!piece.isEmpty())
            piece = '[' + piece + ']';
    }
    return pieces.join(';');
}

bool isBracketed(const QString &text)
{
    return text.size() > 2 && text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}

// The value of a PO keyword line and its continuation lines, still escaped.
QByteArray poString(const QList<QByteArray> &lines)
{
    QByteArray value;
    for (const QByteArray &line : lines) {
        const qsizetype open = line.indexOf('"');
        value += line.mid(open + 1, line.lastIndexOf('"') - open - 1);
    }
    return value;
}

// One entry of a PO file: its lines without the msgstr ones, and the value of each keyword.
struct PoEntry {
    QByteArray lines;
    QHash<QByteArray, QList<QByteArray>> keywordLines;
};

QList<PoEntry> poEntries(const QByteArray &po)
{
    QList<PoEntry> entries(1);
    QByteArray keyword;
    for (const QByteArray &line : po.split('\n')) {
        if (line.isEmpty()) {
            if (!entries.constLast().lines.isEmpty())
                entries.append(PoEntry());
            continue;
        }
        if (!line.startsWith('"'))
            keyword = line.startsWith('#') ? QByteArray() : line.left(line.indexOf(' '));
        if (keyword.startsWith("msgstr"))
            continue;
        if (!keyword.isEmpty())
            entries.last().keywordLines[keyword].append(line);
        entries.last().lines += line + '\n';
    }
    return entries;
}

// A catalogue translating every entry of the template, header left out.
QByteArray translatedEntries(const QByteArray &pot)
{
    QByteArray translated;
    for (const PoEntry &entry : poEntries(pot)) {
        const QByteArray msgid = poString(entry.keywordLines.value("msgid"));
        if (msgid.isEmpty())
            continue; // the header
        translated += entry.lines;
        if (entry.keywordLines.contains("msgid_plural")) {
            translated += "msgstr[0] \"" + bracketed(msgid) + "\"\n";
            translated += "msgstr[1] \"" + bracketed(poString(entry.keywordLines.value("msgid_plural"))) + "\"\n\n";
        } else {
            translated += "msgstr \"" + bracketed(msgid) + "\"\n\n";
        }
    }
    return translated;
}

} // namespace

// A catalogue made from the translation template, with every message
// translated, changes every text the library renders: nothing it shows is
// missing from the template.
class TestFullTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void namesDescriptionsAndSymbols();
    void synonyms();
    void amounts();
    void phrases();

private:
    QTemporaryDir m_dataHome;
};

void TestFullTranslation::initTestCase()
{
    QFile pot(QStringLiteral(ORVANE_POT));
    QVERIFY2(pot.open(QIODevice::ReadOnly), qPrintable(pot.fileName()));
    const QByteArray entries = translatedEntries(pot.readAll());

    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    // msgfmt --check also rejects a translation that drops a placeholder.
    QVERIFY(writeMessageCatalogue(m_dataHome.path(), QStringLiteral("xx"), "nplurals=2; plural=(n != 1);", entries));
    qputenv("LANGUAGE", "xx");
    QCOMPARE(Converter().categories().size(), categoryCount); // builds the registry under the translation
}

void TestFullTranslation::namesDescriptionsAndSymbols()
{
    const QRegularExpression isoCode(QStringLiteral("^[A-Z]{3}$"));
    for (const UnitCategory &category : Converter().categories()) {
        QVERIFY2(isBracketed(category.name()), qPrintable(category.name()));
        QVERIFY2(isBracketed(category.description()), qPrintable(category.description()));
        for (const Unit &unit : category.units()) {
            QVERIFY2(isBracketed(unit.description()), qPrintable(unit.description()));
            // Currency symbols are ISO codes, which are not messages.
            if (category.id() == CurrencyCategory)
                QVERIFY2(isoCode.match(unit.symbol()).hasMatch(), qPrintable(unit.symbol()));
            else
                QVERIFY2(isBracketed(unit.symbol()), qPrintable(unit.symbol()));
        }
    }
}

void TestFullTranslation::synonyms()
{
    // A currency can also be typed as its code, its sign and Qt's English
    // name of its territory, none of which is a message.
    QSet<QString> untranslatable = {QStringLiteral("€"), QStringLiteral("$"), QStringLiteral("¥"),
                                    QStringLiteral("£")};
    for (int territory = QLocale::AnyTerritory; territory <= QLocale::LastTerritory; ++territory)
        untranslatable.insert(QLocale::territoryToString(QLocale::Territory(territory)));
    const UnitCategory currencies = Converter().category(CurrencyCategory);
    for (const Unit &unit : currencies.units())
        untranslatable.insert(unit.symbol());

    for (const UnitCategory &category : Converter().categories()) {
        const QStringList synonyms = category.allUnits();
        QVERIFY(!synonyms.isEmpty());
        for (const QString &synonym : synonyms) {
            const bool fixed = category == currencies && untranslatable.contains(synonym);
            QVERIFY2(fixed || isBracketed(synonym), qPrintable(category.name() + QLatin1String(": ") + synonym));
        }
    }
}

void TestFullTranslation::amounts()
{
    for (const UnitCategory &category : Converter().categories()) {
        for (const Unit &unit : category.units()) {
            qputenv("LANGUAGE", "");
            const QString one = unit.toString(1);
            const QString two = unit.toString(2);
            const QString real = unit.toString(2.5);
            const QString withSymbol = unit.toSymbolString(2.5);
            qputenv("LANGUAGE", "xx");
            QCOMPARE(unit.toString(1), QLatin1Char('[') + one + QLatin1Char(']'));
            QCOMPARE(unit.toString(2.5), QLatin1Char('[') + real + QLatin1Char(']'));
            QCOMPARE(unit.toSymbolString(2.5), QLatin1Char('[') + withSymbol + QLatin1Char(']'));
            // gettext keys a plural message by its singular, so where two units
            // share a singular the plural translated is that of the first one.
            const QString translatedTwo = unit.toString(2);
            QVERIFY2(isBracketed(translatedTwo) && translatedTwo.contains(QLatin1Char('2')) && translatedTwo != two,
                     qPrintable(translatedTwo));
        }
    }
}

void TestFullTranslation::phrases()
{
    // The connectors are translated like the names: "[to]" between "[km]" and "[mi]".
    const Query query(QStringLiteral("5 [km] [to] [mi]"));
    QVERIFY2(query.isValid(), qPrintable(query.errorString()));
    QCOMPARE(query.result().unit().id(), Mile);
    for (const QString &text : {QString(), QStringLiteral("five"), QStringLiteral("5"), QStringLiteral("5 [km] [to]"),
                                QStringLiteral("5 [km] [to] [kg]"), QStringLiteral("5 furlong")}) {
        const QString error = Query(text).errorString();
        QVERIFY2(isBracketed(error), qPrintable(error));
    }
    const QString suggested = Query(QStringLiteral("5 [kilomter]")).suggestionString();
    QVERIFY2(isBracketed(suggested), qPrintable(suggested));
}

QTEST_GUILESS_MAIN(TestFullTranslation)
#include "tst_fulltranslation.moc"
