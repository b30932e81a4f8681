// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "qalculatepeer.h"

#include <libqalculate/qalculate.h>

#include <cmath>

void loadQalculate()
{
    static const bool loaded = [] {
        new Calculator(); // becomes CALCULATOR
        CALCULATOR->loadGlobalDefinitions();
        return true;
    }();
    (void)loaded;
}

double qalculatePhrase(const char *phrase)
{
    EvaluationOptions options;
    options.approximation = APPROXIMATION_APPROXIMATE;
    options.mixed_units_conversion = MIXED_UNITS_CONVERSION_NONE; // "3.106856 mi", not "3 mi + 188 yd + ..."
    const MathStructure result = CALCULATOR->calculate(phrase, options);
    // The number times its unit, or times the units of a composed one ("lb/ft³").
    if (result.isMultiplication() && result.size() >= 2 && result[0].isNumber())
        return result[0].number().floatValue();
    return NAN;
}
