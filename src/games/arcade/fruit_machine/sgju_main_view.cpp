/*
 * Drives the light round the ring of lamps and shows where a round's result lands. PlayAnim resets
 * the board and queues four slow moves before the free run. StopAnim reads the round from
 * SgjUProxy and lets the ring run onto the first lamp; AfterStop then queues the hops, hits,
 * closing sounds and the ShowResult notification. Timed steps sit in beats_, which OnUpdate works
 * off while the ring makes no run of its own. The proxy's fruitResult must hold the round before
 * StopAnim is called.
 */
#include "games/arcade/fruit_machine/sgju_main_view.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/services/audio_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/widgets/widget.h"
#include "fmt/format.h"
#include "games/arcade/fruit_machine/sgju_proxy.h"
#include "games/arcade/fruit_machine/sgju_rules.h"

namespace hall {
namespace {

constexpr float kGlowSeconds = 0.5f;
constexpr float kRunSeconds = 0.01f;
// Seconds waited after each of the first four moves, 1.52 s in all, before the run goes on at
// kRunSeconds a move.
constexpr float kStartWaits[] = {0.5f, 0.42f, 0.34f, 0.26f};
constexpr char kRunStart[] = "sgju_guangbiao_start";
constexpr char kRunStop[] = "sgju_zhuandongStop";
constexpr char kClip[] = "newAnimation";
constexpr int kCheers = 4;

Object* Point(const Ref<Object>& lamp) { return lamp ? lamp->Find("Point") : nullptr; }

}  // namespace

// A node without a nextNode reads its glow's present place; any other answers with the place that
// OnMoved saved.
Vec3 SgjUTurntableNode::LastPointPos() {
  if (!nextNode) {
    if (Object* glow = object().Find("Point")) point = glow->localPosition();
  }
  return point;
}

void SgjUTurntableNode::OnMoved() {
  Object* glow = object().Find("Point");
  if (!glow) return;
  // Saved before the glow is moved below, because LastPointPos of a node with a nextNode hands
  // this older place to its follower.
  point = glow->localPosition();
  if (auto* target = dynamic_cast<SgjUTurntableNode*>(targetNode.get()))
    glow->SetLocalPosition(target->LastPointPos());
}

void SgjUTurntableNode::Describe(Type<SgjUTurntableNode>& type) { type.Base<LampNode>(); }

void SgjUMainView::OnCreate() {
  turnPointOriPosList.clear();
  for (const Ref<SgjUTurntableNode>& node : turntableNodeList) {
    const Object* glow = node ? node->object().Find("Point") : nullptr;
    // A missing node or glow still adds an entry, so index i here stays index i of
    // turntableNodeList, as Initialize expects.
    turnPointOriPosList.push_back(glow ? glow->localPosition() : Vec3{0, 0, 0});
  }
  if (ring) {
    ring->slots = iconPos;
    ring->lamps.assign(turntableNodeList.begin(), turntableNodeList.end());
  }
  for (const Ref<Object>& anim : specialLotteryAnims) {
    if (auto* player = anim ? anim->GetComponent<ClipPlayer>() : nullptr) {
      // Whichever player finishes, all the special prize objects are hidden. Initialize does not
      // hide them.
      player->onFinish.Add(*this, [this](const std::string&) {
        for (const Ref<Object>& each : specialLotteryAnims) {
          if (each) each->SetActive(false);
        }
      });
    }
  }
}

int SgjUMainView::HeadLamp() const {
  const LampNode* head = ring ? ring->head() : nullptr;
  // Steps beyond one turn fold back onto the ring: step 47 is lamp 23.
  return head ? head->curStep % sgju::kLamps : 0;
}

void SgjUMainView::ClearLamps() {
  for (const Ref<Object>& anim : betAreaLotteryAnims) {
    if (anim) anim->SetActive(false);
  }
  for (const Ref<Object>& lamp : iconPos) {
    if (Object* glow = Point(lamp)) {
      // The fade that Hit starts is endless, so it is killed before the alpha is set; otherwise it
      // would write over the 0.
      Tween::KillTarget(*glow);
      if (auto* widget = glow->GetComponent<Widget>()) widget->SetAlpha(0);
    }
    if (Object* effect = lamp ? lamp->Find("LotteryEffect") : nullptr) effect->SetActive(false);
  }
}

void SgjUMainView::Initialize() {
  // The queue, the free run and the ring's run end before the lamps are cleared, so that no
  // leftover step lights one again.
  beats_.clear();
  free_ = false;
  if (ring) ring->Stop();
  ClearLamps();
  hits_.clear();
  for (size_t i = 0; i < turntableNodeList.size(); ++i) {
    SgjUTurntableNode* node = turntableNodeList[i].get();
    if (!node) continue;
    node->object().SetActive(false);
    if (i < iconPos.size() && iconPos[i]) node->object().SetPosition(iconPos[i]->position());
    if (Object* glow = node->object().Find("Point"); glow && i < turnPointOriPosList.size()) {
      glow->SetLocalPosition(turnPointOriPosList[i]);
    }
  }
}

void SgjUMainView::PlayAnim() {
  isRotate = true;
  Initialize();
  if (ring) ring->Place([](int k) { return k; });
  for (size_t i = 0; i < turntableNodeList.size(); ++i) {
    // In a list of 24 nodes only 21, 22 and 23 show, which makes the light of three lamps.
    if (turntableNodeList[i]) turntableNodeList[i]->object().SetActive(static_cast<int>(i) >= kTrailFrom);
  }
  AudioManager::Ins().play(kRunStart);
  // From zero, the first queued move comes with the next update instead of after a leftover wait.
  wait_ = 0;
  for (const float after : kStartWaits) {
    Schedule([this] { ring->Move(); }, after);
  }
  // OnUpdate takes up the free run once the four queued moves are used up.
  free_ = true;
}

void SgjUMainView::StopAnim() {
  isRotate = false;
  // Start moves still in the queue are dropped, so an early stop does not wait for them.
  beats_.clear();
  free_ = false;
  const SgjUProxy* proxy = SgjUProxy::instance();
  if (!proxy || !ring) return;
  const pb::FruitGameStartS2C& round = proxy->fruitResult;
  // The lamps and the type are copied out of the proxy, because a later reply replaces fruitResult
  // while the light may still be running.
  const std::vector<int> lamps(round.result().begin(), round.result().end());
  std::vector<int> order = sgju::StopOrder(lamps, round.prizetype());
  for (size_t i = 0; i < turntableNodeList.size(); ++i) {
    // Node 0, the head, stops alone; the trail goes dark.
    if (turntableNodeList[i]) turntableNodeList[i]->object().SetActive(i == 0);
  }
  // This happens when no round has been stored yet, for example. ShowResult is posted here too, so
  // listeners still learn that the stop is over, and order.front() below can count on a lamp.
  if (order.empty()) {
    Log::Error("no lamp to stop on");
    facade().SendNotification(SgjuNoti::ShowResult);
    return;
  }
  const int head = HeadLamp();
  const int moves = sgju::StopMoves(head, order.front());
  Log::Error("停的位置和目标结果位置分别为：{}    {}", head, order.front());
  Log::Info("离目标结果最近的位置步阶为：{}", moves);
  const int type = round.prizetype();
  // The lambda is mutable because it moves its lamps on to AfterStop, so it is good for one call.
  ring->Run(moves, [this, order = std::move(order), type]() mutable { AfterStop(std::move(order), type); });
}

// Needs at least one lamp in `order`. The first is hit at once, the rest goes into the queue.
// Order {10, 3, 12} with type 2 gives 17 moves, the hit of 3, 9 moves, the hit of 12, the closing
// sounds and ShowResult.
void SgjUMainView::AfterStop(std::vector<int> order, int type) {
  Hit(order.front());
  // Drawn once and kept in cheer_, since EndSounds may run many frames later.
  cheer_ = fmt::format("sgju_cheerBg{}", The<Random>().Range(1, kCheers + 1));
  if (order.size() <= 1) EndSounds();
  const std::vector<int> hops = sgju::HopMoves(order, type);
  for (size_t j = 0; j < hops.size(); ++j) {
    for (int k = 0; k < hops[j]; ++k) {
      // The wait follows its move, so the light also rests for the hop's last wait before the lamp
      // is hit.
      Schedule([this] { ring->Move(); }, sgju::HopWait(k));
    }
    const int lamp = order[j + 1];
    Schedule([this, lamp] { Hit(lamp); });
  }
  if (!hops.empty() && (type == sgju::kLuckyOne || type == sgju::kLuckyRow))
    Schedule([this] { EndSounds(); });
  if (sgju::IsSpecialPrize(type)) {
    Schedule([this, type] {
      PlayResultAnim(type);
      EndSounds();
    });
  }
  // Beats without a wait run in the same update, so after a special prize this goes out as its
  // animation starts, not when it ends.
  Schedule([] { facade().SendNotification(SgjuNoti::ShowResult); });
  wait_ = 0;
}

void SgjUMainView::Hit(int lamp) {
  if (lamp < 0 || lamp >= std::ssize(iconPos) || !iconPos[static_cast<size_t>(lamp)]) return;
  hits_.push_back(lamp);
  const Ref<Object>& slot = iconPos[static_cast<size_t>(lamp)];
  if (Object* glow = Point(slot)) {
    // A result can name a lamp twice; the old fade goes first so that two do not work on one glow.
    Tween::KillTarget(*glow);
    if (auto* widget = glow->GetComponent<Widget>()) widget->SetAlpha(0);
    Tween::Fade(*this, *glow, 1, kGlowSeconds).Ease(Ease::Linear).Loops(Tween::kEndless, LoopMode::Yoyo);
  }
  if (Object* effect = slot->Find("LotteryEffect")) effect->SetActive(true);
  ShowResultPanel(lamp);
}

void SgjUMainView::EndSounds() {
  AudioManager::Ins().stop(kRunStart);
  AudioManager::Ins().play(kRunStop);
  if (!cheer_.empty()) AudioManager::Ins().play(cheer_);
}

void SgjUMainView::ShowResultPanel(int lamp) {
  const int area = sgju::AreaOfLamp(lamp);
  // A lucky lamp has no area (-1) and leaves the animation of the area hit before it showing.
  if (area >= 0) BetAreaAnim(area);
}

void SgjUMainView::BetAreaAnim(int area) {
  for (size_t a = 0; a < betAreaLotteryAnims.size(); ++a) {
    // Switching the others off leaves one area showing: lamp 8 and then lamp 0 show area 3, then
    // area 4 alone.
    if (betAreaLotteryAnims[a]) betAreaLotteryAnims[a]->SetActive(static_cast<int>(a) == area);
  }
}

void SgjUMainView::PlayResultAnim(int type) {
  Log::Info("播放特殊奖龙骨动画");
  // The objects are matched by name, so type 3 needs one called "SpecialLottery3"; without a match
  // nothing plays.
  const std::string name = fmt::format("SpecialLottery{}", type);
  for (const Ref<Object>& anim : specialLotteryAnims) {
    if (!anim || anim->name() != name) continue;
    anim->SetActive(true);
    if (auto* player = anim->GetComponent<ClipPlayer>()) player->PlayOnce(kClip);
  }
}

void SgjUMainView::OnUpdate() {
#ifndef NDEBUG
  DeveloperKeys();
#endif
  // The ring times its own run. Until it ends, wait_ stands still and the beats hold.
  if (ring && ring->running()) return;
  if (beats_.empty() && !free_) return;
  wait_ -= Time::Delta();
  // The time left over is carried along, so a long frame catches up: 0.05 s of free run makes
  // about five moves.
  while (wait_ <= 0) {
    if (!beats_.empty()) {
      Beat beat = std::move(beats_.front());
      // The beat leaves the queue and its wait is booked before it acts, so an action that clears
      // or refills the queue, or resets wait_, has the last word.
      beats_.pop_front();
      wait_ += beat.after;
      if (beat.act) beat.act();
      continue;
    }
    if (!free_) break;
    // Clearing isRotate from outside ends the free run too, without a stop on a lamp.
    if (!isRotate) {
      free_ = false;
      break;
    }
    ring->Move();
    wait_ += kRunSeconds;
  }
  if (beats_.empty() && !free_) wait_ = 0;
}

// Called in debug builds only. A starts a run; C writes `result` and `prizeType` over the proxy's
// last round and stops on them.
void SgjUMainView::DeveloperKeys() {
  const Input& input = The<Input>();
  if (input.WasKeyPressed(Key::A)) {
    Log::Info("游戏开始:{}", turntableNodeList.empty() || !turntableNodeList[0]
                                 ? std::string()
                                 : fmt::format("{}", turntableNodeList[0]->object().position().x));
    PlayAnim();
  } else if (input.WasKeyPressed(Key::C)) {
    Log::Info("游戏开始游戏结束");
    if (SgjUProxy* proxy = SgjUProxy::instance()) {
      proxy->fruitResult.clear_result();
      for (const int lamp : result) proxy->fruitResult.add_result(lamp);
      proxy->fruitResult.set_prizetype(prizeType);
      proxy->fruitResult.set_totalwin(1000);
    }
    StopAnim();
  }
}

void SgjUMainView::Describe(Type<SgjUMainView>& type) {
  using Self = SgjUMainView;
  type.Field("turntableNodeList", &Self::turntableNodeList).Field("iconPos", &Self::iconPos);
  type.Field("isRotate", &Self::isRotate).Field("result", &Self::result).Field("prizeType", &Self::prizeType);
  type.Field("specialLotteryAnims", &Self::specialLotteryAnims);
  type.Field("betAreaLotteryAnims", &Self::betAreaLotteryAnims).Field("ring", &Self::ring);
  type.Method("PlayAnim", &Self::PlayAnim).Method("StopAnim", &Self::StopAnim);
  type.Method("Initialize", &Self::Initialize).Method("PlayResultAnim", &Self::PlayResultAnim);
  type.Computed("HeadLamp", &Self::HeadLamp);
}

}  // namespace hall
