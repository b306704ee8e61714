/*
 * Runs the wheel window from the opening request to the collected prize. Show asks the hub for the
 * free spins, and GetFree fills slots, badge and record rows. A tap leads to StartMove, which
 * checks the countdown or the chips and sends the request; StartRotateHandler turns the pointer to
 * the slot named in the reply, and EndRotate shows the win. canNextRotate blocks tabs and new
 * spins during a turn, while turnUnderWay tells Hide to fetch the player's figures when a turn is
 * cut short.
 */
#include "lobby/profile/wheel/rotate_plate_window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/input/box_collider.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/profile/pictures.h"
#include "lobby/profile/wheel/rotate_history_item.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/lucky_wheel.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/result_code.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/labels/number_change.h"
#include "ui/language/lan_util.h"
#include "ui/sprites/picture_widgets.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace WheelNoti;

constexpr char kKey[] = "RotatePlateWindow";
constexpr std::array kOverlays = {"baiYinRotatePlate/an_guang", "HuangjinRotatePlate/an_guang",
                                  "zuanShiRotatePlate/an_guang"};
// Indexed by wheel type and compared after the division by ChipsScale. The silver entry is not
// read, because StartMove asks for a free spin there.
constexpr std::array<int64_t, 3> kLeastChips = {0, 10, 100};
// Picture numbers for chip prizes by rank, smallest amount first.
constexpr std::array kCoinTexturePath = {10, 20, 30, 40, 50, 60, 70, 80};
constexpr char kPictureFolder[] = "newRotatePlate/";
constexpr char kHammer[] = "newRotatePlate/7tian-chuizi";
// The config gives reward types as text and the spin reply gives them as numbers, so these three
// and the numbers below must stay in step.
constexpr char kChipsReward[] = "1";
constexpr char kHammerReward[] = "2";
constexpr char kSpinsReward[] = "3";
constexpr int kChipsType = 1, kHammerType = 2, kSpinsType = 3;
constexpr float kSpinSeconds = 3;
constexpr float kRaysTurnSeconds = 10;
constexpr float kFullTurns = 1440;
constexpr float kSlotDegrees = 45;
constexpr float kUnlockDelay = 0.1f;
constexpr float kFadeSeconds = 2;
constexpr size_t kRecords = 20;
constexpr int kUsedUpText = 915004;
constexpr int kBusyText = 915007;
constexpr int kWaitForFreeText = 915008;
constexpr int kTooPoorText = kResultShortOfChips;
constexpr int kThanksText = 915010;
constexpr int kMoreSpinsText = 915011;
constexpr int kSpinFailedText = 10001;
const Color kChosenTab = Color::Bytes(105, 71, 38);
const Color kOtherTab = Color::Bytes(216, 159, 61);

// Brings the hub's notifications to the window's handlers. Show adds it and OnDisable clears it.
class RotatePlateMediator : public WindowMediator {
 public:
  explicit RotatePlateMediator(RotatePlateWindow& window) : WindowMediator("RotatePlateMediator", window) {
    Relay(RotatePlate_Start_Rotate, window, &RotatePlateWindow::StartRotateHandler);
    Relay(RotatePlate_Free_Rotate, window, &RotatePlateWindow::GetFree);
    Listen(Update_RotatePlate_Show, window, [&window] { window.UpdateRotatePlateShow(); });
  }
};

// Records of the same moment keep their order.
template <class Record, class Order>
std::vector<Record> ByTime(const std::vector<Record>& records, Order order) {
  std::vector<size_t> places(records.size());
  for (size_t i = 0; i < places.size(); ++i) places[i] = i;
  // This sort is not stable by itself, so equal times fall back on the original place.
  std::ranges::sort(places, [&](size_t a, size_t b) {
    const int64_t first = records[a].itime(), second = records[b].itime();
    return first == second ? a < b : order(first, second);
  });
  std::vector<Record> sorted;
  for (size_t place : places) sorted.push_back(records[place]);
  return sorted;
}

template <class Record>
std::vector<Record> NewestFirst(const std::vector<Record>& records) {
  return ByTime(records, std::greater());
}

