#pragma once

#include <QAbstractItemModel>
#include <QDateTime>
#include <QElapsedTimer>
#include <QIcon>
#include <QString>
#include <vector>

#include "contents_tree.h"

namespace ok {

// A size as the contents window shows it, in the user's locale: "2.4 GiB".
QString size_text(std::uint64_t bytes);
// A member's time as the user's locale writes it (in English, "2024-05-01 13:45").
QString date_time_text(const QDateTime& time);

// The contents window's tree of members over a ContentsTree: Qt asks only
// for the rows it draws, so a million members cost no more widgets than
// ten. Members arrive while the archive is read (add(), then publish()).
class ContentsModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    enum Column { NAME, SIZE, PACKED, MODIFIED, NOTES, COLUMNS };

    explicit ContentsModel(QObject* parent = nullptr);

    // Takes members in; they appear at the next publish().
    void add(const Member& member) { _tree.add(member); }
    // Shows what was added since the last call: appended in the archive's
    // order, or, while sorted or filtered, by sorting and filtering again,
    // at most once a second unless `last` (the reading has ended).
    void publish(bool last = false);
    // Narrows the tree to names containing `text` (any case).
    void set_filter(const QString& text);

    const ContentsTree& tree() const { return _tree; }
    ContentsTree::Id id_of(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Column -1: the archive's order.
    void sort(int column, Qt::SortOrder order) override;

  private:
    QModelIndex _index_of(ContentsTree::Id id, int column = 0) const;
    bool _arranged() const {
        return _sort_key != ContentsTree::SortKey::archive_order || _descending ||
               !_filter.isEmpty();
    }
    // Sorts and filters the whole tree again, keeping the view's selection
    // and open folders on the members they were on.
    void _rearrange();
    QVariant _display(const ContentsTree::Node& node, ContentsTree::Id id, int column) const;

    ContentsTree _tree;
    QString _filter;
    QElapsedTimer _since_rearranged;
    ContentsTree::SortKey _sort_key = ContentsTree::SortKey::archive_order;
    bool _descending = false;
    QIcon _folder_icon;
    QIcon _file_icon;
    QIcon _link_icon;
};

}  // namespace ok
