// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "core/converter_p.h"
#include "core/logging.h"
#include "core/translationdomain.h"
#include "core/unitcategory_p.h"
#include "registryimage.h"
#include "renderedimage.h"

namespace Orvane
{

namespace
{

QString sourceText(QStringView text)
{
    return QString::fromRawData(text.data(), text.size());
}

bool sameMessage(const StoredMessage &a, const StoredMessage &b)
{
    return a.context == b.context && a.text == b.text && a.plural == b.plural;
}

QByteArray domain()
{
    return QByteArray::fromRawData(translationDomain, sizeof translationDomain - 1);
}

// The rendered image of the catalogue gettext reads, or null: another file
// (one added later, or changed) is rendered through gettext.
const RenderedImage *renderedImageInUse()
{
    if (renderedImageCount == 0)
        return nullptr;
    const QString file = catalogueFile(domain());
    if (file.isEmpty())
        return nullptr;
    QList<CatalogueIdentity> identities;
    for (qsizetype i = 0; i < renderedImageCount; ++i)
        identities.append(renderedImages[i]->catalogue);
    const qsizetype match = matchingCatalogue(file, identities);
    if (match < 0)
        return nullptr;
    qCDebug(logCategory, "the registry's texts are the rendered image of the shipped %s catalogue",
            renderedImages[match]->language);
    return renderedImages[match];
}

QString renderedText(const RenderedImage &image, const StoredText &text)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(image.texts + text.offset), text.size);
}

} // namespace

ConverterPrivate *ConverterPrivate::fromImage()
{
    // Without a catalogue for the user's languages every text is its source
    // text, which the image holds ready with the index of the names: nothing
    // is rendered, copied or indexed. Under a shipped catalogue the texts and
    // the index are likewise ready in its rendered image.
    const BindingCheckedOnce oneCheck;
    const bool sourceTexts = !hasTranslations(domain());
    const RenderedImage *const rendered = sourceTexts ? nullptr : renderedImageInUse();
    QList<UnitCategory> categories;
    categories.reserve(registryImageSize);
    for (qsizetype i = 0; i < registryImageSize; ++i) {
        const CategorySource &source = registryImage[i];
        UnitCategoryPrivate *record;
        if (sourceTexts) {
            record = source.createRecord(source.id, sourceText(source.sourceText(source.nameText)),
                                         sourceText(source.sourceText(source.descriptionText)));
        } else if (rendered) {
            const RenderedCategory &texts = rendered->categories[i];
            record = source.createRecord(source.id, renderedText(*rendered, texts.name),
                                         renderedText(*rendered, texts.description));
        } else {
            // Most categories describe themselves by their name: one lookup then.
            const QString name = source.rendered(source.name, source.nameText);
            record = source.createRecord(source.id, name,
                                         sameMessage(source.description, source.name)
                                             ? name
                                             : source.rendered(source.description, source.descriptionText));
        }
        record->source = &source;
        record->units.reserve(source.unitCount);
        categories.append(UnitCategory(record));
        for (qsizetype unit = 0; unit < source.unitCount; ++unit) {
            if (rendered) {
                const RenderedUnit &texts = rendered->categories[i].units[unit];
                record->addUnit(source.units[unit], renderedText(*rendered, texts.symbol),
                                renderedText(*rendered, texts.description), renderedText(*rendered, texts.matchString));
            } else {
                record->addUnit(source.units[unit], sourceTexts);
            }
        }
    }
    // The image's index holds the source texts, a rendered image's its own.
    const NameIndex::Data *names = sourceTexts ? &registryImageNames : rendered ? &rendered->names : nullptr;
    return new ConverterPrivate(std::move(categories), names);
}

} // namespace Orvane