template <class Records>
auto Copied(const Records& records) {
  return std::vector<typename Records::value_type>(records.begin(), records.end());
}

// Text that is no number counts as 0, which InitializeRotatePlate and EndRotate treat as no prize.
int64_t AmountOf(std::string_view text) { return ParseInt64(text).value_or(0); }

Sprite* SpriteOf(Object& object, std::string_view child) {
  Object* found = object.Find(child);
  return found ? found->GetComponent<Sprite>() : nullptr;
}

Label* LabelOf(Object& object, std::string_view child) {
  Object* found = object.Find(child);
  return found ? found->GetComponent<Label>() : nullptr;
}

void SetText(Object& object, std::string_view child, const std::string& text) {
  if (Label* label = LabelOf(object, child)) label->SetText(text);
}

// The lit picture of a lamp is its first child.
Object* LitPicture(const Ref<Object>& lamp) {
  return lamp && lamp->ChildCount() > 0 ? &lamp->Child(0) : nullptr;
}

void SetCollider(Object& button, bool enabled) {
  if (BoxCollider* collider = button.GetComponent<BoxCollider>()) collider->SetEnabled(enabled);
}

}  // namespace

void RotateWheel::Describe(Type<RotateWheel>& type) {
  type.FIELD(RotateWheel, tab)
      .FIELD(RotateWheel, plate)
      .FIELD(RotateWheel, startBtn)
      .FIELD(RotateWheel, pointer);
  type.FIELD(RotateWheel, rewards).FIELD(RotateWheel, lights).FIELD(RotateWheel, lightAnims);
}

void RotatePlateWindow::Describe(Type<RotatePlateWindow>& type) {
  using W = RotatePlateWindow;
  type.Base<ListeningWindow>().FIELD(W, wheels).FIELD(W, userChips).FIELD(W, countDown).FIELD(W, RewardsShow);
  type.FIELD(W, getReward)
      .FIELD(W, starBtn)
      .FIELD(W, closeBtn)
      .FIELD(W, ownRecoedPanel)
      .FIELD(W, BigRecoedPanel);
  type.FIELD(W, ownRecoedBtn).FIELD(W, BigRecoedBtn).FIELD(W, ownRewardList).FIELD(W, bigRewardList);
  type.FIELD(W, noticeRewardList).FIELD(W, canNextRotate).FIELD(W, rotateType).FIELD(W, freeCount);
  type.FIELD(W, turnFreeCount).FIELD(W, rewardsType).FIELD(W, rewardsNum);
  type.METHOD(W, GetFree)
      .METHOD(W, StartRotateHandler)
      .METHOD(W, UpdateRotatePlateShow)
      .METHOD(W, SelectWheel);
  type.METHOD(W, StartMove).METHOD(W, getRewardOnClick).METHOD(W, closeOnClick).METHOD(W, ownRecoedOnClick);
  type.METHOD(W, BigRecoedOnClick).Static("LampAt", &W::LampAt);
}

void RotatePlateWindow::OnCreate() {
  OnTap(*this, closeBtn, [this] { closeOnClick(); });
  OnTap(*this, getReward, [this] { getRewardOnClick(); });
  OnTap(*this, ownRecoedBtn, [this] { ownRecoedOnClick(); });
  OnTap(*this, BigRecoedBtn, [this] { BigRecoedOnClick(); });
  for (int type = 0; type < std::ssize(wheels); ++type) {
    // The type is captured by value, since the taps come after the loop has ended.
    OnTap(*this, wheels[type].tab->object(), [this, type] { SelectWheel(type); });
    OnTap(*this, wheels[type].startBtn, [this, type] { StartMove(type); });
  }
  SetCollider(*getReward, true);
  SelectWheel(static_cast<int>(WheelType::Silver));
}

void RotatePlateWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // The mediator is added before the request goes out, so that even an immediate reply finds its
  // listener.
  roles().AddMediator<RotatePlateMediator>(*this);
  PublicProxy::Ins().GetFreeMsg();
  ShowChips(AccountUtil::PlayerChips());
}

