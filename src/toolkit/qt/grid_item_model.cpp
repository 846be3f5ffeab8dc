#include "toolkit/qt/grid_item_model.h"

#include <string>

#include "runtime/text.h"

namespace tess::qt {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

Qt::Alignment alignment(res::Align a) {
  switch (a) {
    case res::Align::Left:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case res::Align::Centre:
      return Qt::AlignCenter;
    case res::Align::Right:
      break;
  }
  return Qt::AlignRight | Qt::AlignVCenter;
}

// Entry `i` (1-based) of a per-row or per-column list, "" beyond its end.
template <class V>
const auto* entry(const V& v, int i) {
  return i >= 1 && static_cast<std::size_t>(i) <= v.size() ? &v[static_cast<std::size_t>(i - 1)] : nullptr;
}

}  // namespace

GridItemModel::GridItemModel(Dialog& dialog, int grid, QObject* parent)
    : QAbstractTableModel(parent), dialog_(dialog), grid_(grid) {}

int GridItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid().rows; }

int GridItemModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid().columns;
}

bool GridItemModel::editable(int column) const {
  const auto* spec = entry(grid().column_specs, column);
  return spec && spec->editable;
}

QVariant GridItemModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int column = index.column() + 1;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      // Exactly what the model holds: a formatted number or the text as typed.
      return text(grid().at(column, index.row() + 1).text);
    case Qt::TextAlignmentRole: {
      const auto* spec = entry(grid().column_specs, column);
      return QVariant::fromValue(alignment(spec ? spec->align : res::Align::Right));
    }
    default:
      return {};
  }
}

bool GridItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // The dialog model tells the view what changed through its observer.
  return dialog_.user_set_cell(grid_, index.column() + 1, index.row() + 1, value.toString().toStdString());
}

Qt::ItemFlags GridItemModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable(index.column() + 1)) f |= Qt::ItemIsEditable;
  return f;
}

QVariant GridItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::TextAlignmentRole) {
    // A row is one line high: top-aligned, a label's descenders clear the grid line.
    return QVariant::fromValue(
        Qt::Alignment(orientation == Qt::Horizontal ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignTop));
  }
  if (role != Qt::DisplayRole) return {};
  const auto& labels = orientation == Qt::Horizontal ? grid().column_labels : grid().row_labels;
  const std::string* label = entry(labels, section + 1);
  if (!label) return QString();
  // Labels are blank-padded to their length; the padding would pull a centred heading aside.
  return text(std::string(text::trim_trailing_spaces(*label)));
}

void GridItemModel::changed(int column, int row) {
  if (column > 0 && row > 0) {
    const QModelIndex i = index(row - 1, column - 1);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    return;
  }
  if (rowCount() > 0 && columnCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
  }
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

}  // namespace tess::qt
