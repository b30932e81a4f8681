// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Quantity phrases and expressions from arbitrary text under arbitrary
// locales: every query is valid with a result in its quantity's category or
// in a composed unit, or invalid with one line of error that points into
// the text.
//
// Input, one field a line: locale name, phrase.

#include <orvane/query.h>
#include <orvane/unit.h>
#include <orvane/value.h>

#include "fuzzinput.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

#include <cmath>

using namespace Orvane;

namespace
{

void check(const QString &text, const QLocale &locale)
{
    const Query query(text, locale);
    if (query.isValid() != (query.error() == Query::NoError))
        qFatal("isValid and error disagree");
    if (query.isValid()) {
        if (std::isnan(query.resultNumber()))
            qFatal("a valid query without a number");
        if (query.result().isNull()) { // an expression's result in a unit of no catalogue row
            if (!query.value().isNull() || !query.targetUnits().isEmpty() || query.resultString().isEmpty())
                qFatal("a composed result with a catalogue quantity or target, or without text");
            return;
        }
        const CategoryId category = query.value().unit().categoryId();
        if (!query.value().isValid() || query.result().unit().categoryId() != category
            || query.result().number() != query.resultNumber())
            qFatal("a valid query's result is not in its quantity's category");
        for (const Unit &target : query.targetUnits()) {
            if (target.categoryId() != category)
                qFatal("a target of another category");
        }
        if (query.resultString().isEmpty() || query.resultString(17, true).isEmpty() || query.errorPosition() != -1)
            qFatal("a valid query without result text, or with an error position");
        return;
    }
    const QString error = query.errorString();
    if (error.isEmpty() || error.contains(QLatin1Char('\n')))
        qFatal("error text \"%s\"", qPrintable(error));
    if (query.errorPosition() < 0 || query.errorLength() < 0
        || query.errorPosition() + query.errorLength() > text.size())
        qFatal("error span %d+%d beyond the text", query.errorPosition(), query.errorLength());
    if (query.suggestions().size() > 5 || !query.resultString().isEmpty()
        || (query.error() != Query::NoResult && !query.result().isNull()))
        qFatal("an invalid query with a result or too many suggestions");
    const QString suggested = query.suggestionString();
    if (suggested.isEmpty() != query.suggestions().isEmpty() || suggested.contains(QLatin1Char('\n')))
        qFatal("suggestion line \"%s\"", qPrintable(suggested));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    prepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = inputFields(data, size, 2);
    const QLocale locale(QString::fromUtf8(fields.at(0)));
    // As UTF-8, the way phrases arrive, and as raw UTF-16.
    check(QString::fromUtf8(fields.at(1)), locale);
    check(rawUtf16(fields.at(1)), locale);
    return 0;
}
