// The centre ring of animal models. The models stand on a ring seen from above and in front; rather than
// turn the ring's node and turn every animal back to the viewer, the ring keeps its turn as a number and
// places each model at its ring angle, so the animals face the camera whatever the turn. Ring angle 0 is
// the front of the ring, 180 its back.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/base/app_facade.h"
#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "engine/render/particle_system.h"
#include "games/wheels/fqzs/fqzs.h"
#include "games/wheels/fqzs/fqzs_proxy.h"

namespace hall {
namespace {

// The curve is read by step count, not by the clock: each step adds 0.02 to its argument, so step
// 50 reads the curve at 1.
constexpr float kSlowStep = 0.02f;
constexpr float kSlowWait = 0.01f;
constexpr float kSlowUntil = 358;
constexpr float kJumpWait = 0.5f;
constexpr float kJumpSeconds = 2;
// Three legs of 2 seconds last as long as kResultPanelWait. An odd count of yoyo legs ends with
// the model raised, until StartRotaModel or AnimalChangeColor sets its height to 0.
constexpr int kJumpLegs = 3;
constexpr float kResultPanelWait = 6;
constexpr float kColourWait = 0.15f;
constexpr float kPaysAllScale = 0.15f, kPaysAllWonScale = 0.08f;
// The design's spin-up is a number of degrees a second added at each of its 60 frames a second.
constexpr float kDesignFrames = 60;
constexpr Color kDimmed = Color::Bytes(120, 120, 120);

// Child indexes within a model, so the order of its children in the scene matters. Part gives null
// for a child the model lacks, and that step is then skipped.
constexpr int kStand = 0, kHighlight = 2, kHundredMark = 3;
// A model's place on the ring is counted from five spacings round, with 3.14 for pi, as on the wheel of the
// speed game; the ring's turn is a true angle.
constexpr int kPlacementLead = 5;
constexpr float kPlacementPi = 3.14f;

Ref<FqzsMidRotaAnim>& TheRing() {
  static Ref<FqzsMidRotaAnim> ring;
  return ring;
}

bool IsHundred(const Object& model) { return model.name() == "100" || model.name() == "-100"; }

}  // namespace

FqzsMidRotaAnim* FqzsMidRotaAnim::Instance() { return TheRing().get(); }

void FqzsMidRotaAnim::OnCreate() {
  TheRing() = this;
  if (ringCamera && ringView) {
    ringView->SetPicture(
        ringCamera->DrawToPicture(static_cast<int>(ringPixels.x), static_cast<int>(ringPixels.y)));
  }
  InitialPos();
}

void FqzsMidRotaAnim::OnDestroy() {
  // Another ring may have registered itself before this one goes; its entry must stay.
  if (TheRing().get() == this) TheRing() = nullptr;
}

Object* FqzsMidRotaAnim::Part(Object& model, int index) {
  return index < model.ChildCount() ? &model.Child(index) : nullptr;
}

Object* FqzsMidRotaAnim::Animal(Object& model) {
  Object* stand = Part(model, kStand);
  return stand && stand->ChildCount() > 0 ? &stand->Child(0) : nullptr;
}

// An empty slot is entered as 0 so that the ids keep the indexes of modelObj, which
// FqzsChosenModel's answer is used to look up.
std::vector<int> FqzsMidRotaAnim::ModelIds() const {
  std::vector<int> ids;
  for (const Ref<Object>& model : modelObj) ids.push_back(model ? std::atoi(model->name().c_str()) : 0);
  return ids;
}

void FqzsMidRotaAnim::InitialPos() {
  curStatu = ModelStatu::Idle;
  curSpeed = 0;
  SetTurn(turn_);
}

float FqzsMidRotaAnim::TargetForSixOClockAngle(int index) const {
  return wheel::FqzsRingAngle(turn_, index, angle);
}

// Works from the whole turn rather than from the models' last positions, so rounding errors do not
// add up in them. A negative turn is brought round: -30 becomes 330.
void FqzsMidRotaAnim::SetTurn(float degrees) {
  turn_ = std::fmod(degrees, 360.0f);
  if (turn_ < 0) turn_ += 360;
  for (int i = 0; i < std::ssize(modelObj); ++i) {
    Object* model = modelObj[static_cast<size_t>(i)].get();
    if (!model) continue;
    // With a spacing of 18 the lead is 5 × 18 = 90 degrees, so at turn 0 model 0 gets about -90
    // degrees: cosine near 0, sine near -1, the front of the ring. A growing turn lowers the
    // angle, and half a turn later the model is at the back.
    const float placed = static_cast<float>(i + kPlacementLead) * angle * -kPlacementPi / 180;
    const float a = placed - turn_ * std::numbers::pi_v<float> / 180;
    const Vec3 at = model->localPosition();
    model->SetLocalPosition({zeroPos.x + r * std::cos(a), at.y, zeroPos.y + r * std::sin(a)});
  }
  LookAtForward();
}

void FqzsMidRotaAnim::Turn(float degrees) { SetTurn(turn_ + degrees); }

void FqzsMidRotaAnim::LookAtForward() {
  // The animals stand turned towards the point a little above and in front of them, where the camera is.
  const Vec3 facing = lookAtTrans ? lookAtTrans->localEulerAngles() : Vec3(0);
  for (const Ref<Object>& model : modelObj) {
    if (Object* stand = model ? Part(*model, kStand) : nullptr) stand->SetLocalEulerAngles(facing);
  }
}

// Stop reads the multiple from the proxy at this moment, so the round's result must be stored
// there first; without it the multiple counts as 0. Stop also needs a Start before it, since it
// keeps the speed reached and does not raise it.
void FqzsMidRotaAnim::SetAnimStatu(ModelStatu status, int result) {
  switch (status) {
    case ModelStatu::Idle: curStatu = ModelStatu::Idle; break;
    case ModelStatu::Start: StartRotaModel(); break;
    case ModelStatu::Stop: {
      const FqzsProxy* proxy = FqzsProxy::instance();
      const int multiple = proxy && proxy->result ? proxy->result->multiple : 0;
      stopResult = wheel::FqzsStopId(result, multiple);
      curStatu = ModelStatu::Stop;
      break;
    }
    case ModelStatu::Slower: break;
  }
}

void FqzsMidRotaAnim::StartRotaModel() {
  for (const Ref<Object>& model : modelObj) {
    if (!model) continue;
    model->SetLocalY(0);
    if (Object* highlight = Part(*model, kHighlight)) highlight->SetActive(false);
  }
  resultFlag = -1;
  curStatu = ModelStatu::Start;
  curSpeed = 0;
}

void FqzsMidRotaAnim::Tint(Object& model, const Color& color) {
  if (Object* animal = Animal(model)) {
    if (auto* sprite = animal->GetComponent<Sprite>()) sprite->SetColor(color);
  }
}

void FqzsMidRotaAnim::Activity(Object& model, bool on) {
  if (auto* animator = model.GetComponentInChildren<Animator>()) animator->SetBool("isActivity", on);
}

void FqzsMidRotaAnim::ShowHundredMarks(Object& model, bool shown) {
  if (!IsHundred(model)) return;
  if (Object* mark = Part(model, kHundredMark)) mark->SetActive(shown);
}

Routine FqzsMidRotaAnim::AnimalChangeColor() {
  for (const Ref<Object>& model : modelObj) {
    if (!model) continue;
    ShowHundredMarks(*model, true);
    // The jump must end before the height is reset, or its next step would lift the model again.
    Tween::KillTarget(*model);
    model->SetLocalY(0);
    if (Object* highlight = Part(*model, kHighlight)) highlight->SetActive(false);
    Tint(*model, Color::White());
    Activity(*model, false);
    // This model's animal carries the win effect as its first child, hidden until SlowerRotate
    // shows it.
    if (model->name() == "-100") {
      if (Object* animal = Animal(*model)) {
        if (animal->ChildCount() > 0) animal->Child(0).SetActive(false);
        animal->SetUniformScale(kPaysAllScale);
      }
    }
  }
  // Nothing changes during these waits; they make the routine last 0.15 second a slot, so 3
  // seconds for 20.
  for (size_t i = 0; i < modelObj.size(); ++i) co_await Seconds(kColourWait);
}

// Plays for the model in resultFlag, which must be set before the call; at -1 nothing happens.
void FqzsMidRotaAnim::PlayBoxEffect() {
  if (resultFlag < 0 || resultFlag >= std::ssize(modelObj) || !modelObj[static_cast<size_t>(resultFlag)])
    return;
  Object* animal = Animal(*modelObj[static_cast<size_t>(resultFlag)]);
  if (!animal || animal->ChildCount() == 0) return;
  if (auto* effect = animal->Child(0).GetComponentInChildren<ParticleSystem>()) effect->Play();
}

// Ends a round that has no model to stop on. Both notices go out at once, where SlowerRotate puts
// kResultPanelWait between them.
void FqzsMidRotaAnim::EndRound() {
  facade().SendNotification("Fqzs_ShowHistoryResultPanel");
  facade().SendNotification(FqzsSetup().names.resultShow);
  resultFlag = -1;
  curSpeed = 0;
  curStatu = ModelStatu::Idle;
}

void FqzsMidRotaAnim::OnUpdate() {
  const float dt = Time::Delta();
  switch (curStatu) {
    case ModelStatu::Idle:
    case ModelStatu::Slower: return;
    case ModelStatu::Start:
      // Scaling by the frame's time keeps the spin-up alike at every frame rate: a detalSpeed of 4
      // adds 240 degrees a second.
      if (curSpeed < normalSpeed)
        curSpeed = std::min(normalSpeed, curSpeed + detalSpeed * kDesignFrames * dt);
      Turn(curSpeed * dt);
      return;
    case ModelStatu::Stop: break;
  }
  // The choice is made once, in the first frame of Stop, and kept while the ring turns on, so the
  // target cannot change to another model with the same id.
  if (resultFlag < 0) {
    const std::vector<int> ids = ModelIds();
    resultTrans.clear();
    for (int i = 0; i < std::ssize(ids); ++i) {
      if (ids[static_cast<size_t>(i)] == stopResult) resultTrans.push_back(i);
    }
    resultFlag = wheel::FqzsChosenModel(ids, stopResult, turn_, angle);
    if (resultFlag < 0) {
      // No model carries the id: nothing to park, and the round's display ends here.
      Log::Warn("no model of the ring carries {}", stopResult);
      return EndRound();
    }
  }
  // The catch is a crossing: the model is caught in the frame in which it would pass the back of the ring.
  if (const std::optional<float> catchTurn =
          wheel::FqzsCatchTurn(TargetForSixOClockAngle(resultFlag), curSpeed * dt)) {
    // The frame's turn is cut short to land the model in the window. At 480 degrees a second and
    // 60 frames a second a full one is 8 degrees, which could jump over a window 2.5 wide.
    Turn(*catchTurn);
    // From here the routine alone turns the ring, as OnUpdate returns at once in this state.
    curStatu = ModelStatu::Slower;
    StartRoutine(SlowerRotate(), "SlowerRotate");
    return;
  }
  Turn(curSpeed * dt);
}

Routine FqzsMidRotaAnim::SlowerRotate() {
  // A copy, because resultFlag is back at -1 before the last wait and the model is still needed
  // after it.
  const int chosen = resultFlag;
  // Counted as a distance, so that a last step over 360 cannot start another turn.
  const float distance = kSlowUntil - TargetForSixOClockAngle(chosen);
  float t = 0, travelled = 0;
  while (travelled < distance) {
    t += kSlowStep;
    // The least step makes the loop end even where the curve gives 0: a model caught at 179.25 has
    // 178.75 degrees to go, so at most 358 steps.
    const float step = std::max(curve.Evaluate(t), wheel::kFqzsLeastSlowStep);
    Turn(step);
    travelled += step;
    co_await Seconds(kSlowWait);
  }
  const float offset = wheel::FqzsParkAngle(stopResult);
  // Lands the model on its park angle from either side of the front. With an offset of 4, a model
  // at 358.5 turns 5.5 degrees to 364, wrapped to 4; one that overshot to 1 turns 363 and is at 4
  // as well.
  Turn(360 - TargetForSixOClockAngle(chosen) + offset);
  Log::Info("最终计算值：{}", TargetForSixOClockAngle(chosen));

  const FqzsProxy* proxy = FqzsProxy::instance();
  const std::vector<int> results = proxy && proxy->result ? proxy->result->results : std::vector<int>();
  for (int i = 0; i < std::ssize(modelObj); ++i) {
    Object* model = modelObj[static_cast<size_t>(i)].get();
    if (!model) continue;
    const int id = std::atoi(model->name().c_str());
    // The chosen model is tested by its index because in a gold shark round it is named 88 while
    // the results hold 8.
    const bool drawn = i == chosen || std::ranges::find(results, id) != results.end();
    Tint(*model, drawn ? Color::White() : kDimmed);
  }
  co_await Seconds(kJumpWait);

  AudioManager::Ins().play("fqzs_animate" + std::to_string(stopResult));
  if (Object* model = chosen < std::ssize(modelObj) ? modelObj[static_cast<size_t>(chosen)].get() : nullptr) {
    Tween::LocalMoveY(*this, *model, jumpHeight, kJumpSeconds)
        .Ease(Ease::Linear)
        .Loops(kJumpLegs, LoopMode::Yoyo);
    if (Object* highlight = Part(*model, kHighlight)) highlight->SetActive(true);
    Activity(*model, true);
    if (model->name() == "-100") {
      if (Object* animal = Animal(*model)) {
        if (animal->ChildCount() > 0) animal->Child(0).SetActive(true);
        animal->SetUniformScale(kPaysAllWonScale);
      }
      // PlayBoxEffect reads the field, not the local copy.
      resultFlag = chosen;
      PlayBoxEffect();
    }
    ShowHundredMarks(*model, false);
  }
  facade().SendNotification("Fqzs_ShowHistoryResultPanel");
  // The state is Idle before the wait below, so a new Start is taken while the result panel is
  // still to come.
  resultFlag = -1;
  curSpeed = 0;
  curStatu = ModelStatu::Idle;

  co_await Seconds(kResultPanelWait);
  facade().SendNotification(FqzsSetup().names.resultShow);
  if (chosen < std::ssize(modelObj) && modelObj[static_cast<size_t>(chosen)])
    Activity(*modelObj[static_cast<size_t>(chosen)], false);
}

void FqzsMidRotaAnim::Describe(Type<FqzsMidRotaAnim>& type) {
  using Self = FqzsMidRotaAnim;
  type.Property(
      "curve", [](const Self& self) { return self.curve.points(); },
      [](Self& self, std::vector<Vec2> points) { self.curve = ValueCurve(std::move(points)); });
  type.Field("zeroPos", &Self::zeroPos).Field("r", &Self::r);
  type.Field("angle", &Self::angle).Field("rotaTrans", &Self::rotaTrans).Field("modelObj", &Self::modelObj);
  type.Field("curSpeed", &Self::curSpeed).Field("normalSpeed", &Self::normalSpeed);
  type.Field("detalSpeed", &Self::detalSpeed).Field("stopResult", &Self::stopResult);
  type.Field("resultTrans", &Self::resultTrans).Field("resultFlag", &Self::resultFlag);
  type.Field("checkAngle", &Self::checkAngle).Field("lookAtTrans", &Self::lookAtTrans);
  type.Field("centerLightEffect", &Self::centerLightEffect).Field("jumpHeight", &Self::jumpHeight);
  type.Field("ringCamera", &Self::ringCamera).Field("ringView", &Self::ringView);
  type.Field("ringPixels", &Self::ringPixels);
  type.Computed("curStatu", [](Self& self) { return static_cast<int>(self.curStatu); });
  type.Computed("turn", [](Self& self) { return self.turn(); });
  type.Static("Instance", [] { return Ref<Self>(Self::Instance()); });
  // The number is cast as it stands; one that matches no ModelStatu meets no case and changes
  // nothing.
  type.Method("SetAnimStatu", [](Self& self, int status, int result) {
    self.SetAnimStatu(static_cast<ModelStatu>(status), result);
  });
  type.Method("TargetForSixOClockAngle", &Self::TargetForSixOClockAngle)
      .Method("InitialPos", &Self::InitialPos);
  type.Method("StartRotaModel", &Self::StartRotaModel).Method("PlayBoxEffect", &Self::PlayBoxEffect);
  type.Method("AnimalChangeColor", [](Self& self) { self.StartRoutine(self.AnimalChangeColor()); });
}

}  // namespace hall
