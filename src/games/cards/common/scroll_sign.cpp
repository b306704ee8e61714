#include "games/cards/common/scroll_sign.h"

#include "engine/base/type.h"
#include "engine/widgets/panel.h"

namespace hall {
namespace {

// What a text may pass the view by before the view counts as holding it whole, and how near its end a view
// counts as at it.
constexpr float kSlack = 2, kAtEnd = 0.995f;

}  // namespace

bool ScrollSign::MoreBelow(float content, float view, float progress) {
  return content > view + kSlack && progress < kAtEnd;
}

void ScrollSign::OnUpdate() {
  if (!view || !content || !sign) return;
  const float padding = 2 * view->padding.y;
  const bool more = MoreBelow(content->size().y + padding, view->panel().clipSize.y, view->Progress().y);
  if (sign->activeSelf() != more) sign->SetActive(more);
}

void ScrollSign::Describe(Type<ScrollSign>& type) {
  type.Field("view", &ScrollSign::view)
      .Field("content", &ScrollSign::content)
      .Field("sign", &ScrollSign::sign);
}

}  // namespace hall
