/*
 * Drives one baccarat card through a hand and turns its code into a point and pictures.
 * `SetCardRes` clears the card and gives it an id and code; the stage methods then move it, mostly
 * through `Enter`, which keeps `stage_` set until the motion ends. Opening is the exception:
 * `Mipai2` leaves the movement to `Curve`, and `OnUpdate` ends that stage by the clock. Arrival
 * and opening are reported to the current `SqueezeHost`, which is looked up for each report and
 * may be null. `SetPokerStage` skips the motions and builds the resting state directly.
 */
#include "games/cards/baccarat/a_pokers.h"

#include <fmt/format.h>

#include "core/base/offer.h"
#include "core/services/performance_setting.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/time/time.h"
#include "games/cards/baccarat/curve.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr size_t kFace = 0, kBack = 1;
constexpr float kShare = 0.1f, kNear = 0.01f;
constexpr float kCentralShare = 0.2f, kCentralCloseShare = 0.3f, kCentralClose = 10, kCentralNear = 0.8f;
// The delayed report of `EndOpenCard` runs under this name, so that `Reset` can cancel it.
constexpr char kSettleCall[] = "stage2EndDelay";
constexpr char kBurst[] = "Prefab/FX/29-point9bomb", kGlow[] = "Prefab/FX/30-point9stay";
constexpr float kSideY = 100, kSideZ = 350;

// Holds a borrowed pointer: a table has to release itself before it goes, or the cards would call
// into a dead object.
struct SqueezeHosts {
  baccarat::SqueezeHost* current = nullptr;
};

// Where the side view puts a card: as a squeeze starts, and (a little further out) as a join restores it.
float SideX(bool banker, int slot, bool restoring) {
  // The banker's cards stand at positive x, the other side's at negative x. A slot other than 0 or
  // 1 takes the third card's place between the first two, such as 225 between 160 and 270, and
  // that place is the same when restoring.
  if (banker) {
    if (slot == 0) return restoring ? 175 : 160;
    if (slot == 1) return restoring ? 285 : 270;
    return 225;
  }
  if (slot == 0) return restoring ? -280 : -260;
  if (slot == 1) return restoring ? -175 : -150;
  return -235;
}

const char* StageName(baccarat::CardStage stage) {
  switch (stage) {
    case baccarat::kDealt: return "EPokerStage_fapai";
    case baccarat::kOwnSqueeze: return "EPokerStage_mipai_stage1";
    case baccarat::kOtherSqueeze: return "EPokerStage_mipai_stage1_other";
    case baccarat::kTurned: return "EPokerStage_mipai_stage2";
    case baccarat::kFaceUp: return "EPokerStage_mipai_stage3";
    default: return "EPokerStage_none";
  }
}

}  // namespace

namespace baccarat {

// Taking one off before the remainder keeps the thirteenth rank from wrapping to 0: code 13 gives
// 12 % 13 + 1 = 13, worth 0, code 14 starts the next suit as an ace worth 1, and code 22 gives a
// nine. No value means a bad code, which a caller can tell from a card worth 0.
std::optional<int> PointOf(int code) {
  if (code < 1 || code > 52) return std::nullopt;
  const int rank = (code - 1) % 13 + 1;
  return rank <= 9 ? rank : 0;
}

// The code is not checked here; `SetSigns` falls back to another picture when the path finds none.
std::string FacePath(int code, bool numbers) {
  return numbers ? fmt::format("image/papercard/POKER{}.png", code)
                 : fmt::format("image/papercard/nonumber/POKER{}_amy.png", code);
}

std::string BackPath(bool rotateHint) {
  return rotateHint ? "image/papercard/BackImage_rotate.png" : "image/papercard/BackImage.png";
}

SqueezeHost* SqueezeHost::Current() { return The<SqueezeHosts>().current; }
void SqueezeHost::Hold(SqueezeHost& host) { The<SqueezeHosts>().current = &host; }
// The comparison matters when tables overlap: an old one that releases itself after a new one has
// taken hold must not clear the new one.
void SqueezeHost::Release(const SqueezeHost& host) {
  if (The<SqueezeHosts>().current == &host) The<SqueezeHosts>().current = nullptr;
}

}  // namespace baccarat

void PokerID::Describe(Type<PokerID>& type) {
  type.FIELD(PokerID, pokerId).FIELD(PokerID, zhuang).FIELD(PokerID, serverId);
}

