#ifndef ORVANE_QML_QUANTITY_H
#define ORVANE_QML_QUANTITY_H

#include <orvane/unit.h>
#include <orvane/value.h>

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace Orvane
{

// A Value as QML sees it: read-only properties, its texts in six significant
// digits as the command-line tool shows them.
class Quantity
{
    Q_GADGET
    QML_VALUE_TYPE(quantity)
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(double number READ number CONSTANT)
    Q_PROPERTY(Orvane::UnitId unitId READ unitId CONSTANT)
    Q_PROPERTY(QString unitSymbol READ unitSymbol CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString symbolText READ symbolText CONSTANT)

public:
    Quantity() = default;
    explicit Quantity(const Value &value);

    bool isValid() const { return m_value.isValid(); }
    double number() const { return m_value.number(); }
    UnitId unitId() const { return m_value.unit().id(); }
    QString unitSymbol() const { return m_value.unit().symbol(); }
    QString text() const;
    QString symbolText() const;
    // What String(quantity) gives in QML.
    Q_INVOKABLE QString toString() const { return text(); }

    bool operator==(const Quantity &other) const { return m_value == other.m_value; }
    bool operator!=(const Quantity &other) const { return !(*this == other); }

private:
    Value m_value;
};

} // namespace Orvane

#endif
