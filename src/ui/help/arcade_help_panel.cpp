/*
 * Shows one page object at a time and steps through them with two arrows. Taps and activation go
 * through TurnTo, which keeps index, page and arrows in step, while ShowSingleTex alone changes
 * just the page.
 */
#include "ui/help/arcade_help_panel.h"

#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "ui/sprites/picture_widgets.h"

namespace hall {

void ArcadeHelpPanel::OnCreate() {
  OnTap(*this, leftArrow_, [this] {
    // An arrow that is off ignores taps, which keeps the index from running past the first or last
    // page.
    if (leftArrow_->IsOn()) TurnTo(curIndex_ - 1);
  });
  OnTap(*this, rightArrow_, [this] {
    if (rightArrow_->IsOn()) TurnTo(curIndex_ + 1);
  });
  OnTap(*this, closeBtn_, [this] { object().SetActive(false); });
}

void ArcadeHelpPanel::TurnTo(int index) {
  curIndex_ = index;
  ShowSingleTex(index);
  const bool first = index == 0;
  const bool last = index + 1 >= std::ssize(tabTexList_);
  // Of three pages, page 0 leaves only the right arrow on, page 1 keeps whatever was set, and page
  // 2 leaves only the left one on. A single page is both first and last, so both arrows go off.
  if (!first && !last) return;
  leftArrow_->SetIsOn(!first);
  rightArrow_->SetIsOn(!last);
}

void ArcadeHelpPanel::ShowSingleTex(int index) {
  if (index < 0 || index >= std::ssize(tabTexList_)) return;
  for (int page = 0; page < std::ssize(tabTexList_); ++page) tabTexList_[page]->SetActive(page == index);
}

void ArcadeHelpPanel::Describe(Type<ArcadeHelpPanel>& type) {
  type.Field("tabTexList", &ArcadeHelpPanel::tabTexList_)
      .Field("leftArrow", &ArcadeHelpPanel::leftArrow_)
      .Field("rightArrow", &ArcadeHelpPanel::rightArrow_)
      .Field("closeBtn", &ArcadeHelpPanel::closeBtn_)
      .Method("ShowSingleTex", &ArcadeHelpPanel::ShowSingleTex);
}

}  // namespace hall
