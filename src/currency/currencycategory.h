#ifndef ORVANE_CURRENCYCATEGORY_H
#define ORVANE_CURRENCYCATEGORY_H

#include "core/unitcategory_p.h"

#include <QString>

#include <atomic>

namespace Orvane
{

// The currency category: its factors come from the cached rate document,
// read before the first conversion and again until a read succeeds.
class CurrencyCategoryPrivate : public UnitCategoryPrivate
{
public:
    CurrencyCategoryPrivate(const QString &name, const QString &description);

    Value convert(const Value &value, const Unit &toUnit) override;
    bool hasOnlineConversionTable() const override;

    // Applies the rates of the document at path to the currencies it names;
    // true when the file was opened and read without an XML error.
    bool readConversionTable(const QString &path);

    // The result of the latest read. Atomic because conversions on several
    // threads may each load the table; reading it twice is harmless.
    std::atomic<bool> tableLoaded{false};
};

} // namespace Orvane

#endif
