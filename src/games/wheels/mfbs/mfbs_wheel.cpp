/*
 * Turns the gem wheel and plays the light that ends a round. PlayAnim starts StartTransitAnim,
 * which after an opening effect hands over to IconRun for the endless spin. StopAnim splits the
 * results into a special-gem code and the remaining areas, and TurntableRotaAtEulerAngles brings
 * the wheel to rest, shows the gem picture and gives the winning icons' positions to
 * MfbsResultEffect. That effect draws its lines and posts the result-show notification itself; the
 * wheel posts it only when it has no effect. iPlayAnim_ stays set until the wheel rests, because
 * IconRun keeps the gems upright that long.
 */
#include <algorithm>
#include <cmath>

#include "core/base/app_facade.h"
#include "core/services/audio_manager.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "games/wheels/mfbs/mfbs.h"
#include "games/wheels/mfbs/mfbs_board.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr float kStartSeconds = 4;
constexpr float kCircleTurnSeconds = 10, kWheelTurnSeconds = 6;
// Equals the free spin, 360 degrees in kWheelTurnSeconds, so the wheel does not jump in speed when
// the stop begins.
constexpr float kDegreesPerSecond = 60;
// An OutQuad ease starts at twice its average speed: 2 * 75 / 2.5 = 60 degrees per second, which
// again matches the turn before it.
constexpr float kSlowDegrees = -75, kSlowSeconds = 2.5f;
constexpr float kJewelSeconds = 2;
constexpr float kLineSeconds = 1;
constexpr float kEffectSeconds = 5;
constexpr Color kGrey = Color::Bytes(92, 92, 92);
constexpr Color kHouseLine = {0.972549f, 0.2f, 0.019607844f, 1};
constexpr char kPostNotification[] = "PostResultShow";

float Degrees(float radians) { return radians * 180.0f / 3.14159265f; }

}  // namespace

// The result effect

void MfbsResultEffect::PostLater() {
  CancelCalls(kPostNotification);
  CallLater(kPostNotification, kEffectSeconds, [this] {
    InitialParticle();
    facade().SendNotification(MfbsSetup().names.resultShow);
  });
}