// The place on the table, where an opened card also returns, is where the card lies in the scene.
void A_Pokers::OnCreate() {
  pokerAnima = object().GetComponent<Animator>();
  // The curve gets a pointer back to this card, the counterpart of `curve()`.
  if (Curve* bend = curve()) bend->curvePoker = this;
  hidePokerPos = showPokerPos = object().localPosition();
  hideQuat = showQuat = object().localRotation();
  hidePokerScale = showPokerScale = object().localScale();
  // A card without a `PokerID` counts as slot -1 and so lands at x 0, as the third card does;
  // slots 0 and 1 stand 45 to either side.
  const int slot = pokerId() ? pokerId()->pokerId : -1;
  mipaiPos = Vec3(slot == 0 ? -45.0f : slot == 1 ? 45.0f : 0.0f, -35, 135);
}

// Found on the card's own object, whatever a copy of the card brought along.
PokerID* A_Pokers::Id() const {
  if (!m_pokerId || &m_pokerId->object() != &object()) m_pokerId = object().GetComponent<PokerID>();
  return m_pokerId.get();
}

// Checks the owner of the cached component as `Id()` does. The result can be null, so callers test
// it before use.
Curve* A_Pokers::curve() const {
  if (!m_pokerCurve || &m_pokerCurve->object() != &object()) m_pokerCurve = object().GetComponent<Curve>();
  return m_pokerCurve.get();
}

void A_Pokers::OnDestroy() {
  if (point9bombFX) point9bombFX->Destroy();
  if (point9stayFX) point9stayFX->Destroy();
}

// The order counts: `Reset` zeroes `serverId` and the point, so the id and the code have to be
// written after it. The card is left inactive until a stage method shows it.
void A_Pokers::SetCardRes(int cardId, int paimian) {
  Reset();
  if (PokerID* id = Id()) id->serverId = cardId;
  SetPokerInfo(paimian);
}

// `serialnum` goes in first because both the point and the face picture are worked out from it.
void A_Pokers::SetPokerInfo(int value) {
  serialnum = value;
  SetRealValue();
  SetBackPic(false);
  SetSigns(false);
}

// Ends whatever the card was doing, hides it and clears the flags of the hand. `serialnum` and the
// pictures stay until the next `SetPokerInfo`.
void A_Pokers::Reset() {
  Log::Info("A_Pokers.Reset:{}", Time::Now());
  if (Curve* bend = curve()) bend->resetDelta();
  // A card reset within 0.4 s of opening must not report the old hand's opening to the table.
  CancelCalls(kSettleCall);
  Stop();
  object().SetActive(false);
  realnum = 0;
  isMipai = isMidBig = isTurnover = haveShow = false;
  if (PokerID* id = Id()) id->serverId = 0;
  stage_ = EPokerStage_none;
  HidePoint9Fx();
}

void A_Pokers::HidePoker() { object().SetActive(false); }

// The stage is cleared before `done` runs, so a callback that starts the next stage does not have
// its new `stage_` wiped afterwards.
void A_Pokers::Enter(EPokerStage stage, const Stage& motion, Action done) {
  stage_ = stage;
  Begin(motion, [this, done = std::move(done)] {
    stage_ = EPokerStage_none;
    if (done) done();
  });
}

// The card jumps to the shoe's position, turn and scale first, so each deal starts from there
// wherever the card lay before.
void A_Pokers::Fapai() {
  object().SetActive(true);
  object().SetLocalPosition(firPokerPos);
  object().SetLocalRotation(FromEuler(firePokcerEuler));
  object().SetLocalScale(firePokerScale);
  Enter(EPokerStage_fapai,
        {.place = hidePokerPos,
         .placeShare = kShare,
         .scale = hidePokerScale,
         .scaleShare = kShare,
         .turn = hideQuat,
         .arrive = true,
         .near = kNear,
         .scaleNear = kNear},
        nullptr);
}

