// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "lenientnames.h"

#include "userlanguagenames.h"

#include "core/converter_p.h"
#include "core/numbertext.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"

#include <QSet>
#include <QVarLengthArray>
#include <QtAlgorithms>

#include <algorithm>

namespace Orvane
{

namespace
{

void addOnce(QList<Unit> *units, const Unit &unit)
{
    if (!units->contains(unit))
        units->append(unit);
}

// The optimal-string-alignment distance (an adjacent swap is one edit), or
// limit + 1 when it exceeds @p limit.
int editDistance(QStringView a, QStringView b, int limit)
{
    if (qAbs(a.size() - b.size()) > limit)
        return limit + 1;
    const qsizetype columns = b.size() + 1;
    // Three rows, rotated by pointer rather than copied.
    QVarLengthArray<int, 3 * 66> rows(3 * columns);
    int *previous2 = rows.data();
    int *previous = previous2 + columns;
    int *current = previous + columns;
    for (qsizetype j = 0; j < columns; ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        int rowMinimum = current[0];
        for (qsizetype j = 1; j < columns; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                d = std::min(d, previous2[j - 2] + 1);
            current[j] = d;
            rowMinimum = std::min(rowMinimum, d);
        }
        if (rowMinimum > limit)
            return limit + 1;
        int *const oldest = previous2;
        previous2 = previous;
        previous = current;
        current = oldest;
    }
    return std::min(previous[columns - 1], limit + 1);
}

// The characters of a text as bits of a set, several to a bit: a name with
// more characters outside the typed one's set than the edits allowed is
// further from it, and its distance is not worked out.
quint64 characterSet(QStringView text)
{
    quint64 set = 0;
    for (const QChar c : text)
        set |= quint64(1) << (c.unicode() % 64);
    return set;
}

int outside(quint64 set, quint64 other)
{
    return qPopulationCount(set & ~other);
}

// Short names are near too many others for an edit to say anything.
int editLimit(qsizetype length)
{
    return length < 3 ? 0 : length < 6 ? 1 : 2;
}

// The catalogue's spellings for the British ones, in lower case: "kilometre"
// is "kilometer", but "METRE" only ignoring case.
QString &withCatalogueSpelling(QString &key)
{
    // Each ends in "re" or "me": keys without either are left as they are,
    // without a search for each spelling.
    bool ending = false;
    for (qsizetype i = 1; i < key.size() && !ending; ++i)
        ending = key.at(i) == u'e' && (key.at(i - 1) == u'r' || key.at(i - 1) == u'm');
    if (!ending)
        return key;
    const auto replace = [&key](QLatin1String british, QLatin1String catalogue) {
        if (QStringView(key).contains(british))
            key.replace(british, catalogue);
    };
    replace(QLatin1String("metre"), QLatin1String("meter"));
    replace(QLatin1String("litre"), QLatin1String("liter"));
    replace(QLatin1String("gramme"), QLatin1String("gram"));
    return key;
}

// The text without the invisible format characters (zero-width spaces and
// joiners, the byte order mark, the word joiner, the tag characters), which
// a pasted name may carry unseen. The bidirectional controls stay: they
// change how a name shows, and a name with one is no name.
QString withoutFormatCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        if (QChar::category(code) != QChar::Other_Format || QChar::direction(code) != QChar::DirBN)
            kept.append(text.mid(i, pair ? 2 : 1));
        i += pair ? 1 : 0;
    }
    return kept;
}

} // namespace

QStringList printedNames(const Unit &unit)
{
    const UnitPrivate *u = UnitPrivate::get(unit);
    QStringList names{u->symbol};
    const auto append = [&names](QString rendered, const QString &number) {
        const qsizetype at = rendered.indexOf(number);
        if (at >= 0)
            rendered.remove(at, number.size());
        rendered = rendered.simplified();
        if (!names.contains(rendered))
            names.append(rendered);
    };
    for (const int count : {1, 2, 5})
        append(u->integerString().substitute(count).render(), numberText(qint64(count)));
    const QString marker = QStringLiteral("\x01");
    append(u->realString().substitute(marker).render(), marker);
    return names;
}

// Everyday notations that no catalogue row lists, in every language: the
// degree written out, and the abbreviations that take a plural "s" ("hrs").
struct EverydayName {
    const char *name;
    UnitId unit;
};

constexpr EverydayName everydayNames[] = {
    {"degC", DegreeCelsius},
    {"degF", DegreeFahrenheit},
    {"deg C", DegreeCelsius},
    {"deg F", DegreeFahrenheit},
    {"hr", Hour},
    {"sec", Second},
};

QString lenientKey(QStringView name)
{
    QString text = name.toString();
    // ASCII is its own compatibility form.
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x7f; })) {
        text = withoutFormatCharacters(text);
        text.replace(u'\u2032', u'\'').replace(u'\u2033', u'"');
        text = text.normalized(QString::NormalizationForm_KC);
    }
    QString key;
    key.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            // One space between words: names never glue across it.
            if (!key.isEmpty() && !key.endsWith(u' '))
                key.append(u' ');
            continue;
        }
        if (c == u'^' && i + 1 < text.size() && text.at(i + 1).isDigit())
            continue;
        key.append(c == u'\u2212' ? QChar(u'-') : c);
    }
    if (key.endsWith(u' '))
        key.chop(1);
    return withCatalogueSpelling(key);
}

