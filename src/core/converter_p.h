// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_CONVERTER_P_H
#define ORVANE_CONVERTER_P_H

#include <orvane/converter.h>
#include <orvane/unit.h>
#include <orvane/unitcategory.h>

#include "nameindex.h"
#include "unit_p.h"
#include "unitcategory_p.h"
#include "value_p.h"

#include <QList>
#include <QSharedData>

#include <atomic>
#include <deque>

namespace Orvane
{

class Vocabularies;

// The process-wide registry: every category under its identifier and the
// index of their names. Built once, read-only afterwards.
class ConverterPrivate : public QSharedData
{
public:
    // Takes the categories, each with its units registered, and indexes their
    // names, or takes the image's index of them (see NameIndex).
    ConverterPrivate(QList<UnitCategory> categories, const NameIndex::Data *imageNames);
    ~ConverterPrivate();
    ConverterPrivate(const ConverterPrivate &) = delete;
    ConverterPrivate &operator=(const ConverterPrivate &) = delete;

    // The registry of the catalogue's image, texts in the current language.
    static ConverterPrivate *fromImage();

    static const ConverterPrivate *get(const Converter &converter) { return converter.d.data(); }

    // The unit found by that typed name or identifier, or a null unit; no
    // handle is copied.
    const Unit &unitNamed(const QString &unitString) const;
    const Unit &unitWithId(UnitId unitId) const;

    // Registers a unit of the user's definitions, of row in category (whose
    // record is the registry's), with its texts as written: findable by its
    // names and identifier at once, listed in its category by
    // finishUserUnits(). Only while the registry is completed.
    const Unit &addUserUnit(UnitCategoryPrivate *category, const StoredUnit &row, const QString &symbol,
                            const QString &matchString, const WrittenNames *written, const Unit *follows);
    // Lists the user's units in their categories, after the catalogue's, and
    // marks the registry complete.
    void finishUserUnits();

    const QList<UnitCategory> categories; // by ascending identifier
    // Theirs, category after category, then the user's units; read-only
    // once complete.
    QList<Unit> units;
    NameIndex names;
    // The user's units by ascending identifier, the file they come from and
    // the lines that were refused.
    QList<Unit> userUnits;
    std::deque<StoredUnit> userRows; // what their records refer to
    std::deque<WrittenNames> userNames;
    QString userUnitsFile;
    QList<Converter::UserUnitError> userUnitErrors;
    // False only while the user's units are being added: what is built of
    // every unit of the registry waits for it.
    bool complete = true;
    // What the words of phrases mean under this registry, in each language
    // they were read in (src/phrases/vocabulary.h); made on first use.
    mutable std::atomic<Vocabularies *> vocabularies = nullptr;

private:
    // Each category owns a block of a thousand identifiers: for each block,
    // the lowest category with a unit in it.
    QList<const UnitCategoryPrivate *> m_categoryByBlock;
};

// Completes the process's registry with the user's units before any other
// thread sees it: reads the user's definitions file, whose quantities the
// phrase grammar reads, and registers what it defines through addUserUnit.
// Defined above the phrases; core only calls it.
void addUserUnits(ConverterPrivate &registry);
// Frees a registry's vocabularies with it; defined by the phrases.
void deleteVocabularies(Vocabularies *vocabularies);

// The category a value converts in: its unit's; none for a null value or a
// unit that was never registered.
inline UnitCategoryPrivate *ownCategory(const Value &value)
{
    const ValuePrivate *v = ValuePrivate::get(value);
    const UnitPrivate *unit = v ? UnitPrivate::get(v->unit()) : nullptr;
    return unit && unit->isValid() ? unit->category : nullptr;
}

// Converter::convert to a unit, inline for Value::convertTo: the common
// conversion between units resolved beforehand.
inline Value convertedTo(const Value &value, const Unit &toUnit)
{
    const UnitPrivate *to = UnitPrivate::get(toUnit);
    UnitCategoryPrivate *category = to && to->isValid() ? ownCategory(value) : nullptr;
    return category ? category->checkedConvert(value, toUnit) : Value();
}

} // namespace Orvane

#endif
