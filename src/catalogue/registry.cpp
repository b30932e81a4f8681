#include "core/converter_p.h"
#include "core/translationdomain.h"
#include "core/unitcategory_p.h"
#include "registryimage.h"

namespace Orvane
{

namespace
{

QString sourceText(QStringView text)
{
    return QString::fromRawData(text.data(), text.size());
}

} // namespace

ConverterPrivate *ConverterPrivate::fromImage()
{
    // Without a catalogue for the user's languages every text is its source
    // text, which the image holds ready with the index of the names: nothing
    // is rendered, copied or indexed.
    const BindingCheckedOnce oneCheck;
    const bool sourceTexts = !hasTranslations(QByteArray::fromRawData(translationDomain, sizeof translationDomain - 1));
    QList<UnitCategory> categories;
    categories.reserve(registryImageSize);
    for (qsizetype i = 0; i < registryImageSize; ++i) {
        const CategorySource &source = registryImage[i];
        UnitCategoryPrivate *record = sourceTexts
            ? source.createRecord(source.id, sourceText(source.sourceText(source.nameText)),
                                  sourceText(source.sourceText(source.descriptionText)))
            : source.createRecord(source.id, source.message(source.name).rendered(),
                                  source.message(source.description).rendered());
        record->source = &source;
        record->units.reserve(source.unitCount);
        categories.append(UnitCategory(record));
        for (qsizetype unit = 0; unit < source.unitCount; ++unit)
            record->addUnit(source.units[unit], sourceTexts);
    }
    // The image's index holds the source texts.
    return new ConverterPrivate(std::move(categories), sourceTexts ? &registryImageNames : nullptr);
}

} // namespace Orvane
