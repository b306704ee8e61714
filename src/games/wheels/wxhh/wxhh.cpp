/*
 * Runs the table of a card-draw game: its settings, its window, and the simulator data for playing
 * it offline. The window keeps little of its own; its handlers read the history, the current bets
 * and the result from the proxy, which must therefore be up to date before they are called. A
 * round goes from GameStartHandler through the bet handlers and IsTheLotteryHandler to
 * LotteryResultHandler, and ResultPanelOnShow then sends the drawn card flying to the board.
 * Redraws of the board go through ShowResultPanel, which draws at once or after the flight.
 */
#include "games/wheels/wxhh/wxhh.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/register.h"
#include "core/services/audio_manager.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "games/wheels/wxhh/register.h"
#include "games/wheels/wxhh/wxhh_board.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/result_code.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kBundle[] = "wxhhgameres";
constexpr size_t kBoardSlots = 50;
constexpr int kCardBacks = 25;
constexpr float kFlashSeconds = 0.08f;
// Equal to kFlySeconds, so that the board is drawn as the card lands; change the two together.
constexpr float kBoardDelay = 1;
constexpr float kFlySeconds = 1, kFlyGone = 3;
constexpr float kBlinkSeconds = 0.5f;
// Twenty passes of half a second make a blink of 10 seconds. The number is even, so a yoyo ends on
// the colour it began with.
constexpr int kBlinkPasses = 20;
constexpr float kSuitX = -15;  // a record cell's suit, left of its rank
constexpr float kDrawCountdown = 5;
constexpr float kBannerX = 35, kBannerSeconds = 1;
constexpr Vec3 kBannerHome = {-1205, 43, 0};
constexpr Color kOwnColour = Color::Bytes(45, 255, 255);
constexpr Color kTotalColour = Color::Bytes(45, 255, 0);
// Indexed by CardKind, so the order must stay four suits, small joker, big joker.
constexpr Vec2 kFlyStarts[] = {{249, -208}, {235, -216}, {237, -204}, {239, -208}, {220, -107}, {212, -107}};
// Added to a world position, unlike kSuitX, which is local to a cell.
constexpr float kSuitTargetShift = -0.056f;
// The board's session and round, with their words.
constexpr int kInningText = 60111, kSpieltagText = 60112;

std::shared_ptr<const Picture> Load(const std::string& name) {
  return SyncLoadManager::Ins().LoadImage(kBundle, name);
}

// The six cards of the reveal and the flight: four suits, then the small and the big joker.
size_t CardKind(int card) {
  // The jokers are picked out first because they share one area, which could not tell them apart.
  // For a suit the area number, 0 to 3, is the kind itself.
  if (card == wheel::kSmallJoker) return 4;
  if (card == wheel::kBigJoker) return 5;
  return static_cast<size_t>(wheel::CardArea(card));
}

}  // namespace

const WheelSetup& WxhhSetup() {
  // Built on the first call and kept until the program ends, so proxy, window and simulator can
  // all hold on to the same object.
  static const WheelSetup setup = {
      .game = "Wxhh",
      .proxyName = WxhhProxy::NAME,
      .mediatorName = "WxhhMediator",
      .windowKey = "WxhhWindow",
      .bundle = kBundle,
      .roomType = 200005,
      .areaCount = 5,
      .firstChip = 1,
      .draw = WheelDraw::Card,
      .keepFirstLimits = true,
      .historyGrows = true,
      .resultClosesBetting = true,
      .clearsOnJoin = true,
      .helpButtonCloses = true,
      .names = {.roomData = "WXHH_RoomData",
                .gameStart = "Wxhh_GameStart",
                .ownBet = "Wxhh_OWN_Bet",
                .allBet = "WXHH_ALL_BET",
                .lottery = "Wxhh_ISTHE_LOTTERY",
                .result = "WxhhLotteryResult",
                .resultShow = "Wxhh_ResultPanel_Show",
                .autoBet = "WxhhAutoBetShow",
                .exitRoom = "WXHH_EXIT_ROOM",
                .clearBet = "",
                .rotateIcon = "WXHH_Rotate_Icon"},
      // A refused exit keeps this table's own words.
      .texts = {.cannotLeave = 60109},
      .sounds = {.betting = "wxhh_PleaseBet_music",
                 .normalLottery = "wxhh_StopBet_music",
                 .specialLottery = "wxhh_StopBet_music",
                 .win = "wxhh_win_music",
                 .stopBet = "wxhh_StopBet_music"},
      .chipFlight = {5, 6, -33, -2, -11, 15, 2, true, true},
  };
  return setup;
}