void RotatePlateWindow::Hide(bool isDestroy, const Action& callBack) {
  // The turn's end will not be shown, nor its reply heard: the server's figures tell the lobby what it
  // brought.
  if (std::exchange(turnUnderWay, false)) PublicProxy::Ins().sendShortDataReq();
  ListeningWindow::Hide(isDestroy, callBack);
  ShowChips(AccountUtil::PlayerChips());
  // The rays' tween loops without end, so it must be stopped here when the prize was not
  // collected.
  if (Object* anim = RewardsShow->Find("Anim")) Tween::KillTarget(*anim);
}

// A turn still running ends with the window, and its end is not shown.
void RotatePlateWindow::OnDisable() {
  roles().Clear();
  CancelCalls();
  StopAllRoutines();
  for (RotateWheel& wheel : wheels) wheel.pointerTween.Kill();
  delayDo.Kill();
}

void RotatePlateWindow::ShowChips(int64_t chips) { userChips->SetValue(chips, UINumberChange::kGrouped); }

Object& RotatePlateWindow::Overlay(int type) const { return object().At(kOverlays[type]); }

// A free count of -1 means that the silver spins are used up, so the silver start button stops
// taking taps. The slots are drawn from the configs the hub holds, not from this reply, and a
// config for an unknown wheel is skipped. A record list absent from the reply leaves its rows as
// they were.
void RotatePlateWindow::GetFree(const pb::TurnTableGetFreeSTC& reply) {
  Log::Info("免费次数：{}", reply.turnfreecount());
  freeCount = static_cast<float>(reply.freecount());
  turnFreeCount = static_cast<float>(reply.turnfreecount());
  SetCollider(*Wheel(0).startBtn, reply.freecount() != -1);
  for (const auto& [type, config] : PublicProxy::Ins().turntableConfigs) {
    if (type >= 0 && type < std::ssize(wheels)) InitializeRotatePlate(config, wheels[type]);
  }
  ShowCountDown(reply.freecount(), reply.turnfreecount());
  if (reply.has_iuserrecordarray())
    FillOwnAndBig(ownRewardList, Copied(reply.iuserrecordarray().iuserrecord()));
  if (reply.has_iuserbigwinrecordarray()) {
    FillOwnAndBig(bigRewardList, Copied(reply.iuserbigwinrecordarray().iuserrecord()));
  }
  if (reply.has_ialluserrecordarray()) FillEverybody(Copied(reply.ialluserrecordarray().ialluserrecord()));
}

// With no spins left the badge starts at 0 seconds, so its next update replaces the clock with the
// used-up text.
void RotatePlateWindow::ShowCountDown(int free, int seconds) {
  free == -1 ? countDown->SetStarTime(0, true) : countDown->SetStarTime(seconds, false);
}

// Gives each slot id its picture, or an empty string where there is none, as for extra spins. Chip
// prizes are ranked by amount, and equal amounts share the highest of their ranks: with 5, 20, 20
// and 100, the 5 has rank 0 and picture 10, both 20s have rank 2 and picture 30, and the 100 has
// picture 40.
std::vector<std::string> RotatePlateWindow::SlotPictures(const pb::TurnTableConifgMap& config) {
  std::vector<int64_t> amounts;
  for (const pb::TurnConfigArray& entry : config.iturnconfig()) {
    if (entry.irewardtype() == kChipsReward) amounts.push_back(AmountOf(entry.irewardcount()));
  }
  std::ranges::sort(amounts);
  std::vector<std::string> pictures(kSlots);
  for (const pb::TurnConfigArray& entry : config.iturnconfig()) {
    const std::optional<int> id = ParseInt(entry.irewardid());
    if (!id || *id < 0 || *id >= kSlots) continue;
    if (entry.irewardtype() == kChipsReward) {
      const auto rank =
          std::ranges::upper_bound(amounts, AmountOf(entry.irewardcount())) - amounts.begin() - 1;
      if (rank >= 0 && rank < std::ssize(kCoinTexturePath)) {
        pictures[*id] = kPictureFolder + std::to_string(kCoinTexturePath[rank]);
      }
    } else if (entry.irewardtype() == kHammerReward) {
      pictures[*id] = kHammer;
    }
  }
  return pictures;
}

