/*
 * Turns a source model around by sorting on row number alone, and finds rows by their "id" role;
 * both lookups work in rows of this reversed model, not of the source.
 */
#include "ReversedModel.h"

ReversedModel::ReversedModel(QObject *parent) : QSortFilterProxyModel(parent) {
    setDynamicSortFilter(true);
    sort(0, Qt::DescendingOrder);
}

bool ReversedModel::lessThan(const QModelIndex &left, const QModelIndex &right) const {
    // Under the descending sort, source row 2 of three becomes row 0 here.
    return left.row() < right.row();
}

int ReversedModel::idRole() const {
    return roleNames().key(QByteArrayLiteral("id"), -1);
}

QVariant ReversedModel::idAt(int row) const {
    const int role = idRole();
    if (role < 0 || row < 0 || row >= rowCount())
        return {};
    return data(index(row, 0), role);
}

int ReversedModel::rowOfId(const QVariant &id) const {
    const int role = idRole();
    if (role < 0 || !id.isValid())
        return -1;
    const QString wanted = id.toString();
    for (int row = 0; row < rowCount(); ++row) {
        // Ids are compared as strings, so a number 7 matches "7".
        if (data(index(row, 0), role).toString() == wanted)
            return row;
    }
    return -1;
}
