#ifndef ORVANE_TOOL_QUANTITY_H
#define ORVANE_TOOL_QUANTITY_H

#include <orvane/value.h>

#include <QString>

// The outcome of converting a typed quantity: the value, or the one line that
// tells the user what is wrong with the input.
struct Conversion {
    Orvane::Value value;
    QString error;
};

// Reads a number as typed, in the C locale or the user's own ("1.5", "1,5").
bool parseNumber(const QString &text, double *number);

// Converts number in the unit typed as fromText to the unit typed as toText,
// or to the category's default unit when toText is empty.
Conversion convertQuantity(double number, const QString &fromText, const QString &toText);

#endif
