// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_QUERY_H
#define ORVANE_QUERY_H

#include <orvane/orvane_export.h>
#include <orvane/unit.h>
#include <orvane/value.h>

#include <QDate>
#include <QList>
#include <QLocale>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

namespace Orvane
{

class QueryPrivate;

/**
 * A quantity phrase as people type it, parsed and converted: "5 km to mi",
 * "5km mi", "5'10\" in cm", "1 h 30 min 15 s to min", "€20 in USD".
 *
 * A phrase is a quantity, optionally followed by a connector ("to", "in",
 * "into", "as", "=", "->", "→", or their translations) and a target: one unit,
 * or after a connector several of one category ("to ft in"). Without a target
 * the quantity converts to its category's default unit.
 *
 * The quantity is an amount with its unit, or several of one category that
 * add up ("5 ft 10 in", "2 lb 3 oz"). An amount is written as the given
 * locale writes numbers, in its digits and with its group separators only
 * where it puts them; the C locale's form is read as well where it cannot
 * mean anything else.
 * Fractions ("1/2", "1 1/2") and infinities are amounts; the amount may touch
 * its unit ("5km") and a currency sign may stand before it ("€20", "US$20").
 *
 * Names resolve as Converter::unit() finds them. Only when that finds
 * nothing, or to choose between the categories that know a name, do these
 * apply: the category that knows every name of the phrase, the target's
 * included, wins over a lower one ("10 N to lbf" is a force); without a
 * target, a name several categories know is read in its everyday sense
 * ("10 N" is a force, "500 ms" a time), and is an error (AmbiguousUnit) where
 * it has none; Unicode
 * lookalikes match after compatibility normalisation ("μm", "℃", "W/m²",
 * "m/s^2"); spaces inside a name do not count ("l/100km"); the spellings
 * "metre", "litre" and "gramme" match "meter", "liter" and "gram"; a name
 * that matches exactly one unit ignoring case matches that unit ("KM").
 *
 * A phrase that does not read so is read as an expression: units composed
 * by products, quotients and powers ("7.8 g/cm3 to lb/ft3", "1 kW h",
 * "W/(m·K)", "kWh"), and arithmetic on quantities ("5 km + 300 m",
 * "10 km / 45 min to km/h"). A composed target keeps the text typed; without
 * a target the result goes to the category of its dimension, or to the
 * default units of the bases.
 *
 * A phrase of currencies may end in the day whose rates it converts at
 * ("100 USD to EUR on 2020-03-16"): see date().
 *
 * Queries are implicitly shared and immutable: copies are cheap and may be
 * used on any thread. Constructing one builds the unit registry if nothing
 * has yet.
 *
 * @code
 * const Orvane::Query query(QStringLiteral("5 ft 10 in to cm"));
 * if (query.isValid())
 *     qInfo() << query.resultString();                       // "177.8 centimeters"
 * else
 *     qInfo() << query.errorString() << query.suggestionString();
 * @endcode
 */
class ORVANE_EXPORT Query
{
    Q_GADGET

public:
    /** Why a query is not valid. */
    enum Error {
        NoError,              ///< The query is valid.
        EmptyText,            ///< The text holds nothing but spaces.
        TextTooLong,          ///< The text is longer than maximumLength.
        NoNumber,             ///< The phrase does not start with an amount, or an amount does not parse.
        NotANumber,           ///< The amount is not-a-number ("nan").
        NoUnit,               ///< An amount has no unit after it.
        UnknownUnit,          ///< A unit of the quantity is known to no category.
        UnknownTarget,        ///< A unit of the target is known to no category.
        MissingTarget,        ///< A connector is followed by nothing.
        UnexpectedText,       ///< Text follows a complete phrase.
        DifferentCategories,  ///< The units are of categories that do not convert into each other.
        NoDefaultUnit,        ///< No target was named and the category has no default unit.
        NoResult,             ///< The conversion gives not-a-number (but see NoExchangeRate).
        InvalidExpression,    ///< An expression is incomplete, or a parenthesis is not closed.
        ExpressionTooComplex, ///< An expression nests too deeply, or a power goes beyond the bound.
        FormulaInExpression,  ///< A unit that converts by a formula (mpg, dBm) stands inside an expression.
        OutOfRange,           ///< An amount, the sum of the parts or the result is beyond the range of a double.
        BelowAbsoluteZero,    ///< The temperature is below absolute zero.
        AmbiguousUnit,        ///< Without a target, a name is known to several categories and has no everyday sense.
        NoExchangeRate,       ///< A currency has no rate yet: no table in use rates it (Currency::hasRate()).
        DayWithoutCurrencies, ///< The phrase ends in a day, but is no single amount of a currency to a currency.
        NoRateHistory,        ///< The phrase ends in a day, and no rate history is stored (RateHistory).
        DayOutOfHistory,      ///< The day is before the first or after the last of the rate history.
        NoRateOnDay,          ///< The rate history has no rate of a currency on that day.
    };
    Q_ENUM(Error)

    /** The longest text a query reads, in UTF-16 code units; longer texts give TextTooLong. */
    static constexpr int maximumLength = 1024;