void A_Pokers::Mipai1() {
  object().SetActive(true);
  isMipai = isMidBig = true;
  Log::Info("Mipai1, time:{}, pokerId:{}, zhuang:{}", Time::Now(), pokerId() ? pokerId()->pokerId : -1,
            pokerId() && pokerId()->zhuang);
  // The middle place takes a looser arrival distance than the other stages, 0.8 against 0.01, and
  // is the only one given a deadline, 0.5 s. The touch area gets the card through `Arrived`, not
  // at the start.
  Enter(EPokerStage_mipai_stage1,
        {.place = mipaiPos,
         .placeShare = kCentralShare,
         .scale = mipaScale,
         .scaleShare = kShare,
         .turn = mipaiQuat,
         .arrive = true,
         .near = kCentralNear,
         .scaleNear = kNear,
         .closeWithin = kCentralClose,
         .closeShare = kCentralCloseShare,
         .deadline = kCentralSeconds},
        [this] { Arrived(); });
}

void A_Pokers::MipaiOther() {
  object().SetActive(true);
  isMipai = true;
  // Worked out at each call, since it depends on side and slot: the banker's second card goes to
  // (270, 100, 350). Without a `PokerID` the place set before is kept.
  if (const PokerID* id = pokerId())
    mipaiPosOther = Vec3(SideX(id->zhuang, id->pokerId, false), kSideY, kSideZ);
  Enter(EPokerStage_mipai_stage1_other,
        {.place = mipaiPosOther,
         .placeShare = kShare,
         .scale = mipaiScaleOther,
         .scaleShare = kShare,
         .turn = mipaiQuat,
         .arrive = true,
         .near = kNear,
         .scaleNear = kNear},
        [this] { Arrived(); });
}

void A_Pokers::Arrived() {
  if (baccarat::SqueezeHost* host = Host()) host->SetTouchForPoker(*this);
}

// Two conditions make a repeated call harmless: `stage_` covers the first 0.3 s of the opening,
// and `isTurnover`, set by `EndOpenCard`, covers the card once it is open.
void A_Pokers::Mipai2() {
  if (stage_ == EPokerStage_mipai_stage2 || isTurnover) {
    Log::Info("Mipai2 error:{}, curPokerStage:{}", isTurnover, static_cast<int>(stage_));
    return;
  }
  object().SetActive(true);
  // Halts the motion of an earlier stage, so that it does not go on moving the card while the
  // curve opens it. `stage_` is written after this, not before.
  Stop();
  stage_ = EPokerStage_mipai_stage2;
  openStarted_ = Time::Now();
  isMipai = true;
  if (Curve* bend = curve()) {
    bend->StopRotateAnticlockwise();
    bend->openCard();
  }
}

// Back to its place face up; a card left lying across settles a quarter round.
void A_Pokers::Mipai3() {
  object().SetActive(true);
  // Starts again from `showQuat` at each call, so the quarter turn below is added once and never
  // piles up over several hands.
  newShowQuat = showQuat;
  isMipai = true;
  isMidBig = false;
  if (curve() && curve()->NeedRotateBack()) newShowQuat = FromEuler(ToEuler(showQuat) + Vec3(0, 0, 90));
  Enter(EPokerStage_mipai_stage3,
        {.place = showPokerPos,
         .placeShare = kShare,
         .scale = showPokerScale,
         .scaleShare = kShare,
         .turn = newShowQuat,
         .arrive = true,
         .near = kNear,
         .scaleNear = kNear},
        [this] { haveShow = true; });
}

void A_Pokers::OnUpdate() {
  // The opening has no motion passed to `Begin`, hence no callback to end the stage; the time
  // since `openStarted_` does it instead.
  if (stage_ == EPokerStage_mipai_stage2 && Time::Now() - openStarted_ >= kOpenSeconds)
    stage_ = EPokerStage_none;
  StagedCard::OnUpdate();
}