void RotatePlateWindow::InitializeRotatePlate(const pb::TurnTableConifgMap& config, RotateWheel& wheel) {
  Log::Info("转盘配置需要重写");
  const std::vector<std::string> pictures = SlotPictures(config);
  for (const Ref<Object>& slot : wheel.rewards) {
    for (const pb::TurnConfigArray& entry : config.iturnconfig()) {
      // Slots are matched by object name: the one named 3 takes the entry whose id is the text 3.
      if (entry.irewardid() != slot->name()) continue;
      const int64_t amount = AmountOf(entry.irewardcount());
      Sprite* icon = SpriteOf(*slot, "Icon");
      const int id = ParseInt(entry.irewardid()).value_or(-1);
      const std::string picture = id >= 0 && id < kSlots ? pictures[id] : std::string();
      if (amount > 0 && entry.irewardtype() != kSpinsReward && !picture.empty()) {
        SetText(*slot, "Lable1", "");
        if (icon) {
          ShowPicture(*icon, kLobbyBundle, picture);
          icon->SetNativeSize();
        }
        SetText(*slot, "Label", entry.irewardcount());
        // StartRotateHandler looks the picture up by slot name for the reward panel. The other
        // branch erases it, so that a changed config leaves no old picture behind.
        wheel.slotPictures[slot->name()] = picture;
      } else {
        wheel.slotPictures.erase(slot->name());
        if (icon) icon->SetPicture(nullptr);
        SetText(*slot, "Label", "");
        SetText(*slot, "Lable1",
                amount <= 0 ? LanUtil::getValue(kThanksText) : LanUtil::getValue(kMoreSpinsText, amount));
      }
    }
  }
}

void RotatePlateWindow::SelectWheel(int type) {
  if (!canNextRotate) {
    // Tapping the tab of the wheel already on show stays silent; only a switch to another wheel is
    // refused aloud.
    if (!Wheel(type).plate->activeSelf()) ShowToast(kBusyText);
    return;
  }
  rotateType = type;
  for (int other = 0; other < std::ssize(wheels); ++other) {
    const bool chosen = other == type;
    wheels[other].plate->SetActive(chosen);
    wheels[other].tab->SetIsOn(chosen);
    // The chosen wheel's overlay is left alone, so its last win stays marked until StartMove
    // clears it.
    if (!chosen) Overlay(other).SetActive(false);
  }
}

// Clears the marks of the last win, checks whether this wheel may turn, and sends the request.
// Each refusal returns before the lock is set, so the player can try again at once.
void RotatePlateWindow::StartMove(int type) {
  if (!canNextRotate) return;
  RotateWheel& wheel = Wheel(type);
  for (int i = 0; i < kSlots; ++i) {
    if (i < std::ssize(wheel.lights)) {
      if (Object* lit = LitPicture(wheel.lights[i])) {
        lit->SetActive(false);
        // LightAnim fades the winning lamp to zero alpha; without the reset it would stay
        // invisible when lit again.
        if (Sprite* sprite = lit->GetComponent<Sprite>()) sprite->SetColor(Color::White());
      }
    }
    if (i < std::ssize(wheel.lightAnims)) wheel.lightAnims[i]->SetActive(false);
  }
  Overlay(type).SetActive(false);
  pb::TurnTableCTS request;
  if (type == static_cast<int>(WheelType::Silver)) {
    if (countDown->RemainderTime() > 0) return ShowToast(kWaitForFreeText);
    if (freeCount == -1) return ShowToast(kUsedUpText);
    request.set_isfree(1);
  } else {
    // The integer division drops the rest: at a scale of 100, a balance of 950 counts as 9 and is
    // short of the 10 for the gold wheel.
    const int64_t chips =
        HallData::Player().stuserchips().ilongvalue() / static_cast<int64_t>(globals().ChipsScale);
    if (chips < kLeastChips[type]) return ShowToast(kTooPoorText);
    request.set_isfree(0);
  }
  // The lock holds until a failed reply or the short delay after EndRotate. turnUnderWay is
  // cleared earlier, as soon as EndRotate has the result on show.
  canNextRotate = false;
  turnUnderWay = true;
  request.set_iturntype(type);
  PublicProxy::Ins().SendRotateStartMsg(request);
}

