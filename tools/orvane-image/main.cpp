// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Writes the registry image: the rows of every category that the catalogue
// builders make, as constant data with their source texts, so that the
// library builds its registry without running the builders. Rows and index
// refer to their texts by offsets into two tables, never by pointers: the
// image then needs no relocation, and its pages are never written.
//   orvane-image FILE
#include "catalogue/catalogue.h"
#include "catalogue/formulas.h"
#include "catalogue/texttables.h"
#include "core/converter_p.h"
#include "core/unitcategory_p.h"
#include "currency/currencycategory.h"
#include "imagesource.h"

#include <QByteArray>
#include <QList>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Orvane;
using namespace ImageSource;

namespace
{

// The image's text tables, which every category shares.
TextTables tables;

// The category's message, in the image's tables.
QByteArray message(const CategorySource &category, const StoredMessage &m)
{
    // The offsets in m count within the category's own texts. The message is looked up there and
    // stored again in the shared tables, and only the new offsets are valid in the written image.
    const StoredMessage stored = tables.message(category.message(m));
    return '{' + number(stored.context) + ", " + number(stored.text) + ", " + number(stored.plural) + '}';
}

QByteArray sourceText(const QString &text)
{
    const StoredText stored = tables.sourceText(text);
    return '{' + number(stored.offset) + ", " + number(stored.size) + '}';
}

QByteArray factor(double value)
{
    // For a NaN, %a prints a word that is no C++ literal, so the row names the value through
    // <limits>, which the written file includes.
    if (std::isnan(value))
        return "std::numeric_limits<double>::signaling_NaN()";
    // For example, 0.1 becomes 0x1.999999999999ap-4, which the compiler reads back without
    // rounding. The decimal point is that of the C locale: a setlocale() call in this program
    // could turn it into a comma and break the literal.
    char exact[64]; // hexadecimal: the very double
    std::snprintf(exact, sizeof exact, "%a", value);
    return exact;
}

const char *registration(Registration r)
{
    // With no default case, the compiler can warn about an enumerator that is not handled. A new
    // one needs its case here, since the null returned below would leave the field empty in the
    // written row.
    switch (r) {
    case Plain:
        return "Plain";
    case Common:
        return "Common";
    case Default:
        return "Default";
    }
    return nullptr;
}

QString text(const CategorySource &category, TextRef ref)
{
    return QString::fromUtf8(category.text(ref));
}

QByteArray unitRow(const CategorySource &c, const StoredUnit &u)
{
    // A symbol without a message text is a fixed one, taken from the category's UTF-16 source
    // texts instead.
    const QString symbol = u.symbol.text ? text(c, u.symbol.text) : c.sourceText(u.symbolText).toString();
    const QString description = text(c, u.description.text);
    // The parts are joined as they stand, with a semicolon only before the description: synonyms
    // "a;", fixed names "b" and description "c" give "a;b;c". Without fixed names the synonyms
    // stay alone.
    QString match = text(c, u.synonyms.text);
    if (u.fixedNames)
        match += text(c, u.fixedNames) + QLatin1Char(';') + description;
    // The fields are written by position and must follow the members of StoredUnit. The formula's
    // name is pasted as source code, so it must be the identifier of that formula in the formulas
    // namespace.
    return "    {UnitId(" + number(u.id) + "), " + registration(u.registration) + ", " + factor(u.factor) + ", "
        + (u.formula ? "&formulas::" + QByteArray(u.formula->name) : QByteArray("nullptr")) + ",\n     "
        + message(c, u.symbol) + ", " + message(c, u.description) + ", " + message(c, u.synonyms) + ", "
        + number(tables.text(c.text(u.fixedNames))) + ",\n     " + message(c, u.valueSymbol) + ", "
        + message(c, u.real) + ", " + message(c, u.integer) + ",\n     " + sourceText(symbol) + ", "
        + sourceText(description) + ", " + sourceText(match) + "},\n";
}

// The text tables as two arrays, a line of literals for every few texts.
QByteArray textArrays()
{
    QByteArray result = "const char texts[] =";
    // The view stays valid because nothing is added to the tables while the lines are written.
    const QByteArrayView texts = tables.textBytes();
    // A cut after 64 bytes may fall inside a UTF-8 character, which does not matter, as cString()
    // escapes each of its bytes separately.
    for (qsizetype i = 0; i < texts.size(); i += 64)
        result += "\n    " + cString(texts.sliced(i, std::min<qsizetype>(64, texts.size() - i)));
    return result + ";\n\n" + utf16Array("sourceTexts", tables.sourceTextUnits());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: orvane-image FILE\n", stderr);
        return 2;
    }

