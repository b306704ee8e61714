/*
 * Fills and lays out a board of three places. RankingButton hands the ranking items to its
 * RankUserInfo places in order, and each place shows or hides itself. The layout is separate from
 * the data: OnLateUpdate redoes it when the board's height differs from the one last laid out.
 * References that are not set are skipped throughout.
 */
#include "lobby/mainpage/ranking_button.h"

#include <algorithm>

#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "protocol/lobby/rank.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/avatar_view.h"

namespace hall {
namespace {

constexpr float kHeadingRoom = 38;
constexpr float kFootRoom = 6;
constexpr float kPlaceGap = 4;
constexpr float kLowestPlace = 52;
constexpr float kHighestPlace = 80;

}  // namespace

void RankUserInfo::Describe(Type<RankUserInfo>& type) {
  using R = RankUserInfo;
  type.FIELD(R, headImage).FIELD(R, playerName).FIELD(R, playerChips);
  type.METHOD(R, SetPlayerInfo).METHOD(R, ResetRankUserInfo);
}

void RankUserInfo::SetPlayerInfo(const pb::RankinglistItem& item) {
  // A message with nothing set serialises to no bytes. The place then keeps the player, or the
  // hidden state, that it had.
  if (item.ByteSizeLong() == 0) return;
  object().SetActive(true);
  if (headImage) AvatarView::Of(headImage).Show(item.szuserhead());
  if (playerName) playerName->SetLiteral(item.sznickname());
  // In the form of the leaderboard's and the friends' rows, so that one player's chips read alike on each.
  if (playerChips) playerChips->SetText(BaccaratUtil::FormatNumsWithComma(item.stprofits().ilongvalue()));
}

void RankUserInfo::ResetRankUserInfo() { object().SetActive(false); }

void RankingButton::Describe(Type<RankingButton>& type) {
  using R = RankingButton;
  type.FIELD(R, firstPlayer).FIELD(R, secondPlayer).FIELD(R, thirdPlayer).FIELD(R, jinbei);
  type.METHOD(R, SetRankInfo).METHOD(R, ResetRankingButton);
}

void RankingButton::OnStart() {
  if (!jinbei) return;
  // If the image can't be loaded, the sprite keeps the picture it has.
  if (auto cup = SyncLoadManager::Ins().LoadImage("gamelobbyres", "gamehall/frame_jinbei")) {
    jinbei->SetPicture(std::move(cup));
  }
}

void RankingButton::OnLateUpdate() {
  const Widget* board = object().GetComponent<Widget>();
  // Runs each frame, so an unchanged height ends it here. laidOutFor_ starts at 0, which makes the
  // first real height count as a change.
  if (!board || board->size().y == laidOutFor_) return;
  laidOutFor_ = board->size().y;
  // The places grow with the board as far as their contents look well, and stay together under the heading,
  // as the rows of a list do; a taller board leaves its spare room at its foot.
  const float slot = (laidOutFor_ - kHeadingRoom - kFootRoom) / 3;
  const float height = std::clamp(slot - kPlaceGap, kLowestPlace, kHighestPlace);
  // A board 260 high gives slot 72, height 68 and step 72. One 344 high gives slot 100, but height
  // stops at 80 and step at 84. When height is raised to 52 on a low board, step stays at slot, so
  // three steps still fit.
  const float step = std::min(slot, height + kPlaceGap);
  const Ref<RankUserInfo>* places[] = {&firstPlayer, &secondPlayer, &thirdPlayer};
  for (size_t place = 0; place < std::size(places); ++place) {
    const Ref<RankUserInfo>& info = *places[place];
    if (!info) continue;
    // Counts down from the board's top edge to the middle of each place: at height 260 the centres
    // are at 130 - 38 - 36 = 56, then -16 and -88.
    info->object().SetLocalXY(
        {0, laidOutFor_ / 2 - kHeadingRoom - step * (static_cast<float>(place) + 0.5f)});
    if (Widget* box = info->object().GetComponent<Widget>()) box->SetSize({box->size().x, height});
  }
}

void RankingButton::SetRankInfo(const std::vector<pb::RankinglistItem>& ranklist) {
  const Ref<RankUserInfo>* places[] = {&firstPlayer, &secondPlayer, &thirdPlayer};
  for (size_t place = 0; place < std::size(places); ++place) {
    const Ref<RankUserInfo>& slot = *places[place];
    if (!slot) continue;
    // With two items the third place is hidden; items after the third are ignored.
    place < ranklist.size() ? slot->SetPlayerInfo(ranklist[place]) : slot->ResetRankUserInfo();
  }
}

void RankingButton::ResetRankingButton() {
  for (const Ref<RankUserInfo>* slot : {&firstPlayer, &secondPlayer, &thirdPlayer}) {
    if (*slot) (*slot)->ResetRankUserInfo();
  }
}

}  // namespace hall