void RotatePlateWindow::StartRotateHandler(const pb::TurnTableSTC& result) {
  // A spin that did not happen is told, and the wheel may be tried again.
  if (result.issuccess() != 1) {
    ShowToast(kSpinFailedText);
    canNextRotate = true;
    turnUnderWay = false;
    return;
  }
  const int type = result.rotatetype();
  if (type == static_cast<int>(WheelType::Silver)) {
    ShowCountDown(result.freecount(), result.turnfreecount());
    facade().SendNotification(Lobby_RotatePlate_CountDown, result);
    LuaMgr::SendNotification(Lobby_RotatePlate_CountDown, result);
  }
  if (type < 0 || type >= std::ssize(wheels)) {
    canNextRotate = true;
    return Log::Error("there is no wheel {}", type);
  }
  RotateWheel& wheel = Wheel(type);
  const auto slot = std::ranges::find_if(wheel.rewards, [&](const Ref<Object>& candidate) {
    return ParseInt(candidate->name()) == result.irewardid();
  });
  if (slot == wheel.rewards.end()) {
    canNextRotate = true;
    return Log::Error("there is no slot {}", result.irewardid());
  }
  rewardsType = result.irewardtype();
  rewardsNum = result.icurrewardcount();
  if (type == static_cast<int>(WheelType::Silver)) freeCount = static_cast<float>(result.freecount());
  if (type == static_cast<int>(WheelType::Diamond)) Log::Error("砖石指针");
  // Four full turns plus 45 degrees a slot, negative for the direction: slot 3 gives -(135 + 1440)
  // = -1575, which rests at 225 degrees.
  const float target = -(kSlotDegrees * static_cast<float>(result.irewardid()) + kFullTurns);
  Object& won = **slot;
  // The picture is looked up before the turn, so a GetFree that redraws the slots meanwhile cannot
  // change the prize shown.
  const std::string picture =
      wheel.slotPictures.contains(won.name()) ? wheel.slotPictures.at(won.name()) : "";
  // The callbacks run long after this handler has returned, so they hold copies of the reply and
  // the picture, not references.
  wheel.pointerTween =
      Tween::LocalRotate(*this, wheel.pointer, {0, 0, target}, kSpinSeconds, RotateMode::Beyond360)
          .Ease(Ease::OutQuad)
          .OnUpdate([this, type] { LightTex(Wheel(type)); })
          .OnComplete([this, result, type, picture] { EndRotate(result, type, picture); });
}

// Maps the pointer's angle to a lamp index, or -1 when it is in a gap or out of range. Each row
// covers 44 of its 45 degrees, and the indices fall as the angle grows: 0 to 44 gives lamp 7, 100
// lies in row 2 and gives lamp 5, and anything above 314 up to 359 gives lamp 0.
int RotatePlateWindow::LampAt(float degrees) {
  if (degrees < 0 || degrees > 359) return -1;
  if (degrees > 314) return 0;
  const int row = static_cast<int>(degrees / kSlotDegrees);
  // Between the end of one row and the start of the next.
  if (degrees > static_cast<float>(row) * kSlotDegrees + 44) return -1;
  return 7 - row;
}

void RotatePlateWindow::LightTex(RotateWheel& wheel) {
  const float z = wheel.pointer->localEulerAngles().z;
  // Brings any angle into 0 up to 360, since fmod keeps the sign: -45 becomes 315, and 405 becomes
  // 45.
  const float degrees = std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
  const int lamp = LampAt(degrees);
  // In a gap the lamp lit last stays on until the pointer reaches the next one.
  if (lamp < 0 || lamp >= std::ssize(wheel.lights)) return;
  if (lastLinghtObj) lastLinghtObj->SetActive(false);
  if (Object* lit = LitPicture(wheel.lights[lamp])) {
    lit->SetActive(true);
    lastLinghtObj = Ref(lit);
  }
}

