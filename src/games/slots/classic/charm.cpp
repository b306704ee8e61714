/*
 * Plays the charm bonus as a chain of timed steps: RefreshUI stores the multiples and opens the
 * panel, Activate lays the charms out, showAni turns them down and unlocks the picking, and each
 * pick passes through Fly to HitBoss. Three counters tie the steps together: curTimes is the picks
 * left, flights_ the charms sent and curHitBossTimes the hits landed. Reward starts only when no
 * pick is left and each charm sent has landed. Close can cut the chain at any step, so the steps
 * run as calls and tweens that belong to this component.
 */
#include "games/slots/classic/charm.h"

#include <numeric>

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "games/common/game_table.h"
#include "games/slots/classic/bonus_rules.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/slot_util.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/effects/ui_fx.h"
#include "ui/screen/screen_fitting.h"

namespace hall {
namespace {

constexpr char kBossAtRest[] = "image/slots/getBouns_jiangshi2.png";
constexpr char kBossHit[] = "image/slots/getBouns_jiangshi1.png";
constexpr int64_t kMostReward = 999'999'999;
constexpr float kShuffleMove = 0.4f;

std::string Face(int number) { return "image/slots/charm" + std::to_string(number) + ".png"; }

}  // namespace

void SlotCharm::OnCreate() {
  resBundleName = GameTable::RoomBundle();
  SyncLoadManager& loader = SyncLoadManager::Ins();
  if (bg) {
    if (auto picture = loader.FindImage(resBundleName, "image/slots/frame_js_getBouns_bg.jpg")) {
      bg->SetPicture(picture);
      ImageSetting::Ins().setImageToFullScreen(bg.get());
    }
  }
  if (dikuang) {
    if (auto picture = loader.FindImage(resBundleName, "image/slots/frame_getBouns_fuzhoukuang.png"))
      dikuang->SetPicture(picture);
  }
  for (size_t k = 0; k < Img_charms.size(); ++k) {
    Sprite* charm = Img_charms[k].get();
    if (!charm) continue;
    OnTap(*this, charm->object(), [this, k] { OnClickCharm(static_cast<int>(k)); });
    // The resting places are read before anything moves; Activate and the shuffle put the charms
    // back by them.
    const Vec3& at = charm->object().localPosition();
    charmPosList.push_back({at.x, at.y});
  }
  faceDown_.assign(Img_charms.size(), false);
  if (panel) {
    // The end effect is made once and kept hidden; Reward and the closing steps only switch it on
    // and off.
    Overfx = AUIFxManager::PlayUIFx(kEndEffect, panel);
    if (Overfx) Overfx->SetActive(false);
  }
  if (txt_RewardChipNum) {
    txt_RewardChipNum->SetValue(NumberType::VALUE, UINumberChange::kGrouped, 0, kMostReward, 0);
    txt_RewardChipNum->Change();
  }
  if (panel) panel->SetActive(false);
  SlotBonus::SetCharm(this);
}

void SlotCharm::OnDestroy() {
  // Clears the registration only while it still points here, so a panel registered later is not
  // dropped by an older one's end.
  if (SlotBonus::Charm() == this) SlotBonus::SetCharm(nullptr);
}

bool SlotCharm::FaceDown(int index) const {
  return index >= 0 && index < static_cast<int>(faceDown_.size()) && faceDown_[static_cast<size_t>(index)];
}

// Sets the picture and the face-down flag together. The flag follows the picture's name, even when
// the image is not found, so a charm can still be picked without its art.
void SlotCharm::ShowFace(int index, const std::string& picture) {
  Sprite* charm = Img_charms[static_cast<size_t>(index)].get();
  if (!charm) return;
  if (auto face = SyncLoadManager::Ins().FindImage(resBundleName, picture)) charm->SetPicture(face);
  faceDown_[static_cast<size_t>(index)] = picture.find(kFaceDown) != std::string::npos;
}

void SlotCharm::Activate() {
  AudioManager::Ins().play("JSBigWinBgMusic");
  canChooseCharm = false;
  if (RewardChip) RewardChip->SetActive(false);
  if (tipCanChooseObj) tipCanChooseObj->SetActive(false);
  if (img_boss) {
    if (auto picture = SyncLoadManager::Ins().FindImage(resBundleName, kBossAtRest))
      img_boss->SetPicture(picture);
  }
  const std::vector<int>& table = SlotUtil::Ins().JSCharmMultiple;
  for (size_t k = 0; k < Img_charms.size(); ++k) {
    if (!Img_charms[k]) continue;
    // Charm k shows face k + 1 and the multiple table[k]. OnClickCharm numbers faces the same way,
    // so a multiple keeps its face from the opening to the reveal.
    ShowFace(static_cast<int>(k), Face(static_cast<int>(k) + 1));
    Object& charm = Img_charms[k]->object();
    // Fly hides each picked charm, so a second bonus must bring them back.
    charm.SetActive(true);
    if (k < charmPosList.size()) charm.SetLocalXY(charmPosList[k]);
    if (k < txt_charmMultiples.size() && txt_charmMultiples[k])
      txt_charmMultiples[k]->SetText(k < table.size() ? "X" + std::to_string(table[k]) : "");
  }
}

// Starts a bonus from the beginning: the charms show 1.4 s later, the turning starts 0.6 s after
// that, and picking opens another 2.6 s on, 4.6 s in all.
void SlotCharm::RefreshUI(const std::vector<int>& luckNumList) {
  // Calls left from an earlier bonus would otherwise act on the new counters.
  CancelCalls();
  AudioManager::Ins().play("ghosts");
  // Played on this component's own object, because the panel stays hidden until the call below.
  openFx_ = AUIFxManager::PlayUIFx(kOpenEffect, object());
  if (openFx_) openFx_->SetActive(true);
  charmMulList = luckNumList;
  curTimes = static_cast<int>(charmMulList.size());
  if (txt_Times) txt_Times->SetText(std::to_string(curTimes));
  curHitBossTimes = 0;
  flights_ = 0;
  CallLater("Activate", kActivateAfter, [this] {
    if (panel) panel->SetActive(true);
    Activate();
    CallLater("Shuffle", kShuffleAfter, [this] {
      if (openFx_) {
        AUIFxManager::CancelUIFx(openFx_);
        openFx_ = nullptr;
      }
      showAni();
    });
  });
}

// Its calls are all timed from the same moment. The charms turn down at 1 s, gather from 1.4 to
// 1.8 s, spread again until 2.2 s, and can be picked from 2.6 s, once they rest.
void SlotCharm::showAni() {
  canChooseCharm = false;
  CallLater("FaceDown", 1, [this] {
    for (size_t k = 0; k < Img_charms.size(); ++k) {
      ShowFace(static_cast<int>(k), std::string("image/slots/") + kFaceDown + ".png");
      if (k < txt_charmMultiples.size() && txt_charmMultiples[k]) txt_charmMultiples[k]->SetText("");
    }
  });
  CallLater("Gather", 1.4f, [this] {
    AudioManager::Ins().play("CharmUpset");
    // The third charm's place serves as the meeting point, so at least three places must be known.
    if (charmPosList.size() < 3) return;
    const Vec2 middle = charmPosList[2];
    for (size_t k = 0; k < Img_charms.size() && k < charmPosList.size(); ++k) {
      if (!Img_charms[k]) continue;
      // Each charm returns to its own place. The shuffle is for show and changes neither the
      // indices nor the list of multiples.
      const Vec2 rest = charmPosList[k];
      Object& charm = Img_charms[k]->object();
      Tween::Sequence(*this)
          .Append(Tween::LocalMove(*this, charm, {middle, 0}, kShuffleMove).Ease(Ease::OutBack))
          .Append(Tween::LocalMove(*this, charm, {rest, 0}, kShuffleMove).Ease(Ease::OutBack));
    }
  });
  CallLater("Upset", 1.8f, [] { AudioManager::Ins().play("CharmUpset"); });
  CallLater("Choose", 2.6f, [this] {
    canChooseCharm = true;
    if (tipCanChooseObj) tipCanChooseObj->SetActive(true);
  });
}

void SlotCharm::OnClickCharm(int index) {
  // FaceDown also checks the range of the index, which the lines below use without a check of
  // their own.
  if (!canChooseCharm || curTimes <= 0 || !FaceDown(index)) return;
  Sprite* charm = Img_charms[static_cast<size_t>(index)].get();
  Object* pickFx = AUIFxManager::PlayUIFx(kPickEffect, charm->object());
  if (pickFx) pickFx->SetActive(true);
  const int count = static_cast<int>(charmMulList.size());
  // The multiples are taken from the front as curTimes falls: with 3 in the list, curTimes 3, 2
  // and 1 read entries 0, 1 and 2.
  const int m = charmMulList[static_cast<size_t>(count - curTimes)];
  const std::vector<int>& table = SlotUtil::Ins().JSCharmMultiple;
  const int j = slots::CharmFace(table, m);
  // A multiple the table lacks shows the charm's own face rather than a face that does not exist.
  const int face = j >= 0 ? j + 1 : index + 1;
  ShowFace(index, Face(face));
  std::string words = "X" + std::to_string(m);
  --curTimes;
  // With more multiples than charms, the last charm reveals the rest.
  const bool lastCharm = std::ranges::count(faceDown_, true) == 0;
  // This test must follow ShowFace, which has just cleared this charm's flag. With 5 charms and 6
  // multiples, the fifth pick shows entry 4, then this loop adds entry 5 and brings curTimes to 0.
  if (lastCharm) {
    for (; curTimes > 0; --curTimes)
      words += " X" + std::to_string(charmMulList[static_cast<size_t>(count - curTimes)]);
  }
  if (static_cast<size_t>(index) < txt_charmMultiples.size() &&
      txt_charmMultiples[static_cast<size_t>(index)])
    txt_charmMultiples[static_cast<size_t>(index)]->SetText(words);
  if (txt_Times) txt_Times->SetText(std::to_string(curTimes));
  if (curTimes == 0 && tipCanChooseObj) tipCanChooseObj->SetActive(false);
  // Counted at the pick and not at the launch, so Reward also waits for a charm still in its 1 s
  // delay.
  ++flights_;
  Ref<Object> pick = pickFx;
  // The index in the name gives each charm's delay a name of its own, as several picks can be
  // waiting at once.
  CallLater("Fly" + std::to_string(index), kFlyAfter, [this, index, face, pick] {
    if (pick) AUIFxManager::CancelUIFx(pick);
    Fly(index, face);
  });
}

void SlotCharm::Fly(int index, int face) {
  Sprite* charm = Img_charms[static_cast<size_t>(index)].get();
  Object* flying = AUIFxManager::PlayUIFx(kFlyEffect, charm->object());
  charm->object().SetActive(false);
  // Without an effect or a boss the hit is counted at once; otherwise the hits would never reach
  // flights_ and the reward would not come.
  if (!flying || !img_boss) return HitBoss();
  flying->SetActive(true);
  // Keeping the world place lets the flight start at the charm, while the target below is measured
  // from the boss.
  flying->SetParent(&img_boss->object(), Keep::World);
  charmFxList.emplace_back(flying);
  Object* faceOf = flying->FindDescendant("Face");
  if (auto* picture = faceOf ? faceOf->GetComponent<Sprite>() : nullptr) {
    if (auto still = SyncLoadManager::Ins().FindImage(resBundleName, Face(face))) picture->SetPicture(still);
  }
  Random& chance = The<Random>();
  const Vec3 to{static_cast<float>(chance.Range(-80, 80)), static_cast<float>(chance.Range(0, 80)), 0};
  Tween::LocalMove(*this, *flying, to, kFlySeconds).OnComplete([this] { HitBoss(); });
  // Swells for 0.64 s and shrinks for 0.36 s, which together fill the 1 s of the flight.
  Tween::Sequence(*this)
      .Append(Tween::Scale(*this, *flying, 1.3f, 0.64f))
      .Append(Tween::Scale(*this, *flying, 0.4f, 0.36f));
}

void SlotCharm::HitBoss() {
  AudioManager::Ins().play("HitJS");
  ++curHitBossTimes;
  if (img_boss) {
    if (auto picture = SyncLoadManager::Ins().FindImage(resBundleName, kBossHit))
      img_boss->SetPicture(picture);
  }
  CallLater("BossRest", kBossRest, [this] {
    if (!img_boss) return;
    if (auto picture = SyncLoadManager::Ins().FindImage(resBundleName, kBossAtRest))
      img_boss->SetPicture(picture);
  });
  // Both tests are needed. When the last of three charms is picked while two have landed, curTimes
  // is 0 but 2 hits are not 3 flights, so the reward waits for the third.
  if (curTimes == 0 && curHitBossTimes == flights_) Reward();
}

void SlotCharm::Reward() {
  const SlotUtil& util = SlotUtil::Ins();
  if (RewardChip) {
    RewardChip->SetUniformScale(0);
    RewardChip->SetActive(true);
    Tween::Scale(*this, RewardChip, 1, 0.6f).Ease(Ease::OutBack);
  }
  // Summed in 64 bits so that the product below is not held to the range of an int. Multiples 2, 3
  // and 5 with a CurrentBet of 100 and 30 lanes count up to 30000.
  const int64_t sum = std::accumulate(charmMulList.begin(), charmMulList.end(), int64_t{0});
  if (txt_RewardChipNum) txt_RewardChipNum->ChangeTo(sum * util.CurrentBet * util.maxLanes(), 2);
  AudioManager::Ins().play("JSBigWinEnd");
  if (Overfx) Overfx->SetActive(true);
  CallLater("Close", kCloseAfter, [this] {
    HidCharm();
    if (Overfx) Overfx->SetActive(false);
    facade().SendNotification(SlotNoti::OVER_ROLLPLATE);
  });
}

void SlotCharm::Close() {
  // Calls and tweens stop before anything is hidden, so no waiting step can show or count
  // something afterwards. The notification in Reward's last call is dropped with them, and Close
  // sends none itself.
  CancelCalls();
  Tween::KillOwnedBy(*this);
  if (openFx_) {
    AUIFxManager::CancelUIFx(openFx_);
    openFx_ = nullptr;
  }
  canChooseCharm = false;
  curTimes = 0;
  if (tipCanChooseObj) tipCanChooseObj->SetActive(false);
  if (Overfx) Overfx->SetActive(false);
  HidCharm();
}

void SlotCharm::HidCharm() {
  AudioManager::Ins().stop("JSBigWinBgMusic");
  if (RewardChip) RewardChip->SetActive(false);
  if (panel) panel->SetActive(false);
  // Effects that have landed stay on the boss until here, so the whole bonus's flights are removed
  // together.
  for (Object* effect : charmFxList) {
    if (effect) AUIFxManager::CancelUIFx(effect);
  }
  charmFxList.clear();
}

void SlotCharm::Describe(Type<SlotCharm>& type) {
  using Self = SlotCharm;
  type.FIELD(Self, panel).FIELD(Self, bg).FIELD(Self, dikuang).FIELD(Self, img_boss).FIELD(Self, txt_Times);
  type.FIELD(Self, Img_charms).FIELD(Self, txt_charmMultiples).FIELD(Self, RewardChip);
  type.FIELD(Self, txt_RewardChipNum).FIELD(Self, tipCanChooseObj);
  type.FIELD(Self, curTimes).FIELD(Self, curHitBossTimes).FIELD(Self, canChooseCharm);
  type.Method("OnClickCharm", &Self::OnClickCharm).Method("FaceDown", &Self::FaceDown);
  type.Method("HidCharm", &Self::HidCharm);
}

}  // namespace hall