// Null when the proxy found under NAME is of another type or there is none, so callers have to
// check.
WxhhProxy* WxhhProxy::instance() { return dynamic_cast<WxhhProxy*>(facade().RetrieveProxy(NAME)); }

void WxhhWindow::OnCreate() {
  WheelWindow::OnCreate();
  auto* reveal = dynamic_cast<WxhhIsTheLotteryPanel*>(show());
  if (!reveal) return;
  // Loaded once outside the loop, so that both halves of the cover show the same back.
  const auto back = Load(fmt::format("images/backcard{}", The<Random>().Range(1, kCardBacks + 1)));
  for (const Ref<Sprite>& poker : {reveal->mAnimPoker, reveal->mAnimPoker1}) {
    if (poker) poker->SetPicture(back);
  }
}

// Joining and the room

void WxhhWindow::RequestEnterRoom() {
  Log::Info("RequestEnterWxhhRoom");
  ResetDesk();
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play("wxhh_bg_music");
  JoinTheRoom();
}

void WxhhWindow::ResetDesk() {
  ShowWaiting(false);
  ResetColours();
  // A board from before a rejoin is not this room's any more.
  for (const Ref<Object>& slot : slots) slot->SetActive(false);
  ShowResultPanel(false);
}

// Zeroes the amounts on the areas and hides the waiting notice. The board and the label colours
// are left alone, so callers reset those themselves.
void WxhhWindow::ClearRoom() {
  for (int area = 0; area < areaCount(); ++area) {
    areas().ShowOwn(area, 0);
    areas().ShowTotal(area, 0);
  }
  ShowWaiting(false);
}

void WxhhWindow::ShowLabels(int inning, int spieltag) {
  // The numbers are kept, not the finished text, so that RefreshLanguage can build the words again
  // in the new language.
  labels_ = {inning, spieltag};
  if (inningTxt) inningTxt->SetText(LanUtil::getValue(kInningText, inning));
  if (spieltagTxt) spieltagTxt->SetText(LanUtil::getValue(kSpieltagText, spieltag));
}

void WxhhWindow::RefreshLanguage() {
  WheelWindow::RefreshLanguage();
  if (labels_) ShowLabels(labels_->first, labels_->second);
}

void WxhhWindow::SetRoomCurrentData(const WheelRoomData& data) {
  // Comes first because it also hides the waiting notice, which is set from canBet below.
  ClearRoom();
  for (const Ref<Object>& slot : slots) slot->SetActive(false);
  ShowResultPanel(false);
  ShowWaiting(!data.canBet);
  ShowLabels(data.inning, data.spieltag);
  if (!data.canBet) {
    WaitFor(data.lastTime);
    SuitIcons(false);
    areas().ShowTable(false);
    ShowStakeBack();
  } else {
    // Joining in the middle of a round takes the path of a round start, with the time that is
    // left. The false keeps last round's bets from being sent again just for entering the room.
    GameStartHandler({.time = data.lastTime, .inning = data.inning, .spieltag = data.spieltag}, false);
    // The server's own bets of the round, on their areas and summed on the bar.
    ShowOwnBets();
  }
  // Has to follow the branch above, since GameStartHandler runs ClearRoom and would wipe the
  // totals.
  ShowTotals(data.totals);
  controls().ShowChip();
  myCurChip = LobbyChips();
  UpdateMyTotalChipsShow(myCurChip);
  PublicProxy::Ins().sendShortDataReq();
}