// Marks the winning slot once the pointer rests. Lamps and animations are found by object name
// here, whereas LightTex picks lamps by their place in the list.
void RotatePlateWindow::LightAnim(RotateWheel& wheel, int rewardId) {
  const std::string name = std::to_string(rewardId);
  for (const Ref<Object>& anim : wheel.lightAnims) anim->SetActive(anim->name() == name);
  for (const Ref<Object>& lamp : wheel.lights) {
    Object* lit = LitPicture(lamp);
    if (!lit) continue;
    const bool winner = lamp->name() == name;
    lit->SetActive(winner);
    if (winner) Tween::Tint(*this, *lit, Color{1, 1, 1, 0}, kFadeSeconds);
  }
}

void RotatePlateWindow::EndRotate(const pb::TurnTableSTC& result, int type, const std::string& picture) {
  LightAnim(Wheel(type), result.irewardid());
  Overlay(type).SetActive(true);
  turnUnderWay = false;
  PublicProxy& hub = PublicProxy::Ins();
  hub.sendShortDataReq();
  ShowChips(result.ichip());
  pb::UserRecord own;
  own.set_itime(result.itime());
  own.set_iturntype(result.rotatetype());
  own.set_irewardtype(result.irewardtype());
  own.set_ireward(static_cast<int32_t>(AmountOf(result.icurrewardcount())));
  std::vector<pb::UserRecord>& records = hub.ownRewardData;
  // The list is turned oldest first so that the front record is the one to drop: with 20 held, the
  // oldest goes, the new win is added and 20 remain. The hub's own list is changed, so the record
  // tabs show the win later without a new request.
  records = ByTime(records, std::less());
  if (records.size() >= kRecords) records.erase(records.begin());
  records.push_back(own);
  records = NewestFirst(records);
  FillOwnAndBig(ownRewardList, records);
  // The tween changes nothing and serves as a timer: the wheel unlocks a tenth of a second after
  // the turn ends.
  delayDo = Tween::Value(*this, 1.0f, 0.0f, kUnlockDelay, [](float) {}).OnComplete([this] {
    canNextRotate = true;
  });
  Log::Error("获得：{}", result.icurrewardcount());
  ShowReward(picture);
  AudioManager::Ins().play("Rotate_Wheel_Bonusstamp");
  // A slot without a prize opens no reward panel, so there is nothing to collect.
  if (AmountOf(result.icurrewardcount()) > 0) {
    SetCollider(*getReward, true);
    if (Object* spin = starBtn->Find("xuanzhuan")) spin->SetActive(false);
    RewardsShow->SetActive(true);
    // Grows from the zero scale that getRewardOnClick leaves behind.
    tweenAwardShow = Tween::Scale(*this, RewardsShow, 1.0f, 0.6f).Ease(Ease::OutCubic);
    if (type == static_cast<int>(WheelType::Diamond)) TurnRays();
    getReward->At("Fg").SetActive(false);
    getReward->At("Bg").SetActive(true);
  } else {
    tweenAwardShow.Kill();
  }
}

// Behind a diamond prize the rays turn, a full turn every ten seconds, until it is collected.
void RotatePlateWindow::TurnRays() {
  Object* anim = RewardsShow->Find("Anim");
  if (!anim) return;
  // A tween left from an earlier prize would go on turning the same object beside the new one.
  Tween::KillTarget(*anim);
  anim->SetLocalAngle(0);
  Tween::LocalRotate(*this, *anim, {0, 0, -360}, kRaysTurnSeconds, RotateMode::By)
      .Ease(Ease::Linear)
      .Loops(Tween::kEndless);
}

