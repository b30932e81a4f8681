// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "formulas.h"

namespace Orvane
{

namespace
{

// Binary data lists each unit's symbol first among its synonyms, then the
// singular and the plural; everything else follows the default rule.
UnitRow symbolFirst(UnitId id, const char *symbol, double factor, Registration registration, const char *singular,
                    const char *plural)
{
    // The constructor fills in synonyms in the default order, singular;plural;symbol. The next
    // line replaces them, while the other default texts stay.
    UnitRow row(id, symbol, factor, registration, singular, plural);
    // The joined text is a temporary, which is enough because synonyms() copies it. For the byte
    // it reads "B;byte;bytes".
    row.synonyms((QByteArray(symbol) + ';' + singular + ';' + plural).constData());
    return row;
}

} // namespace

// The third argument has two meanings here. With formulas::powerOfTwo it is an exponent of two,
// without a formula it is the number of bits in the unit. A row's number and its formula therefore
// have to change together: 33 without the formula would make the gibibyte 33 bits.
UnitCategory makeBinaryDataCategory()
{
    CatalogueBuilder b(BinaryDataCategory, "Binary Data", "Binary Data Size",
                       "%1 value, %2 unit symbol (binary data)", "binary data unit symbol");
    // The bit is the base, so each byte unit includes the factor 8.
    b.dimension("bit");

    // Byte exponents are the prefix's plus 3, eight bits to the byte.
    b.add(symbolFirst(Yobibyte, "YiB", 83, Plain, "yobibyte", "yobibytes").formula(&formulas::powerOfTwo));
    // Each binary prefix step is ten powers of two. Yobi is the eighth step, so the exponent is
    // 80, and the yobibyte above it has 80 + 3 = 83.
    b.add(symbolFirst(Yobibit, "Yib", 80, Plain, "yobibit", "yobibits").formula(&formulas::powerOfTwo));
    // Decimal units hold the bit count itself: 1e24 bytes of 8 bits make 8e24.
    b.add(symbolFirst(Yottabyte, "YB", 8e24, Plain, "yottabyte", "yottabytes"));
    b.add(symbolFirst(Yottabit, "Yb", 1e24, Plain, "yottabit", "yottabits"));
    b.add(symbolFirst(Zebibyte, "ZiB", 73, Plain, "zebibyte", "zebibytes").formula(&formulas::powerOfTwo));
    b.add(symbolFirst(Zebibit, "Zib", 70, Plain, "zebibit", "zebibits").formula(&formulas::powerOfTwo));
    b.add(symbolFirst(Zettabyte, "ZB", 8e21, Plain, "zettabyte", "zettabytes"));
    b.add(symbolFirst(Zettabit, "Zb", 1e21, Plain, "zettabit", "zettabits"));
    b.add(symbolFirst(Exbibyte, "EiB", 63, Plain, "exbibyte", "exbibytes").formula(&formulas::powerOfTwo));
    b.add(symbolFirst(Exbibit, "Eib", 60, Plain, "exbibit", "exbibits").formula(&formulas::powerOfTwo));
    b.add(symbolFirst(Exabyte, "EB", 8e18, Plain, "exabyte", "exabytes"));
    b.add(symbolFirst(Exabit, "Eb", 1e18, Plain, "exabit", "exabits"));
    b.add(symbolFirst(Pebibyte, "PiB", 53, Plain, "pebibyte", "pebibytes").formula(&formulas::powerOfTwo));
    b.add(symbolFirst(Pebibit, "Pib", 50, Plain, "pebibit", "pebibits").formula(&formulas::powerOfTwo));
    b.add(symbolFirst(Petabyte, "PB", 8e15, Plain, "petabyte", "petabytes"));
    b.add(symbolFirst(Petabit, "Pb", 1e15, Plain, "petabit", "petabits"));
    // 2^43 is 8796093022208 bits, which is 8 times the 2^40 bytes of a tebibyte.
    b.add(symbolFirst(Tebibyte, "TiB", 43, Common, "tebibyte", "tebibytes").formula(&formulas::powerOfTwo));
    b.add(symbolFirst(Tebibit, "Tib", 40, Plain, "tebibit", "tebibits").formula(&formulas::powerOfTwo));
    b.add(symbolFirst(Terabyte, "TB", 8e12, Common, "terabyte", "terabytes"));
    b.add(symbolFirst(Terabit, "Tb", 1e12, Common, "terabit", "terabits"));
    // 2^33 is 8589934592 bits, about 7 percent more than the 8e9 of the gigabyte.
    b.add(symbolFirst(Gibibyte, "GiB", 33, Common, "gibibyte", "gibibytes").formula(&formulas::powerOfTwo));
    b.add(symbolFirst(Gibibit, "Gib", 30, Plain, "gibibit", "gibibits").formula(&formulas::powerOfTwo));
    b.add(symbolFirst(Gigabyte, "GB", 8e9, Common, "gigabyte", "gigabytes"));
    b.add(symbolFirst(Gigabit, "Gb", 1e9, Common, "gigabit", "gigabits"));
    b.add(symbolFirst(Mebibyte, "MiB", 23, Common, "mebibyte", "mebibytes").formula(&formulas::powerOfTwo));
    b.add(symbolFirst(Mebibit, "Mib", 20, Plain, "mebibit", "mebibits").formula(&formulas::powerOfTwo));
    // Only the case of the last letter separates "MB" from "Mb", and the two differ by a factor of
    // 8.
    b.add(symbolFirst(Megabyte, "MB", 8000000, Common, "megabyte", "megabytes"));
    b.add(symbolFirst(Megabit, "Mb", 1000000, Common, "megabit", "megabits"));
    // Kibi units are plain factors, not exponents. Each kilo and kibi unit
    // accepts its symbol also with the other case of the k.
    b.add(UnitRow{Kibibyte, "KiB", 8192, Common, "kibibyte", "kibibytes"}.synonyms("KiB;kiB;kibibyte;kibibytes"));
    // 1024 is 2^10, and the kibibyte's 8192 is 2^13, the value an exponent of 13 would stand for.
    b.add(UnitRow{Kibibit, "Kib", 1024, Plain, "kibibit", "kibibits"}.synonyms("Kib;kib;kibibit;kibibits"));
    // symbolFirst would list "kB" alone, so the row is written out to put "KB" beside it. The
    // other case of the k leaves the b as it is, since that letter tells bytes from bits.
    b.add(UnitRow{Kilobyte, "kB", 8000, Common, "kilobyte", "kilobytes"}.synonyms("kB;KB;kilobyte;kilobytes"));
    b.add(UnitRow{Kilobit, "kb", 1000, Common, "kilobit", "kilobits"}.synonyms("kb;Kb;kilobit;kilobits"));
    b.add(symbolFirst(Byte, "B", 8, Common, "byte", "bytes"));
    // The Default row with factor 1, the unit that the dimension "bit" describes.
    b.add(symbolFirst(Bit, "b", 1, Default, "bit", "bits"));

    return b.category();
}

} // namespace Orvane
