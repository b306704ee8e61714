/*
 * Runs the ring's light through a draw and stages what it wins. PlayAnim clears the last draw and
 * lets the light run freely; StopAnim reads the result from the proxy and turns that into a
 * counted run; RunEnd works out the prize, and PlayPrize raises the slots, starts the result
 * pictures and announces the result. Prize, battle and pictures are separate named routines that
 * overlap in time, so a new draw can stop each of them. The list of raised slots and the posted
 * flag carry the state between these steps.
 */
#include <algorithm>

#include "core/base/app_facade.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "games/wheels/common/wheel_rules.h"
#include "games/wheels/zwbs/zwbs.h"
#include "games/wheels/zwbs/zwbs_lamps.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr float kRunPeriod = 0.02f;
constexpr float kPrizeStepSeconds = 0.1f;
constexpr float kCloseSeconds = 5;
constexpr float kBattleSeconds = 10;
constexpr float kPicturesSeconds = 8;
constexpr float kFrameTurnSeconds = 18;
constexpr int kFirstBattlePicture = 2;
constexpr int kCentreIcons = 3;
constexpr char kPrize[] = "Prize";
constexpr char kBattle[] = "Battle";
constexpr char kPictures[] = "Pictures";

PicturePtr Load(const std::string& name) {
  return SyncLoadManager::Ins().LoadImage(ZwbsSetup().bundle, name);
}

// The frame of the result badge by the row of the area: red, green, yellow.
std::string FrameOf(int area) {
  // Areas 0 to 3 take frame 1, 4 to 8 frame 2 and 9 to 13 frame 3.
  if (area < 0 || area >= 14) return "images/Result_0";
  return "images/Result_0" + std::to_string(area < 4 ? 1 : area <= 8 ? 2 : 3);
}

}  // namespace

LampRing* ZwbsIsTheLotteryPanel::ring() const { return object().GetComponent<LampRing>(); }

void ZwbsIsTheLotteryPanel::OnCreate() {
  pictures_ = {
      .hole = Load("images/Hole_01"), .door = Load("images/Door_02"), .plain = Load("images/black_01")};
  for (int k = 0; k < kCentreIcons; ++k) centreIcons_.push_back(Load("iamges/Icon" + std::to_string(k)));
  battle_ = Load("iamges/Battle_001");
  LampRing* const lamps = ring();
  if (!lamps) return;
  // The slots take their areas from the ring's table: their names, and the areas' pictures.
  for (size_t k = 0; k < lamps->slots.size() && k < std::size(wheel::kZwbsRing); ++k) {
    Object* const slot = lamps->slots[k].get();
    if (!slot) continue;
    const int area = wheel::kZwbsRing[k];
    slot->SetName(wheel::ZwbsSlotName(static_cast<int>(k)));
    // The hole and the door get a name but carry no area, so there is no picture to load.
    if (area == wheel::kZwbsWide) continue;
    if (auto* icon = slot->GetComponent<Sprite>()) {
      icon->SetPicture(Load("area_" + std::to_string(area)));
      icon->SetDepth(kLowered);
    }
  }
  for (const Ref<LampNode>& lamp : lamps->lamps) {
    // The masks share the panel's own set of pictures through a pointer, so the set has to stay in
    // place as long as they use it.
    if (auto* mask = dynamic_cast<ZwbsTurntableNode*>(lamp.get())) mask->pictures = &pictures_;
  }
  lamps->onMoved = [this] {
    // The icon changes with the light's moves, and only until StopAnim clears the flag; the
    // counted run and the prize leave it still.
    if (flicker_ && centreIcon && !centreIcons_.empty()) {
      centreIcon->SetPicture(centreIcons_[static_cast<size_t>(The<Random>().Range(0, kCentreIcons))]);
    }
  };
}

void ZwbsIsTheLotteryPanel::ClearPanel() {
  ShowPart(masks, false);
  ShowPart(anim01, false);
  ShowPart(anim02, false);
}

void ZwbsIsTheLotteryPanel::HideMidIconAnim() {
  ShowPart(anim01, false);
  ShowPart(anim02, false);
}

void ZwbsIsTheLotteryPanel::ShowHead(bool clear) {
  LampRing* const lamps = ring();
  LampNode* const head = lamps ? lamps->head() : nullptr;
  if (!head) return;
  if (auto* mask = head->object().GetComponent<Sprite>())
    mask->SetColor(clear ? Color(1, 1, 1, 0) : Color::White());
}

// Lifts a slot above the masks or lowers it again, and records it in raised_. Slots outside the
// ring are ignored. A slot raised twice is listed twice, but one lowering removes both entries.
void ZwbsIsTheLotteryPanel::Raise(int slot, bool up) {
  LampRing* const lamps = ring();
  if (!lamps || slot < 0 || slot >= std::ssize(lamps->slots) || !lamps->slots[static_cast<size_t>(slot)])
    return;
  Object& at = *lamps->slots[static_cast<size_t>(slot)];
  if (auto* icon = at.GetComponent<Sprite>()) icon->SetDepth(up ? kRaised : kLowered);
  // A raised slot glows round its edge.
  if (at.ChildCount() > 0) at.Child(0).SetActive(up);
  if (up) {
    raised_.push_back(slot);
  } else {
    std::erase(raised_, slot);
  }
}

