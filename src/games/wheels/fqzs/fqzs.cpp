/*
 * Runs the Fqzs table: its window, countdowns, chip row, scene, background and offline simulator.
 * The window's handlers follow the round: betting opens, the draw folds the panels and starts the
 * ring of animals, the result tells the ring where to stop, and the result panel is filled from
 * the proxy. A player who arrives mid-round comes in through SetRoomCurrentData, which rebuilds
 * the state that fits the stage. Calls planned for later are kept in one list and dropped when a
 * new stage plans its own.
 */
#include "games/wheels/fqzs/fqzs.h"

#include <algorithm>
#include <cmath>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/register.h"
#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "engine/render/screen.h"
#include "engine/scene/parts.h"
#include "games/wheels/common/wheel_lamps.h"
#include "games/wheels/fqzs/register.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/language/lan_util.h"
#include "ui/screen/screen_fitting.h"
#include "ui/windows/opera_alert.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kBundle[] = "fqzsgameres";
// Chip amounts count in thousandths, while the chip row and the labels use whole chips.
constexpr int kChipsScale = 1000;
constexpr float kLifted = 21;
constexpr float kMarkDelay = 0.2f;
constexpr float kSlideSeconds = 1, kQuickSlideSeconds = 0.1f;
constexpr float kStartBetDelay = 1;
constexpr float kStopBetX = -8;
// Where the stop sign waits out of sight on the left; it slides from here to kStopBetX and is put
// back afterwards.
constexpr Vec3 kStopBetRest{-1000, -9, 0};
constexpr float kBlinkLeg = 0.2f;
// Ten legs of 0.2 seconds make 2 seconds, just what SyncRoomData leaves for the blink before the
// next round. The even count ends the yoyo at the alpha it began with.
constexpr int kBlinkLegs = 10;
constexpr int kDrawSeconds = 20;
constexpr float kLightScale = 8, kLightSeconds = 3;
constexpr float kClockPulse = 0.5f;
constexpr int kClockPulses = 3;
// The common layout stands aside for the shark's.
constexpr float kBesideShark = 140;
constexpr Color kGrey = Color::Bytes(160, 160, 160);

// The texts of the titles and of the refusals that are Fqzs's own.
constexpr int kBothKindsText = 60115;
constexpr int kBettingTitle = 60116;
constexpr int kDrawingTitle = 60117;
constexpr int kWaitingTitle = 60118;

constexpr char kBetMusic[] = "fqzs_Betbgm";
constexpr char kDrawMusic[] = "fqzs_bgm_lottery_run";

void Play(const char* sound) { AudioManager::Ins().play(sound); }

// Integer division drops the fraction: 12999 reads 12.
std::string Whole(int64_t thousandths) { return std::to_string(thousandths / kChipsScale); }

int64_t LobbyChipsNow() { return HallData::Player().stuserchips().ilongvalue(); }

// The server names the pictures, through its chips and result ids: one the bundle lacks shows nothing.
PicturePtr BundlePicture(const std::string& name) {
  if (name.empty()) return nullptr;
  PicturePtr picture = SyncLoadManager::Ins().FindImage(kBundle, name);
  if (!picture) Log::Warn("{} has no picture {}", kBundle, name);
  return picture;
}

void ShowPicture(const Ref<Sprite>& sprite, const std::string& name) {
  if (!sprite) return;
  sprite->SetPicture(BundlePicture(name));
  // An empty name hides the sprite, so a caller can clear a place by passing no name.
  sprite->object().SetActive(!name.empty());
}

}  // namespace

// The countdowns

void FqzsTick::setStateTime(const std::string& picture, float seconds, int soundSet) {
  // Kept for Warn, which picks its sounds by it as the seconds run down.
  id = soundSet;
  const rows::RoomModeInfo* room = tables().p_gameRoomInfo.FindRecord(globals().current_roomID);
  // An empty picture name, or a room without a table row, leaves the background as it is and still
  // starts the countdown.
  if (img_bg && room && !picture.empty()) {
    img_bg->SetPicture(SyncLoadManager::Ins().LoadImage(room->szresbundlename(), picture));
    img_bg->SetNativeSize();
  }
  Begin(seconds);
}

