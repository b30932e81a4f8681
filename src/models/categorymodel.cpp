// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include <orvane/categorymodel.h>
#include <orvane/converter.h>

namespace Orvane
{

// Presents the converter's unit categories to views and QML as a flat list, one row for each
// category. The list is taken from a temporary Converter at construction and no method here
// changes it, so the model needs no reset or change signals.
CategoryModel::CategoryModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_categories(Converter().categories())
{
}

CategoryModel::~CategoryModel() = default;

int CategoryModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of the list, and rows have no children.
    return parent.isValid() ? 0 : int(m_categories.size());
}

QVariant CategoryModel::data(const QModelIndex &index, int role) const
{
    // Keeps at() below within range, since an index past the last row would break its
    // precondition.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const UnitCategory &category = m_categories.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return category.name();
    case DescriptionRole:
        return category.description();
    case IdentifierRole:
        return int(category.id()); // an int, which QML compares with its enum values
    case DefaultUnitIdRole:
        return int(category.defaultUnit().id());
    }
    return QVariant();
}

QHash<int, QByteArray> CategoryModel::roleNames() const
{
    // Starting from the inherited names keeps "display" usable in QML beside the names added here.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(NameRole, QByteArrayLiteral("name"));
    names.insert(IdentifierRole, QByteArrayLiteral("identifier"));
    names.insert(DefaultUnitIdRole, QByteArrayLiteral("defaultUnitId"));
    names.insert(DescriptionRole, QByteArrayLiteral("description"));
    return names;
}

UnitCategory CategoryModel::category(int row) const
{
    // value() gives a default-constructed category for a row outside the list, such as the -1 of
    // rowOf().
    return m_categories.value(row);
}

int CategoryModel::rowOf(CategoryId categoryId) const
{
    for (int row = 0; row < m_categories.size(); ++row) {
        if (m_categories.at(row).id() == categoryId)
            return row;
    }
    return -1;
}

} // namespace Orvane
