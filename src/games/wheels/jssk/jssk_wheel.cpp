/*
 * Runs the light round the Jssk wheel and stages the end of a round. PlayAnim clears what the last
 * round left and starts IconRun, which turns the ring icon by icon until StopAnim ends it.
 * StopAnim takes the results from the proxy and starts TurntableRotaAtEulerAngles, which slows the
 * ring to a halt on a drawn icon and hands the outcome to Ending. The endings finish in Done,
 * which sends the result-show notification. Two flags tie the calls together: iPlayAnim_ marks a
 * running light and posted_ a notification already sent.
 */
#include <algorithm>
#include <cmath>

#include "core/base/app_facade.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "games/wheels/jssk/jssk.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr float kStepSeconds = 0.01f;
constexpr float kSlowStepSeconds = 0.15f;
constexpr float kLampSeconds = 0.2f;
constexpr float kBandAlpha = 25.0f / 255;
constexpr float kDarkAlpha = 0.667f;
constexpr int kBandWidth = 5;
constexpr int kLampCount = 5;
// Index 5 is the sixth lamp, just past the five that the running light cycles through.
constexpr int kAllSpecialLamp = 5;
// The tubes of the model stretch to a depth of 5 to 11 times their own over 2 s.
constexpr int kTubeLeast = 5;
constexpr int kTubeMost = 11;
constexpr float kTubeSeconds = 2;
constexpr float kVideoDelay = 0.4f;
constexpr char kVideoShader[] = "Ripple";
constexpr char kFlagsClip[] = "newAnimation";
// The multiplier of the ring's placement is 3.14, not pi.
constexpr float kPlacementPi = 3.14f;

constexpr char kRunStart[] = "Jssk_guangbiao_start";
constexpr char kRunEnd[] = "Jssk_guangbiao_end";

}  // namespace

std::shared_ptr<const Picture> IsTheLotteryPanel::Picture(const std::string& name) const {
  return name.empty() ? nullptr : SyncLoadManager::Ins().LoadImage(JsskSetup().bundle, name);
}

void IsTheLotteryPanel::OnCreate() {
  if (wheelCamera && wheelView) {
    wheelView->SetPicture(
        wheelCamera->DrawToPicture(static_cast<int>(wheelPixels.x), static_cast<int>(wheelPixels.y)));
  }
  if (videoAnim) {
    if (auto* sprite = videoAnim->object().GetComponent<Sprite>()) sprite->SetShader(kVideoShader);
  }
  // PlayAnim switches this object on for each run; hiding it when the clip finishes readies it for
  // the next one.
  if (caiQiAnim) caiQiAnim->onFinish.Add(*this, [this](const std::string&) { CaiQiAnimComplete(); });
  InitialPos();
}

void IsTheLotteryPanel::CaiQiAnimComplete() { ShowPart(caiQiAnim, false); }

void IsTheLotteryPanel::BigTubeDoScale() {
  const auto depth = static_cast<float>(The<Random>().Range(kTubeLeast, kTubeMost + 1));
  for (const Ref<Object>& part : {leftTwoTrans, rightTwoTrans}) {
    if (part)
      Tween::Scale(*this, part, Vec3(part->localScale().x, part->localScale().y, depth), kTubeSeconds);
  }
}

// Icon 6 lies at angle 0, to the right of zeroPos, and the others are spaced from it by angle
// degrees. With an angle of 15, icon 0 comes to -6 * 15 * -3.14 / 180 = 1.57 radians, the top.
void IsTheLotteryPanel::InitialPos() {
  for (size_t k = 0; k < iconTexList.size(); ++k) {
    const float t = (static_cast<float>(k) - 6) * angle * -kPlacementPi / 180;
    const Vec2 at = zeroPos + r * Vec2(std::cos(t), std::sin(t));
    iconTexList[k]->object().SetLocalXY(at);
    // Masks are placed relative to zeroPos because the ring itself is moved there; mask k thus
    // belongs over icon k while the ring's angle is 0.
    if (k < iconMaskList.size()) iconMaskList[k]->object().SetLocalXY(at - zeroPos);
  }
  if (ring) ring->SetLocalXY(zeroPos);
}

void IsTheLotteryPanel::SetMasks(float alpha) {
  for (const Ref<Sprite>& mask : iconMaskList) mask->SetAlpha(alpha);
}