void WxhhWindow::SuitIcons(bool open) {
  for (int area = 0; area < areaCount(); ++area) {
    // Area 3 loads images/score3_enable when open and images/score3_enable2 when closed.
    areas().SetIcon(area, Load(fmt::format("images/score{}_enable{}", area, open ? "" : "2")));
  }
}

// Also restores full opacity, which a blink stopped halfway leaves reduced.
void WxhhWindow::ResetColours() { areas().TintLabels(kOwnColour, kTotalColour); }

void WxhhWindow::StartBetCountdown(int seconds) {
  if (betCountDown) betCountDown->StartCoundDown(seconds);
}

// Clears what the last round left, then opens the table for betting. The order matters: lights,
// marks and amounts go first, and the bets of the last round are sent again only at the very end.
void WxhhWindow::GameStartHandler(const WheelGameStart& start, bool iSendAuto) {
  ShowLabels(start.inning, start.spieltag);
  ResetColours();
  blink_.Kill();
  for (const Ref<Object>& light : lotteryEffect) light->SetActive(false);
  areas().ShowMarks(false);
  ClearRoom();
  const size_t rounds = proxy() ? proxy()->historyResultList.size() : 0;
  // With 50 or 100 rounds in the history the page is full, so the new round starts on an empty
  // board. With 73 it is not, and the board is redrawn as it stands. DrawBoard never switches a
  // slot off, so the emptying has to happen here.
  if (rounds != 0 && rounds % kBoardSlots == 0) {
    for (const Ref<Object>& slot : slots) slot->SetActive(false);
    for (const Ref<Label>& count : suitCounts) count->SetText("0  ");
  } else {
    ShowResultPanel(false);
  }
  StartBetCountdown(start.time);
  // Both start from home again, even if an earlier slide was cut short.
  for (const Ref<Object>& banner : {startBanner, stopBanner}) {
    if (banner) banner->SetLocalPosition(kBannerHome);
  }
  auto slide = [this](Object& banner) {
    banner.SetActive(true);
    // A banner that has arrived is not switched off but moved back to x = -1205, ready for its
    // next slide.
    Tween::LocalMoveX(*this, banner, kBannerX, kBannerSeconds).Ease(Ease::OutQuart).OnComplete([&banner] {
      banner.SetLocalPosition(kBannerHome);
    });
  };
  if (startBanner) slide(*startBanner);
  if (stopBanner) {
    Object* stop = stopBanner.get();
    // The slide takes one second, so it starts one second early: with 15 seconds of betting it
    // sets off at 14 and arrives as the time runs out.
    delayDo(static_cast<float>(start.time) - 1, [stop, slide] { slide(*stop); });
  }
  AudioManager::Ins().play(setup().sounds.betting);
  SuitIcons(true);
  areas().ShowTable(true);
  ShowBottom(true);
  controls().ShowOwnTotal(0);
  controls().ShowWin("0");
  // Needs bets from the last round; with none, nothing is sent.
  if (iSendAuto && proxy() && !proxy()->playerLastRoundBetDic.empty()) controls().ResendAuto();
}

// Bets

void WxhhWindow::OnBetTapped(int area) {
  AudioManager::Ins().play("wxhh_isBetting_music");
  const auto i = static_cast<size_t>(area);
  // The effect lists may be shorter than the number of areas, so each is checked on its own.
  if (i < pressLights.size()) {
    Object* light = pressLights[i].get();
    light->SetActive(true);
    CallLater("PressLight", kFlashSeconds, [light] { light->SetActive(false); });
  }
  if (i < chipPressEffects.size()) {
    // Switching it off and on starts the effect afresh when it is still showing from the last tap.
    chipPressEffects[i]->SetActive(false);
    chipPressEffects[i]->SetActive(true);
  }
}