void FqzsTick::Show(int seconds) {
  if (txt_Tick) txt_Tick->SetText(std::to_string(seconds));
}

void FqzsTick::Warn(int seconds) {
  // Set 1 is Fqzs's own voice for 3, 2 and 1, with the go sound a second after 1. Any other set,
  // such as -1, takes the family's warning.
  if (id != 1) return PlayCountdownWarning(seconds);
  if (seconds < 1 || seconds > 3) return;
  Play(("fqzs_countdown_" + std::to_string(seconds)).c_str());
  if (seconds == 1) CallLater("Go", 1, [] { Play("fqzs_countdown_go"); });
}

void FqzsTick::Describe(Type<FqzsTick>& type) {
  type.Field("txt_Tick", &FqzsTick::txt_Tick).Field("img_bg", &FqzsTick::img_bg).Field("id", &FqzsTick::id);
  type.Computed("mtime", [](FqzsTick& self) { return self.mtime(); });
  type.Method("setStateTime", &FqzsTick::setStateTime).Method("closeTick", &FqzsTick::closeTick);
}

void FqzsTopDetailPanel::SetStateTime(float seconds) {
  if (tick) tick->setStateTime("", seconds, -1);
}

void FqzsTopDetailPanel::Describe(Type<FqzsTopDetailPanel>& type) {
  type.Field("tick", &FqzsTopDetailPanel::tick).Method("SetStateTime", &FqzsTopDetailPanel::SetStateTime);
}

void FqzsTextPanel::SetStateTime(float seconds, int soundSet) {
  if (tick) tick->setStateTime("", seconds, soundSet);
}

void FqzsTextPanel::Describe(Type<FqzsTextPanel>& type) {
  type.Field("tick", &FqzsTextPanel::tick).Method("SetStateTime", &FqzsTextPanel::SetStateTime);
}

// Blinks point1 by two timers: mTime runs for half a second with the point shown, then lTime for
// half a second with it hidden, and both go back to zero. point0 must be present but is not
// touched.
void FqzsWaitNextPanel::OnUpdate() {
  if (!point0 || !point1) return;
  mTime += Time::Delta();
  if (mTime >= 0.5f) {
    point1->SetActive(false);
    lTime += Time::Delta();
  }
  if (lTime >= 0.5f) {
    point1->SetActive(true);
    mTime = lTime = 0;
  }
}

void FqzsWaitNextPanel::Describe(Type<FqzsWaitNextPanel>& type) {
  type.Base<WheelWaitNextPanel>()
      .Field("point0", &FqzsWaitNextPanel::point0)
      .Field("point1", &FqzsWaitNextPanel::point1);
}

// The window

// The start banner shares its place with the table's toasts: a toast, the player's own news, puts it away.
void FqzsWindow::OnUpdate() {
  if (startBet && startBet->object().activeSelf() && OperaAlert::Ins().isRunning()) ShowPart(startBet, false);
}

void FqzsWindow::OnCreate() {
  WheelWindow::OnCreate();
  // The banner hides itself when its clip ends; GameStartHandler turns it on again for the next
  // round.
  if (startBet) {
    startBet->onFinish.Add(*this, [this](const std::string&) { ShowPart(startBet, false); });
  }
}

// Lets other parts of the table refresh the history strip or the win figure by notification,
// without knowing the window.
void FqzsWindow::AddInterests(WheelMediator& mediator) {
  mediator.Listen("Fqzs_ShowHistoryResultPanel", *this, [this] { ShowResultPanel(); });
  mediator.Listen("Fqzs_Show_Result_Score", *this, [this] { ShowResultScore(); });
}

int FqzsWindow::RefusesBet(int area) const {
  // 0 means the bet is allowed; otherwise the answer is the id of the text that explains the
  // refusal.
  return proxy() && wheel::FqzsKindRefused(proxy()->playerCurRoundBetDic, area) ? kBothKindsText : 0;
}

void FqzsWindow::SetTitle(int text) {
  // Remembered so that RefreshLanguage can set the same title again in the new language.
  title_ = text;
  if (timeTxt) timeTxt->SetText(LanUtil::getValue(text));
}