// Raise takes the slot out of the list itself, which is what ends the loop.
void ZwbsIsTheLotteryPanel::LowerAll() {
  while (!raised_.empty()) Raise(raised_.back(), false);
}

void ZwbsIsTheLotteryPanel::PlayAnim(bool) {
  LampRing* const lamps = ring();
  if (!lamps) return;
  // What the last draw left running: its prize, its battle and its pictures.
  StopRoutine(kPrize);
  StopRoutine(kBattle);
  StopRoutine(kPictures);
  // A prize routine stopped halfway never reaches its own lowering, so its slots are lowered here.
  // The result and battle pictures are hidden below for the same reason.
  LowerAll();
  ShowPart(showResult0, false);
  ShowPart(showResult1, false);
  if (anim01) {
    for (int k = kFirstBattlePicture; k < anim01->ChildCount(); ++k) anim01->Child(k).SetActive(false);
  }
  if (lamps->running()) lamps->Stop();
  ShowPart(anim01, true);
  ShowPart(anim02, true);
  ShowPart(masks, true);
  // Each mask goes back to the slot of its own number. Repicture has to follow, because the hole,
  // the door and the plain slots have different masks.
  lamps->Place([](int k) { return k; });
  for (const Ref<LampNode>& lamp : lamps->lamps) {
    if (auto* mask = dynamic_cast<ZwbsTurntableNode*>(lamp.get())) mask->Repicture();
  }
  ShowHead(true);
  // A second call during a free run restarts neither the run nor its flags.
  if (!lamps->freeRunning()) {
    posted_ = false;
    flicker_ = true;
    lamps->FreeRun(kRunPeriod);
  }
}

void ZwbsIsTheLotteryPanel::StopAnim() {
  LampRing* const lamps = ring();
  if (lamps) lamps->EndFreeRun();
  flicker_ = false;
  // Cleared here as well as in PlayAnim, because the window's ShowStakeResult can come here
  // without a PlayAnim before it, and that result must be announced too.
  posted_ = false;
  const WheelProxy* proxy = WheelProxy::Of(ZwbsSetup());
  const std::vector<int> drawn = proxy && proxy->result ? proxy->result->results : std::vector<int>();
  const int type = proxy && proxy->result ? proxy->result->type : 0;
  const auto holds = [&drawn](int id) { return std::ranges::find(drawn, id) != drawn.end(); };
  // Both branches start the same battle and differ only in what they log.
  if (holds(4) && holds(9) && holds(14)) {
    Log::Info("庄，和，闲全开");
    PlayResultImage();
  } else if (holds(4) || holds(9) || holds(14)) {
    Log::Info("庄");
    PlayResultImage();
  }
  // The specials have no slot on the ring, so the light aims at the first ordinary area: a draw of
  // 4 and 7 sends it to 7. A draw of specials alone leaves nothing to aim at.
  std::vector<int> results = wheel::WithoutSpecials(drawn);
  const std::vector<int> ringIds = lamps ? RingIds(lamps->slots) : std::vector<int>();
  const std::optional<LampStop> stop =
      lamps && !results.empty() ? wheel::ZwbsStop(ringIds, lamps->steps(), results.front()) : std::nullopt;
  if (!stop) {
    // Nothing on the ring to stop on: the close follows at once, raising nothing.
    Log::Error("离目标结果最近的位置步阶为：0");
    // With an empty prize the routine goes straight to its close, so the result is still announced
    // and the round can go on.
    StartRoutine(PlayPrize({}, std::move(results), type), kPrize);
    return;
  }
  // Kept in a field because RunEnd needs the stopping slot after this method has returned.
  targetIndex = stop->slot;
  Log::Error("匹配结果：{}", lamps->slots[static_cast<size_t>(stop->slot)]->name());
  Log::Error("离目标结果最近的位置步阶为：{}", stop->moves);
  // The results and the type are captured by value, since the locals are gone when the run ends.
  lamps->Run(stop->moves, [this, results, type] { RunEnd(results, type); });
}

void ZwbsIsTheLotteryPanel::RunEnd(std::vector<int> results, int type) {
  if (const char* name = wheel::ZwbsPrizeName(type); *name) Log::Info("{}", name);
  LampRing* const lamps = ring();
  const std::vector<int> ringIds = lamps ? RingIds(lamps->slots) : std::vector<int>();
  wheel::ZwbsPrize prize = wheel::ZwbsPrizeOf(type, targetIndex, results, ringIds);
  StartRoutine(PlayPrize(std::move(prize), std::move(results), type), kPrize);
}