// The picture of a chip win is the one in the spun wheel's own slot.
void RotatePlateWindow::ShowReward(const std::string& picture) {
  Sprite* icon = SpriteOf(*RewardsShow, "Icon");
  // Cleared first, because extra spins and unknown types set no picture and would show that of the
  // last prize.
  if (icon) icon->SetPicture(nullptr);
  SetText(*RewardsShow, "Label1", "");
  switch (rewardsType) {
    case kChipsType: {
      if (icon && !picture.empty()) ShowPicture(*icon, kLobbyBundle, picture);
      SetText(*RewardsShow, "Label", "x" + rewardsNum);
      break;
    }
    case kHammerType:
      if (icon) ShowPicture(*icon, kLobbyBundle, kHammer);
      SetText(*RewardsShow, "Label", "x" + rewardsNum);
      break;
    case kSpinsType:
      SetText(*RewardsShow, "Label", "x");
      SetText(*RewardsShow, "Label1", LanUtil::getValue(kMoreSpinsText, rewardsNum));
      break;
    default: SetText(*RewardsShow, "Label", "x"); break;
  }
}

void RotatePlateWindow::getRewardOnClick() {
  // The growing tween is stopped before the scale is set to 0; if still running, it would enlarge
  // the hidden panel again.
  tweenAwardShow.Kill();
  RewardsShow->SetActive(false);
  RewardsShow->SetUniformScale(0);
  getReward->At("Fg").SetActive(true);
  getReward->At("Bg").SetActive(false);
  if (Object* anim = RewardsShow->Find("Anim")) Tween::KillTarget(*anim);
  PublicProxy::Ins().sendShortDataReq();
}

void RotatePlateWindow::closeOnClick() {
  // Read before hiding, since the window is asked to be destroyed with it. After that call only
  // this local and the hub are used.
  const bool rewardShown = RewardsShow->activeSelf();
  UIManager::Ins().Hide(kKey, true);
  if (rewardShown) PublicProxy::Ins().sendShortDataReq();
}

void RotatePlateWindow::StyleRecordTabs(bool ownChosen) {
  const auto style = [](Object& tab, bool chosen) {
    // The child named enable shows on the tab that is not chosen.
    tab.At("enable").SetActive(!chosen);
    if (Label* label = LabelOf(tab, "Label")) label->SetColor(chosen ? kChosenTab : kOtherTab);
  };
  style(*ownRecoedBtn, ownChosen);
  style(*BigRecoedBtn, !ownChosen);
}

void RotatePlateWindow::BigRecoedOnClick() {
  ownRecoedPanel->SetActive(false);
  BigRecoedPanel->SetActive(true);
  // A reference, so the sorted order is stored back in the hub's list.
  std::vector<pb::UserRecord>& records = PublicProxy::Ins().bigRewardData;
  records = NewestFirst(records);
  FillOwnAndBig(bigRewardList, records);
  StyleRecordTabs(false);
}

void RotatePlateWindow::ownRecoedOnClick() {
  BigRecoedPanel->SetActive(false);
  ownRecoedPanel->SetActive(true);
  std::vector<pb::UserRecord>& records = PublicProxy::Ins().ownRewardData;
  records = NewestFirst(records);
  FillOwnAndBig(ownRewardList, records);
  StyleRecordTabs(true);
}

// The notification carries no records to the window; both lists are read from the hub.
void RotatePlateWindow::UpdateRotatePlateShow() {
  const PublicProxy& hub = PublicProxy::Ins();
  FillOwnAndBig(bigRewardList, hub.bigRewardData);
  FillEverybody(hub.noticRewardData);
}

// Takes its own copy, so the caller's order stays as it is and may be arbitrary. Records beyond
// the last row are dropped, which after the sort are the oldest, and rows beyond the last record
// are left untouched.
void RotatePlateWindow::FillOwnAndBig(std::vector<Ref<RotateHistoryItem>>& rows,
                                      std::vector<pb::UserRecord> records) {
  records = NewestFirst(records);
  for (size_t i = 0; i < records.size() && i < rows.size(); ++i) {
    rows[i]->object().SetActive(true);
    rows[i]->SetBigAndOwnRecard(records[i]);
  }
}

// Follows the same rules as FillOwnAndBig, for the rows that name the player.
void RotatePlateWindow::FillEverybody(std::vector<pb::AllUserRecord> records) {
  records = NewestFirst(records);
  for (size_t i = 0; i < records.size() && i < noticeRewardList.size(); ++i) {
    noticeRewardList[i]->object().SetActive(true);
    noticeRewardList[i]->SetAllUSerRewardRecord(records[i]);
  }
}

}  // namespace hall
