// Writes the registry image: the rows of every category that the catalogue
// builders make, as constant data with their source texts, so that the
// library builds its registry without running the builders.
//   orvane-image FILE
#include "catalogue/catalogue.h"
#include "catalogue/formulas.h"
#include "core/converter_p.h"
#include "core/unitcategory_p.h"
#include "currency/currencycategory.h"

#include <QByteArray>
#include <QList>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Orvane;

namespace
{

// A C string literal of UTF-8 text; octal escapes take exactly three digits,
// so a following character never joins them.
QByteArray cString(const char *text)
{
    if (!text)
        return "nullptr";
    QByteArray result = "\"";
    for (const unsigned char c : QByteArray(text)) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?')
            result += char(c);
        else
            result += QByteArray::number(c, 8).rightJustified(3, '0').prepend('\\');
    }
    return result + '"';
}

// A UTF-16 literal.
QByteArray utf16String(const QString &text)
{
    QByteArray result = "u\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f && u != '"' && u != '\\' && u != '?')
            result += char(u);
        else if (u < 0x200)
            result += QByteArray::number(u, 8).rightJustified(3, '0').prepend('\\');
        else
            result += "\" u\"\\x" + QByteArray::number(u, 16) + "\" u\"";
    }
    return result + '"';
}

QByteArray message(const MessageText &m)
{
    return '{' + cString(m.context) + ", " + cString(m.text) + ", " + cString(m.plural) + '}';
}

QByteArray factor(double value)
{
    if (std::isnan(value))
        return "std::numeric_limits<double>::signaling_NaN()";
    char exact[64]; // hexadecimal: the very double
    std::snprintf(exact, sizeof exact, "%a", value);
    return exact;
}

const char *registration(Registration r)
{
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

QString sourceText(const MessageText &m)
{
    return QString::fromUtf8(m.text);
}

QByteArray unitRow(const UnitSource &u)
{
    const QString symbol = u.symbol.text ? sourceText(u.symbol) : u.symbolText.toString();
    const QString description = sourceText(u.description);
    QString match = sourceText(u.synonyms);
    if (u.fixedNames)
        match += QString::fromUtf8(u.fixedNames) + QLatin1Char(';') + description;
    return "    {UnitId(" + QByteArray::number(u.id) + "), " + registration(u.registration) + ", " + factor(u.factor)
        + ", " + (u.formula ? "&formulas::" + QByteArray(u.formula->name) : QByteArray("nullptr")) + ",\n     "
        + message(u.symbol) + ", " + message(u.description) + ", " + message(u.synonyms) + ",\n     "
        + cString(u.fixedNames) + ", " + message(u.valueSymbol) + ", " + message(u.real) + ", "
        + message(u.integer) + ",\n     " + utf16String(symbol) + ", " + utf16String(description) + ",\n     "
        + utf16String(match) + "},\n";
}

// A table of the name index: its entries, then its slotPositions.
QByteArray nameTable(const QByteArray &name, const NameIndex::TableData &table)
{
    QByteArray result = "const NameIndex::Entry " + name + "Entries[] = {\n";
    for (size_t i = 0; i < table.entryCount; ++i) {
        const NameIndex::Entry &entry = table.entries[i];
        result += "    {TypedName(" + utf16String(entry.name.text().toString()) + ", 0x"
            + QByteArray::number(quint64(entry.name.hash()), 16) + "u), " + QByteArray::number(entry.unit) + "},\n";
    }
    result += "};\n\nconst quint32 " + name + "Slots[] = {";
    for (size_t i = 0; i < table.slotCount; ++i)
        result += (i % 16 == 0 ? "\n    " : " ") + QByteArray::number(table.slotPositions[i]) + ',';
    return result + "\n};\n\n";
}

QByteArray tableData(const QByteArray &name, const NameIndex::TableData &table)
{
    return '{' + name + "Entries, " + QByteArray::number(qulonglong(table.entryCount)) + ", " + name + "Slots, "
        + QByteArray::number(qulonglong(table.slotCount)) + '}';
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
    std::sort(categories.begin(), categories.end(),
              [](const UnitCategory &a, const UnitCategory &b) { return a.id() < b.id(); });

    QByteArray units;
    QByteArray rows;
    for (const UnitCategory &category : std::as_const(categories)) {
        const UnitCategoryPrivate *c = UnitCategoryPrivate::get(category);
        const CategorySource &source = *c->source;
        const QByteArray name = "units" + QByteArray::number(source.id);
        units += "const UnitSource " + name + "[] = {\n";
        for (const Unit &unit : c->units)
            units += unitRow(UnitPrivate::get(unit)->source);
        units += "};\n\n";

        QByteArray record;
        if (source.createRecord == &CurrencyCategoryPrivate::create)
            record = "&CurrencyCategoryPrivate::create";
        else if (source.createRecord == &UnitCategoryPrivate::create)
            record = "&UnitCategoryPrivate::create";
        else {
            std::fprintf(stderr, "orvane-image: category %d has a record class it does not know\n", source.id);
            return 1;
        }
        rows += "    {CategoryId(" + QByteArray::number(source.id) + "), " + message(source.name) + ", "
            + message(source.description) + ",\n     " + utf16String(sourceText(source.name)) + ", "
            + utf16String(sourceText(source.description)) + ", " + record + ", " + name + ", "
            + QByteArray::number(c->units.size()) + "},\n";
    }

    // The index as the library would build it from the source texts.
    const ConverterPrivate registry(categories, nullptr);
    const NameIndex::Data names = registry.names.data();
    if (names.first.entryCount == 0 || names.elsewhere.entryCount == 0) {
        std::fputs("orvane-image: the catalogue indexes no names\n", stderr);
        return 1;
    }
    units += nameTable("first", names.first) + nameTable("elsewhere", names.elsewhere);

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "orvane-image: cannot write %s\n", argv[1]);
        return 1;
    }
    file.write("// Written by orvane-image from the catalogue builders at build time.\n"
               "#include \"catalogue/formulas.h\"\n"
               "#include \"catalogue/registryimage.h\"\n"
               "#include \"core/unitcategory_p.h\"\n"
               "#include \"currency/currencycategory.h\"\n\n"
               "#include <limits>\n\n"
               "namespace Orvane\n{\n\nnamespace\n{\n\n");
    file.write(units);
    file.write("} // namespace\n\nconst CategorySource registryImage[] = {\n");
    file.write(rows);
    file.write("};\n\nconst qsizetype registryImageSize = " + QByteArray::number(categories.size())
               + ";\n\nconst NameIndex::Data registryImageNames = {" + tableData("first", names.first) + ", "
               + tableData("elsewhere", names.elsewhere) + "};\n\n} // namespace Orvane\n");
    if (!file.commit()) {
        std::fprintf(stderr, "orvane-image: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