// The panels' places are those of a screen 750 high; on a taller one, such as a 4:3 tablet's, a panel folded
// below or put away above goes as much further as the screen is taller, so that the same part of it shows.
float FqzsWindow::OnScreen(float y) {
  // Half the extra height, as places are measured from the middle. On a screen 1000 high it is 500
  // - 375 = 125, so y -300 becomes -425 and 300 becomes 425; 0 stays, and a lower screen changes
  // nothing.
  const float taller = std::max(0.0f, The<Screen>().SizeInUnits().y / 2 - kDesignHeight / 2);
  return y > 0 ? y + taller : y < 0 ? y - taller : y;
}

void FqzsWindow::Slide(const Ref<Object>& panel, float y, float seconds) {
  if (!panel) return;
  // Ends a slide still under way, or two tweens would pull the panel to different places.
  Tween::KillTarget(*panel);
  Tween::LocalMoveY(*this, *panel, OnScreen(y), seconds).Ease(Ease::Linear);
}

// Raises one chip and lowers all the others, so that a single chip looks chosen. Child 2 is its
// mark; a chip with fewer children is just moved.
void FqzsWindow::LiftChip(int index) {
  for (int i = 0; i < std::ssize(choiceChip); ++i) {
    Object* chip = choiceChip[static_cast<size_t>(i)].get();
    if (!chip) continue;
    chip->SetLocalY(i == index ? kLifted : 0);
    if (chip->ChildCount() > 2) chip->Child(2).SetActive(i == index);
  }
}

void FqzsWindow::RequestEnterRoom() {
  ResetRoom();
  PlayAlone(kBetMusic);
  if (!choiceChip.empty() && choiceChip[0]) {
    // Lifted directly because BetChipBtnOnClick, called by ResetRoom, refuses a chip that the
    // player cannot afford and then lifts nothing.
    choiceChip[0]->SetLocalY(kLifted);
    delayDo(kMarkDelay, [this] {
      // Tested again inside the call, since the chip may be gone by the time the delay is over.
      if (choiceChip[0] && choiceChip[0]->ChildCount() > 2) choiceChip[0]->Child(2).SetActive(true);
    });
  }
  JoinTheRoom();
}

// Brings the table to an empty round: first chip chosen, ring idle, lights and waiting panel
// hidden, stakes at zero. It runs on entry and at every round start, so whatever must stay visible
// has to be set after it.
void FqzsWindow::ResetRoom() {
  BetChipBtnOnClick(0);
  if (FqzsMidRotaAnim* ring = FqzsMidRotaAnim::Instance())
    ring->SetAnimStatu(FqzsMidRotaAnim::ModelStatu::Idle, -1);
  ShowPart(lightPanel, false);
  ShowWaiting(false);
  if (lightPanel) {
    // The panel is hidden but its lights are switched on, so that they are ready when Blink shows
    // the panel.
    for (Object* light : lightPanel->Children()) light->SetActive(true);
  }
  for (int area = 0; area < areaCount(); ++area) {
    areas().ShowOwn(area, 0);
    areas().ShowTotal(area, 0);
  }
  if (proxy()) areas().ShowMultiples(proxy()->areaMultiple);
  ShowResultPanel();
}

void FqzsWindow::SetRoomCurrentData(const WheelRoomData& data) {
  // Has to come before SyncRoomData: it hides the waiting panel and zeroes the stakes that
  // SyncRoomData then fills in.
  ResetRoom();
  SyncRoomData(data);
  player().ShowPlayer();
  myCurChip = LobbyChips();
  UpdateMyTotalChipsShow(myCurChip);
  // Bets and rounds while away changed the chips; the fresh record shows them.
  PublicProxy::Ins().sendShortDataReq();
  player().ShowHead();
}

