// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_CATEGORYMODEL_H
#define ORVANE_CATEGORYMODEL_H

#include <orvane/orvane_export.h>
#include <orvane/unit.h>
#include <orvane/unitcategory.h>

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>

namespace Orvane
{

/**
 * Every category of the registry, in Converter::categories() order, as a list
 * model for a menu: a QComboBox or a QML ComboBox takes it as it is.
 *
 * Qt::DisplayRole gives the category's name ("Currency"); the further roles,
 * its description among them, are named in roleNames(). Belongs to the
 * thread that created it, as any model.
 *
 * @code
 * auto *categories = new Orvane::CategoryModel(comboBox);
 * comboBox->setModel(categories);
 * comboBox->setCurrentIndex(categories->rowOf(Orvane::LengthCategory));
 * @endcode
 */
class ORVANE_EXPORT CategoryModel : public QAbstractListModel
{
    Q_OBJECT
public:
    /** The roles beyond Qt::DisplayRole, under the names roleNames() gives them. */
    enum Role {
        NameRole = Qt::UserRole + 1, ///< "name": the category's name (QString)
        IdentifierRole,              ///< "identifier": its CategoryId, as an int
        DefaultUnitIdRole,           ///< "defaultUnitId": the UnitId of its default unit as an int, InvalidUnit for none
        DescriptionRole,             ///< "description": the category's description (QString), "From ECB" for currencies
        DefaultUnitRole = DefaultUnitIdRole, ///< The former name of DefaultUnitIdRole
    };
    Q_ENUM(Role)

    /** A model of all categories; builds the registry if nothing has yet. */
    explicit CategoryModel(QObject *parent = nullptr);
    /** Destroys the model. */
    ~CategoryModel() override;

    /** The number of categories; 0 under any valid @p parent, as for every list model. */
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    /** What @p role gives for the category at @p index; an invalid QVariant elsewhere. */
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /** The default role names and those of Role. */
    QHash<int, QByteArray> roleNames() const override;

    /** The category at @p row, or a null category; QML calls it too. */
    Q_INVOKABLE Orvane::UnitCategory category(int row) const;
    /** The row of the category with @p categoryId, or -1. */
    Q_INVOKABLE int rowOf(Orvane::CategoryId categoryId) const;

private:
    const QList<UnitCategory> m_categories;
};

} // namespace Orvane

#endif