// Moves the light on by one icon from wherever the ring stands, so the angle carries over from one
// run to the next.
void IsTheLotteryPanel::Turn() {
  if (ring) ring->SetLocalAngle(ring->localEulerAngles().z - angle);
}

// The reset comes before the check of iPlayAnim_, so a call during a run still hides the last
// result's parts but starts no second light.
void IsTheLotteryPanel::PlayAnim(bool iSpecial) {
  if (multipleUnderline) multipleUnderline->SetUniformScale(0);
  ShowPart(multiple, false);
  // The halves wait at either side; PlayOneResult later slides them in from these positions.
  if (leftHalf) leftHalf->object().SetLocalXY({-100, 78});
  if (rightHalf) rightHalf->object().SetLocalXY({232, 118});
  for (const Ref<Sprite>& part : {leftHalf, rightHalf, resultIcon}) {
    ShowPart(part, false);
  }
  if (circle) {
    circle->SetUniformScale(0.5f);
    circle->SetActive(false);
  }
  ShowPart(videoMask, false);
  ShowPart(videoAnim, false);
  ShowPart(allLottery, false);
  if (iPlayAnim_) return;
  iPlayAnim_ = true;
  iSpecial_ = iSpecial;
  posted_ = false;
  for (const Ref<Object>& part : {leftTwoTrans, rightTwoTrans}) {
    // BigTubeDoScale changes only the depth, so the tubes must return to 1 here before they
    // stretch again.
    if (part) part->SetLocalScale(Vec3(1));
  }
  if (caiQiAnim) {
    caiQiAnim->object().SetActive(true);
    caiQiAnim->PlayOnce(kFlagsClip);
  }
  ShowPart(normalAnim, !iSpecial);
  ShowPart(specialAnim, iSpecial);
  BigTubeDoScale();
  playAnim_ = StartRoutine(IconRun());
}

Routine IsTheLotteryPanel::IconRun() {
  if (dprIconList.size() > kAllSpecialLamp) dprIconList[kAllSpecialLamp]->object().SetActive(false);
  for (size_t lamp = 0; lamp < dprIconList.size(); ++lamp) {
    Tween::KillTarget(dprIconList[lamp]->object());
    dprIconList[lamp]->object().SetActive(true);
    dprIconList[lamp]->SetAlpha(lamp == 0 ? 1 : 0);
  }
  dprSeq_.Kill();
  dprSeq_ = Tween::Sequence(*this);
  // Each step waits 0.2 s and then hands the light to the next lamp. Lamp 4 hands it back to lamp
  // 0, so a full cycle takes 1 s and the loop joins without a gap.
  for (int lamp = 0; lamp < kLampCount && lamp < std::ssize(dprIconList); ++lamp) {
    Sprite* on = dprIconList[static_cast<size_t>(lamp)].get();
    Sprite* next = dprIconList[static_cast<size_t>((lamp + 1) % kLampCount)].get();
    dprSeq_.AppendInterval(kLampSeconds).AppendCallback([on, next] {
      on->SetAlpha(0);
      next->SetAlpha(1);
    });
  }
  dprSeq_.Loops(Tween::kEndless, LoopMode::Incremental);
  for (size_t k = 0; k < iconMaskList.size(); ++k) {
    // The first five masks darken in steps of 25/255, from 25/255 on mask 0 to 125/255 on mask 4,
    // and form the light with its tail. The rest start at 0.667.
    iconMaskList[k]->SetAlpha(k < kBandWidth ? kBandAlpha * static_cast<float>(k + 1) : kDarkAlpha);
  }
  AudioManager::Ins().play(kRunStart);
  while (iPlayAnim_) {
    Turn();
    co_await Seconds(kStepSeconds);
  }
}