void FqzsWindow::SyncRoomData(const WheelRoomData& data) {
  ShowWaiting(!data.canBet);
  BetChipsSet(data.chipTypes);
  UpdateMyBetChoice();
  upEnabled_ = data.canBet;
  if (!data.canBet) {
    // A draw or its result is on: the player waits for the next round.
    if (waitTick) waitTick->setStateTime("", static_cast<float>(data.lastTime) - 3, -1);
    if (betPanel) {
      // A slide under way is ended first, or it would carry the panel off from the place set here.
      Tween::KillTarget(*betPanel);
      betPanel->SetLocalY(OnScreen(kAway));
    }
    SetTitle(kWaitingTitle);
    if (topDetail) topDetail->SetStateTime(static_cast<float>(data.lastTime));
    // Drops what an earlier stage planned, so that an old banner or stop sign does not appear
    // during the wait.
    CancelLater();
    Later(static_cast<float>(data.lastTime) - 2, [this] { Blink(); });
    ShowStakeBack();
    ShowTotals(data.totals);
    return;
  }
  // Runs first because its ResetRoom clears the stakes and totals that the next lines put back.
  // The false keeps the automatic bet from being sent again merely because the player came in
  // during betting.
  GameStartHandler({.time = data.lastTime, .hasMultiples = false}, false);
  ShowOwnBets();
  ShowTotals(data.totals);
  areas().ShowMultiples(data.multiples);
}

void FqzsWindow::Later(float seconds, Action action) {
  // Kept so that CancelLater can kill it. Calls that have run stay in the list until then.
  timed_.push_back(Tween::After(*this, seconds, std::move(action)));
}

void FqzsWindow::CancelLater() {
  for (const Tween& call : timed_) call.Kill();
  timed_.clear();
}

void FqzsWindow::Blink() {
  ShowWaiting(false);
  if (!lightPanel) return;
  lightPanel->SetActive(true);
  // Ends an earlier fade before the new one starts, so that two do not work on the same alpha.
  Tween::KillTarget(*lightPanel);
  Tween::Fade(*this, *lightPanel, 0, kBlinkLeg)
      .Ease(Ease::Linear)
      .Loops(kBlinkLegs, LoopMode::Yoyo)
      .OnComplete([this] { ShowPart(lightPanel, false); });
}

void FqzsWindow::GameStartHandler(const WheelGameStart& start, bool iSendAuto) {
  upEnabled_ = true;
  FqzsMidRotaAnim* ring = FqzsMidRotaAnim::Instance();
  // Undoes the draw's glow, which IsTheLotteryHandler grows to eight times its size.
  if (ring && ring->centerLightEffect) {
    Tween::KillTarget(*ring->centerLightEffect);
    ring->centerLightEffect->SetActive(false);
    ring->centerLightEffect->SetUniformScale(1);
  }
  Slide(resultPanel, kAway, kSlideSeconds);
  Slide(betPanel, kShown, kSlideSeconds);
  ShowPart(continueFg, true);
  SetTitle(kBettingTitle);
  if (topDetail) topDetail->SetStateTime(static_cast<float>(start.time));
  Play("fqzs_startbet");
  AudioManager::Ins().stop(kDrawMusic);
  AudioManager::Ins().rePlay(kBetMusic);
  // The last round's calls go before the two of this round are planned: the start banner after 1
  // second, and the close of betting 1 second before the time is up. With 15 seconds the table
  // closes at 14.
  CancelLater();
  Later(kStartBetDelay, [this] {
    if (!startBet) return;
    startBet->object().SetActive(true);
    startBet->PlayOnce("Animation1");
  });
  Later(static_cast<float>(start.time) - 1, [this] {
    // The table closes here by the client's own clock, without waiting for the draw's message.
    areas().ShowTable(false);
    Play("fqzs_stopBet");
    Play("fqzs_endlingdang");
    ShowPart(stopBanner, true);
    if (!stopBet) return;
    Tween::LocalMoveX(*this, *stopBet, kStopBetX, 1).Ease(Ease::OutQuint).OnComplete([this] {
      // Back to its resting place, so that the next round's slide starts from the left again.
      if (stopBet) stopBet->SetLocalPosition(kStopBetRest);
      ShowPart(stopBanner, false);
    });
  });
  // Comes before the table is opened, since it clears the amounts and chooses the first chip.
  ResetRoom();
  areas().ShowBets(true);
  areas().ShowTable(true);
  controls().Open();
  myTotalBetNum = 0;
  // The bar is about the round that opens: nothing staked, nothing won yet.
  controls().ShowOwnTotal(0);
  controls().ShowWin("0");
  // The last step, when the controls are open and the old totals gone, so that the repeated bet
  // counts towards the new round.
  if (iSendAuto) controls().ResendAuto();
}