void WxhhWindow::OwnBetHandler(const WheelOwnBetReply& reply) {
  if (!proxy()) return;
  int64_t total = 0;
  // The amounts come from the proxy's record of the round, not from the reply, so the record must
  // be updated before this call. Bets of 100 on area 0 and 50 on area 2 show as 100 and 50, with
  // 150 on the bar.
  for (const auto& [area, amount] : proxy()->playerCurRoundBetDic) {
    areas().ShowOwn(area, amount);
    total += amount;
  }
  controls().ShowOwnTotal(total);
  // A reply without chips leaves the balance as it was.
  if (reply.chips) {
    myCurChip = *reply.chips;
    UpdateMyTotalChipsShow(myCurChip);
  }
}

void WxhhWindow::AllBetHandler(const AreaAmounts& totals) {
  for (const AreaAmount& total : totals) {
    // An area for which ShowTotal returns false gets no wave.
    if (!areas().ShowTotal(total.area, total.amount)) continue;
    // A negative area turns into a huge index through the cast and fails the size check.
    if (const auto i = static_cast<size_t>(total.area); i < chipWaves.size()) {
      chipWaves[i]->SetActive(false);
      chipWaves[i]->SetActive(true);
    }
  }
}

void WxhhWindow::UpdateAutoBetShow(const WheelAutoReply& reply) {
  // A refused request counts as off, just like a count of zero. While betting is open, either one
  // opens the table for bets by hand.
  const bool on = reply.ret == kResultSuccess && reply.count != 0;
  if (!on && proxy() && proxy()->iBetStage) {
    areas().ShowTable(true);
    SuitIcons(true);
  }
}

// The draw

void WxhhWindow::IsTheLotteryHandler(bool) {
  // Runs a fixed 5 seconds, and the flag for a special draw is ignored.
  if (m_CountDownTick) m_CountDownTick->StartCoundDown(static_cast<int>(kDrawCountdown));
  AudioManager::Ins().play(setup().sounds.stopBet);
  SuitIcons(false);
  areas().ShowTable(false);
}

void WxhhWindow::LotteryResultHandler() {
  if (!proxy() || !proxy()->result) return;
  // The panel's PlayAnim is empty, so StopAnim is the call that acts here. Marks, win and board
  // wait for ResultPanelOnShow.
  if (show()) show()->StopAnim();
}

void WxhhWindow::CreateRotateIcon() {
  if (!proxy() || !proxy()->result || proxy()->result->results.empty()) return;
  const size_t kind = CardKind(proxy()->result->results.front());
  // Leaves one icon on at most; ShowResultPanel hides it when the flying copy takes its place.
  for (size_t i = 0; i < rotateIcons.size(); ++i) rotateIcons[i]->SetActive(i == kind);
}

void WxhhWindow::ResultPanelOnShow() {
  // Called before the result is checked: without a result the board is still redrawn, only with no
  // flight.
  ShowResultPanel(true);
  if (!proxy() || !proxy()->result || proxy()->result->results.empty()) return;
  const int card = proxy()->result->results.front();
  const auto area = static_cast<size_t>(wheel::CardArea(card));
  if (area < lotteryEffect.size()) lotteryEffect[area]->SetActive(true);
  areas().ShowMark(static_cast<int>(area), false);
  // Played when the player has a bet on the drawn area, whatever the amount won.
  if (proxy()->playerCurRoundBetDic.contains(static_cast<int>(area)))
    AudioManager::Ins().play(setup().sounds.win);
  // The old blink must end before the colours are reset, or it could go on changing them.
  blink_.Kill();
  ResetColours();
  Label* own = areas().OwnLabel(static_cast<int>(area));
  Label* total = areas().TotalLabel(static_cast<int>(area));
  if (own && total) {
    blink_ = Tween::Sequence(*this);
    // The target is kOwnColour with zero alpha, so only the opacity moves; a change to that
    // constant has to be made here too. Both tints are inserted at 0 and run side by side.
    blink_.Insert(0, Tween::Tint(*this, own->object(), Color::Bytes(45, 255, 255, 0), kBlinkSeconds)
                         .Ease(Ease::Linear)
                         .Loops(kBlinkPasses, LoopMode::Yoyo)
                         .OnComplete([own] { own->SetColor(kOwnColour); }));
    blink_.Insert(0, Tween::Tint(*this, total->object(), Color::Bytes(45, 255, 0, 0), kBlinkSeconds)
                         .Ease(Ease::Linear)
                         .Loops(kBlinkPasses, LoopMode::Yoyo)
                         .OnComplete([total] { total->SetColor(kTotalColour); }));
  }
  controls().ShowWin(wheel::Shown(proxy()->result->userWin));
  // The chips changed with the result; without a fresh record the table checks bets against old ones.
  PublicProxy::Ins().sendShortDataReq();
}