// Ends the free run before the stopping routine starts: with playAnim_ still alive, both would
// turn the ring and the count of steps to the chosen icon would be wrong.
void IsTheLotteryPanel::StopAnim() {
  iPlayAnim_ = false;
  dprSeq_.Kill();
  playAnim_.Stop();
  iSpecial_ = false;
  ShowPart(normalAnim, false);
  ShowPart(specialAnim, false);
  // Only the five running lamps go out here; the lamp for this round's result is then lit on its
  // own.
  for (size_t lamp = 0; lamp < dprIconList.size() && lamp < kLampCount; ++lamp)
    dprIconList[lamp]->SetAlpha(0);
  const JsskProxy* proxy = JsskProxy::instance();
  // Without a proxy or a result an empty list is passed on, so the stopping routine still starts.
  std::vector<int> result = proxy && proxy->result ? proxy->result->results : std::vector<int>();
  if (const std::optional<int> lamp = wheel::LampOf(result); lamp && *lamp < std::ssize(dprIconList)) {
    Sprite& shown = *dprIconList[static_cast<size_t>(*lamp)];
    shown.object().SetActive(true);
    shown.SetAlpha(1);
  }
  posted_ = false;
  StartRoutine(TurntableRotaAtEulerAngles(std::move(result)));
}

// Finds the icon to stop on, turns the ring there at running speed, slows it over the last turns,
// and then waits for Ending to finish.
Routine IsTheLotteryPanel::TurntableRotaAtEulerAngles(std::vector<int> result) {
  const wheel::Outcome outcome = wheel::OutcomeOf(result);
  if (outcome.ending == wheel::Ending::Nothing) {
    // Nothing left to stop on: the light rests where it is, and the screen opens at once.
    AudioManager::Ins().stop(kRunStart);
    co_await Seconds(1);
    Done();
    co_return;
  }
  const JsskProxy* proxy = JsskProxy::instance();
  const bool left = proxy && proxy->result && proxy->result->left;
  // A whole-table result has no icon of its own to stop on, so one of the areas 0 to 3 is drawn at
  // random. Other outcomes stop on their first area.
  const int chosen =
      outcome.ending == wheel::Ending::Whole ? The<Random>().Range(0, 4) : outcome.areas.front();
  // An area can have an icon on either side, so both the area and the side must match. If none
  // does, the stop stays 0.
  int stop = 0;
  for (const Ref<JsskTurntableSet>& icon : iconTexList) {
    if (icon->inputKey == chosen && icon->iLeft == left) {
      stop = icon->outputKey;
      break;
    }
  }
  const int current = wheel::AngleToIconIndex(ring ? ring->localEulerAngles().z : 0);
  Log::Info("当前下标：{}", current);
  const int steps = wheel::LightSteps(current, stop);
  for (int i = 0; i < steps; ++i) {
    Turn();
    co_await Seconds(kStepSeconds);
  }
  // Mask 0 stays as the light itself; darkening its tail leaves a single lit icon for the slow
  // turns.
  for (size_t k = 1; k < kBandWidth && k < iconMaskList.size(); ++k) iconMaskList[k]->SetAlpha(kDarkAlpha);
  for (int i = 0; i < wheel::kSlowTurns; ++i) {
    Turn();
    // The wait grows with each turn: 0, 0.15, 0.3 s and so on, which makes the ring seem to lose
    // speed.
    co_await Seconds(kSlowStepSeconds * static_cast<float>(i));
  }
  AudioManager::Ins().stop(kRunStart);
  AudioManager::Ins().play(kRunEnd);
  co_await Ending(outcome);
}

