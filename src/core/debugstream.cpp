// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/unit.h>
#include <orvane/unitcategory.h>
#include <orvane/value.h>

#include <QDebug>
#include <QMetaEnum>

#ifndef QT_NO_DEBUG_STREAM

namespace Orvane
{

namespace
{

// The stable identifier's name, as Q_ENUM_NS gives it.
template<typename Enum>
QLatin1String keyOf(Enum value)
{
    // A value with no enumerator has a null key, which becomes an empty string here.
    return QLatin1String(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

} // namespace

QDebug operator<<(QDebug debug, const Unit &unit)
{
    // The stream's state is shared with the caller, so the saver puts back its spacing and quoting
    // once the closing parenthesis is written.
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Orvane::Unit(";
    if (!unit.isNull()) {
        debug.noquote() << keyOf(unit.id()) << ", ";
        debug.quote() << unit.symbol();
    }
    return debug << ')';
}

QDebug operator<<(QDebug debug, const UnitCategory &category)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Orvane::UnitCategory(";
    if (!category.isNull()) {
        QLatin1String key = keyOf(category.id());
        const QLatin1String suffix("Category");
        if (key.endsWith(suffix))
            key.chop(suffix.size());
        debug.noquote() << key;
    }
    return debug << ')';
}

QDebug operator<<(QDebug debug, const Value &value)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Orvane::Value(";
    if (!value.isNull()) {
        debug << value.number();
        // A value can be non-null and still have no unit; then the number stands alone. With 5 and
        // the symbol m the result is Orvane::Value(5 m).
        if (!value.unit().isNull())
            debug.noquote() << ' ' << value.unit().symbol();
    }
    return debug << ')';
}

} // namespace Orvane

#endif
