/*
 * Copies the signed-in player's data into whichever widgets the table has bound; each widget is
 * checked before use. Name and id, picture, and chips are separate calls, so one can be refreshed
 * without the others.
 */
#include "games/wheels/common/wheel_player_plate.h"

#include "engine/base/type.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "protocol/lobby/player.pb.h"
#include "ui/avatars/avatar_view.h"

namespace hall {
namespace {

// Whole chips, grouped by thousands.
constexpr char kWholeChips[] = "f0";

}  // namespace

void WheelPlayerPlate::ShowPlayer() {
  const auto& player = HallData::Player();
  if (myNameTxt) myNameTxt->SetLiteral(player.szusername());
  if (myUserIdTxt) myUserIdTxt->SetText("ID:" + std::to_string(AccountUtil::UserID()));
}

void WheelPlayerPlate::ShowHead() {
  if (myHeadTex) AvatarView::Of(myHeadTex).Show(HallData::Player().szuserhead());
}

void WheelPlayerPlate::ShowChips(int64_t thousandths) {
  // For example, 12345000 thousandths show as 12,345.
  if (myChipTxt) myChipTxt->SetValue(thousandths, kWholeChips);
}

void WheelPlayerPlate::Describe(Type<WheelPlayerPlate>& type) {
  using Self = WheelPlayerPlate;
  // The template binds by these strings, so renaming one here leaves its widget unbound.
  type.Field("myChipTxt", &Self::myChipTxt).Field("myNameTxt", &Self::myNameTxt);
  type.Field("myUserIdTxt", &Self::myUserIdTxt).Field("myHeadTex", &Self::myHeadTex);
}

}  // namespace hall
