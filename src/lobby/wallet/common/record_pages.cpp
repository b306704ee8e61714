#include "lobby/wallet/common/record_pages.h"

#include <algorithm>

#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr int kNoRecordsText = 2287;

}  // namespace

void RecordPages::Reset(size_t records) {
  records_ = records;
  page_ = 1;
}

void RecordPages::SetCount(size_t records) {
  records_ = records;
  page_ = std::clamp(page_, 1, std::max(pages(), 1));
}

int RecordPages::pages() const { return static_cast<int>((records_ + rows_ - 1) / rows_); }

bool RecordPages::Previous() {
  if (page_ <= 1) return false;
  --page_;
  return true;
}

bool RecordPages::Next() {
  if (page_ >= pages()) return false;
  ++page_;
  return true;
}

std::string RecordPages::Label() const {
  if (pages() == 0) return LanUtil::getValue(kNoRecordsText);
  if (pages() == 1) return "1";
  return fmt::format("{}/{}", page_, pages());
}

std::optional<size_t> RecordPages::RecordAt(int row) const {
  if (row < 0 || row >= rows_) return std::nullopt;
  const size_t index = static_cast<size_t>(page_ - 1) * rows_ + static_cast<size_t>(row);
  if (index >= records_) return std::nullopt;
  return index;
}

}  // namespace hall