LenientNames::LenientNames(const ConverterPrivate &registry)
{
    QSet<QString> seen;
    const auto add = [&](const QString &name, const Unit &unit) {
        if (name.isEmpty())
            return;
        const QString key = lenientKey(name);
        // A name of several words is also typed as one ("l/100km"); one word
        // never matches a name of several.
        for (const QString &form : {key, QString(key).remove(u' ')}) {
            addOnce(&m_byKey[form], unit);
            addOnce(&m_byFoldedKey[form.toCaseFolded()], unit);
        }
        if (!seen.contains(name)) {
            seen.insert(name);
            const QString folded = key.toCaseFolded();
            m_names.append({folded, name, UnitPrivate::get(unit)->source.registration != Plain, characterSet(folded),
                            isEnglishName(unit, name)});
        }
    };
    for (const UnitCategory &category : registry.categories) {
        const UnitCategoryPrivate *c = UnitCategoryPrivate::get(category);
        const QMap<QString, Unit> &matchMap = c->matchMap;
        for (auto it = matchMap.cbegin(); it != matchMap.cend(); ++it) {
            if (const Unit *unit = c->find(it.key()); unit && unit->isValid()) // what the category gives the name
                add(it.key(), *unit);
        }
        // What the library prints can be typed back, also where the catalogue
        // leaves a symbol untyped ("J/mol") or a printed name unlisted
        // ("degrees Celsius").
        for (const Unit &unit : c->units) {
            if (!unit.isValid())
                continue;
            for (const QString &name : printedNames(unit))
                add(name, unit);
            addOnce(&m_bySymbol[lenientKey(unit.symbol())], unit);
        }
    }
    for (const EverydayName &everyday : everydayNames) {
        const Unit &unit = registry.unitWithId(everyday.unit);
        const QString name = QString::fromUtf8(everyday.name);
        add(name, unit);
        addOnce(&m_bySymbol[lenientKey(name)], unit);
    }
    // By length, so that suggestions look only at names near the typed one's.
    std::stable_sort(m_names.begin(), m_names.end(),
                     [](const Name &a, const Name &b) { return a.folded.size() < b.folded.size(); });
}

QList<Unit> LenientNames::unitsIgnoringCase(const QString &key) const
{
    QString folded = key.toCaseFolded();
    return m_byFoldedKey.value(withCatalogueSpelling(folded));
}

QList<Unit> LenientNames::plural(const QString &key) const
{
    // A one-letter stem would read the prefixed seconds ("ms", "ks") as plurals.
    if (key.size() < 3 || !key.endsWith(QLatin1Char('s')))
        return {};
    return m_bySymbol.value(key.chopped(1));
}

QList<Unit> LenientNames::matches(const QString &key) const
{
    // The units of one normalised name are told apart by category, as an
    // exact name's are; a case or a plural that fits two units fits neither.
    if (const QList<Unit> units = this->units(key); !units.isEmpty())
        return units;
    if (const QList<Unit> units = unitsIgnoringCase(key); units.size() == 1)
        return units;
    const QList<Unit> units = plural(key);
    return units.size() == 1 ? units : QList<Unit>();
}

QStringList LenientNames::suggestions(const QString &key, int count) const
{
    QString folded = key.toCaseFolded();
    withCatalogueSpelling(folded);
    const int limit = editLimit(folded.size());
    // A power the key does not have ("inch²" for "inchs") or lacks.
    const auto hasPower = [](const QString &text) {
        return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit() || c == u'^'; });
    };
    const bool keyPower = hasPower(folded);
    struct Near {
        int distance;
        bool otherStart; // a first letter that the key does not have
        bool otherPower;
        qsizetype lengthDifference;
        bool plain; // not common; only between misspellings, case variants keep their order
        bool english;
        QString name;
    };
    QList<Near> near;
    if (!folded.isEmpty() && folded.size() <= 64) {
        const auto first = std::lower_bound(m_names.cbegin(), m_names.cend(), folded.size() - limit,
                                            [](const Name &name, qsizetype size) { return name.folded.size() < size; });
        const quint64 characters = characterSet(folded);
        for (auto it = first; it != m_names.cend() && it->folded.size() <= folded.size() + limit; ++it) {
            const Name &name = *it;
            if (outside(characters, name.characters) > limit || outside(name.characters, characters) > limit)
                continue;
            const int distance = name.folded == folded ? 0 : editDistance(folded, name.folded, limit);
            if (distance <= limit)
                near.append({distance, name.folded.isEmpty() || name.folded.front() != folded.front(),
                             hasPower(name.folded) != keyPower, qAbs(name.folded.size() - folded.size()),
                             distance > 0 && !name.common, name.english, name.name});
        }
    }
    std::sort(near.begin(), near.end(), [](const Near &a, const Near &b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        if (a.otherStart != b.otherStart)
            return b.otherStart;
        if (a.otherPower != b.otherPower)
            return b.otherPower;
        if (a.lengthDifference != b.lengthDifference)
            return a.lengthDifference < b.lengthDifference;
        if (a.plain != b.plain)
            return b.plain;
        return a.name < b.name;
    });
    // The user's own words first: an English name only where none of them is near.
    const bool ownNear = std::any_of(near.cbegin(), near.cend(), [](const Near &n) { return !n.english; });
    // Names that match ignoring case are different units ("MB", "mb"); among
    // the misspelt ones a second case of a name says nothing new.
    QStringList names;
    for (const Near &n : std::as_const(near)) {
        if (names.size() == count)
            break;
        if (ownNear && n.english)
            continue;
        if (n.distance == 0 || !names.contains(n.name, Qt::CaseInsensitive))
            names.append(n.name);
    }
    return names;
}

} // namespace Orvane
