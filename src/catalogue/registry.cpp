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

bool sameMessage(const StoredMessage &a, const StoredMessage &b)
{
    return a.context == b.context && a.text == b.text && a.plural == b.plural;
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
        UnitCategoryPrivate *record;
        if (sourceTexts) {
            record = source.createRecord(source.id, sourceText(source.sourceText(source.nameText)),
                                         sourceText(source.sourceText(source.descriptionText)));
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
        for (qsizetype unit = 0; unit < source.unitCount; ++unit)
            record->addUnit(source.units[unit], sourceTexts);
    }
    // The image's index holds the source texts.
    return new ConverterPrivate(std::move(categories), sourceTexts ? &registryImageNames : nullptr);
}

} // namespace Orvane
