#ifndef ORVANE_TOOL_QUANTITY_H
#define ORVANE_TOOL_QUANTITY_H

#include <orvane/query.h>

#include <QString>

// The outcome of converting a typed phrase: the query, or the one line that
// tells the user what is wrong with the input.
struct Conversion {
    Orvane::Query query;
    QString error;
};

// Converts a phrase such as "5 km to mi", its amounts read in the user's
// locale.
Conversion convertPhrase(const QString &phrase);

// The result as a number alone, for scripts: in the first target unit,
// without group separators.
QString terseResult(const Orvane::Query &query, int precision);

#endif