// Prize and results are taken by value so that the routine owns them across its waits; references
// could outlive what they point to.
Routine ZwbsIsTheLotteryPanel::PlayPrize(wheel::ZwbsPrize prize, std::vector<int> results, int type) {
  LampRing* const lamps = ring();
  // The first slot on the lowering list is raised at once, before the light moves on to the
  // others.
  if (!prize.lowered.empty()) Raise(prize.lowered.front(), true);
  for (const wheel::ZwbsRaise& raise : prize.raises) {
    // The light walks to each further slot one move at a time, so a raise of 5 steps takes half a
    // second.
    for (int step = 0; step < raise.steps && lamps; ++step) {
      lamps->Move();
      co_await Seconds(kPrizeStepSeconds);
    }
    Log::Error("{}", raise.slot);
    Raise(raise.slot, true);
  }
  // The close: the head masks its slot again, the result pictures show, and the table shows the winners.
  ShowHead(false);
  StartRoutine(ShowCommonAnim(type, results), kPictures);
  // Reads the flag and sets it in one step, so a draw is announced only once.
  if (!std::exchange(posted_, true)) facade().SendNotification(ZwbsSetup().names.resultShow);
  // The slots come down after 5 s while the pictures stay for 8, which is why the pictures run in
  // a routine of their own.
  co_await Seconds(kCloseSeconds);
  for (const int slot : prize.lowered) Raise(slot, false);
}

void ZwbsIsTheLotteryPanel::PlayResultImage() {
  // A battle still on show is stopped first; otherwise its earlier end would hide the new one's
  // pictures too soon.
  StopRoutine(kBattle);
  StartRoutine(Battle(), kBattle);
}

Routine ZwbsIsTheLotteryPanel::Battle() {
  if (anim01) {
    for (int k = kFirstBattlePicture; k < anim01->ChildCount(); ++k) {
      Object& picture = anim01->Child(k);
      picture.SetActive(true);
      if (auto* sprite = picture.GetComponent<Sprite>()) sprite->SetPicture(battle_);
    }
  }
  // One fixed icon for the battle. It holds because StopAnim cleared the flicker flag before
  // starting the battle.
  if (centreIcon && centreIcons_.size() > 1) centreIcon->SetPicture(centreIcons_[1]);
  co_await Seconds(kBattleSeconds);
  if (anim01) {
    for (int k = kFirstBattlePicture; k < anim01->ChildCount(); ++k) anim01->Child(k).SetActive(false);
  }
}

Routine ZwbsIsTheLotteryPanel::ShowCommonAnim(int type, std::vector<int> results) {
  // A draw of specials alone arrives empty, and then neither picture is shown.
  if (results.empty()) co_return;
  const int area = results.front();
  ShowPart(showResult0, true);
  if (resultFrameBg) resultFrameBg->SetPicture(Load(FrameOf(area)));
  if (resultFrame) {
    // The 18 s turn is longer than the 8 s the pictures stay, so an earlier turn may still be
    // running. It is ended and the angle reset so that the new one starts upright.
    Tween::KillTarget(*resultFrame);
    resultFrame->SetEulerAngles({0, 0, 0});
    // Beyond360 asks for the whole turn; as a plain target angle, -360 is the same as 0 and
    // nothing would move.
    Tween::Rotate(*this, *resultFrame, {0, 0, -360}, kFrameTurnSeconds, RotateMode::Beyond360);
  }
  if (resultIcon) resultIcon->SetPicture(Load("images/history" + std::to_string(area)));
  if (const WheelProxy* proxy = WheelProxy::Of(ZwbsSetup())) {
    // All the labels get the drawn area's multiple; if the list has no entry for the area, they
    // keep their last text.
    for (const AreaAmount& multiple : proxy->areaMultiple) {
      if (multiple.area != area) continue;
      for (const Ref<Label>& label : resultMultiples) {
        if (label) label->SetText(std::to_string(multiple.amount));
      }
    }
  }
  // A pattern that is not known has no banner.
  const bool known = type >= 0 && type < wheel::kZwbsPrizeTypes;
  // Passing the test's result also hides a banner that an earlier draw left up.
  ShowPart(showResult1, known);
  if (rewardPicture && known) rewardPicture->SetPicture(Load("images/reward0" + std::to_string(type)));
  co_await Seconds(kPicturesSeconds);
  ShowPart(showResult0, false);
  ShowPart(showResult1, false);
}

void ZwbsIsTheLotteryPanel::Describe(Type<ZwbsIsTheLotteryPanel>& type) {
  using Self = ZwbsIsTheLotteryPanel;
  type.Base<WheelShow>().Field("anim01", &Self::anim01).Field("anim02", &Self::anim02);
  type.Field("centreIcon", &Self::centreIcon).Field("masks", &Self::masks);
  type.Field("showResult0", &Self::showResult0).Field("showResult1", &Self::showResult1);
  type.Field("resultFrame", &Self::resultFrame).Field("resultFrameBg", &Self::resultFrameBg);
  type.Field("resultIcon", &Self::resultIcon).Field("rewardPicture", &Self::rewardPicture);
  type.Field("resultMultiples", &Self::resultMultiples).Field("targetIndex", &Self::targetIndex);
}

}  // namespace hall
