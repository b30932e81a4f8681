#ifndef ORVANE_CURRENCY_H
#define ORVANE_CURRENCY_H

#include <orvane/orvane_export.h>

#include <QDateTime>

namespace Orvane
{

/** Queries about the currency rates that the currency category uses. */
class ORVANE_EXPORT Currency
{
public:
    Currency() = delete;

    /**
     * When the cached rate table was last written (its file's modification
     * time), also when it holds no usable rate; an invalid QDateTime when
     * there is no cached table yet. Use it to decide whether to call
     * UnitCategory::syncConversionTable().
     */
    static QDateTime lastConversionTableUpdate();
};

} // namespace Orvane

#endif
