// Pages over a history, ten rows each unless the list says otherwise, and the label that says where the
// player is. A window keeps one for each of its lists.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"

namespace hall {

class RecordPages {
 public:
  static constexpr int kRows = 10;

  explicit RecordPages(int rows = kRows) : rows_(rows > 0 ? rows : kRows) {}

  // Back to the first page.
  void Reset(size_t records);
  // The first page stays when the history grows or shrinks under it; past the end goes to the last page.
  void SetCount(size_t records);

  // False, with nothing changed, at either end.
  bool Previous();
  bool Next();

  int page() const { return page_; }
  int pages() const;
  // "1" for one page, "{page}/{pages}" for more, and the text for an empty history with none.
  std::string Label() const;
  // The record on that row of the current page, if any.
  std::optional<size_t> RecordAt(int row) const;

 private:
  int rows_;
  size_t records_ = 0;
  int page_ = 1;
};

// Fills the rows of the current page from the history, hides the rest, and labels the page.
template <class Row, class Records>
void ShowPage(RecordPages& pages, const Records& records, const std::vector<Ref<Row>>& rows, Label& label) {
  pages.SetCount(static_cast<size_t>(records.size()));
  label.SetText(pages.Label());
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const std::optional<size_t> index = pages.RecordAt(row);
    rows[row]->object().SetActive(index.has_value());
    if (index) rows[row]->SetData(records[static_cast<int>(*index)]);
  }
}

}  // namespace hall
