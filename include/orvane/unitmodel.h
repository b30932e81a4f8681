// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#ifndef ORVANE_UNITMODEL_H
#define ORVANE_UNITMODEL_H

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
 * The units of one category, in catalogue order, as a list model for a
 * menu: a QComboBox or a QML ComboBox takes it as it is.
 *
 * The category is the one categoryId names (none at first: an empty model);
 * mostCommonOnly narrows the rows to the category's most common units.
 * Changing either resets the model. Qt::DisplayRole gives the unit's
 * description; the further roles are named in roleNames(). Belongs to the
 * thread that created it, as any model.
 *
 * @code
 * auto *units = new Orvane::UnitModel(comboBox);
 * units->setCategoryId(Orvane::LengthCategory);
 * units->setMostCommonOnly(true);
 * comboBox->setModel(units);
 * comboBox->setCurrentIndex(units->rowOf(Orvane::Kilometer));
 * @endcode
 */
class ORVANE_EXPORT UnitModel : public QAbstractListModel
{
    Q_OBJECT
    /**
     * The category whose units are the rows; InvalidCategory, or any unknown
     * identifier, for none. Notified by categoryIdChanged().
     */
    Q_PROPERTY(Orvane::CategoryId categoryId READ categoryId WRITE setCategoryId NOTIFY categoryIdChanged)
    /**
     * True for the category's most common units only, false (the default)
     * for all of them. Notified by mostCommonOnlyChanged().
     */
    Q_PROPERTY(bool mostCommonOnly READ mostCommonOnly WRITE setMostCommonOnly NOTIFY mostCommonOnlyChanged)

public:
    /** The roles beyond Qt::DisplayRole, under the names roleNames() gives them. */
    enum Role {
        SymbolRole = Qt::UserRole + 1, ///< "symbol": the unit's symbol (QString)
        IdentifierRole,                ///< "identifier": its UnitId, as an int
        IsDefaultUnitRole,             ///< "isDefaultUnit": true for the category's default unit
        MostCommonRole,                ///< "mostCommon": true for one of its most common units
        DefaultUnitRole = IsDefaultUnitRole, ///< The former name of IsDefaultUnitRole
    };
    Q_ENUM(Role)

    /** An empty model, until categoryId is set. */
    explicit UnitModel(QObject *parent = nullptr);
    /** Destroys the model. */
    ~UnitModel() override;

    /** See the categoryId property. */
    CategoryId categoryId() const;
    /** See the categoryId property. */
    void setCategoryId(CategoryId categoryId);
    /** See the mostCommonOnly property. */
    bool mostCommonOnly() const;
    /** See the mostCommonOnly property. */
    void setMostCommonOnly(bool mostCommonOnly);

    /** The number of rows; 0 under any valid @p parent, as for every list model. */
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    /** What @p role gives for the unit at @p index; an invalid QVariant elsewhere. */
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /** The default role names and those of Role. */
    QHash<int, QByteArray> roleNames() const override;

    /** The unit at @p row, or a null unit; QML calls it too. */
    Q_INVOKABLE Orvane::Unit unit(int row) const;
    /** The row of the unit with @p unitId, or -1. */
    Q_INVOKABLE int rowOf(Orvane::UnitId unitId) const;

Q_SIGNALS:
    /** categoryId has changed. */
    void categoryIdChanged();
    /** mostCommonOnly has changed. */
    void mostCommonOnlyChanged();

private:
    void reload();

    CategoryId m_categoryId = InvalidCategory;
    bool m_mostCommonOnly = false;
    UnitCategory m_category;
    QList<Unit> m_units;
};

} // namespace Orvane

#endif