void FqzsWindow::OwnBetHandler(const WheelOwnBetReply& reply) {
  WheelWindow::OwnBetHandler(reply);
  // Counted afresh from the proxy's stakes instead of adding the reply, so a reply that comes
  // twice does not count double.
  myTotalBetNum = 0;
  if (proxy()) {
    for (const auto& [area, amount] : proxy()->playerCurRoundBetDic)
      myTotalBetNum += static_cast<double>(amount / kChipsScale);
  }
  // The stake has changed what the player can afford, so the chips are greyed or restored.
  UpdateMyBetChoice();
}

void FqzsWindow::IsTheLotteryHandler(bool) {
  // Without iCanbet the draw is skipped and the window stays as SyncRoomData left it.
  if (!proxy() || !proxy()->iCanbet) return;
  FqzsMidRotaAnim* ring = FqzsMidRotaAnim::Instance();
  if (ring && ring->centerLightEffect) {
    Object& light = *ring->centerLightEffect;
    light.SetActive(true);
    Tween::KillTarget(light);
    // The callbacks hold a Ref and test it, because the ring may be destroyed during the 3 seconds
    // that the glow grows.
    Ref<FqzsMidRotaAnim> held = ring;
    Tween::Scale(*this, light, kLightScale, kLightSeconds)
        .OnStart([this, held] {
          if (held) StartRoutine(held->AnimalChangeColor());
        })
        .OnComplete([held] {
          // The ring starts when the glow is at its full size, not when the draw's message comes.
          if (held) held->SetAnimStatu(FqzsMidRotaAnim::ModelStatu::Start, -1);
        });
  }
  Slide(betPanel, kFolded, kQuickSlideSeconds);
  Slide(resultPanel, kAway, kQuickSlideSeconds);
  controls().ShowWin("0");
  ShowPart(continueFg, false);
  AudioManager::Ins().stop(kBetMusic);
  Play(kDrawMusic);
  if (textTime) {
    Tween::KillTarget(*textTime);
    // Restart jumps back to the first scale on each of the three pulses and ends at the small one,
    // so the full size is set by hand.
    Tween::Scale(*this, *textTime, kClockPulse, 1).Loops(kClockPulses, LoopMode::Restart).OnComplete([this] {
      if (textTime) textTime->SetUniformScale(1);
    });
  }
  SetTitle(kDrawingTitle);
  if (topDetail) topDetail->SetStateTime(static_cast<float>(kDrawSeconds));
  areas().ShowTable(false);
}

void FqzsWindow::LotteryResultHandler() {
  if (!proxy() || !proxy()->iCanbet || !proxy()->result) return;
  const std::vector<int>& results = proxy()->result->results;
  FqzsMidRotaAnim* ring = FqzsMidRotaAnim::Instance();
  // The ring stops on the first id alone. A shark's second animal is left to the result panel.
  if (ring && !results.empty()) ring->SetAnimStatu(FqzsMidRotaAnim::ModelStatu::Stop, results.front());
}

void FqzsWindow::ShowResultPanel() {
  if (!proxy()) return;
  const std::vector<std::string> strip = wheel::FqzsStripOf(proxy()->historyResultList);
  for (size_t i = 0; i < historyIcons.size(); ++i) {
    if (!historyIcons[i]) continue;
    // Slots beyond the known rounds keep what they showed.
    if (i < strip.size()) ShowPicture(historyIcons[i], strip[i]);
  }
}