// `SetCardRes` leaves the card hidden with its flags cleared, so each case shows it and sets the
// flags that the skipped stages would have set; any other stage leaves it hidden. `stage_` stays
// none, since no motion is begun.
void A_Pokers::SetPokerStage(baccarat::CardStage stage, int cardId, int paimian) {
  stage_ = EPokerStage_none;
  SetCardRes(cardId, paimian);
  Log::Info("SetPokerStage.{}", StageName(stage));
  Object& self = object();
  baccarat::SqueezeHost* host = Host();
  switch (stage) {
    case baccarat::kDealt:
      self.SetActive(true);
      self.SetLocalPosition(hidePokerPos);
      self.SetLocalScale(hidePokerScale);
      break;
    case baccarat::kOwnSqueeze:
      self.SetActive(true);
      self.SetLocalPosition(mipaiPos);
      self.SetLocalScale(mipaScale);
      self.SetLocalRotation(mipaiQuat);
      isMipai = true;
      // No motion runs here, so `Arrived` is never called; the touch area gets the card directly,
      // after the mask is on.
      if (host) {
        host->EnableMask(true, false);
        host->SetTouchForPoker(*this);
      }
      break;
    case baccarat::kOtherSqueeze:
      self.SetActive(true);
      isMipai = true;
      if (const PokerID* id = pokerId())
        mipaiPosOther = Vec3(SideX(id->zhuang, id->pokerId, true), kSideY, kSideZ);
      self.SetLocalPosition(mipaiPosOther);
      self.SetLocalRotation(mipaiQuat);
      if (host) {
        host->EnableMask(true, false);
        host->SetTouchForPoker(*this);
      }
      break;
    case baccarat::kTurned:
      self.SetActive(true);
      // With `isTurnover` already true `Mipai2` would refuse, so the curve is opened directly.
      isTurnover = isMipai = true;
      if (Curve* bend = curve()) bend->openCard();
      break;
    case baccarat::kFaceUp:
      self.SetActive(true);
      isTurnover = isMipai = haveShow = true;
      self.SetLocalPosition(showPokerPos);
      // Half a turn about x lays the card face up without the curve's animation; the numbered face
      // and the turned picture below belong to this pose.
      self.SetLocalRotation(FromEuler(ToEuler(hideQuat) + Vec3(180, 0, 0)));
      SetSigns(true);
      SetFaceTurned(true);
      break;
    default: break;
  }
}

void A_Pokers::StartOpenCard() {
  if (baccarat::SqueezeHost* host = Host()) host->DisableTouchSystem(*this);
}

// `isTurnover` is set before the host is called, so a host that reads the flag while it
// recalculates finds this card open.
void A_Pokers::EndOpenCard() {
  isTurnover = true;
  if (baccarat::SqueezeHost* host = Host()) {
    host->ReCaculateValue();
    host->ChickEnableAuto();
  }
  CallLater(kSettleCall, kSettleDelay, [] {
    // The host is looked up when the call fires, not when it is queued, because the table may have
    // changed or gone within the 0.4 s.
    if (baccarat::SqueezeHost* host = Host()) host->openPockerCallback();
  });
}

void A_Pokers::ShowPoint9FX() {
  if (APerformanceSetting::CurQualityLevel() != EGraphicLevel::HIGH) return;
  ResourcesLoadManager& loader = ResourcesLoadManager::Ins();
  const Object* burst = loader.LoadPrefab(kBurst);
  const Object* glow = loader.LoadPrefab(kGlow);
  // Both prefabs are needed: if one is missing, neither effect is shown.
  if (!burst || !glow) return;
  if (!point9bombFX) point9bombFX = &burst->Clone(&object());
  if (!point9stayFX) point9stayFX = &glow->Clone(&object());
  const int turns = curve() ? curve()->rotateCount() : 0;
  // A glow kept from an earlier hand may still be turned, so both effects go back to a neutral
  // pose under this card.
  for (Object* effect : {point9bombFX.get(), point9stayFX.get()}) {
    effect->SetParent(&object());
    effect->SetActive(true);
    effect->SetLocalScale(Vec3(1));
    effect->SetLocalPosition(Vec3(0));
    effect->SetLocalRotation(Quat(1, 0, 0, 0));
  }
  // Comes after the loop, which would undo the turn. With counts 0 and 2, or without a curve, the
  // glow keeps its plain pose.
  if (turns == 1 || turns == 3) point9stayFX->SetLocalEulerAngles(Vec3(0, 0, 90));
}

// The burst is destroyed and cloned afresh the next time, while the glow is only hidden and used
// again.
void A_Pokers::HidePoint9Fx() {
  if (Object* burst = point9bombFX.get()) burst->Destroy();
  point9bombFX = nullptr;
  if (Object* glow = point9stayFX.get()) glow->SetActive(false);
}

// Only the glow decides; the burst has no say.
bool A_Pokers::point9Shown() const { return point9stayFX && point9stayFX->activeSelf(); }

