#ifndef ORVANE_UNITSOURCE_H
#define ORVANE_UNITSOURCE_H

#include <orvane/unit.h>

#include "translatablemessage.h"

#include <QString>
#include <QStringView>

namespace Orvane
{

// What the catalogue defines of units and categories, before anything is
// rendered: the rows of its tables. The registry image holds them as constant
// data; the catalogue builders make them at run time. Records keep a
// reference to their row and render from it.

// The translation domain of every catalogue text.
inline constexpr char translationDomain[] = "orvane6";

enum Registration { Plain, Common, Default };

// A unit whose value maps to the category's default unit by more than its
// factor. Each is a named object, so that the registry image can refer to it.
struct Formula {
    const char *name;
    double (*toDefault)(double value, double factor);
    double (*fromDefault)(double value, double factor);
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
    // The source texts of symbol, description and match string, for a build
    // without a catalogue; null where the row was made at run time.
    QStringView symbolText;
    QStringView descriptionText;
    QStringView matchText;

    // The names the unit can be typed as, ";"-separated, in the current language.
    QString renderedMatchString(const QString &description) const;
};

class UnitCategoryPrivate;

struct CategorySource {
    CategoryId id;
    MessageText name;
    MessageText description;
    QStringView nameText; // source texts, as for units
    QStringView descriptionText;
    // The record class: the plain one, or the currency category's.
    UnitCategoryPrivate *(*createRecord)(CategoryId id, const QString &name, const QString &description);
    const UnitSource *units; // in registration order
    qsizetype unitCount;
};

} // namespace Orvane

#endif
