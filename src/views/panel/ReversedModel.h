#pragma once

#include <QQmlEngine>
#include <QSortFilterProxyModel>

// The rows of a list model, newest first. A list laid out from its bottom edge up shows them
// oldest at the top and stays anchored to its newest row as rows come and go.
class ReversedModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ReversedModel(QObject *parent = nullptr);

    // The "id" role of a row; invalid for a row that does not exist.
    Q_INVOKABLE QVariant idAt(int row) const;
    // The row whose "id" role equals id, or -1.
    Q_INVOKABLE int rowOfId(const QVariant &id) const;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int idRole() const;
};
