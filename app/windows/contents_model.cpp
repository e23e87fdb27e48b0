/*
 * Puts a ContentsTree before Qt's item views. A valid index carries its node's id as internal id
 * and the invalid index stands for the root, so a row number is just a place among the parent's
 * shown children. add() fills the tree without telling Qt; publish() then either appends rows
 * folder by folder or, under a filter or sort, has _rearrange() lay everything out again. The
 * shown lists are what Qt has been told of, so they change only between the insert or layout
 * signals sent here.
 */
#include "contents_model.h"

#include "translations.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QStyle>

namespace ok {
namespace {

QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Notes has no key of its own and falls to the archive's order, as does -1, the column Qt passes
// once the sort indicator is cleared.
ContentsTree::SortKey key_of(int column) {
    switch (column) {
        case ContentsModel::NAME:
            return ContentsTree::SortKey::name;
        case ContentsModel::SIZE:
            return ContentsTree::SortKey::size;
        case ContentsModel::PACKED:
            return ContentsTree::SortKey::packed;
        case ContentsModel::MODIFIED:
            return ContentsTree::SortKey::modified;
        default:
            return ContentsTree::SortKey::archive_order;
    }
}

}  // namespace

ContentsModel::ContentsModel(QObject* parent) : QAbstractItemModel(parent) {
    const QStyle* style = QApplication::style();
    _folder_icon = style->standardIcon(QStyle::SP_DirIcon);
    _file_icon = style->standardIcon(QStyle::SP_FileIcon);
    _link_icon = style->standardIcon(QStyle::SP_FileLinkIcon);
}

ContentsTree::Id ContentsModel::id_of(const QModelIndex& index) const {
    return index.isValid() ? static_cast<ContentsTree::Id>(index.internalId()) : ContentsTree::ROOT;
}

// The row is the tree's own numbering, which is current only for nodes now shown. For a hidden
// node it would be a stale number pointing at some other member's place.
QModelIndex ContentsModel::_index_of(ContentsTree::Id id, int column) const {
    if (id == ContentsTree::ROOT) return {};
    return createIndex(static_cast<int>(_tree.node(id).row), column, static_cast<quintptr>(id));
}

QModelIndex ContentsModel::index(int row, int column, const QModelIndex& parent) const {
    const ContentsTree::Id folder = id_of(parent);
    if (!_tree.is_folder(folder) || row < 0 || column < 0 || column >= COLUMNS) return {};
    const std::vector<ContentsTree::Id>& children = _tree.shown_children(folder);
    if (static_cast<std::size_t>(row) >= children.size()) return {};
    return createIndex(row, column, static_cast<quintptr>(children[static_cast<std::size_t>(row)]));
}

// The answer is in column 0 whatever the child's column, since Qt's tree views hang children on
// the first column; rowCount() gives 0 for the others to match.
QModelIndex ContentsModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    return _index_of(_tree.node(id_of(child)).parent);
}

int ContentsModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) return 0;
    const ContentsTree::Id folder = id_of(parent);
    return _tree.is_folder(folder) ? static_cast<int>(_tree.shown_children(folder).size()) : 0;
}

int ContentsModel::columnCount(const QModelIndex&) const { return COLUMNS; }

bool ContentsModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

Qt::ItemFlags ContentsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QVariant ContentsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole && (section == SIZE || section == PACKED))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    switch (section) {
        case NAME:
            return tr("Name");
        case SIZE:
            return tr("Size");
        case PACKED:
            return tr("Packed");
        case MODIFIED:
            return tr("Modified");
        case NOTES:
            return tr("Notes");
        default:
            return {};
    }
}

QString date_time_text(const QDateTime& time) {
    if (speaks_translated()) return QLocale().toString(time, QLocale::ShortFormat);
    return time.toString("yyyy-MM-dd HH:mm");
}

// One digit after the point: 1536 bytes come out as "1.5 KiB" in an English locale.
QString size_text(std::uint64_t bytes) {
    // (Counted in 1024s, so named so: Qt's "traditional" format counts in
    // 1024s under the names of 1000s, kB and GB.)
    return QLocale().formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeIecFormat);
}

