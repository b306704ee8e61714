// The sign under a long text's view that more of it lies below: shown while the text goes on past the view's
// foot, and gone once the view has reached its end or where the whole text fits.
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace hall {

class ScrollSign : public Component {
 public:
  Ref<ScrollView> view;
  Ref<Widget> content;  // what the view scrolls
  Ref<Object> sign;

  // Whether a text of height `content` in a view of height `view`, scrolled so far (0 at its start, 1 at its
  // end), goes on below the view.
  static bool MoreBelow(float content, float view, float progress);

  static void Describe(Type<ScrollSign>& type);

 protected:
  void OnUpdate() override;
};

}  // namespace hall
