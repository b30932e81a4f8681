// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

UnitCategory makeTimeCategory()
{
    using namespace definitions;
    CatalogueBuilder b(TimeCategory, "Time", "Time", "%1 value, %2 unit symbol (time)", "time unit symbol");
    b.dimension("s");

    b.add({Yottasecond, "Ys", 1e24, Plain, "yottasecond", "yottaseconds"});
    b.add({Zettasecond, "Zs", 1e21, Plain, "zettasecond", "zettaseconds"});
    b.add({Exasecond, "Es", 1e18, Plain, "exasecond", "exaseconds"});
    b.add({Petasecond, "Ps", 1e15, Plain, "petasecond", "petaseconds"});
    b.add({Terasecond, "Ts", 1e12, Plain, "terasecond", "teraseconds"});
    b.add({Gigasecond, "Gs", 1e9, Plain, "gigasecond", "gigaseconds"});
    b.add({Megasecond, "Ms", 1000000, Plain, "megasecond", "megaseconds"});
    b.add({Kilosecond, "ks", 1000, Plain, "kilosecond", "kiloseconds"});
    b.add({Hectosecond, "hs", 100, Plain, "hectosecond", "hectoseconds"});
    b.add({Decasecond, "das", 10, Plain, "decasecond", "decaseconds"});
    // "second" resolves here before Angle, which lists it too.
    b.add({Second, "s", 1, Default, "second", "seconds"});
    b.add({Decisecond, "ds", 0.1, Plain, "decisecond", "deciseconds"});
    b.add({Centisecond, "cs", 0.01, Plain, "centisecond", "centiseconds"});
    // "ms" resolves to the meter per second of Speed first in lookups across
    // categories.
    b.add({Millisecond, "ms", 0.001, Plain, "millisecond", "milliseconds"});
    b.add(UnitRow{Microsecond, "µs", 1e-6, Plain, "microsecond", "microseconds"}
              .synonyms("microsecond;microseconds;µs;us"));
    b.add({Nanosecond, "ns", 1e-9, Plain, "nanosecond", "nanoseconds"});
    b.add({Picosecond, "ps", 1e-12, Plain, "picosecond", "picoseconds"});
    b.add({Femtosecond, "fs", 1e-15, Plain, "femtosecond", "femtoseconds"});
    b.add({Attosecond, "as", 1e-18, Plain, "attosecond", "attoseconds"});
    b.add({Zeptosecond, "zs", 1e-21, Plain, "zeptosecond", "zeptoseconds"});
    b.add({Yoctosecond, "ys", 1e-24, Plain, "yoctosecond", "yoctoseconds"});
    // "minute" resolves here before Angle, which lists it too.
    b.add({Minute, "min", 60, Common, "minute", "minutes"});
    b.add({Hour, "h", hour, Common, "hour", "hours"});
    b.add({Day, "d", day, Common, "day", "days"});
    // The symbol "w" is not typed.
    b.add(UnitRow{Week, "w", 7 * day, Common, "week", "weeks"}.synonyms("week;weeks"));
    b.add({JulianYear, "a", julianYear, Plain, "Julian year", "Julian years"});
    // The symbol "lpy" is not typed.
    b.add(UnitRow{LeapYear, "lpy", 366 * day, Plain, "leap year", "leap years"}.synonyms("leap year;leap years"));
    // By convention the common year, not the Julian one. The list and the real
    // amount use the singular; only whole numbers take the plural.
    b.add(UnitRow{Year, "y", 365 * day, Common, "year", "years"}.description("year").real("%1 year"));

    return b.category();
}

} // namespace Orvane