QVariant ContentsModel::_display(const ContentsTree::Node& node, ContentsTree::Id id,
                                 int column) const {
    const QLocale locale;
    switch (column) {
        case NAME:
            return text_of(_tree.name_of(id));
        case SIZE:
            // Blank for a file whose size the archive does not give, and for a folder with no file
            // below it yet.
            if (node.size == ContentsTree::UNKNOWN) return {};
            return size_text(node.size);
        case PACKED:
            // Packed sizes are not summed up the tree as sizes are, so a folder's cell stays
            // blank.
            if (node.packed == ContentsTree::UNKNOWN || node.folder) return {};
            return size_text(node.packed);
        case MODIFIED:
            // INT64_MIN is what add() stores for a member without a time.
            if (node.modified == INT64_MIN) return {};
            return date_time_text(QDateTime::fromSecsSinceEpoch(node.modified));
        case NOTES: {
            // Several notes can hold at once: an encrypted symlink to "a" reads "Link → a ·
            // Password-protected".
            QStringList notes;
            if (node.kind == Member::Kind::symlink)
                notes << tr("Link → %1").arg(text_of(_tree.link_target(id)));
            if (node.kind == Member::Kind::hardlink)
                notes << tr("Hard link → %1").arg(text_of(_tree.link_target(id)));
            if (node.kind == Member::Kind::other) notes << tr("Special file");
            if (node.encrypted && !node.folder) notes << tr("Password-protected");
            return notes.join(QStringLiteral(" · "));
        }
        default:
            return {};
    }
}

QVariant ContentsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const ContentsTree::Id id = id_of(index);
    const ContentsTree::Node& node = _tree.node(id);
    switch (role) {
        case Qt::DisplayRole:
            return _display(node, id, index.column());
        case Qt::DecorationRole:
            if (index.column() != NAME) return {};
            if (node.folder) return _folder_icon;
            return node.kind == Member::Kind::symlink || node.kind == Member::Kind::hardlink
                       ? _link_icon
                       : _file_icon;
        case Qt::TextAlignmentRole:
            if (index.column() == SIZE || index.column() == PACKED)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case Qt::ToolTipRole:
            // The whole path, since the row itself shows only the last step of it.
            if (index.column() == NAME) return text_of(_tree.path_of(id));
            return {};
        default:
            return {};
    }
}

void ContentsModel::publish(bool last) {
    if (_arranged()) {
        // (Sorting a large tree again for every few members would make the
        // reading take as many times longer.)
        constexpr qint64 REARRANGE_EVERY_MS = 1000;
        // Returning here leaves the grown folders untaken, so the next call still finds them. The
        // timer is invalid until the first _rearrange(), which therefore never waits. The last
        // call skips the wait, or members held back would stay unseen.
        if (!last && _since_rearranged.isValid() &&
            _since_rearranged.elapsed() < REARRANGE_EVERY_MS)
            return;
        if (!_tree.take_grown_folders().empty()) _rearrange();
        return;
    }
    // Folders come in the order they first grew, so a new folder's parent is handled before the
    // folder itself and has a row by the time _index_of() needs it.
    for (const ContentsTree::Id folder : _tree.take_grown_folders()) {
        // With no filter and no sort, the shown children are the first part of all children, so
        // the two sizes give the new rows: 3 shown of 5 means rows 3 to 4 are inserted.
        const std::size_t before = _tree.shown_children(folder).size();
        const std::size_t after = _tree.all_children(folder).size();
        if (after == before) continue;  // (came into view with a new folder above it)
        beginInsertRows(_index_of(folder), static_cast<int>(before), static_cast<int>(after) - 1);
        _tree.show_new_children(folder);
        endInsertRows();
    }
}

void ContentsModel::set_filter(const QString& text) {
    // The same text again would cost a full sort for nothing.
    if (text == _filter) return;
    _filter = text;
    _rearrange();
}

void ContentsModel::sort(int column, Qt::SortOrder order) {
    _sort_key = key_of(column);
    _descending = order == Qt::DescendingOrder;
    _rearrange();
}

// Ids stay with their nodes through a refresh while rows do not, so each persistent index (the
// view's selection and open folders) is noted by id and rebuilt from that id afterwards.
void ContentsModel::_rearrange() {
    // Sent before the persistent indexes are listed, because views may make some in answer to this
    // signal.
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<ContentsTree::Id> ids;
    ids.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before) ids.push_back(id_of(index));
    // refresh() shows these children anyway; left in the list, they would set off another full
    // sort at the next publish().
    _tree.take_grown_folders();
    _tree.refresh(_filter, _sort_key, _descending);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        // A member the filter hides has no place any more.
        const ContentsTree::Id id = ids[static_cast<std::size_t>(i)];
        const ContentsTree::Node& node = _tree.node(id);
        const std::vector<ContentsTree::Id>& siblings = _tree.shown_children(node.parent);
        // refresh() renumbers shown nodes only, so a hidden one keeps its old row. It counts as
        // shown only if that row exists and holds this very id: an old row 4 among 2 siblings
        // fails the first test.
        const bool shown = node.row < siblings.size() && siblings[node.row] == id;
        after.push_back(shown ? _index_of(id, before[i].column()) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
    // Started after the work, so that the reading gets its full second between sorts however long
    // a sort takes.
    _since_rearranged.start();
}

}  // namespace ok
