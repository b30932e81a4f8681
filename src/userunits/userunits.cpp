// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "definitionline.h"
#include "definitionsfile.h"
#include "readingcache.h"
#include "userunitsmessages.h"

#include "core/converter_p.h"
#include "core/logging.h"
#include "core/translationdomain.h"
#include "core/typedname.h"
#include "currency/currencycategory.h"
#include "phrases/quantityreading.h"
#include "phrases/visibletext.h"

#include <QStringTokenizer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Orvane
{

namespace
{

// A money quantity as an amount of the one floating currency it follows, or
// none when its rate is fixed.
struct MoneyReading {
    // Stays false unless the quantity proved to be free of floating rates or an amount of one
    // floating currency; decide() turns false into MixedRates.
    bool read = false;
    double number = 0; // in the default unit, or of follows
    // Null for a fixed amount, whose number is then in the category's default unit.
    const Unit *follows = nullptr;
};

// Reads the quantity again with every floating rate unknown: what it needs
// of them shows. It follows a currency when it is an amount of that one
// alone: proportional to its rate, which is set to 1 and 2 in turn.
MoneyReading readMoney(ConverterPrivate &registry, UnitCategoryPrivate *currency, QStringView quantity,
                       const QuantityReading &first)
{
    // The rates were loaded by the first reading, if there are any; without
    // them every floating rate is unknown already.
    QList<std::pair<UnitPrivate *, double>> saved;
    // A known rate would hide that the quantity depends on it. With NaN in its place, a reading
    // that needs the rate ends as Unrated and names the unit. Rates that are NaN already need no
    // change and are not saved.
    for (const Unit &unit : std::as_const(currency->units)) {
        if (CurrencyCategoryPrivate::hasFloatingRate(unit) && !std::isnan(UnitPrivate::get(unit)->multiplier())) {
            UnitPrivate *u = UnitPrivate::get(unit);
            saved.append({u, u->multiplier()});
            u->setMultiplier(qQNaN());
        }
    }
    MoneyReading money;
    const QuantityReading fixed = saved.isEmpty() ? first : readQuantity(registry, quantity);
    if (fixed.outcome == QuantityReading::Read) {
        money = {true, fixed.number, nullptr};
    } else if (fixed.outcome == QuantityReading::Unrated) {
        // The unrated unit may be a user's own that follows a currency. The probe below has to
        // move the currency at the root, so its handle is looked up from the private pointer.
        const UnitPrivate *unrated = UnitPrivate::get(*fixed.unrated);
        const Unit *root = fixed.unrated;
        if (unrated->follows)
            root = &*std::find_if(currency->units.cbegin(), currency->units.cend(),
                                  [&](const Unit &unit) { return UnitPrivate::get(unit) == unrated->follows; });
        UnitPrivate *rooted = UnitPrivate::get(*root);
        rooted->setMultiplier(1);
        // Three units of the root plus nothing else read as 3 and then 6, and 6 - 2 × 3 = 0, so
        // the number is 3. With one default unit added they read as 4 and 7, and 7 - 8 is far
        // beyond the tolerance. A second floating currency is still NaN here, so neither reading
        // succeeds.
        const QuantityReading one = readQuantity(registry, quantity);
        rooted->setMultiplier(2);
        const QuantityReading two = readQuantity(registry, quantity);
        if (one.outcome == QuantityReading::Read && two.outcome == QuantityReading::Read
            && std::fabs(two.number - 2 * one.number) <= 1e-12 * std::fabs(two.number))
            money = {true, one.number, root};
    }
    for (const auto &[unit, factor] : std::as_const(saved))
        unit->setMultiplier(factor);
    return money;
}

// Goes through the text line by line and either adds a unit or records a refusal before it turns
// to the next line. A later definition is therefore read against a registry that already holds the
// earlier ones, and the order of lines matters.
class DefinitionsReader
{
public:
    DefinitionsReader(ConverterPrivate &registry, const QString &path)
        : m_registry(registry)
        , m_path(path)
    {
    }

    void read(QStringView text)
    {
        int number = 0;
        // The tokenizer keeps empty parts, so blank lines count too. The number is shown in
        // messages, matches cached readings to lines and gives the unit its identifier.
        for (const QStringView line : qTokenize(text, u'\n')) {
            ++number;
            const DefinitionLine definition = readDefinitionLine(line);
            // Kinds other than these two pass in silence, having only advanced the line number.
            if (definition.kind == DefinitionLine::Malformed)
                refuse(number, userUnitsMessage(UserUnitsMessage::NotParsed).substitute(visibleText(line.trimmed())));
            else if (definition.kind == DefinitionLine::Definition)
                define(number, definition);
        }
    }

    void refuse(int line, const TranslatableMessage &reason)
    {
        const QString text = reason.render();
        if (line > 0)
            qCDebug(logCategory(), "%s:%d: %s", qUtf8Printable(m_path), line, qUtf8Printable(text));
        else
            qCDebug(logCategory(), "%s: %s", qUtf8Printable(m_path), qUtf8Printable(text));
        m_registry.userUnitErrors.append({line, text});
    }

    // Takes the readings a cache kept of this file; the lines without one are read.
    void useReadings(QList<LineReading> readings) { m_cached = std::move(readings); }
    // The readings of the lines read here, every line's when none came from a cache.
    const QList<LineReading> &readings() const { return m_readings; }

private:
    void define(int line, const DefinitionLine &definition)
    {
        // Checked before the cache is asked, because a taken name is not among the outcomes a
        // reading stores. Names from earlier lines count as well, and one taken name refuses the
        // whole line.
        for (const QStringView name : definition.names) {
            if (m_registry.names.first(TypedName(name))) {
                refuse(line, userUnitsMessage(UserUnitsMessage::NameTaken).substitute(visibleText(name)));
                return;
            }
        }
        while (m_next < m_cached.size() && m_cached.at(m_next).line < line)
            ++m_next;
        if (m_next < m_cached.size() && m_cached.at(m_next).line == line) {
            apply(definition, m_cached.at(m_next));
            return;
        }
        // Refused quantities are recorded too, so a later process can repeat the refusal without
        // reading the quantity.
        m_readings.append(decide(line, definition.quantity));
        apply(definition, m_readings.constLast());
    }

    // Only decides; reporting and adding are left to apply(), so that a fresh reading and a cached
    // one take the same path afterwards.
    LineReading decide(int line, QStringView quantity)
    {
        LineReading decided;
        decided.line = line;
        const QuantityReading reading = readQuantity(m_registry, quantity);
        switch (reading.outcome) {
        case QuantityReading::NotRead:
            decided.outcome = LineReading::NotParsed;
            return decided;
        case QuantityReading::Formula:
            decided.outcome = LineReading::FormulaUnit;
            return decided;
        case QuantityReading::NoCategory:
            decided.outcome = LineReading::NoCategory;
            return decided;
        case QuantityReading::Read:
        case QuantityReading::Unrated: // a money quantity
            break;
        }
        // An unrated reading brings no usable category of its own here, so it is taken from the
        // unit that lacks a rate.
        UnitCategoryPrivate *category = reading.outcome == QuantityReading::Unrated
            ? UnitPrivate::get(*reading.unrated)->category
            : const_cast<UnitCategoryPrivate *>(reading.category);
        if (category->id == TemperatureCategory) {
            decided.outcome = LineReading::TemperatureScale;
            return decided;
        }
        decided.number = reading.number;
        if (category->id == CurrencyCategory) {
            const MoneyReading money = readMoney(m_registry, category, quantity, reading);
            if (!money.read) {
                decided.outcome = LineReading::MixedRates;
                return decided;
            }
            decided.number = money.number;
            // An identifier instead of a pointer, since the reading may be written to disk; -1
            // marks a fixed amount. readMoney() hands back the root currency, not a user's unit in
            // between.
            decided.follows = money.follows ? money.follows->id() : -1;
        }
        decided.outcome = LineReading::Unit;
        decided.category = category->id;
        return decided;
    }

    void apply(const DefinitionLine &definition, const LineReading &reading)
    {
        const auto refuseWith = [&](UserUnitsMessage why) {
            refuse(reading.line, userUnitsMessage(why).substitute(visibleText(definition.quantity)));
        };
        switch (reading.outcome) {
        // A quantity may fail because it uses a name this very line is to define, which is not a
        // unit yet. The names are tried in order and the first one mentioned gives the more exact
        // message.
        case LineReading::NotParsed:
            for (const QStringView name : definition.names) {
                if (mentions(definition.quantity, name)) {
                    refuse(reading.line,
                           userUnitsMessage(UserUnitsMessage::RefersToItself).substitute(visibleText(name)));
                    return;
                }
            }
            return refuseWith(UserUnitsMessage::NotParsed);
        case LineReading::FormulaUnit:
            return refuseWith(UserUnitsMessage::FormulaUnit);
        case LineReading::NoCategory:
            return refuseWith(UserUnitsMessage::NoCategory);
        case LineReading::TemperatureScale:
            return refuse(reading.line, userUnitsMessage(UserUnitsMessage::TemperatureScale));
        case LineReading::MixedRates:
            return refuseWith(UserUnitsMessage::MixedRates);
        default:
            break;
        }
        // Looked up by identifier, because a reading from the cache holds no pointers.
        UnitCategoryPrivate *category = categoryOf(m_registry, reading.category);
        const Unit *follows = reading.follows >= 0 ? &m_registry.unitWithId(UnitId(reading.follows)) : nullptr;
        if (category)
            add(reading.line, definition, category, reading.number, follows);
    }

    void add(int line, const DefinitionLine &definition, UnitCategoryPrivate *category, double number,
             const Unit *follows)
    {
        // The default unit's row lends the new one its factor and value symbol. A fixed number
        // counts default units, so multiplying by this factor brings it to the scale of the
        // catalogue's rows.
        const StoredUnit &model = UnitPrivate::get(category->defaultUnit)->source;
        StoredUnit row{};
        row.id = UnitId(FirstUserUnit + line - 1);
        row.registration = Plain;
        // A follower's own row holds no rate, as a floating currency's.
        row.factor = follows ? qQNaN() : number * model.factor;
        row.formula = nullptr;
        row.valueSymbol = model.valueSymbol;
        // Stored in the registry first, as the names are below; the unit is then made from the
        // stored row, not from the local one.
        m_registry.userRows.push_back(row);
        QString matchString;
        // Names stand before the quantity in the same line, so the distance between the two starts
        // bounds the joined length. In "ab, cd = 3" it is 9, enough for "ab;cd". Both views must
        // point into one buffer.
        matchString.reserve(definition.quantity.data() - definition.names.first().data());
        for (const QStringView name : definition.names) {
            if (!matchString.isEmpty())
                matchString += u';';
            matchString += name;
        }
        m_registry.userNames.push_back({definition.singular.toString(), definition.plural.toString()});
        const Unit &unit =
            m_registry.addUserUnit(category, m_registry.userRows.back(), definition.names.first().toString(),
                                   matchString, &m_registry.userNames.back(), follows);
        // For a follower, number is an amount of the followed currency, and it goes here because
        // the row's factor is NaN.
        if (follows)
            UnitPrivate::get(unit)->setMultiplier(number);
    }

    ConverterPrivate &m_registry;
    const QString m_path;
    QList<LineReading> m_cached;
    // Index of the first cached reading not yet passed; it only moves forward.
    qsizetype m_next = 0;
    QList<LineReading> m_readings;
};

// The number of definitions, or -1 when a line is longer than the bound.
qsizetype countDefinitions(QStringView text)
{
    qsizetype count = 0;
    for (const QStringView line : qTokenize(text, u'\n')) {
        // Tested before trimming and on comment lines too, so surrounding spaces count towards the
        // bound.
        if (line.size() > maximumDefinitionLength)
            return -1;
        const QStringView text = line.trimmed();
        // Malformed lines are counted as well, which makes the result an upper bound on the units
        // that can be added.
        if (!text.isEmpty() && text.front() != u'#')
            ++count;
    }
    return count;
}

} // namespace

void addUserUnits(ConverterPrivate &registry)
{
    const QString path = definitionsFilePath();
    const DefinitionsFile file = readDefinitionsFile(path);
    if (!file.exists)
        return;
    // Set as soon as the file exists, so that it is known for a refused file too.
    registry.userUnitsFile = path;
    DefinitionsReader reader(registry, path);
    if (file.refusal) {
        reader.refuse(0, *file.refusal);
        return;
    }
    const QString text = QString::fromUtf8(file.bytes);
    const qsizetype count = countDefinitions(text);
    // The -1 has to be caught before the count is compared or used to reserve room.
    if (count < 0) {
        reader.refuse(0, userUnitsMessage(UserUnitsMessage::LineTooLong).substitute(maximumDefinitionLength));
        return;
    }
    if (count > maximumDefinitions) {
        reader.refuse(0, userUnitsMessage(UserUnitsMessage::TooManyLines).substitute(maximumDefinitions));
        return;
    }
    // Room for every unit, so that no handle moves while later lines read.
    registry.units.reserve(registry.units.size() + count);
    registry.userUnits.reserve(count);
    registry.complete = false;
    // Reading needs no rates, which are unknown to it anyway (see
    // readMoney): the cache is read at the first conversion, as without a
    // file.
    CurrencyCategoryPrivate *currency = nullptr;
    for (const UnitCategory &category : registry.categories) {
        if (category.id() == CurrencyCategory)
            currency = static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(category));
    }
    // Marking the table as loaded keeps the lines from triggering a load; the earlier state is
    // kept and put back after reading.
    const bool loaded = currency && currency->tableLoaded.exchange(true);
    // Built before any user unit is added. The key covers the registry's units, so one computed
    // afterwards would include the user's own and match no cache looked up at this point by the
    // next process.
    const ReadingCache cache(registry, file.bytes);
    std::optional<QList<LineReading>> cached = cache.load();
    if (cached)
        reader.useReadings(std::move(*cached));
    // The lines are read at one moment, in one language.
    const BindingCheckedOnce bindingChecked;
    reader.read(text);
    if (currency)
        currency->tableLoaded.store(loaded);
    // Kept for the next process when a line had to be read.
    if (!cached && !reader.readings().isEmpty())
        cache.store(reader.readings());
    registry.finishUserUnits();
}

} // namespace Orvane