// Fills the result panel from the proxy's last result and lets the layout decide which parts show:
// a shark has its own part with the common one moved 140 aside, a special stands alone, and
// anything else uses the common part in the middle.
void FqzsWindow::ResultPanelOnShow() {
  if (!proxy()) return;
  // Without a result an empty one stands in, so the panel is still filled from start to finish.
  const WheelResult drawn = proxy()->result ? *proxy()->result : WheelResult();
  const wheel::FqzsResultShow shown =
      wheel::FqzsResultShowOf(drawn.results, drawn.multiple, proxy()->areaMultiple);
  ShowPart(sharkLottery, shown.layout == wheel::FqzsLayout::Shark);
  if (commonLottery) commonLottery->SetLocalX(shown.layout == wheel::FqzsLayout::Shark ? kBesideShark : 0);
  ShowPart(commonLottery, shown.layout != wheel::FqzsLayout::Special);
  ShowPart(specialLottery, shown.layout == wheel::FqzsLayout::Special);
  ShowPicture(specialIcon, shown.kindPicture);
  ShowPicture(sharkIcon, shown.sharkPicture);
  if (sharkFrame) sharkFrame->SetPicture(BundlePicture(shown.sharkFrame));
  ShowPicture(animalIcon, shown.animalPicture);
  ShowPicture(kindIcon, shown.kindPicture);
  if (sharkMultiple) sharkMultiple->SetText("x" + std::to_string(shown.sharkMultiple));
  if (animalMultiple) animalMultiple->SetText("x" + std::to_string(shown.animalMultiple));
  if (kindMultiple) kindMultiple->SetText("x" + std::to_string(shown.kindMultiple));
  if (resultNum) resultNum->SetText(Whole(drawn.userWin));
  // The general format leaves out an empty fraction: 120.0 reads 120.
  if (allBetNum) allBetNum->SetText(fmt::format("{:g}", myTotalBetNum));
  // The bar reads what the round paid while its result shows.
  ShowResultScore();
  if (resultPanel) Tween::KillTarget(*resultPanel);
  // Slides in only for a player in the round and outside the betting stage, so that a late result
  // does not cover the open table.
  if (proxy()->iCanbet && !proxy()->iBetStage) Slide(resultPanel, kShown, kSlideSeconds);
  PublicProxy::Ins().sendShortDataReq();
}

// For a player who comes back during a draw with chips staked. Without a stake it does nothing and
// the waiting panel stays.
void FqzsWindow::ShowStakeUnderWay() {
  if (!proxy() || proxy()->playerCurRoundBetDic.empty()) return;
  // The stake lies folded below, as during a draw, and opens as it does then; the bar counts to the next
  // round in place of the waiting panel.
  ShowWaiting(false);
  upEnabled_ = true;
  // Placed without a slide, since the panel should look as if it had been folded all along.
  if (betPanel) betPanel->SetLocalY(OnScreen(kFolded));
  ShowOwnBets();
  myTotalBetNum = 0;
  for (const auto& [area, amount] : proxy()->playerCurRoundBetDic)
    myTotalBetNum += static_cast<double>(amount / kChipsScale);
}

void FqzsWindow::ShowStakeResult() {
  ShowWaiting(false);
  ResultPanelOnShow();
  // Slides in whatever the stage flags say, because ResultPanelOnShow does so only when its own
  // test allows.
  Slide(resultPanel, kShown, kSlideSeconds);
}

void FqzsWindow::ShowResultScore() {
  // Without a proxy or a result the bar reads 0.
  const int64_t win = proxy() && proxy()->result ? proxy()->result->userWin : 0;
  controls().ShowWin(Whole(win));
}

void FqzsWindow::RefreshLanguage() {
  WheelWindow::RefreshLanguage();
  // 0 means that no title has been set yet.
  if (title_) SetTitle(title_);
}

// The chip row

void FqzsWindow::BetChipsSet(const std::vector<int>& values) {
  const size_t shown = std::min(values.size(), choiceChip.size());
  for (size_t i = 0; i < choiceChip.size(); ++i) {
    Object* chip = choiceChip[i].get();
    if (!chip) continue;
    // The name carries the chip's value, and UpdateMyBetChoice and BetChipBtnOnClick read it back
    // from there. A place without a value is named -1 and hidden: with three values and five
    // places, the last two.
    chip->SetName(i < shown ? std::to_string(values[i]) : "-1");
    chip->SetActive(i < shown);
    if (i >= shown) continue;
    if (Object* face = chip->Find("ChipPanel/chip1")) {
      if (auto* sprite = face->GetComponent<Sprite>())
        sprite->SetPicture(BundlePicture("chip_" + std::to_string(values[i])));
    }
  }
}

