/*
 * Plays one race on the track from the paths held in HorseUtil's CurGameOverData. SetUp stretches
 * the scenery to the map's x scale and records the start position, to which InitialRacetrack
 * returns the track, with the horses at their gates. StartAnim then starts two independent
 * animations, the pan of the track and each horse's own chain of moves, which are matched only by
 * their durations. A horse that finishes its chain sends RuningEnd, and while iRuning holds,
 * OnUpdate keeps the drawing order in step with the horses' heights.
 */
#include "games/arcade/horse_racing/racetrack.h"

#include <string>

#include "core/base/app_facade.h"
#include "core/services/audio_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/time/time.h"
#include "engine/widgets/sprite.h"
#include "games/arcade/horse_racing/horse_proxy.h"
#include "games/arcade/horse_racing/horse_util.h"

namespace hall {
namespace {

constexpr char kGateSound[] = "horserace";
constexpr float kHorseScale = 155;
constexpr int kStandingAnim = 1;
// A leg that moves less than this sideways keeps the way the horse faces.
constexpr float kTurnDistance = 20;

// Applies to x positions and widths only; y values are used unscaled throughout.
float ScaleX() { return HorseUtil::Ins().MapScaleX; }

}  // namespace

void HorseBehavior::OnCreate() {
  if (!mAnim) mAnim = object().GetComponent<ClipPlayer>();
}

void HorseBehavior::ChangeAnim(int animId) {
  const std::string name = std::to_string(animId);
  if (!mAnim || !mAnim->HasClip(name)) return Log::Warn("horse {} has no animation {}", HorseID, animId);
  mAnim->PlayLoop(name);
}

// The number hangs below the figure, so flipping both cancels out for the digits: -1 times -1
// leaves them readable while the body is mirrored. Taking the absolute value first makes a
// repeated call with the same side harmless.
void HorseBehavior::Face(bool left) {
  if (!figure) return;
  const float sign = left ? -1.f : 1.f;
  for (Object* node : {figure.get(), figure->Find("Body/Number")}) {
    if (!node) continue;
    Vec3 scale = node->localScale();
    scale.x = std::abs(scale.x) * sign;
    node->SetLocalScale(scale);
  }
}

// Stopping comes first, so that moves left from an earlier race can't pull the horse off its gate.
void HorseBehavior::InitialHorse() {
  StopAnim();
  const float s = ScaleX();
  const horse::Point gate = horse::Gate(HorseID, s);
  object().SetLocalPosition({gate.x, gate.y, 0});
  object().SetLocalScale({kHorseScale * s, kHorseScale, 1});
  Face(false);
  ChangeAnim(kStandingAnim);
}

void HorseBehavior::StopAnim() {
  mSeq.Kill();
  mSeq = {};
  Tween::KillTarget(object());
  if (mAnim) mAnim->Stop();
}

// The chain starts from where the horse stands now, so InitialHorse must have put it at the gate
// before.
void HorseBehavior::RunBehavior(const google::protobuf::RepeatedPtrField<pb::HorsePathData>& path) {
  const float s = ScaleX();
  mSeq = Tween::Sequence(*this).Target(object());
  float total = 0;
  Vec3 from = object().localPosition();
  for (int i = 0; i < path.size(); ++i) {
    const pb::HorsePathData& point = path[i];
    const auto seconds = horse::LegSeconds(point.time());
    if (!seconds) {
      Log::Warn("horse {}: point {} has no time that reads (\"{}\"), and is skipped", HorseID, i,
                point.time());
      continue;
    }
    const Vec3 to = {point.movepoint().x() * s, point.movepoint().y(), 0};
    const float sideways = to.x - from.x;
    // Measured on each leg by itself, after scaling: from x 100 to 85 the horse keeps its side,
    // from 100 to 70 it turns left. The callback is appended before the move, so the turn happens
    // as the leg begins.
    if (std::abs(sideways) >= kTurnDistance) {
      mSeq.AppendCallback([this, left = sideways < 0] { Face(left); });
    }
    mSeq.Append(Tween::LocalMove(*this, object(), to, *seconds).Ease(Ease::Linear));
    // A point's animation starts when the leg before it ends. With three points, the second's id
    // is played after the first leg and the third's after the second.
    if (i + 1 < path.size()) {
      mSeq.AppendCallback([this, next = path[i + 1].animid()] { ChangeAnim(next); });
    }
    total += *seconds;
    from = to;
  }
  // Every horse that runs sends this at its own end, so the receiver must cope with more than one
  // per race. A path without legs gets here without any move.
  mSeq.AppendCallback([] { facade().SendNotification(HorseNoti::RuningEnd); });
  Log::Error("{}  总时长：{}", HorseID, total);
}

void HorseBehavior::Describe(Type<HorseBehavior>& type) {
  using Self = HorseBehavior;
  type.Field("HorseID", &Self::HorseID).Field("mAnim", &Self::mAnim).Field("figure", &Self::figure);
  type.Method("InitialHorse", &Self::InitialHorse).Method("StopAnim", &Self::StopAnim);
  type.Method("ChangeAnim", &Self::ChangeAnim);
}

// Call this once for a track: the widths and positions below are multiplied in place, so at a
// scale of 1.2 a width of 100 becomes 120, and a second call would make it 144. References already
// set are kept, and only empty ones are looked up by name.
void RacetrackPanel::SetUp() {
  const float s = ScaleX();
  if (!mRacetrackTran) mRacetrackTran = object().Find("MoveRacetrack");
  if (!mRacetrackTran) return Log::Error("the race track has no MoveRacetrack");
  Object& track = *mRacetrackTran;
  const auto picture = [&](const char* name) -> Object* { return track.Find(name); };
  if (!mRacetrackBG) {
    if (Object* bg = picture("BG")) mRacetrackBG = bg->GetComponent<Sprite>();
  }
  if (!langanBG) langanBG = picture("Lan");
  if (!endBG) endBG = picture("End");
  if (!hunmanBG) hunmanBG = picture("Human");
  if (!doorBG) doorBG = picture("Door");
  if (!doorOpenBG) doorOpenBG = picture("Door_Open");

  if (mRacetrackBG) mRacetrackBG->SetSize({horse::kMapNormalSize.x * s, horse::kMapNormalSize.y});
  for (const Ref<Object>& node : {langanBG, hunmanBG, doorBG, doorOpenBG, endBG}) {
    if (!node) continue;
    if (Widget* widget = node->GetComponent<Widget>()) widget->SetWidth(widget->width() * s);
    const Vec3 at = node->localPosition();
    node->SetLocalPosition({at.x * s, at.y, 0});
  }
  const horse::Point start = horse::TrackStart(s);
  start_ = {start.x, start.y, 0};
  track.SetLocalPosition(start_);
}

Vec3 RacetrackPanel::InitPosition() const { return {kParkedX * ScaleX(), 0, 0}; }

void RacetrackPanel::HorseInit() {
  for (const Ref<HorseBehavior>& horse : HorseBehaviors) {
    if (horse) horse->InitialHorse();
  }
  if (doorOpenBG) doorOpenBG->SetActive(false);
  if (doorBG) doorBG->SetActive(true);
}

void RacetrackPanel::InitialRacetrack() {
  // The pan is killed before the track is put back, or it would go on moving it from the start
  // position.
  if (mRacetrackTran) {
    Tween::KillTarget(*mRacetrackTran);
    mRacetrackTran->SetLocalPosition(start_);
  }
  HorseInit();
  // Sorting reads the horses' heights, so it has to follow HorseInit.
  SortHorse();
}

void RacetrackPanel::StartAnim() {
  // Must be set before HouseRun, which checks it after each horse and would otherwise stop after
  // the first.
  iRuning = true;
  timer = 0;
  if (doorOpenBG) doorOpenBG->SetActive(true);
  if (doorBG) doorBG->SetActive(false);
  AudioManager::Ins().play(kGateSound);
  RacetrackMove();
  HouseRun();
}

void RacetrackPanel::RacetrackMove() {
  if (!mRacetrackTran) return;
  Object& track = *mRacetrackTran;
  Tween::KillTarget(track);
  // Entries of perDistanceTime replace the defaults from the front: with two entries, the last
  // three legs keep their default durations, and entries beyond the fifth are ignored.
  std::array<float, 5> durations = horse::kPanDurations;
  for (size_t i = 0; i < durations.size() && i < perDistanceTime.size(); ++i)
    durations[i] = perDistanceTime[i];
  Tween pan = Tween::Sequence(*this).Target(track);
  for (const horse::PanLeg& leg : horse::PanLegs(ScaleX(), durations)) {
    if (leg.x) {
      pan.Append(Tween::LocalMoveX(*this, track, *leg.x, leg.seconds).Ease(Ease::Linear));
    } else if (leg.y) {
      pan.Append(Tween::LocalMoveY(*this, track, *leg.y, leg.seconds).Ease(Ease::Linear));
    } else {
      // A leg with neither x nor y is a pause, which holds the track still while the horses run
      // on.
      pan.AppendInterval(leg.seconds);
    }
  }
}

void RacetrackPanel::HouseRun() {
  const auto& race = HorseUtil::Ins().CurGameOverData;
  if (!race) return Log::Warn("a race without its paths");
  for (const pb::HorseGameOverData& data : race->horsedata()) {
    const int id = data.horseid();
    // Ids count from 1, so horse 1 sits at index 0. The size test alone would let 0 through to
    // index -1, which is why IsHorse is asked first.
    if (!horse::IsHorse(id) || static_cast<size_t>(id) > HorseBehaviors.size() || !HorseBehaviors[id - 1]) {
      Log::Warn("the race names horse {}, which the track has not, and it is skipped", id);
      continue;
    }
    HorseBehaviors[static_cast<size_t>(id - 1)]->RunBehavior(data.path());
    // The first horse home may have ended the race at once.
    if (!iRuning) return;
  }
}

void RacetrackPanel::StopAllHorseAnim() {
  for (const Ref<HorseBehavior>& horse : HorseBehaviors) {
    if (horse) horse->StopAnim();
  }
}

void RacetrackPanel::SortHorse() {
  std::vector<float> heights;
  for (const Ref<HorseBehavior>& horse : HorseBehaviors) {
    // An empty slot still adds a height, so that the indices in the order match those of
    // HorseBehaviors.
    heights.push_back(horse ? horse->object().localPosition().y : 0);
  }
  // From the front to the back, each right after the track picture: the one at the back ends there.
  const std::vector<size_t> order = horse::DrawOrder(heights);
  for (auto index = order.rbegin(); index != order.rend(); ++index) {
    // Each insertion at 1 pushes the earlier ones up: for the order 2, 0, 1, horse 1 goes in
    // first, then 0, then 2, and they end at siblings 2, 0, 1. Index 0 stays with the track
    // picture.
    if (const Ref<HorseBehavior>& horse = HorseBehaviors[*index]) horse->object().SetSiblingIndex(1);
  }
}

void RacetrackPanel::OnUpdate() {
  if (!iRuning) return;
  timer += Time::Delta();
  // Sorting waits until invertal has passed, since it moves every horse among its siblings. The
  // timer restarts from zero, so any excess time is dropped.
  if (timer < invertal) return;
  timer = 0;
  SortHorse();
}

void RacetrackPanel::Describe(Type<RacetrackPanel>& type) {
  using Self = RacetrackPanel;
  type.Field("mRacetrackTran", &Self::mRacetrackTran).Field("mRacetrackBG", &Self::mRacetrackBG);
  type.Field("langanBG", &Self::langanBG).Field("endBG", &Self::endBG).Field("hunmanBG", &Self::hunmanBG);
  type.Field("doorBG", &Self::doorBG).Field("doorOpenBG", &Self::doorOpenBG);
  type.Field("iRuning", &Self::iRuning).Field("timer", &Self::timer).Field("invertal", &Self::invertal);
  type.Field("perDistanceTime", &Self::perDistanceTime).Field("HorseBehaviors", &Self::HorseBehaviors);
  type.Method("InitialRacetrack", &Self::InitialRacetrack).Method("StartAnim", &Self::StartAnim);
  type.Method("StopAllHorseAnim", &Self::StopAllHorseAnim).Method("SetInitPosition", &Self::SetInitPosition);
}

}  // namespace hall
