// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_TOOL_LISTING_H
#define ORVANE_TOOL_LISTING_H

#include <orvane/unitcategory.h>

#include <QString>
#include <QTextStream>

// The category's name in every language: its CategoryId without "Category"
// ("Length", "FuelEfficiency").
QString categoryIdentifier(const Orvane::UnitCategory &category);

// The category named exactly so, or else the one whose name or identifier
// (with or without "Category") differs only in case, spaces and hyphens
// ("length", "fuel efficiency", "ElectricalCurrent"); null if none.
Orvane::UnitCategory categoryNamed(const QString &name);

// Writes one line per category: its name (and identifier where that differs
// from it), number of units and default unit.
void listCategories(QTextStream &out);

// Prints each line of the user's definitions that was not read, as
// "FILE:LINE: reason"; false when there is one.
bool listRefusedUserUnits(QTextStream &out);
// Prints one line to err when lines of the user's definitions were not read.
void reportRefusedUserUnits(QTextStream &err);

// Writes the units of the category categoryNamed() finds, one per line, with
// symbol, description and the names they can be typed as. False if none.
bool listCategory(QTextStream &out, const QString &categoryName);

#endif