    QList<UnitCategory> categories;
    for (const CategoryBuilder build : categoryBuilders())
        categories.append(build());
    // Sorting makes the order of the rows independent of the order of the builders. The name index
    // below is built from this same sorted list, so rows and index agree.
    std::sort(categories.begin(), categories.end(),
              [](const UnitCategory &a, const UnitCategory &b) { return a.id() < b.id(); });

    QByteArray units;
    QByteArray rows;
    for (const UnitCategory &category : std::as_const(categories)) {
        const UnitCategoryPrivate *c = UnitCategoryPrivate::get(category);
        const CategorySource &source = *c->source;
        // The id keeps the array names apart, and the category's row refers to its units by this
        // name.
        const QByteArray name = "units" + number(source.id);
        units += "const StoredUnit " + name + "[] = {\n";
        for (const Unit &unit : c->units)
            units += unitRow(source, UnitPrivate::get(unit)->source);
        units += "};\n\n";

        // A function pointer's value means nothing in another program, so the row must name the
        // function in source code. A category with a new record class needs a branch here; until
        // then the run ends before the output file is opened.
        QByteArray record;
        if (source.createRecord == &CurrencyCategoryPrivate::create)
            record = "&CurrencyCategoryPrivate::create";
        else if (source.createRecord == &UnitCategoryPrivate::create)
            record = "&UnitCategoryPrivate::create";
        else {
            std::fprintf(stderr, "orvane-image: category %d has a record class it does not know\n", source.id);
            return 1;
        }
        // These fields too go by position. The unit count is written beside the array because the
        // row keeps no length otherwise, and texts and sourceTexts are the arrays textArrays()
        // defines.
        rows += "    {CategoryId(" + number(source.id) + "), " + message(source, source.name) + ", "
            + message(source, source.description) + ",\n     " + sourceText(text(source, source.name.text)) + ", "
            + sourceText(text(source, source.description.text)) + ", " + record + ", " + name + ", "
            + number(c->units.size()) + ", texts, sourceTexts, " + number(tables.text(source.text(source.dimension)))
            + "},\n";
    }

    // The index as the library would build it from the source texts.
    const ConverterPrivate registry(categories, nullptr);
    const NameIndex::Data names = registry.names.data();
    // nameTable() would write arrays without elements for an empty table, which standard C++ does
    // not allow.
    if (names.first.entryCount == 0 || names.elsewhere.entryCount == 0) {
        std::fputs("orvane-image: the catalogue indexes no names\n", stderr);
        return 1;
    }
    units += nameTable("first", names.first) + nameTable("elsewhere", names.elsewhere);

    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a run that
    // fails leaves an earlier image as it was.
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "orvane-image: cannot write %s\n", argv[1]);
        return 1;
    }
    // The includes serve the rows: formulas.h for the formula pointers, the two category headers
    // for the create functions and <limits> for NaN factors.
    file.write("// Written by orvane-image from the catalogue builders at build time.\n"
               "#include \"catalogue/formulas.h\"\n"
               "#include \"catalogue/registryimage.h\"\n"
               "#include \"core/unitcategory_p.h\"\n"
               "#include \"currency/currencycategory.h\"\n\n"
               "#include <limits>\n\n"
               "namespace Orvane\n{\n\nnamespace\n{\n\n");
    file.write(units);
    // This has to come after the loop over the categories, since every row built there may still
    // add texts. Unit rows hold only offsets and can precede the arrays, but the category rows
    // name them and must follow.
    file.write(textArrays());
    file.write("} // namespace\n\nconst CategorySource registryImage[] = {\n");
    file.write(rows);
    file.write("};\n\nconst qsizetype registryImageSize = " + QByteArray::number(categories.size())
               + ";\n\nconst NameIndex::Data registryImageNames = {" + tableData("first", names.first) + ", "
               + tableData("elsewhere", names.elsewhere) + "};\n\n} // namespace Orvane\n");
    // The writes above go unchecked because QSaveFile remembers a failed one, and commit() then
    // returns false.
    if (!file.commit()) {
        std::fprintf(stderr, "orvane-image: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
