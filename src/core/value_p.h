#ifndef ORVANE_VALUE_P_H
#define ORVANE_VALUE_P_H

#include <orvane/converter.h>
#include <orvane/unit.h>

#include <QSharedData>

namespace Orvane
{

// The record behind a Value. Its converter keeps the registry alive for as
// long as the value exists.
class ValuePrivate : public QSharedData
{
public:
    explicit ValuePrivate(double number, const Unit &unit = Unit())
        : number(number)
        , unit(unit)
    {
    }
    // Detaching shares the unit and takes a fresh handle on the registry.
    ValuePrivate(const ValuePrivate &other)
        : QSharedData()
        , number(other.number)
        , unit(other.unit)
    {
    }
    ValuePrivate &operator=(const ValuePrivate &) = delete;
    virtual ~ValuePrivate() = default;

    // The unit of @p value without taking a reference on it; a null unit for a null value.
    static const Unit &unitOf(const Value &value)
    {
        static const Unit null;
        const ValuePrivate *d = value.d.constData();
        return d ? d->unit : null;
    }

    double number;
    Unit unit;
    Converter converter;
};

} // namespace Orvane

#endif