// Flies a copy of the drawn card to the board and draws the board on landing. Without a result, or
// with isFly false, it draws the board straight away.
void WxhhWindow::ShowResultPanel(bool isFly) {
  const bool flies = isFly && proxy() && proxy()->result && !proxy()->result->results.empty();
  if (flies) {
    flyTarget_ = Vec3(0);
    // The first slot that is still off is where the new card lands, which is why the board must
    // not be drawn before the flight. If every slot is on, the target stays at the origin.
    for (const Ref<Object>& slot : slots) {
      if (!slot->activeSelf()) {
        flyTarget_ = slot->position();
        break;
      }
    }
    const int card = proxy()->result->results.front();
    const size_t kind = CardKind(card);
    // A suit's picture sits left of its rank, so the flight aims a little to the left; a joker
    // goes to the middle of the cell.
    if (kind < 4) flyTarget_.x += kSuitTargetShift;
    if (kind < lotteryFlyPrefabs.size() && flyParent) {
      Object& copy = lotteryFlyPrefabs[kind]->Clone(flyParent.get());
      copy.SetLocalXY(kFlyStarts[kind]);
      copy.SetUniformScale(1);
      copy.SetActive(true);
      for (const Ref<Object>& icon : rotateIcons) icon->SetActive(false);
      Tween::Scale(*this, copy, 0.15f, kFlySeconds).Ease(Ease::InQuad);
      Tween::Move(*this, copy, flyTarget_, kFlySeconds).Ease(Ease::InQuad);
      copy.Destroy(kFlyGone);
    }
  }
  // Drops a draw still waiting from an earlier flight, which would otherwise play its landing
  // effect over the board drawn now.
  CancelCalls("DrawBoard");
  if (flies) {
    CallLater("DrawBoard", kBoardDelay, [this] { DrawBoard(true); });
  } else {
    DrawBoard(false);
  }
}

void WxhhWindow::ShowSlot(size_t slot, int card) {
  if (slot >= slots.size()) return;
  slots[slot]->SetActive(true);
  slotCards_.resize(slots.size(), 0);
  // Remembered so that DrawBoard can count the suits on the board.
  slotCards_[slot] = card;
  if (slot < slotPictures.size()) {
    slotPictures[slot]->SetPicture(Load(fmt::format("images/Spirit_{}", wheel::BoardPicture(card))));
    // A joker fills its cell; a suit keeps to the left half, beside its rank.
    slotPictures[slot]->object().SetLocalXY({wheel::CardArea(card) == wheel::kJokerArea ? 0.0f : kSuitX, 0});
  }
  if (slot < slotRanks.size()) slotRanks[slot]->SetText(wheel::RankText(card));
}

void WxhhWindow::DrawBoard(bool landed) {
  if (landed && historyLotteryEffect) {
    historyLotteryEffect->SetPosition(flyTarget_);
    historyLotteryEffect->SetActive(false);
    historyLotteryEffect->SetActive(true);
  }
  if (!proxy()) return;
  const std::vector<const HistoryEntry*> ordered = wheel::OldestFirst(proxy()->historyResultList);
  const size_t count = ordered.size();
  for (size_t k = 0; k < count; ++k) {
    // An entry without a card is skipped but still takes up its place in the numbering.
    if (ordered[k]->results.empty()) continue;
    // Draws the rounds of the current page. With 73 rounds, 73 / 50 * 50 is 50, so entries 50 to
    // 72 go to slots 0 to 22. Up to 50 rounds, all are drawn.
    if (k >= count / kBoardSlots * kBoardSlots || k + 1 == count || count <= kBoardSlots) {
      ShowSlot(k % kBoardSlots, ordered[k]->results.front());
    }
  }
  std::array<int, 5> counts{};
  slotCards_.resize(slots.size(), 0);
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    // A slot that is switched on counts even while a parent is hidden.
    if (slots[slot]->activeInHierarchy() || slots[slot]->activeSelf()) {
      // The card check comes first because the area is used directly as an index into the five
      // counts.
      if (wheel::IsCard(slotCards_[slot])) ++counts[static_cast<size_t>(wheel::CardArea(slotCards_[slot]))];
    }
  }
  for (size_t suit = 0; suit < suitCounts.size() && suit < counts.size(); ++suit) {
    suitCounts[suit]->SetText(std::to_string(counts[suit]));
  }
}