// Every line is aimed in the frame of the first special line's parent, so the normal lines need a
// parent with the same frame. Without special lines this object's own frame is used.
Vec3 MfbsResultEffect::WorldToParent(const Vec3& world) const {
  const Object* parent = specialParticle.empty() ? &object() : specialParticle.front()->object().parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

// Lays a line from its own position to the target and lets it grow there in 1 s. The height is set
// to the full distance and the vertical scale runs from 0 to 1, so the tip arrives exactly when
// the tween completes.
void MfbsResultEffect::Aim(Sprite& line, const Vec3& target, float width, Action arrived) {
  Object& body = line.object();
  const Vec3 to = WorldToParent(target);
  const Vec2 direction = Vec2(to) - Vec2(body.localPosition());
  body.SetActive(true);
  // Turns the line's upward axis onto the direction: straight up gives 0 degrees, and a target to
  // the right, (1, 0), gives -90.
  body.SetLocalAngle(Degrees(std::atan2(-direction.x, direction.y)));
  line.SetHeight(glm::length(direction));
  body.SetLocalScale({width, 0, 1});
  Tween::ScaleY(*this, body, 1, kLineSeconds).Ease(Ease::Linear).OnComplete(std::move(arrived));
}

// isRealNormal limits the effect to two lines, for a single area. isTongPei chooses white lines
// that end in points of light; without it they take the house's colour and end in nothing.
void MfbsResultEffect::Normal(const std::vector<Vec3>& targetTrans, bool isRealNormal, bool isTongPei) {
  ShowPart(centerObj, true);
  const size_t lines = std::min(isRealNormal ? size_t{2} : normalParticle.size(), normalParticle.size());
  for (size_t i = 0; i < lines && i < targetTrans.size(); ++i) {
    Sprite& line = *normalParticle[i];
    line.SetColor(isTongPei ? Color::White() : kHouseLine);
    Aim(line, targetTrans[i], 1, [this, i, isTongPei, target = targetTrans[i]] {
      // The point waits for the line to arrive. Lines beyond the number of points simply have
      // none.
      if (!isTongPei || i >= pointParticle.size()) return;
      pointParticle[i]->object().SetActive(true);
      pointParticle[i]->object().SetPosition(target);
    });
  }
  PostLater();
}

// Draws wider lines than Normal, 1.6 against 1, always with points. Targets beyond the number of
// lines are left out.
void MfbsResultEffect::Special(const std::vector<Vec3>& targetTrans) {
  ShowPart(centerObj, true);
  for (size_t i = 0; i < targetTrans.size() && i < specialParticle.size(); ++i) {
    Aim(*specialParticle[i], targetTrans[i], 1.6f, [this, i, target = targetTrans[i]] {
      if (i >= pointParticle.size()) return;
      pointParticle[i]->object().SetActive(true);
      pointParticle[i]->object().SetPosition(target);
    });
  }
  PostLater();
}

void MfbsResultEffect::InitialParticle() {
  ShowPart(centerObj, false);
  for (const auto& list : {normalParticle, specialParticle, pointParticle}) {
    for (const Ref<Sprite>& part : list) {
      // Tweens are stopped before the parts are reset, or a line still growing would go on
      // changing its scale.
      Tween::KillTarget(part->object());
      // White also removes the house's colour, which Normal may have set.
      part->SetColor(Color::White());
      part->object().SetLocalAngle(0);
      part->object().SetActive(false);
    }
  }
}

void MfbsResultEffect::Describe(Type<MfbsResultEffect>& type) {
  using Self = MfbsResultEffect;
  type.Field("centerObj", &Self::centerObj).Field("normalParticle", &Self::normalParticle);
  type.Field("specialParticle", &Self::specialParticle).Field("pointParticle", &Self::pointParticle);
  type.Method("InitialParticle", &Self::InitialParticle);
}

// The gem wheel

void MfbsIsTheLotteryPanel::Spin(Object& target, float seconds) {
  // A turn still running must go first: two endless relative turns on one object would both move
  // it.
  Tween::KillTarget(target);
  Tween::LocalRotate(*this, target, {0, 0, -360}, seconds, RotateMode::By)
      .Ease(Ease::Linear)
      .Loops(Tween::kEndless);
}

void MfbsIsTheLotteryPanel::PlayAnim(bool) {
  playAnim_ = {};
  for (const Ref<Object>& anim : circleAnims) anim->SetActive(true);
  for (const Ref<Sprite>& picture : resultPictures) picture->object().SetActive(false);
  if (resultEffect) resultEffect->InitialParticle();
  // Must be set before the opening effect starts, because StartTransitAnim tests it 4 s later.
  iPlayAnim_ = true;
  ShowPart(betPanel, false);
  ShowPart(bottomPanel, false);
  start_.Stop();
  start_ = StartRoutine(StartTransitAnim());
}

Routine MfbsIsTheLotteryPanel::StartTransitAnim() {
  for (const Ref<Object>& effect : {startEffect, pinkPointPar, geminiAnim}) {
    ShowPart(effect, true);
  }
  co_await Seconds(kStartSeconds);
  ShowPart(startEffect, false);
  // The panel may have been hidden or the run ended during the wait; the wheel then never starts
  // to spin.
  if (object().activeInHierarchy() && iPlayAnim_) playAnim_ = StartRoutine(IconRun());
}

Routine MfbsIsTheLotteryPanel::IconRun() {
  for (const Ref<Object>& circle : magicCircle) Spin(*circle, kCircleTurnSeconds);
  AudioManager::Ins().play("mfbs_zhuanpan_start");
  if (wheel) Spin(*wheel, kWheelTurnSeconds);
  while (iPlayAnim_) {
    // The gems turn with the wheel, so their world rotation is set back in every frame to keep
    // them upright.
    for (const Ref<MfbsTurntableSet>& icon : iconTexList) icon->object().SetRotation(FromEuler({0, 0, 0}));
    co_await NextFrame();
  }
}

void MfbsIsTheLotteryPanel::StopAnim() {
  // A stop during the opening 4 s cancels the spin that was still to come.
  start_.Stop();
  ShowPart(startEffect, false);
  // The endless turn has to end here, as it would work against the timed turn to the stop.
  if (wheel) Tween::KillTarget(*wheel);
  const MfbsProxy* proxy = MfbsProxy::instance();
  std::vector<int> result = proxy && proxy->result ? proxy->result->results : std::vector<int>();
  // Must be read before the loop below removes the specials from the result.
  const int code = wheel::SpecialGemCode(result);
  if (std::ranges::find(result, wheel::kHouseTakesAll) != result.end()) Log::Info("通杀");
  if (std::ranges::find(result, wheel::kHousePaysAll) != result.end()) Log::Info("通赔");
  for (int special : wheel::kSpecialAreas) {
    if (const auto found = std::ranges::find(result, special); found != result.end()) result.erase(found);
  }
  StartRoutine(TurntableRotaAtEulerAngles(std::move(result), code));
}

// Plays the stop in order: timed turn, slow-down, gem picture, then the lines. Whole-table values
// are still in the result, as only the specials were taken out.
Routine MfbsIsTheLotteryPanel::TurntableRotaAtEulerAngles(std::vector<int> result, int jewelryResult) {
  const bool whole = std::ranges::any_of(result, wheel::IsWholeTable);
  const MfbsProxy* proxy = MfbsProxy::instance();
  const bool left = proxy && proxy->result && proxy->result->left;
  // A whole-table result stops at a random area from 0 to 3. With nothing left the value is -1,
  // and the wheel makes no further turn.
  const int chosen = whole ? The<Random>().Range(0, 4) : result.empty() ? -1 : result.front();
  int stop = 0;
  for (const Ref<MfbsTurntableSet>& icon : iconTexList) {
    if (icon->inputKey == chosen && icon->iLeft == left) {
      stop = icon->outputKey;
      break;
    }
  }
  if (wheel && chosen >= 0) {
    const float target = -wheel::kIconAngle * static_cast<float>(stop);
    // The wheel goes on in its negative direction at 60 degrees per second. From 90 degrees to a
    // target of -60 it has 150 to go, which takes 2.5 s.
    const float seconds = (wheel->localEulerAngles().z - target) / kDegreesPerSecond;
    Log::Error("到指定位置延时：{}", seconds);
    Tween::LocalRotate(*this, *wheel, {0, 0, target}, seconds, RotateMode::Beyond360).Ease(Ease::Linear);
    co_await Seconds(seconds);
    // This turn is relative, so the wheel comes to rest 75 degrees beyond target and not on it.
    Tween::LocalRotate(*this, *wheel, {0, 0, kSlowDegrees}, kSlowSeconds, RotateMode::By).Ease(Ease::OutQuad);
    co_await Seconds(kSlowSeconds);
  }
  AudioManager::Ins().stop("mfbs_zhuanpan_start");
  AudioManager::Ins().play("mfbs_zhuanpan_end");
  for (const Ref<Object>& effect : {pinkPointPar, geminiAnim}) {
    ShowPart(effect, false);
  }
  if (jewelryParticle) {
    jewelryParticle->SetActive(true);
    CallLater("HideJewels", kJewelSeconds, [this] { ShowPart(jewelryParticle, false); });
  }
  PlayResultImage(jewelryResult);
  co_await Seconds(kJewelSeconds);
  // Ends IconRun only now that the wheel is still; clearing the flag in StopAnim would let the
  // gems tilt during the slow-down.
  iPlayAnim_ = false;
  playAnim_ = {};
  for (const Ref<Object>& circle : magicCircle) Tween::KillTarget(*circle);

  std::vector<Vec3> targets, all;
  for (const Ref<MfbsTurntableSet>& icon : iconTexList) {
    // Positions are read after the wheel has stopped, since they are in world space. Every icon of
    // a drawn area counts, on either side.
    if (std::ranges::find(result, icon->inputKey) != result.end())
      targets.push_back(icon->object().position());
    all.push_back(icon->object().position());
  }
  AudioManager::Ins().play("mfbs_shandian");
  if (!resultEffect) {
    Log::Error("the gem wheel has no result effect");
    // No effect means no delayed call, so the notification is sent here or the result screen would
    // not open.
    co_return facade().SendNotification(MfbsSetup().names.resultShow);
  }
  if (std::ranges::find(result, wheel::kHousePaysAll) != result.end()) {
    // A whole-table result lights the entire wheel, so every icon becomes a target.
    targets.insert(targets.end(), all.begin(), all.end());
    co_return resultEffect->Normal(targets, false, true);
  }
  if (std::ranges::find(result, wheel::kHouseTakesAll) != result.end()) {
    targets.insert(targets.end(), all.begin(), all.end());
    // The grey stays after the effect ends; MfbsWindow::OnRoundStart sets its own list of gems
    // back to white.
    for (const Ref<Sprite>& icon : greyedIcons) icon->SetColor(kGrey);
    co_return resultEffect->Normal(targets, false, false);
  }
  const wheel::Outcome outcome = wheel::OutcomeOf(result);
  if (outcome.ending == wheel::Ending::Row || outcome.ending == wheel::Ending::Column) {
    resultEffect->Special(targets);
  } else {
    // A single area, or what forms no row or column: the lines go to what was drawn, and the screen opens.
    resultEffect->Normal(targets, outcome.ending == wheel::Ending::Single, true);
  }
}

// Replaces the circles' animation with the gem for the code from SpecialGemCode. A round with
// neither a special nor a whole-table value has code 0 and asks for jewelry0.
void MfbsIsTheLotteryPanel::PlayResultImage(int code) {
  for (const Ref<Object>& anim : circleAnims) anim->SetActive(false);
  for (const Ref<Sprite>& picture : resultPictures) {
    picture->object().SetActive(true);
    picture->SetPicture(
        SyncLoadManager::Ins().LoadImage(MfbsSetup().bundle, fmt::format("images/jewelry{}", code)));
  }
}

void MfbsIsTheLotteryPanel::HideMidIconAnim() {
  for (const Ref<Object>& icon : midIcons) icon->SetActive(false);
}

void MfbsIsTheLotteryPanel::Describe(Type<MfbsIsTheLotteryPanel>& type) {
  using Self = MfbsIsTheLotteryPanel;
  type.Base<WheelShow>().Field("betPanel", &Self::betPanel).Field("bottomPanel", &Self::bottomPanel);
  type.Field("wheel", &Self::wheel)
      .Field("iconTexList", &Self::iconTexList)
      .Field("magicCircle", &Self::magicCircle);
  type.Field("circleAnims", &Self::circleAnims).Field("resultPictures", &Self::resultPictures);
  type.Field("startEffect", &Self::startEffect).Field("pinkPointPar", &Self::pinkPointPar);
  type.Field("geminiAnim", &Self::geminiAnim).Field("jewelryParticle", &Self::jewelryParticle);
  type.Field("resultEffect", &Self::resultEffect).Field("greyedIcons", &Self::greyedIcons);
  type.Field("midIcons", &Self::midIcons);
}

}  // namespace hall