// Greys the chips worth more than the player has and restores the others. The choice itself stays
// as it is.
void FqzsWindow::UpdateMyBetChoice() {
  const int64_t chips = LobbyChipsNow() / kChipsScale;
  for (const Ref<Object>& chip : choiceChip) {
    if (!chip || chip->name() == "-1") continue;
    const int64_t value = std::atoll(chip->name().c_str());
    if (Object* face = chip->Find("ChipPanel/chip1")) {
      if (auto* sprite = face->GetComponent<Sprite>())
        sprite->SetColor(chips < value ? kGrey : Color::White());
    }
  }
}

void FqzsWindow::BetChipBtnOnClick(int index) {
  if (index < 0 || index >= std::ssize(choiceChip) || !choiceChip[static_cast<size_t>(index)] || !proxy())
    return;
  const int value = std::atoi(choiceChip[static_cast<size_t>(index)]->name().c_str());
  // Both sides are in whole chips. A chip that costs too much is refused before anything changes,
  // so the earlier choice stays in force.
  if (LobbyChipsNow() / kChipsScale < value) {
    Log::Info("钱不够，不给点");
    return;
  }
  // The proxy keeps the chosen value, and the lifted chip is just its sign on the screen.
  proxy()->curSingleBetNum = value;
  LiftChip(index);
}

void FqzsWindow::UpHandler() {
  if (!upEnabled_ || !betPanel) return;
  // Folds a panel that stands exactly at kShown and opens it otherwise, so a press in the middle
  // of a slide opens it.
  Slide(betPanel, betPanel->localPosition().y == kShown ? kFolded : kShown, kSlideSeconds);
}

void FqzsWindow::Describe(Type<FqzsWindow>& type) {
  using Self = FqzsWindow;
  type.Base<WheelWindow>();
  type.Field("betPanel", &Self::betPanel).Field("choiceChip", &Self::choiceChip);
  // The registered names do not always match the members: LightPanel is lightPanel here, and
  // ContinueBetBtnOnClick below leads to LastBetBtnOnClick. Anything that looks them up by name
  // needs the registered one.
  type.Field("LightPanel", &Self::lightPanel).Field("timeTxt", &Self::timeTxt);
  type.Field("topDetail", &Self::topDetail).Field("waitTick", &Self::waitTick);
  type.Field("startBet", &Self::startBet).Field("stopBanner", &Self::stopBanner);
  type.Field("stopBet", &Self::stopBet).Field("textTime", &Self::textTime);
  type.Field("continueFg", &Self::continueFg).Field("upBtn", &Self::upBtn);
  type.Field("resultPanel", &Self::resultPanel).Field("specialLottery", &Self::specialLottery);
  type.Field("sharkLottery", &Self::sharkLottery).Field("commonLottery", &Self::commonLottery);
  type.Field("specialIcon", &Self::specialIcon).Field("sharkIcon", &Self::sharkIcon);
  type.Field("sharkFrame", &Self::sharkFrame).Field("animalIcon", &Self::animalIcon);
  type.Field("kindIcon", &Self::kindIcon).Field("sharkMultiple", &Self::sharkMultiple);
  type.Field("animalMultiple", &Self::animalMultiple).Field("kindMultiple", &Self::kindMultiple);
  type.Field("resultNum", &Self::resultNum).Field("allBetNum", &Self::allBetNum);
  type.Field("historyIcons", &Self::historyIcons).Field("myTotalBetNum", &Self::myTotalBetNum);
  type.Method("BetChipBtnOnClick", &Self::BetChipBtnOnClick).Method("UpHandler", &Self::UpHandler);
  type.Method("ContinueBetBtnOnClick", &Self::LastBetBtnOnClick).Method("ResetRoom", &Self::ResetRoom);
  type.Method("ShowResultScore", &Self::ShowResultScore)
      .Method("UpdateMyBetChoice", &Self::UpdateMyBetChoice);
}

// The scene