void WxhhWindow::Describe(Type<WxhhWindow>& type) {
  using Self = WxhhWindow;
  // The names are plain strings, so renaming a member does not change them.
  type.Base<WheelWindow>()
      .Field("m_CountDownTick", &Self::m_CountDownTick)
      .Field("betCountDown", &Self::betCountDown);
  type.Field("inningTxt", &Self::inningTxt).Field("spieltagTxt", &Self::spieltagTxt);
  type.Field("suitCounts", &Self::suitCounts).Field("lotteryEffect", &Self::lotteryEffect);
  type.Field("chipPressEffects", &Self::chipPressEffects).Field("chipWaves", &Self::chipWaves);
  type.Field("pressLights", &Self::pressLights).Field("rotateIcons", &Self::rotateIcons);
  type.Field("lotteryFlyPrefabs", &Self::lotteryFlyPrefabs)
      .Field("historyLotteryEffect", &Self::historyLotteryEffect);
  type.Field("flyParent", &Self::flyParent)
      .Field("startBanner", &Self::startBanner)
      .Field("stopBanner", &Self::stopBanner);
  type.Field("slots", &Self::slots)
      .Field("slotPictures", &Self::slotPictures)
      .Field("slotRanks", &Self::slotRanks);
  type.Method("ResetDesk", &Self::ResetDesk);
  type.Method("CreateRotateIcon", &Self::CreateRotateIcon);
}

void WxhhGame::OnCreate() { UIManager::Ins().Show(WxhhSetup().windowKey); }

void WxhhGame::Describe(Type<WxhhGame>& type) {}

void WxhhBG::OnCreate() {
  if (bg) bg->SetPicture(Load("wxhh_bg2"));
}

void WxhhBG::Describe(Type<WxhhBG>& type) { type.Field("bg", &WxhhBG::bg); }

WheelRoomData WxhhTestCode::RoomData() const {
  WheelRoomData data{
      .chipTypes = {1, 10, 100, 1000}, .canBet = false, .lastTime = static_cast<int>(times().waitTime)};
  for (int area = 0; area < WxhhSetup().areaCount; ++area) {
    data.limits.push_back({area, 1000});
    data.multiples.push_back({area, 10 * area});
  }
  // Cards 1 to 54 come up once each, then start over: period 55 has card 1 and period 100 has card
  // 46. That makes two full pages of the board.
  for (int period = 1; period <= 100; ++period)
    data.history.push_back({period, {period <= 54 ? period : period - 54}});
  return data;
}

void WxhhTestCode::Describe(Type<WxhhTestCode>& type) {
  type.Base<WheelSimulator>();
  // Must match the game name in WxhhSetup.
  type.Static("Instance", [] { return WheelSimulator::Of("Wxhh"); });
}

void RegisterWxhh(Types& types) {
  OfferOfflineSwitch(types, "Wxhh");
  AddWheelTableParts(types, NotiConst::Game_Wxhh);
  // WxhhProxy is not listed, as the window adds it through AddProxy.
  types.Add<WxhhWindow, WxhhGame, WxhhBG, WxhhWaitNextPanel, WxhhCountDown, WxhhSettingPanel,
            WxhhIsTheLotteryPanel, WxhhTestCode>();
}

}  // namespace hall
