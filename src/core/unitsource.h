// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_UNITSOURCE_H
#define ORVANE_UNITSOURCE_H

#include <orvane/unit.h>

#include "translatablemessage.h"

#include <QString>
#include <QStringView>

namespace Orvane
{

// What the catalogue defines of units and categories, before anything is
// rendered: the rows of its tables. A catalogue builder writes a row with
// pointers to its texts; the category keeps it stored, its texts as offsets
// into the category's text tables, so that the registry image holds its rows
// as constant data that needs no relocation when the library is loaded.
// Records keep a reference to their stored row and render from it.

// The translation domain of every catalogue text.
inline constexpr char translationDomain[] = "orvane6";

enum Registration { Plain, Common, Default };

// How a formula maps: by a factor it computes (a scale), by a factor and an
// offset (a temperature scale), or by anything else. Unit expressions take
// the first two and refuse the last.
enum class FormulaShape { Scale, Offset, Curve };

// A unit whose value maps to the category's default unit by more than its
// factor. Each is a named object, so that the registry image can refer to it.
struct Formula {
    const char *name;
    double (*toDefault)(double value, double factor);
    double (*fromDefault)(double value, double factor);
    FormulaShape shape;
};

// A message of the library's translation domain; context and plural are null
// when it has none.
struct MessageText {
    const char *context = nullptr;
    const char *text = nullptr;
    const char *plural = nullptr;

    TranslatableMessage message() const;
    // The message in the current language, without arguments.
    QString rendered() const;
};

// A unit's row as a builder writes it.
struct UnitSource {
    UnitId id;
    Registration registration;
    double factor;
    const Formula *formula; // null for a plain factor
    MessageText symbol; // without a text, symbolText in every language
    MessageText description;
    MessageText synonyms;
    // Names typed the same in every language, after the synonyms and followed
    // by the description: ";USD;$;United States" for a currency; null for the
    // other units.
    const char *fixedNames;
    MessageText valueSymbol;
    MessageText real;
    MessageText integer;
    // The symbol when it is no message; the source texts of symbol,
    // description and match string otherwise only in the image.
    QStringView symbolText;
};

// A text of a category's table of UTF-8 texts: its offset + 1, 0 for none.
using TextRef = quint32;

struct StoredMessage {
    TextRef context = 0;
    TextRef text = 0;
    TextRef plural = 0;
};

// A stretch of a category's table of UTF-16 source texts.
struct StoredText {
    quint32 offset = 0;
    quint32 size = 0;
};

// A unit's row as its category keeps it.
struct StoredUnit {
    UnitId id;
    Registration registration;
    double factor;
    const Formula *formula; // null for a plain factor
    StoredMessage symbol;
    StoredMessage description;
    StoredMessage synonyms;
    TextRef fixedNames;
    StoredMessage valueSymbol;
    StoredMessage real;
    StoredMessage integer;
    // The source texts of symbol, description and match string, for a build
    // without a catalogue; empty where the row was made at run time, but for
    // a symbol that is no message.
    StoredText symbolText;
    StoredText descriptionText;
    StoredText matchText;
};

class UnitCategoryPrivate;

struct CategorySource {
    CategoryId id;
    StoredMessage name;
    StoredMessage description;
    StoredText nameText; // source texts, as for units
    StoredText descriptionText;
    // The record class: the plain one, or the currency category's.
    UnitCategoryPrivate *(*createRecord)(CategoryId id, const QString &name, const QString &description);
    const StoredUnit *units; // in registration order
    qsizetype unitCount;
    // The tables the rows' texts are in.
    const char *texts;
    const char16_t *sourceTexts;
    // The default unit (or without one, the unit of factor 1) in base
    // units, as "kg m2 s-2" (see phrases/dimension.h); 0 for a category
    // whose units convert by formulas of their own.
    TextRef dimension;

    const char *text(TextRef ref) const { return ref ? texts + ref - 1 : nullptr; }
    MessageText message(const StoredMessage &m) const { return {text(m.context), text(m.text), text(m.plural)}; }
    QStringView sourceText(const StoredText &t) const { return QStringView(sourceTexts + t.offset, t.size); }
    // A message without arguments in the current language, as
    // MessageText::rendered gives it; where the translation reads the same as
    // the source and the row keeps the source text (the image's rows do),
    // that text itself, neither decoded nor copied.
    QString rendered(const StoredMessage &m, const StoredText &sourceText) const;
    // The names the unit can be typed as, ";"-separated, in the current language.
    QString renderedMatchString(const StoredUnit &unit, const QString &description) const;
};

} // namespace Orvane

#endif