// Each branch waits as long as its own animations need and only then calls Done, since the
// notification brings up the result screen.
Routine IsTheLotteryPanel::Ending(wheel::Outcome outcome) {
  if (outcome.ending == wheel::Ending::Whole) {
    SetMasks(kDarkAlpha);
    const bool pays = outcome.wholeTable == wheel::kHousePaysAll;
    ShowPart(takesAll, !pays);
    ShowPart(paysAll, pays);
    ShowPart(allLottery, true);
    co_await Seconds(1);
    // When the house pays, the masks clear after one dark second and every icon lights up;
    // otherwise they stay dark for the whole 5 s.
    if (pays) SetMasks(0);
    co_await Seconds(4);
    Done();
    ShowPart(allLottery, false);
    co_return;
  }
  co_await Seconds(1.5f);
  if (circle) {
    circle->SetActive(true);
    circle->SetUniformScale(0.5f);
    // The circle grows for 1 s, inside the 1.5 s wait below, so it has reached full size before
    // the result appears.
    Tween::Scale(*this, circle, 1.0f, 1).Ease(Ease::InCirc);
  }
  co_await Seconds(1.5f);
  switch (outcome.ending) {
    case wheel::Ending::Single: {
      Log::Info("中间播放视频");
      PlayOneResult(outcome.areas.front());
      PlayAssignVideo(outcome.areas.front());
      // Covers PlayOneResult, whose icon starts after 0.5 s and turns four times for 1 s each, 4.5
      // s in all.
      co_await Seconds(5.4f);
      break;
    }
    case wheel::Ending::Row:
    case wheel::Ending::Column: {
      // Mask 0 is still lit from the stop. It goes dark first, because from here the masks are
      // chosen by area and not by the light's position.
      if (iconMaskList.size() > 0) iconMaskList[0]->SetAlpha(kDarkAlpha);
      // The masks cover the icons of their own index only at angle 0, so the ring must go back
      // before any are cleared.
      if (ring) ring->SetLocalAngle(0);
      for (const Ref<Sprite>& mask : iconMaskList) {
        // Each mask's object must be named by its area number. atoi reads a name without a leading
        // number as 0, which is itself an area.
        const int area = std::atoi(mask->object().name().c_str());
        if (std::ranges::find(outcome.areas, area) != outcome.areas.end()) mask->SetAlpha(0);
      }
      const bool row = outcome.ending == wheel::Ending::Row;
      const int first = outcome.areas.front();
      Log::Error("{}", row ? "IconRowRotate" : "IconLineRotate");
      if (midPicture) {
        midPicture->object().SetActive(true);
        // Rows are named by row index and columns by their first area, the same names that
        // JsskBoardOf builds for the history board.
        midPicture->SetPicture(Picture(row ? fmt::format("images/resultBg{}", first / wheel::kAreasPerRow)
                                           : fmt::format("images/resultline{}", first)));
      }
      // The middle icons turn for a row only. Their four turns of 1 s fill the 4 s wait below.
      if (row) {
        for (const Ref<Object>& icon : midIcons) {
          icon->SetActive(true);
          Tween::Sequence(*this)
              .Append(Tween::LocalRotate(*this, icon, {0, 180, 0}, 1))
              .Append(Tween::LocalRotate(*this, icon, {0, 360, 0}, 1))
              .Append(Tween::LocalRotate(*this, icon, {0, 180, 0}, 1))
              .Append(Tween::LocalRotate(*this, icon, {0, 360, 0}, 1));
        }
      }
      co_await Seconds(4);
      break;
    }
    default:
      // Neither a row nor a column: the won icons stay lit a moment, and the screen opens.
      for (const Ref<Sprite>& mask : iconMaskList) {
        const int area = std::atoi(mask->object().name().c_str());
        mask->SetAlpha(std::ranges::find(outcome.areas, area) != outcome.areas.end() ? 0 : kDarkAlpha);
      }
      co_await Seconds(3);
      break;
  }
  Done();
}

// Shows a single area: two coloured halves slide in, its multiplier grows beneath, and the area's
// icon then turns between them.
void IsTheLotteryPanel::PlayOneResult(int areaID) {
  // The bounds are inclusive: area 3 is red, 4 and 8 are green, and 9 is yellow.
  const char* colour = areaID <= 3 ? "redHalfCircle" : areaID <= 8 ? "greenHalfCircle" : "yellowHalfCircle";
  for (const Ref<Sprite>& half : {leftHalf, rightHalf}) {
    if (!half) continue;
    half->object().SetActive(true);
    half->SetPicture(Picture(colour));
  }
  ShowPart(multiple, true);
  if (leftHalf) Tween::LocalMoveX(*this, leftHalf->object(), 0, 0.5f).Ease(Ease::InBack);
  if (rightHalf) Tween::LocalMoveX(*this, rightHalf->object(), 132, 0.5f).Ease(Ease::InBack);
  if (multipleUnderline) Tween::Scale(*this, multipleUnderline, 1.0f, 1).Ease(Ease::InQuint);
  if (const JsskProxy* proxy = JsskProxy::instance(); proxy && multipleNum) {
    for (const AreaAmount& entry : proxy->areaMultiple) {
      // With no entry for the area, the text keeps what it had before.
      if (entry.area == areaID) multipleNum->SetText(fmt::format("x{}", entry.amount));
    }
  }
  if (!resultIcon) return;
  Object& icon = resultIcon->object();
  // The 0.5 s delay equals the halves' slide, so the icon appears once they have met.
  Tween::After(*this, 0.5f, [this, areaID, &icon] {
    icon.SetActive(true);
    resultIcon->SetPicture(Picture(fmt::format("images/resultline0{}", areaID % wheel::kAreasPerRow)));
    Tween::Sequence(*this)
        .Append(Tween::LocalRotate(*this, icon, {0, 180, 0}, 1))
        .Append(Tween::LocalRotate(*this, icon, {0, 360, 0}, 1))
        .Append(Tween::LocalRotate(*this, icon, {0, 180, 0}, 1))
        .Append(Tween::LocalRotate(*this, icon, {0, 360, 0}, 1));
  });
}

