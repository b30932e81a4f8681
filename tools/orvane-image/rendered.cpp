// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Writes the rendered image of one shipped catalogue: the registry image's
// texts as gettext renders them under that catalogue, and the index of the
// rendered names, so that the library takes them ready instead of rendering
// some 1500 texts at its first Converter(). Run in the environment that makes
// gettext read exactly that catalogue (cmake sets LANGUAGE and the data
// directories); fails unless it does and translates every text it renders,
// since only then is the image what gettext gives.
//   orvane-rendered-image LANGUAGE CATALOGUE FILE
#include "catalogue/registryimage.h"
#include "catalogue/renderedimage.h"
#include "catalogue/texttables.h"
#include "core/catalogueidentity.h"
#include "core/converter_p.h"
#include "core/translationdomain.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"
#include "imagesource.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <clocale>
#include <cstdio>
#include <memory>

using namespace Orvane;
using namespace ImageSource;

namespace
{

QByteArray domain()
{
    return QByteArray::fromRawData(translationDomain, sizeof translationDomain - 1);
}

// Every text the registry renders has a translation: a missing one would
// fall back to the user's next language, which the image cannot know.
bool translatesEverything()
{
    bool complete = true;
    const auto check = [&](const CategorySource &category, const StoredMessage &m) {
        const char *text = category.text(m.text);
        if (!text || !*text || translation(domain(), QByteArray(category.text(m.context)), QByteArray(text)))
            return;
        std::fprintf(stderr, "orvane-rendered-image: no translation of \"%s\"\n", text);
        complete = false;
    };
    for (qsizetype i = 0; i < registryImageSize; ++i) {
        const CategorySource &category = registryImage[i];
        check(category, category.name);
        check(category, category.description);
        for (qsizetype u = 0; u < category.unitCount; ++u) {
            check(category, category.units[u].symbol);
            check(category, category.units[u].description);
            check(category, category.units[u].synonyms);
        }
    }
    return complete;
}

TextTables tables;

QByteArray text(const QString &text)
{
    const StoredText stored = tables.sourceText(text);
    return '{' + number(stored.offset) + ", " + number(stored.size) + '}';
}

QByteArray identifier(const QByteArray &language)
{
    QByteArray result = "renderedImage_";
    for (const char c : language)
        result += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: orvane-rendered-image LANGUAGE CATALOGUE FILE\n", stderr);
        return 2;
    }
    std::setlocale(LC_ALL, "");
    const QByteArray language(argv[1]);
    const QString catalogue = QFileInfo(QString::fromLocal8Bit(argv[2])).canonicalFilePath();
    const QString read = QFileInfo(catalogueFile(domain())).canonicalFilePath();
    if (catalogue.isEmpty() || read != catalogue) {
        std::fprintf(stderr, "orvane-rendered-image: gettext reads \"%s\", not %s\n", qPrintable(read), argv[2]);
        return 1;
    }
    const std::optional<CatalogueIdentity> identity = catalogueIdentity(catalogue);
    if (!identity || !translatesEverything())
        return 1;

    // Rendered as the library renders without a rendered image, which this
    // program is built without.
    const std::unique_ptr<const ConverterPrivate> registry(ConverterPrivate::fromImage());
    QByteArray units;
    QByteArray categories = "const RenderedCategory categories[] = {\n";
    qsizetype index = 0;
    for (const UnitCategory &category : registry->categories) {
        const UnitCategoryPrivate *c = UnitCategoryPrivate::get(category);
        if (c->source != &registryImage[index++]) {
            std::fputs("orvane-rendered-image: the registry's categories are not the image's\n", stderr);
            return 1;
        }
        const QByteArray name = "units" + number(c->id);
        units += "const RenderedUnit " + name + "[] = {\n";
        for (const Unit &unit : c->units) {
            const UnitPrivate *u = UnitPrivate::get(unit);
            units += "    {" + text(u->symbol) + ", " + text(u->description) + ", " + text(u->matchString) + "},\n";
        }
        units += "};\n\n";
        categories += "    {" + text(c->name) + ", " + text(c->description) + ", " + name + "},\n";
    }
    categories += "};\n\n";
    const NameIndex::Data names = registry->names.data();

    QSaveFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "orvane-rendered-image: cannot write %s\n", argv[3]);
        return 1;
    }
    const QByteArray image = identifier(language);
    file.write("// Written by orvane-rendered-image at build time: the registry under the " + language
               + " catalogue.\n#include \"catalogue/renderedimage.h\"\n\nnamespace Orvane\n{\n\nnamespace\n{\n\n");
    file.write(units);
    file.write(categories);
    file.write(utf16Array("texts", tables.sourceTextUnits()));
    file.write(nameTable("first", names.first) + nameTable("elsewhere", names.elsewhere));
    file.write("} // namespace\n\nextern const RenderedImage " + image + ";\nconst RenderedImage " + image + " = {"
               + cString(language) + ", {" + number(quint64(identity->size)) + ", " + number(quint64(identity->modified)) + ", 0x"
               + QByteArray::number(identity->hash, 16) + "u}, categories, texts, {" + tableData("first", names.first)
               + ", " + tableData("elsewhere", names.elsewhere) + "}};\n\n} // namespace Orvane\n");
    if (!file.commit()) {
        std::fprintf(stderr, "orvane-rendered-image: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
