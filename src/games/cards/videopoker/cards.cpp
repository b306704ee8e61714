/*
 * Shows a video poker hand: the odds by result type, a card that animates itself, and the signs
 * and pop-up around it. A card takes four poses at creation, and calls such as Fapai or OpenCard
 * set a stage that OnUpdate then carries out frame by frame. When a flight or a turn ends,
 * curPokerType chooses what follows: a call to the machine's window, a notification or the next
 * stage. Callers therefore set the type before the stage that depends on it ends.
 */
#include "games/cards/videopoker/cards.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/base/type.h"
#include "engine/time/time.h"
#include "games/cards/videopoker/roles.h"
#include "games/cards/videopoker/window.h"
#include "lobby/data/rate_app_condition.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"

namespace hall {
namespace {

constexpr char kCardBundle[] = "pokercardsres";
constexpr char kMachineBundle[] = "vpres";
constexpr size_t kFace = 0, kBack = 1;
constexpr int kFaces = 54, kSuitSize = 13, kAceValue = 14;
constexpr int kShownOdds = 4;    // above this, the pop-up shows its mask and share buttons
constexpr int kMostTimes = 128;  // seven doubles
constexpr int kWinTipText = 33004;

// By result type, from 1: the name's text id (0 for the one name that no language changes) and the odds.
struct PayRow {
  int text;
  int odds;
};
// Row n - 1 belongs to result type n, so the order matters: type 5 pays 9. The row count has to
// match kResultTypes, the bound that GetResultInfo checks before it indexes.
constexpr PayRow kPayTable[] = {{33113, 1000}, {33114, 800}, {33115, 50}, {33116, 25}, {33117, 9},
                                {33118, 6},    {33119, 4},   {33120, 3},  {33121, 2},  {33122, 1}};

PicturePtr CardPicture(const std::string& name) {
  return SyncLoadManager::Ins().FindImage(kCardBundle, "image/papercard/" + name + ".png");
}

// Blends two rotations and brings the result back to unit length, which a plain weighted sum
// loses.
Quat Nlerp(Quat from, const Quat& to, float share) {
  // A quaternion and its negative are the same rotation; flipping one when the dot product is
  // negative makes the blend take the shorter way round.
  if (glm::dot(from, to) < 0) from = -from;
  return glm::normalize(from * (1 - share) + to * share);
}

// Gives an empty name when the current room has no record.
std::string RoomBundle() {
  const rows::RoomModeInfo* room = tables().p_gameRoomInfo.FindRecord(globals().current_roomID);
  return room ? room->szresbundlename() : std::string();
}

}  // namespace

VPResut VideoPokerUtil::GetResultInfo(int type) {
  // An unknown type is no win: an empty name and odds of 0, so OddsOf needs no check of its own.
  if (type < 1 || type > kResultTypes) return {};
  const PayRow& row = kPayTable[type - 1];
  return {LanUtil::getValue(row.text), row.odds};
}

void VideoPokerUtil::Describe(Type<VideoPokerUtil>& type) {
  type.Static("GetResultInfo", [](int result) { return GetResultInfo(result).name; });
  type.Static("OddsOf", &VideoPokerUtil::OddsOf);
}

// The card

void VP_Poker::OnCreate() {
  Object& self = object();
  // The poses come from where the scene placed the card, so they must be read before Fapai first
  // moves it. The final pose keeps the placed rotation, the shown one is half a turn about y from
  // it, and the selected one adds a small lift and a tilt of 3 degrees.
  final_ = {self.localPosition(), Vec3(finalPokerScale), self.localRotation()};
  const Vec3 angles = self.localEulerAngles();
  show_ = {self.localPosition(), Vec3(showPokerScale), FromEuler(angles + Vec3(0, 180, 0))};
  selected_ = {self.localPosition() + Vec3(0, 5, -5), Vec3(SelectedPokerScale),
               FromEuler(angles + Vec3(0, 180, 3))};
  fire_ = {firePokerPos, firePokerScale, FromEuler(firePokcerEuler)};
  self.SetActive(false);
}

void VP_Poker::SetPokerInfo(int face) {
  serialnum_ = face;
  // A face outside 1 to 54 is logged but still stored; if it has no picture, bm03 is shown
  // instead.
  if (face < 1 || face > kFaces) Log::Error("wrong!wrong!wrong!");
  Log::Error("SetSigns():{}", face);
  SetBackPic();
  if (!pokerimage) return;
  PicturePtr front = CardPicture("POKER" + std::to_string(face));
  if (!front) front = CardPicture("bm03");
  if (front) pokerimage->MaterialFor(kFace).picture = std::move(front);
}

void VP_Poker::SetPokerByValue(int value, int suit) {
  // An ace counts 14 when compared but is the first picture of its suit: value 14 in HongTao
  // becomes rank 1 and face 1 + 13 = 14. A suit outside the enum leaves the present face.
  const int rank = value == kAceValue ? 1 : value;
  int face = serialnum_;
  switch (static_cast<Huase>(suit)) {
    case Huase::HeiTao: face = rank; break;
    case Huase::HongTao: face = rank + kSuitSize; break;
    case Huase::MeiHua: face = rank + 2 * kSuitSize; break;
    case Huase::Fangkuai: face = rank + 3 * kSuitSize; break;
    // The two kings follow the 52 suited faces, so a value of 1 gives 53 here and 54 for BKing.
    case Huase::SKing: face = value + 4 * kSuitSize; break;
    case Huase::BKing: face = value + 4 * kSuitSize + 1; break;
  }
  SetPokerInfo(face);
}

void VP_Poker::SetBackPic(bool rotated) {
  if (!pokerimage) return;
  if (PicturePtr back = CardPicture(rotated ? "BackImage_rotate" : "BackImage")) {
    pokerimage->MaterialFor(kBack).picture = std::move(back);
  }
}

// Starts a stage from the rotation the card has now; Step measures the turn from this moment and
// this rotation.
void VP_Poker::Begin(EPokerStage stage) {
  stage_ = stage;
  stageStart_ = Time::Now();
  startQuat_ = object().localRotation();
}

void VP_Poker::Reset() {
  Log::Info("A_Pokers.Reset");
  isTurnover_ = false;
  huanpaiFinish = false;
  // The type falls back to FaPai, so a caller that wants another one sets it after Reset, not
  // before.
  curPokerType = PokerType::FaPai;
  stage_ = EPokerStage_none;
  SetBackPic();
}

// Puts the card at the firing pose and flies it to its final one. The type is left alone, since
// Finished reads it on arrival.
void VP_Poker::Fapai() {
  Object& self = object();
  self.SetActive(true);
  self.SetLocalPosition(fire_.position);
  self.SetLocalScale(fire_.scale);
  self.SetLocalRotation(fire_.rotation);
  Begin(EPokerStage_fapai);
  startQuat_ = fire_.rotation;
}

// A replacement card flies in like a dealt one, but its type makes Finished turn it over at once
// and EndOpenCard report HuanpaiEND.
void VP_Poker::Huanpai() {
  curPokerType = PokerType::HuanPai;
  Fapai();
}

void VP_Poker::ShouPai() {
  // Reset clears the stage, so it has to come before Begin; the other way round the card would not
  // fly off.
  Reset();
  Begin(EPokerStage_shoupai);
}

void VP_Poker::OpenCard() { Begin(EPokerStage_opencard); }
void VP_Poker::SelectPai() { Begin(EPokerStage_selected); }
void VP_Poker::UnSelectPai() { Begin(EPokerStage_unselected); }

// Reaches the end of a dealt card's opening without the animation, and tells the window the same
// way EndOpenCard does.
void VP_Poker::PutPokerOnDesk() {
  Object& self = object();
  self.SetActive(true);
  self.SetLocalPosition(show_.position);
  self.SetLocalScale(show_.scale);
  self.SetLocalRotation(show_.rotation);
  isTurnover_ = true;
  stage_ = EPokerStage_none;
  if (VideoPokerWindow* window = VideoPokerBG::videopokerWindow()) window->FapaiOpen(Index);
}

void VP_Poker::PutRaised() {
  Object& self = object();
  self.SetLocalPosition(selected_.position);
  self.SetLocalScale(selected_.scale);
  self.SetLocalRotation(selected_.rotation);
  stage_ = EPokerStage_none;
}

// Place and scale close a share of the remaining gap on each call, so they slow down as they near
// the pose: at 0.3, a gap of 100 becomes 70, then 49. They stop once within the given nearness,
// not exactly on the pose.
bool VP_Poker::Step(const Pose& pose, float share, float near, float scaleShare, float scaleNear, bool turn) {
  Object& self = object();
  // Distances are measured before the move, so the call that brings the card into range still
  // returns false and the next one returns true.
  const bool placeMoves = glm::distance(self.localPosition(), pose.position) >= near;
  if (placeMoves) self.SetLocalPosition(Lerp(self.localPosition(), pose.position, share));
  const bool scaleMoves = glm::distance(self.localScale(), pose.scale) >= scaleNear;
  if (scaleMoves) self.SetLocalScale(Lerp(self.localScale(), pose.scale, scaleShare));
  if (turn) {
    // The turn runs by the clock rather than by calls: 0.1 seconds in, it is halfway, and from 0.2
    // on the exact rotation is set. It has no part in the return value, which is why OnUpdate also
    // checks the time.
    const float t = Time::Now() - stageStart_;
    self.SetLocalRotation(t < kTurnSeconds ? Nlerp(startQuat_, pose.rotation, t / kTurnSeconds)
                                           : pose.rotation);
  }
  return !placeMoves && !scaleMoves;
}

void VP_Poker::OnUpdate() {
  const bool late = Time::Now() - stageStart_ >= kTurnSeconds;
  switch (stage_) {
    case EPokerStage_fapai:
      if (Step(final_, 0.3f, 0.8f, 0.3f, 0.01f, true) && late) Finished();
      return;
    case EPokerStage_shoupai: {
      // The last 10 units go with a slightly larger share, so the card does not linger before it
      // is hidden.
      const float share = glm::distance(object().localPosition(), fire_.position) <= 10 ? 0.35f : 0.3f;
      if (Step(fire_, share, 0.8f, 0.3f, 0.01f, false)) {
        stage_ = EPokerStage_none;
        object().SetActive(false);
      }
      return;
    }
    case EPokerStage_opencard: {
      Object& self = object();
      // Step stops moving the card within 0.5 of the pose, so the remainder is closed here in one
      // jump.
      if (glm::distance(self.localPosition(), show_.position) < 0.5f) self.SetLocalPosition(show_.position);
      Step(show_, 0.15f, 0.5f, 0.15f, 0.1f, true);
      // The opening ends by time alone, whether or not place and scale have arrived.
      if (late) EndOpenCard();
      return;
    }
    case EPokerStage_selected:
    case EPokerStage_unselected: {
      const Pose& pose = stage_ == EPokerStage_selected ? selected_ : show_;
      if (Step(pose, 0.1f, 0.01f, 0.1f, 0.01f, true) && late) stage_ = EPokerStage_none;
      return;
    }
    default: return;
  }
}

void VP_Poker::Finished() {
  // Cleared before the follow-up, because OpenCard sets a new stage that a later clearing would
  // wipe out.
  stage_ = EPokerStage_none;
  switch (curPokerType) {
    case PokerType::FaPai:
      if (VideoPokerWindow* window = VideoPokerBG::videopokerWindow()) window->FapaiFinish();
      return;
    case PokerType::DoublePai: facade().SendNotification(VideoPokerNoti::COMPARE_CARDSENT); return;
    case PokerType::HuanPai: OpenCard(); return;
    default: return;
  }
}

void VP_Poker::EndOpenCard() {
  isTurnover_ = true;
  switch (curPokerType) {
    case PokerType::FaPai:
      stage_ = EPokerStage_none;
      if (VideoPokerWindow* window = VideoPokerBG::videopokerWindow()) window->FapaiOpen(Index);
      return;
    case PokerType::HuanPai:
      stage_ = EPokerStage_none;
      // Set before the window is told, so that HuanpaiEND already finds this card marked as done.
      huanpaiFinish = true;
      if (VideoPokerWindow* window = VideoPokerBG::videopokerWindow()) window->HuanpaiEND();
      return;
    case PokerType::DoublePai:
      // The higher card rises once it lies face up; the other stays.
      if (iscorrect_) SelectPai();
      return;
    default: stage_ = EPokerStage_none; return;
  }
}

void VP_Poker::Describe(Type<VP_Poker>& type) {
  using Self = VP_Poker;
  type.FIELD(Self, pokerimage).FIELD(Self, Index).FIELD(Self, firePokerPos).FIELD(Self, firePokcerEuler);
  type.FIELD(Self, firePokerScale).FIELD(Self, finalPokerScale).FIELD(Self, showPokerScale);
  type.FIELD(Self, SelectedPokerScale).FIELD(Self, huanpaiFinish);
  type.Computed("serialNum", &Self::serialNum).Computed("isTurnover", &Self::isTurnover);
  type.Computed("IsSelected", &Self::IsSelected, &Self::SetIsSelected);
  type.Computed("isCorrect", &Self::isCorrect, &Self::SetIsCorrect);
  type.Method("SetPokerInfo", &Self::SetPokerInfo).Method("SetPokerByValue", &Self::SetPokerByValue);
}

// The hold button

void Btn_VP_Poker::OnCreate() {
  if (!HoldSign) return;
  if (PicturePtr sign = SyncLoadManager::Ins().FindImage(kMachineBundle, "image/videopoker/ico_hold.png")) {
    HoldSign->SetPicture(sign);
  }
  // The glow is played on the sign, which is hidden last; since isSelected reads the sign's active
  // state, the button starts out unselected.
  if (Object* glow = AUIFxManager::PlayUIFx(kHoldEffect, HoldSign)) glow->SetUniformScale(1);
  HoldSign->object().SetActive(false);
}

// Showing the sign is also what selects the card, as there is no separate flag; HideHoldSign
// undoes both.
void Btn_VP_Poker::ShowHoldSign() {
  if (HoldSign) HoldSign->object().SetActive(true);
}

void Btn_VP_Poker::HideHoldSign() {
  if (HoldSign) HoldSign->object().SetActive(false);
}

void Btn_VP_Poker::SetClickable(bool clickable) {
  if (clickbox) clickbox->SetActive(clickable);
}

void Btn_VP_Poker::Describe(Type<Btn_VP_Poker>& type) {
  using Self = Btn_VP_Poker;
  type.FIELD(Self, pokerIndex)
      .FIELD(Self, HoldSign)
      .FIELD(Self, clickbox)
      .Computed("isSelected", &Self::isSelected);
}

// The win pop-up

void VP_Pop_Win::OnCreate() {
  // Has to be filled first, because the frame below is looked up in the room's own bundle.
  resBundleName = RoomBundle();
  if (mask) {
    if (PicturePtr veil = SyncLoadManager::Ins().FindImage("baccaratres", "image/baccarat/bg_mipai.png")) {
      mask->SetPicture(veil);
    }
  }
  if (fixbg) {
    if (PicturePtr frame =
            SyncLoadManager::Ins().FindImage(resBundleName, "image/videopoker/frame_winner.png")) {
      fixbg->SetPicture(frame);
    }
  }
}

// Fills the pop-up without showing it. A bet of 200 at 9 times gives 1800 chips and shows the mask
// and share buttons, as 9 is above 4; the tip is given 1800 * 128 = 230400.
void VP_Pop_Win::SetWinInfo(const std::string& name, int times, int64_t bet) {
  if (winType) winType->SetText(name);
  if (winTimes) winTimes->SetText("x" + std::to_string(times));
  if (winChips) winChips->SetText(BaccaratUtil::FormatNumsWithComma(bet * times));
  RateAppCondition::Ins().WinVideoPoker(times);
  const bool grand = times > kShownOdds;
  for (Object* shown : {mask ? &mask->object() : nullptr, shareFriends.get(), shareTimeline.get()}) {
    if (shown) shown->SetActive(grand);
  }
  // The bet is 64 bits wide and comes first, so the whole product is worked out in 64 bits.
  ChipFigure::ShowText(winTips, kWinTipText, {ChipFigure::Part::Compact(bet * times * kMostTimes)});
}

// The tween is rewound first, so a pop-up shown again plays from its start; without a tween it
// simply appears.
void VP_Pop_Win::ShowPopWindow() {
  object().SetActive(true);
  if (!tweenSc) return;
  tweenSc->ResetToBeginning();
  tweenSc->SetEnabled(true);
  tweenSc->PlayForward();
}

void VP_Pop_Win::Describe(Type<VP_Pop_Win>& type) {
  using Self = VP_Pop_Win;
  type.FIELD(Self, mask).FIELD(Self, fixbg).FIELD(Self, winType).FIELD(Self, winTimes).FIELD(Self, winTips);
  type.FIELD(Self, winChips);
  type.FIELD(Self, tweenSc).FIELD(Self, shareFriends).FIELD(Self, shareTimeline);
  type.Method("SetWinInfo", &Self::SetWinInfo).Method("ShowPopWindow", &Self::ShowPopWindow);
}

// The higher-card sign

WinSigh* WinSigh::m_instance() { return The<Ref<WinSigh>>().get(); }

void WinSigh::OnCreate() {
  // The first sign created stays the shared one; a later one is logged but still gets its
  // pictures.
  if (WinSigh* earlier = m_instance(); earlier && earlier != this) {
    Log::Error("WinSigh m_instance:{}", earlier->object().name());
  } else {
    The<Ref<WinSigh>>() = this;
  }
  Log::Error("----------------------------------------------");
  for (Sprite* sign : {leftWinSign.get(), rightWinSign.get()}) {
    if (!sign) continue;
    if (PicturePtr higher =
            SyncLoadManager::Ins().FindImage(kMachineBundle, "image/videopoker/ico_higher.png")) {
      sign->SetPicture(higher);
    }
  }
}

void WinSigh::OnDestroy() {
  // Only the shared sign clears the reference, so destroying a later copy leaves the first one
  // reachable.
  if (m_instance() == this) The<Ref<WinSigh>>() = nullptr;
}

// Marks the side of the higher card, even after a lost pick; iscorrect decides just whether the
// effect glows.
void WinSigh::ShowWinSign(bool isleft, bool iscorrect) {
  Sprite* shown = isleft ? leftWinSign.get() : rightWinSign.get();
  Sprite* other = isleft ? rightWinSign.get() : leftWinSign.get();
  // The other side is hidden before the check below, so an old sign goes even if the wanted one is
  // not set.
  if (other) other->object().SetActive(false);
  if (!shown) return;
  shown->object().SetActive(true);
  HeldEffect& effect = isleft ? leftwinFX_ : rightwinFX_;
  // The effect is played once per side and kept; later calls switch it on or off.
  if (!effect.get()) effect.Play(kSignEffect, *shown);
  if (effect.get()) effect.get()->SetActive(iscorrect);
}

void WinSigh::HideWinSign() {
  for (Sprite* sign : {leftWinSign.get(), rightWinSign.get()}) {
    if (sign) sign->object().SetActive(false);
  }
}

void WinSigh::Describe(Type<WinSigh>& type) {
  using Self = WinSigh;
  type.FIELD(Self, leftWinSign).FIELD(Self, rightWinSign).Static("m_instance", &Self::m_instance);
  type.Method("ShowWinSign", &Self::ShowWinSign).Method("HideWinSign", &Self::HideWinSign);
}

}  // namespace hall
