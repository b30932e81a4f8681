// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/converter.h>
#include <orvane/unitmodel.h>

namespace Orvane
{

// Presents the units of one category, or just its most common ones, as a flat list for views and
// QML. Both setters store their value, have reload() fetch category and units anew, and then
// signal the change. The constructor does not call reload(), so a setter given the value already
// held loads nothing.
UnitModel::UnitModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

UnitModel::~UnitModel() = default;

CategoryId UnitModel::categoryId() const
{
    return m_categoryId;
}

void UnitModel::setCategoryId(CategoryId categoryId)
{
    // An unchanged value must not reset the model, which would cost views their selection and
    // position.
    if (categoryId == m_categoryId)
        return;
    m_categoryId = categoryId;
    reload();
    // Emitted after the reload, so that handlers already see the new category's rows.
    Q_EMIT categoryIdChanged();
}

bool UnitModel::mostCommonOnly() const
{
    return m_mostCommonOnly;
}

void UnitModel::setMostCommonOnly(bool mostCommonOnly)
{
    if (mostCommonOnly == m_mostCommonOnly)
        return;
    m_mostCommonOnly = mostCommonOnly;
    reload();
    Q_EMIT mostCommonOnlyChanged();
}

void UnitModel::reload()
{
    // Category and units are replaced together inside the reset, as data() compares the one with
    // the other; indexes held from before become invalid.
    beginResetModel();
    m_category = Converter().category(m_categoryId);
    m_units = m_mostCommonOnly ? m_category.mostCommonUnits() : m_category.units();
    endResetModel();
}

int UnitModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_units.size());
}

QVariant UnitModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Unit &unit = m_units.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return unit.description();
    case SymbolRole:
        return unit.symbol();
    case IdentifierRole:
        return int(unit.id()); // an int, which QML compares with its enum values
    case IsDefaultUnitRole:
        return unit == m_category.defaultUnit();
    case MostCommonRole:
        // With the short list in use every row came from mostCommonUnits(), so the search is
        // needed only for the full list.
        return m_mostCommonOnly || m_category.mostCommonUnits().contains(unit);
    }
    return QVariant();
}

QHash<int, QByteArray> UnitModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(SymbolRole, QByteArrayLiteral("symbol"));
    names.insert(IdentifierRole, QByteArrayLiteral("identifier"));
    names.insert(IsDefaultUnitRole, QByteArrayLiteral("isDefaultUnit"));
    names.insert(MostCommonRole, QByteArrayLiteral("mostCommon"));
    return names;
}

Unit UnitModel::unit(int row) const
{
    return m_units.value(row);
}

// The row holds only until the next reload(): switching between the full and the short list can
// move a unit or drop it, giving -1.
int UnitModel::rowOf(UnitId unitId) const
{
    for (int row = 0; row < m_units.size(); ++row) {
        if (m_units.at(row).id() == unitId)
            return row;
    }
    return -1;
}

} // namespace Orvane