// The mask widens from 0.4 to 1.2 in 0.3 s and settles at 1 in another 0.1 s. That adds up to
// kVideoDelay, so the clip starts when the frame is at rest.
void IsTheLotteryPanel::PlayAssignVideo(int result) {
  if (videoMask) {
    videoMask->SetActive(true);
    videoMask->SetLocalScale({0.4f, 1, 1});
    Tween::Sequence(*this)
        .Append(Tween::ScaleX(*this, videoMask, 1.2f, 0.3f).Ease(Ease::InCirc))
        .Append(Tween::ScaleX(*this, videoMask, 1.0f, 0.1f).Ease(Ease::OutCirc));
  }
  if (!videoAnim) return;
  Tween::After(*this, kVideoDelay, [this, result] {
    const std::string state = std::to_string(result);
    // Clip states are named by area number. A missing one costs only the clip: Ending keeps its
    // own time and still reaches Done.
    if (!videoAnim->HasClip(state)) {
      Log::Warn("The win clip has no state {}", state);
      return;
    }
    videoAnim->object().SetActive(true);
    videoAnim->Play(state);
  });
}

// The exchange lets only the first call through until PlayAnim or StopAnim clears posted_, so a
// stop cannot open the result screen twice.
void IsTheLotteryPanel::Done() {
  if (std::exchange(posted_, true)) return;
  facade().SendNotification(JsskSetup().names.resultShow);
}

void IsTheLotteryPanel::ClearPanel() {
  ShowPart(videoMask, false);
  ShowPart(videoAnim, false);
  object().SetActive(false);
}

// Clears the show of a row or column ending. PlayAnim does not hide these parts, so they stay up
// until this is called.
void IsTheLotteryPanel::HideMidIconAnim() {
  ShowPart(midPicture, false);
  for (const Ref<Object>& icon : midIcons) icon->SetActive(false);
}

// Ties each part to a name in text; renaming a member leaves that name as it is, and changing the
// string changes what the part is looked up by.
void IsTheLotteryPanel::Describe(Type<IsTheLotteryPanel>& type) {
  using Self = IsTheLotteryPanel;
  type.Base<WheelShow>().Field("zeroPos", &Self::zeroPos).Field("r", &Self::r).Field("angle", &Self::angle);
  type.Field("iconTexList", &Self::iconTexList)
      .Field("iconMaskList", &Self::iconMaskList)
      .Field("ring", &Self::ring);
  type.Field("dprIconList", &Self::dprIconList).Field("normalAnim", &Self::normalAnim);
  type.Field("specialAnim", &Self::specialAnim).Field("caiQiAnim", &Self::caiQiAnim);
  type.Field("leftHalf", &Self::leftHalf)
      .Field("rightHalf", &Self::rightHalf)
      .Field("resultIcon", &Self::resultIcon);
  type.Field("multiple", &Self::multiple).Field("multipleUnderline", &Self::multipleUnderline);
  type.Field("multipleNum", &Self::multipleNum).Field("circle", &Self::circle);
  type.Field("allLottery", &Self::allLottery)
      .Field("takesAll", &Self::takesAll)
      .Field("paysAll", &Self::paysAll);
  type.Field("videoMask", &Self::videoMask);
  type.Field("videoAnim", &Self::videoAnim);
  type.Field("midPicture", &Self::midPicture).Field("midIcons", &Self::midIcons);
  type.Field("leftTwoTrans", &Self::leftTwoTrans).Field("rightTwoTrans", &Self::rightTwoTrans);
  type.Field("wheelCamera", &Self::wheelCamera).Field("wheelView", &Self::wheelView);
  type.Field("wheelPixels", &Self::wheelPixels);
}

}  // namespace hall
