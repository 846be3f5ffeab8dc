/*
 * Finds a resource's parts by number with a linear search; the find_ forms pass a null on, while
 * the reference forms turn it into a shared empty entry.
 */
#include "toolkit/resource.h"

namespace tess::res {
namespace {

// The first entry wins when two share an id. The pointer holds only while the vector is unchanged.
template <class T>
const T* find_by_id(const std::vector<T>& v, int id) {
  for (const T& e : v)
    if (e.id == id) return &e;
  return nullptr;
}

// What a lookup gives for a number the dialog lacks: an empty entry, id 0.
template <class T>
const T& found_or_none(const T* found) {
  static const T none;
  return found ? *found : none;
}

}  // namespace

const Control* DialogResource::find_control(int id) const { return find_by_id(controls, id); }
const GridSpec* DialogResource::find_grid(int id) const { return find_by_id(grids, id); }
const ListSpec* DialogResource::find_list(int id) const { return find_by_id(lists, id); }

const Control& DialogResource::control(int id) const { return found_or_none(find_control(id)); }
const GridSpec& DialogResource::grid(int id) const { return found_or_none(find_grid(id)); }
const ListSpec& DialogResource::list(int id) const { return found_or_none(find_list(id)); }

// Does not use found_or_none, since a default RowTemplate measures 1000 by 16 and an unknown id
// would come back with that size.
const RowTemplate& DialogResource::row_template(int id) const {
  // An empty template has no size either.
  static const RowTemplate none{0, "", 0, 0, {}, {}};
  const RowTemplate* found = find_by_id(row_templates, id);
  return found ? *found : none;
}

const MenuResource* DialogResource::find_menu(int id) const { return find_by_id(menus, id); }

// An item with empty text reads the same as no item.
std::string_view MenuResource::item_text(int command) const {
  for (const MenuItem& item : items)
    if (item.command == command) return item.text;
  return "";
}

}  // namespace tess::res