void FqzsGame::OnCreate() {
  Log::Info("FqzsGame.awake...");
  UIManager::Ins().Show(FqzsSetup().windowKey, {}, [] { Log::Info("显示飞禽走兽游戏界面"); });
  // A ring already set in the scene is used as it stands. Otherwise one is cloned from the bundle,
  // if both the prefab and a parent for it are there.
  if (midRotaWindow) return;
  const Object* prototype = SyncLoadManager::Ins().LoadPrefab(kBundle, "FqzsModelRoot");
  if (!prototype || !midRotaWindowParent) return;
  Log::Error("已实例化FqzsModelRoot");
  Object& ring = prototype->Clone(midRotaWindowParent.get());
  // Position and scale are set after cloning under the parent, so that the prefab's own values do
  // not count.
  ring.SetLocalPosition(Vec3(0));
  ring.SetUniformScale(1);
  ring.SetActive(true);
  midRotaWindow = ring.GetComponentInChildren<FqzsMidRotaAnim>();
}

void FqzsGame::OnStart() { Log::Error("FqzsGame.Start..."); }

void FqzsGame::Describe(Type<FqzsGame>& type) {
  type.Field("midRotaWindow", &FqzsGame::midRotaWindow)
      .Field("midRotaWindowParent", &FqzsGame::midRotaWindowParent);
}

namespace {
Ref<FqzsBG>& TheBackground() {
  // A function-local static, made on first use and shared by Instance and OnCreate. It is a Ref,
  // and the background created last takes the place.
  static Ref<FqzsBG> background;
  return background;
}
}  // namespace

FqzsBG* FqzsBG::Instance() { return TheBackground().get(); }

void FqzsBG::OnCreate() {
  TheBackground() = this;
  if (!bg) return;
  bg->SetPicture(SyncLoadManager::Ins().LoadImage(kBundle, "gamebg"));
  ImageSetting::Ins().setImageToFullScreen(bg.get());
}

void FqzsBG::Describe(Type<FqzsBG>& type) {
  type.Field("bg", &FqzsBG::bg);
  type.Static("Instance", [] { return Ref<FqzsBG>(FqzsBG::Instance()); });
}

// The simulator

WheelRoomData FqzsTestCode::RoomData() const {
  constexpr int kLimit = 1000;
  // The room starts closed, so the simulator's first sight of the table is the waiting branch of
  // SyncRoomData.
  WheelRoomData data{
      .chipTypes = {1, 10, 100, 500, 1000}, .canBet = false, .lastTime = static_cast<int>(times().waitTime)};
  for (int area = 0; area < FqzsSetup().areaCount; ++area) {
    data.limits.push_back({area, kLimit});
    // Made-up multiples that differ for each area, so a wrong pairing shows at once: area 3 pays
    // 30.
    data.multiples.push_back({area, 10 * area});
  }
  for (int k = 0; k <= 10; ++k) {
    // Eleven rounds: 2 and 3 are the house taking all, the others carry their own number, and
    // round 8 also has a multiple.
    HistoryEntry entry{.periods = k, .results = {k == 2 || k == 3 ? wheel::kHouseTakesAll : k}};
    if (k == 8) entry.multiple = 66;
    data.history.push_back(entry);
  }
  return data;
}

WheelGameStart FqzsTestCode::GameStart() const {
  return {.time = static_cast<int>(times().betTime), .hasMultiples = false};
}

WheelResult FqzsTestCode::Result() const {
  WheelResult drawn{.results = {result}, .userWin = userWin};
  // A shark comes with a second animal, so its draw gets another id for the result panel to show
  // beside it.
  if (result == wheel::kFqzsShark) {
    drawn.results.push_back(4);
    drawn.multiple = 0;
  }
  return drawn;
}

void FqzsTestCode::Describe(Type<FqzsTestCode>& type) {
  type.Base<WheelSimulator>().Field("userWin", &FqzsTestCode::userWin);
  type.Static("Instance", [] { return WheelSimulator::Of("Fqzs"); });
}

// Adds the shared wheel parts and lamps, then Fqzs's own types with the simulator among them.
void RegisterFqzs(Types& types) {
  OfferOfflineSwitch(types, "Fqzs");
  AddWheelTableParts(types, NotiConst::Game_Fqzs);
  AddWheelLamps(types);
  types.Add<FqzsWindow, FqzsGame, FqzsBG, FqzsTick, FqzsTopDetailPanel, FqzsTextPanel, FqzsWaitNextPanel,
            FqzsMidRotaAnim, FqzsIsTheLotteryPanel, FqzsTestCode>();
}

}  // namespace hall