    /** Constructs an invalid query with error EmptyText. */
    Query();
    /** Parses and converts @p text at once, reading amounts as @p locale writes numbers. */
    explicit Query(const QString &text, const QLocale &locale = QLocale());
    /** Shares @p other's record. */
    Query(const Query &other);
    /** Takes @p other's record; @p other may then only be assigned to or destroyed. */
    Query(Query &&other) noexcept;
    /** Releases the query's reference on its record. */
    ~Query();
    /** Shares @p other's record. */
    Query &operator=(const Query &other);
    /** Exchanges the records of the two queries. */
    Query &operator=(Query &&other) noexcept;
    /** Exchanges the records of the two queries. */
    void swap(Query &other) noexcept { d.swap(other.d); }

    /** True if the phrase parsed and converted to a number. */
    bool isValid() const;
    /** The text the query was constructed with. */
    QString text() const;

    /**
     * The typed quantity: for several parts their sum, in the unit of the
     * last part. Null when the phrase did not parse; also set when only the
     * conversion failed (NoResult, NoExchangeRate, or OutOfRange for the
     * result). For an
     * expression, the result when that is in a catalogue unit, else null.
     */
    Value value() const;
    /**
     * The units of the target, in the order typed; empty when no target was
     * named. Also set when only the conversion failed, as for value().
     */
    QList<Unit> targetUnits() const;
    /**
     * The quantity in the first target unit, or in the category's default
     * unit when no target was named; null when the query is not valid, and
     * for an expression whose result is in no catalogue unit (see
     * resultNumber()).
     */
    Value result() const;
    /**
     * The result in words, or with unit symbols if @p symbols is true, with
     * @p precision significant digits ("3.10686 miles", "3.10686 mi"). Whole
     * numbers up to 2^53 are written whole where every digit beyond the
     * precision is a zero ("3000000000 bytes", but "1.09951e+12 bytes"); the
     * singular or plural follows the number as printed ("1 foot"). For several
     * target units every part but the last is whole and written so:
     * "5 feet 8.11024 inches", "1 hour 30 minutes".
     * Empty when the query is not valid.
     */
    QString resultString(int precision = 6, bool symbols = false) const;
    /**
     * The number of the result in its unit, also where that is no catalogue
     * unit ("2 kW * 3 h to kWh" is 6); not-a-number when the query is not
     * valid.
     */
    double resultNumber() const;
    /**
     * The unit of the result as text: the symbol of a catalogue unit, a
     * composed target as typed ("kWh"), or the product of the default units
     * of the bases where no category has the dimension ("A·s"); empty for
     * a pure number or a query that is not valid.
     */
    QString resultUnit() const;

    /**
     * True when a rate of the currency rate table went into the result, which
     * is then as old as the rates; false for the euro and the currencies of
     * fixed rates ("100 DEM to EUR"), for other units and invalid queries.
     */
    bool usesRateTable() const;

    /**
     * The day a phrase of currencies ends in, whose rates it converts at:
     * "100 USD to EUR on 2020-03-16", also after "at" or the connectors of
     * the user's language ("am", "le", "dnia"), written in ISO form or in the
     * locale's short form with the year in full ("16.03.2020" in German).
     * The conversion takes the rates of RateHistory; without a stored
     * history, before or after its days, or for a currency without a rate
     * that day, the query is not valid. An invalid date for a phrase
     * without a day.
     */
    QDate date() const;

    /**
     * The day whose rates converted a phrase on a day: the day itself, or on
     * a weekend or holiday the last working day before. Invalid otherwise.
     */
    QDate ratesDate() const;

    /** Why the query is not valid, or NoError. */
    Error error() const;
    /** The reason in one line of the current language, naming the text at fault; empty for a valid query. */
    QString errorString() const;
    /** Where in text() the text at fault starts, in UTF-16 code units; -1 for a valid query. */
    int errorPosition() const;
    /** The length of the text at fault; 0 for a valid query. */
    int errorLength() const;
    /**
     * What the user probably meant. For an unknown name, the names that match
     * it ignoring case, then those within a small edit distance, best first,
     * at most five. For a name of several categories without an everyday
     * sense, its readings: "newtons (Force)". For a valid query without a
     * target whose unit name other categories know as well, the names of
     * those categories.
     */
    QStringList suggestions() const;
    /**
     * The suggestions of a query that is not valid as one line of the
     * current language: did you mean "kilometer" or "kiloliter"? Empty for
     * a valid query or when there are none.
     */
    QString suggestionString() const;

private:
    friend class QueryPrivate;
    QSharedDataPointer<QueryPrivate> d;
};

/** Exchanges the records of @p a and @p b. */
inline void swap(Query &a, Query &b) noexcept
{
    a.swap(b);
}

#ifndef QT_NO_DEBUG_STREAM
/**
 * Writes Orvane::Query("5 km to mi", 3.10686 mi) for a valid query, and
 * Orvane::Query("5 kilomter to mi", UnknownUnit) with the error's name for
 * one that is not.
 */
ORVANE_EXPORT QDebug operator<<(QDebug debug, const Query &query);
#endif

} // namespace Orvane

Q_DECLARE_TYPEINFO(Orvane::Query, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Orvane::Query)

#endif
