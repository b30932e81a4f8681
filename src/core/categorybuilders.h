// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_CATEGORYBUILDERS_H
#define ORVANE_CATEGORYBUILDERS_H

#include <orvane/unitcategory.h>

#include <QList>

namespace Orvane
{

// Builds one category with its units.
using CategoryBuilder = UnitCategory (*)();

// The category builders, in the order the registry calls them. Declared
// here for the registry, defined by the catalogue above it.
QList<CategoryBuilder> categoryBuilders();

} // namespace Orvane

#endif