// A code outside 1 to 52 is logged and leaves `realnum` alone; after `SetCardRes` that means 0,
// since `Reset` has run.
void A_Pokers::SetRealValue() {
  if (const std::optional<int> point = baccarat::PointOf(serialnum)) {
    realnum = *point;
  } else {
    Log::Error("wrong!wrong!wrong!");
  }
}

void A_Pokers::SetSigns(bool haveNum) {
  if (!pokerimage) return;
  SyncLoadManager& loader = SyncLoadManager::Ins();
  PicturePtr face = loader.FindImage(baccarat::kCardBundle, baccarat::FacePath(serialnum, haveNum));
  // If the substitute picture is not found either, the face keeps the picture it had.
  if (!face) face = loader.FindImage(baccarat::kCardBundle, "image/papercard/bm03.png");
  if (face) pokerimage->MaterialFor(kFace).picture = std::move(face);
}

void A_Pokers::SetFaceTurned(bool turned) {
  if (!pokerimage || turned == faceTurned_) return;
  faceTurned_ = turned;
  Material& face = pokerimage->MaterialFor(kFace);
  // A scale of -1 with an offset of 1 mirrors both axes, which is half a turn of the picture: a
  // coordinate of 0.2 becomes -0.2 + 1 = 0.8.
  face.scale = turned ? Vec2(-1) : Vec2(1);
  face.offset = turned ? Vec2(1) : Vec2(0);
}

void A_Pokers::SetBackPic(bool haveRotate) {
  if (!pokerimage) return;
  if (PicturePtr back =
          SyncLoadManager::Ins().FindImage(baccarat::kCardBundle, baccarat::BackPath(haveRotate)))
    pokerimage->MaterialFor(kBack).picture = std::move(back);
}

void A_Pokers::InitPokerInfo() {
  serialnum = realnum = 0;
  point9bombFX = nullptr;
}

void A_Pokers::PlaySend() {
  object().SetLocalRotation(Quat(1, 0, 0, 0));
  object().SetActive(true);
}

void A_Pokers::PlayTurnOver() { object().SetLocalRotation(Quat(1, 0, 0, 0)); }

void A_Pokers::PlayBend(float amount) {
  // The amount goes to the animator's float parameter "animation"; a card without an `Animator`
  // ignores the call.
  if (pokerAnima) pokerAnima->SetFloat("animation", amount);
}

void A_Pokers::Describe(Type<A_Pokers>& type) {
  using Self = A_Pokers;
  type.FIELD(Self, pokerimage)
      .FIELD(Self, firPokerPos)
      .FIELD(Self, firePokcerEuler)
      .FIELD(Self, firePokerScale);
  type.FIELD(Self, mipaScale).FIELD(Self, mipaiScaleOther).FIELD(Self, isMipai).FIELD(Self, isMidBig);
  type.FIELD(Self, isTurnover).FIELD(Self, haveShow);
  type.Method("serialNum", &Self::serialNum).Method("realNum", &Self::realNum);
  type.Method("GetPokerValue", &Self::GetPokerValue).Method("IsValidPoker", &Self::IsValidPoker);
  // Wrapped to give the enum out as a plain integer, such as 8 while the card opens.
  type.Method("curPokerStage", [](Self& self) { return static_cast<int>(self.curPokerStage()); });
  type.Method("SetCardRes", &Self::SetCardRes).Method("SetPokerInfo", &Self::SetPokerInfo);
  type.Method("Reset", &Self::Reset).Method("HidePoker", &Self::HidePoker).Method("Fapai", &Self::Fapai);
  type.Method("Mipai1", &Self::Mipai1)
      .Method("MipaiOther", &Self::MipaiOther)
      .Method("Mipai2", &Self::Mipai2);
  type.Method("Mipai3", &Self::Mipai3).Method("ShowPoint9FX", &Self::ShowPoint9FX);
  type.Method("HidePoint9Fx", &Self::HidePoint9Fx).Method("SetSigns", &Self::SetSigns);
  type.Method("SetBackPic", &Self::SetBackPic).Method("SetRealValue", &Self::SetRealValue);
  type.Method("InitPokerInfo", &Self::InitPokerInfo).Method("PlaySend", &Self::PlaySend);
  type.Method("PlayTurnOver", &Self::PlayTurnOver).Method("PlayBend", &Self::PlayBend);
}

}  // namespace hall
