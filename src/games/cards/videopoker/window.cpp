/*
 * Runs the video poker machine from joining, through bet, holds and draw, to the next deal.
 * `OnClickDeal` sends the bet and `UpdateBetInfo` opens the cards from its reply; `OnClickPoker`
 * gathers the holds in `HoldID`, and `RequestChangePokers` asks for new cards in place of the
 * others. The draw's reply leads through `HuanpaiEND` to `AfterLevelUp`, which either starts the
 * next round or opens the double-or-nothing window, whose closing does the same. `bets_` and
 * `draws_` tell an awaited reply from a stray one, and named delayed calls unlock the buttons when
 * no reply comes. A successful join reply with player data drops all of this and lays the machine
 * afresh.
 */
#include "games/cards/videopoker/window.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "games/cards/videopoker/cards.h"
#include "games/cards/videopoker/roles.h"
#include "games/common/join_request.h"
#include "games/common/table_gains.h"
#include "lobby/data/account_util.h"
#include "lobby/mainpage/hall_pop_up_guid.h"
#include "net/connection_managers.h"
#include "protocol/games/video_poker.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/result_code.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/chips/chips.h"
#include "ui/labels/number_change.h"
#include "ui/language/lan_util.h"
#include "ui/screen/screen_fitting.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace VideoPokerNoti;

constexpr char kWindowKey[] = "Videopoker";
constexpr char kDoubleKey[] = "Doubleornothing";
constexpr char kMusic[] = "videopoker_bgm";
constexpr char kHelpKey[] = "videoPokerDesc";
constexpr int kHelpRow = 10001;
constexpr char kSelectionKey[] = "VP_BetSelectedPrice";
constexpr char kStage[] = "Prefab/Poker/Video_Poker_3DModel";
constexpr char kMachineBundle[] = "vpres";
constexpr char kDealPicture[] = "bet", kDrawPicture[] = "draw_poker";
constexpr int kBuyChipsEffect = 1004, kDealEffect = 1092, kSmallWin = 1019, kBigWin = 1020;
constexpr int kUsualStageDepth = 1, kWinStageDepth = 5;  // the card stage's camera depths

// The holds of the hand dealt last, which the server never hears of before the draw: a hand found again on
// joining, the same five cards, keeps them.
struct HeldHand {
  // In the order of `cards()`, 0 for a missing one. They are compared as a whole, so the same
  // cards in other places count as another hand.
  std::vector<int> faces;
  // Card indexes, as `HoldID` has them.
  std::vector<int> held;
  bool drawn = false;  // the faces after the draw: the hand is over
};
// Text ids for toasts and the tip line. `kTooPoor` borrows the server's result code, so that
// number serves as a text id as well.
constexpr int kNoChip = 33001, kTooPoor = kResultShortOfChips, kBetTip = 33006, kHoldTip = 33008;
constexpr int kNoWinTip = 33009;
// How long the deal, draw and chip buttons stay locked if no reply settles them sooner; for a bet
// it is also the wait before joining again.
constexpr float kComeBackSeconds = 5;
constexpr float kDisabledAlpha = 0.5f;
// Odds must exceed this for the big show: 4 still gets the small one, 5 the big one.
constexpr int kBigOdds = 4;
constexpr float kBigWinSeconds = 4, kSmallWinSeconds = 2;
constexpr float kNoWinSeconds = 2;  // a drawn hand that pays nothing stays in sight
constexpr float kCollectAfter = 0.6f, kDealAfter = 0.5f;
// Names of delayed calls, by which `CancelCalls` drops one kind and leaves the others running.
constexpr char kEnableBet[] = "EnableBetButton", kEnableVaria[] = "EnableVariaButton";
constexpr char kShowDouble[] = "ShowDoubleWindow", kRestart[] = "RestartNewGame", kShowNoWin[] = "ShowNoWin";
// The operation sent with a bet; a reply with another operation places nothing.
constexpr int kPlace = 1;

constexpr CardTableSetup kSetup{
    .mediator = "VideoPokerMediator", .music = kMusic, .helpKey = kHelpKey, .helpRow = kHelpRow};

}  // namespace

VideoPokerWindow::VideoPokerWindow() : CardTable(kSetup) {}

void VideoPokerGame::OnCreate() {
  UIManager::Ins().Show(kWindowKey, {}, [] { Log::Info("显示videopoker游戏界面"); });
}

void VideoPokerFight::Describe(Type<VideoPokerFight>& type) { type.FIELD(VideoPokerFight, pokersList); }

// The ground

VideoPokerWindow* VideoPokerBG::videopokerWindow() { return Live<VideoPokerWindow>::Get(); }

void VideoPokerBG::OnCreate() {
  CardBackground::OnCreate();
  // A picture that is not found leaves the sprite with what it had.
  const auto show = [this](Sprite* sprite, const std::string& path) {
    if (!sprite) return;
    if (PicturePtr picture = SyncLoadManager::Ins().FindImage(resBundleName, path))
      sprite->SetPicture(picture);
  };
  show(bg.get(), "image/loading/bg_videopoker_1.png");
  ImageSetting::Ins().setImageToFullScreen(bg.get());
  show(jackportbg.get(), "image/videopoker/frame_jackpot.png");
  show(Oddbg.get(), "image/videopoker/videopokerOdds.png");
  show(dituBG.get(), "image/videopoker/videopokerBatter.png");
  show(mychipsbg.get(), "image/videopoker/frame_mybetchips.png");
  show(betchipsbg.get(), "image/videopoker/frame_mybetchips.png");
  if (betChipsCount) betChipsCount->SetText("0");
}

// Only the number shown is kept from going below zero; the machine's own count is not touched.
// With `change` the label moves to the new number, otherwise it is set at once.
void VideoPokerBG::SetMyTotalChips(int64_t chips, bool change) {
  if (!myChipsCount) return;
  chips = std::max<int64_t>(0, chips);
  if (change) {
    myChipsCount->ChangeTo(chips, 0.5f);
  } else {
    myChipsCount->SetValue(chips, UINumberChange::kGrouped);
  }
}

void VideoPokerBG::UpdateBetChips(int64_t bet) {
  if (betChipsCount) betChipsCount->SetText(BaccaratUtil::FormatNumsWithComma(bet));
  // Entry i of the odds list belongs to hand type i + 1: with a bet of 200 the first entry shows
  // 200 times `OddsOf(1)`. The list in the scene must follow the order of the hand types.
  for (size_t i = 0; i < odds.size(); ++i) {
    if (odds[i])
      odds[i]->SetText(
          BaccaratUtil::FormatNumsWithComma(bet * VideoPokerUtil::OddsOf(static_cast<int>(i) + 1)));
  }
}

void VideoPokerBG::Describe(Type<VideoPokerBG>& type) {
  using Self = VideoPokerBG;
  type.FIELD(Self, bg)
      .FIELD(Self, jackportbg)
      .FIELD(Self, mychipsbg)
      .FIELD(Self, betchipsbg)
      .FIELD(Self, Oddbg);
  type.FIELD(Self, dituBG).FIELD(Self, myChipsCount).FIELD(Self, betChipsCount).FIELD(Self, JackP_Five);
  type.FIELD(Self, odds).Static("Instance", &Self::Instance).Method("UpdateBetChips", &Self::UpdateBetChips);
}

// The machine

void VideoPokerWindow::OnCreate() {
  // Makes the window reachable through `VideoPokerBG::videopokerWindow()` until `OnDestroy`
  // releases it.
  Live<VideoPokerWindow>::Hold(*this);
  // The card stage is a clone, put under `stageRoot` or, without one, under the window itself. If
  // it does not load, `cards()` is empty and the loops over the cards do nothing.
  if (const Object* stage = ResourcesLoadManager::Ins().Load(kStage, true).Get<Object>()) {
    stage_ = &stage->Clone(stageRoot ? stageRoot.get() : &object());
  }
  for (Btn_VP_Poker* button : pokerbox) {
    if (button)
      OnTap(*this, button->clickbox ? button->clickbox.get() : &button->object(),
            [this, button] { OnClickPoker(button); });
  }
  for (Chips* chip : fixChips) {
    if (chip)
      OnTap(*this, chip->chipsIcon ? &chip->chipsIcon->object() : &chip->object(),
            [this, chip] { SelectChipsPrice(chip); });
  }
  OnTap(*this, btnReturn, [this] { RetrunHandle(); });
  OnTap(*this, btnBuyChips, [] { UIManager::Ins().Show("Recharge"); });
  OnTap(*this, btnSetting, [] { UIManager::Ins().Show("SystemSetting"); });
  OnTap(*this, variableButton, [this] { OnClickVariable(); });
  for (Object* share : {shareTimeline.get(), shareSession.get()}) {
    OnTap(*this, share, [this] {
      ShareWithout(*this, {shareTimeline, shareSession}, [] { UIManager::Ins().Show("ShareBaccarat"); });
    });
  }
  if (settingRedPoint) settingRedPoint->SetActive(false);
  // Holds until the join reply brings the server's own figure.
  mytotalchips = AccountUtil::PlayerChips();
  SetVariablePicture(kDealPicture);
  if (popwinWindw) popwinWindw->object().SetActive(false);
  for (Object* share : {shareTimeline.get(), shareSession.get()}) {
    if (share) share->SetActive(false);
  }
  if (btnBuyChips) AUIFxManager::PlayUIFx(kBuyChipsEffect, btnBuyChips);
  if (variableButton) AUIFxManager::PlayUIFx(kDealEffect, variableButton);
}

// The ground is an object apart from the window, so it has to be destroyed here along with it.
void VideoPokerWindow::OnDestroy() {
  Live<VideoPokerWindow>::Release(*this);
  if (VideoPokerBG* ground = VideoPokerBG::Instance()) ground->object().Destroy();
  globals().current_gamemode = 0;
}

void VideoPokerWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  CardTable::Show(key, openParam, callBack);
  RequestJoinGame();
}

void VideoPokerWindow::AddProxies() { roles().AddProxy<VideoPokerProxy>(); }

// The replies to compare and collect are not heard here: of the doubling, the machine learns only
// that its window has closed.
void VideoPokerWindow::ListenTo(CardMediator& mediator) {
  using W = VideoPokerWindow;
  RouteMessage(mediator, ENTERGAME_SUCCESS, *this, &W::ShowVPbaseinfo);
  RouteMessage(mediator, RECIEVEBETS_RES, *this, &W::UpdateBetInfo);
  RouteMessage(mediator, RECIEVECHANGECARD_RES, *this, &W::RecivevChangeCardResult);
  mediator.Listen(CLOSE_DOUBLEORNOTHING, *this, &W::OnClosePopWindow);
}

void VideoPokerWindow::SendJoinRequest() {
  const auto request = JoinRequest<pb::VP_JoinReq>();
  facade().SendNotification(JOINGAME_REQ, Value(request));
}

// Gives a copy of the list, empty when there is no stage, so callers can loop without checking for
// one.
std::vector<Ref<VP_Poker>> VideoPokerWindow::cards() const {
  VideoPokerFight* fight = stage_ ? stage_->GetComponent<VideoPokerFight>() : nullptr;
  return fight ? fight->pokersList : std::vector<Ref<VP_Poker>>{};
}

// Looks for the card's `Index`, which is also the card id in the server's messages, and not for
// its place in the list.
VP_Poker* VideoPokerWindow::GetPokerByIndex(int id) const {
  for (VP_Poker* card : cards()) {
    if (card && card->Index == id) return card;
  }
  return nullptr;
}

// Cards and hold buttons are paired by place: if the card at place 2 has `Index` 3, then
// `ButtonOf(3)` is `pokerbox[2]`. Both lists must therefore be kept in the same order.
Btn_VP_Poker* VideoPokerWindow::ButtonOf(int id) const {
  const auto list = cards();
  for (size_t i = 0; i < list.size() && i < pokerbox.size(); ++i) {
    if (list[i] && list[i]->Index == id) return pokerbox[i].get();
  }
  return nullptr;
}

void VideoPokerWindow::ShowChips(bool rolling) {
  if (VideoPokerBG* ground = VideoPokerBG::Instance()) ground->SetMyTotalChips(mytotalchips, rolling);
}

// Text 0 leaves the line empty.
void VideoPokerWindow::ShowTip(int textId) {
  // Remembered so that `RefreshLanguage` can write the same tip again.
  tipText_ = textId;
  if (Tips) Tips->SetText(textId ? LanUtil::getValue(textId) : std::string());
}

// The name is more than a picture: `OnClickVariable` reads it to tell a deal from a draw. It is
// stored before the check for the sprite, so the button works even without one.
void VideoPokerWindow::SetVariablePicture(const std::string& name) {
  variablePicture_ = name;
  if (dealWord) dealWord->SetActive(name == kDealPicture);
  if (drawWord) drawWord->SetActive(name == kDrawPicture);
  if (!variableSprite) return;
  if (PicturePtr picture = SyncLoadManager::Ins().FindImage(kMachineBundle, name))
    variableSprite->SetPicture(picture);
}

// Joining

void VideoPokerWindow::ShowVPbaseinfo(const pb::VP_JoinRes* res) {
  if (!res) return;
  if (res->iresultid() != kResultSuccess) {
    JoinRefused(res->iresultid(), ENTERGAME_SUCCESS);
    return;
  }
  JoinAnswered();
  // Without the player's data there is nothing to lay, so the machine stays as it was, though the
  // join counts as answered.
  if (!res->has_stplayer()) return;
  // Calls left from a round that was cut short must go before anything is laid: a pending restart
  // would clear the hand and deal over it. Forgetting the bets and draws keeps a late reply from
  // being applied on top of the new state.
  CancelCalls();
  StopAllRoutines();
  bets_.Forget();
  draws_.Forget();
  // The machine is laid again from the reply, so a win's show that this cut short is put away with its calls.
  if (popwinWindw) popwinWindw->object().SetActive(false);
  winFX_.Cancel();
  if (topPanel) topPanel->SetActive(true);
  setCameraDepth(kUsualStageDepth);
  const pb::VP_PlayerInfo& player = res->stplayer();
  betchips = player.ibetchips();
  // The server's total still includes the stake: 1,000 with a bet of 200 leaves 800 to show and
  // play with.
  mytotalchips = player.stchips().ilongvalue() - player.ibetchips();
  userLevle = player.iuserlevel();
  ShowChips(false);
  AccountUtil::SetPlayerChips(mytotalchips);
  AccountUtil::SetPlayerLottery(player.itotallottery());

  // A stored 0 means that no chip was chosen yet, and the first price in the server's list is
  // taken.
  int selection = The<Preferences>().GetInt(kSelectionKey);
  for (size_t i = 0; i < fixChips.size() && i < static_cast<size_t>(res->chiplist_size()); ++i) {
    if (fixChips[i]) fixChips[i]->SetChipsInfoByPrice(res->chiplist(static_cast<int>(i)));
    if (selection == 0) selection = res->chiplist(static_cast<int>(i));
  }
  curselectprice = selection;
  The<Preferences>().SetInt(kSelectionKey, curselectprice);
  UpdateChipsState();
  // Comes before the hand is laid, since it empties the holds, `curStar` and `InitialChips`, which
  // the steps below fill again.
  ResetGameData();

  CurGameState = res->igamestate();
  if (CurGameState == pb::GAMEREADY) return LocalSendCard();
  // A hand is in play, so the selection becomes its stake; the marked chip and the odds shown then
  // match what was bet.
  curselectprice = player.ibetchips();
  The<Preferences>().SetInt(kSelectionKey, curselectprice);
  UpdateChipsState();
  for (VP_Poker* card : cards()) {
    if (!card) continue;
    for (const pb::VP_CardItem& item : player.astpokers()) {
      if (item.icardid() != card->Index) continue;
      card->SetPokerInfo(item.ipaimian());
      card->PutPokerOnDesk();
    }
  }
  if (CurGameState == pb::BETCOMPLETED) return RestoreHolds();
  if (CurGameState != pb::CHANGECOMPLETED) return;
  tempVPRes = player.icurrewardtype();
  userLevle = player.iuserlevel();
  // The hand is over: nothing to hold or draw, and the cards held before the draw lie raised as they did.
  ClearHolds();
  EnableVariaButton(false);
  ShowTip(0);
  // Compared only now, after the faces were set from the reply, because `DealtFaces` reads them
  // off the cards. A remembered hand with other faces, or one not drawn yet, raises nothing.
  if (const HeldHand& hand = The<HeldHand>(); hand.drawn && hand.faces == DealtFaces()) {
    for (const int index : hand.held) {
      if (VP_Poker* card = GetPokerByIndex(index)) card->PutRaised();
    }
  }
  // What the hand won before any doubling: a bet of 200 at odds of 3 gives 600. `curStar` comes
  // from the server, so the doubling resumes at the step it had reached.
  InitialChips = betchips * VideoPokerUtil::OddsOf(tempVPRes);
  curStar = player.icurstars();
  ShowDoubleWindow();
}

// Chips and the bet

void VideoPokerWindow::SelectChipsPrice(Chips* chip) {
  if (!chip) return;
  curselectprice = chip->chipsPrice();
  // Stored at each choice, so the next join starts with the same chip.
  The<Preferences>().SetInt(kSelectionKey, curselectprice);
  UpdateChipsState();
}

// Marks are cleared on every chip and given to the first with the selected price, so two chips of
// equal price are not both marked. If none has that price, the bet and odds on the ground stay as
// they were.
void VideoPokerWindow::UpdateChipsState() {
  Chips* chosen = nullptr;
  for (Chips* chip : fixChips) {
    if (!chip) continue;
    chip->UnSelectChips();
    if (!chosen && chip->chipsPrice() == curselectprice) chosen = chip;
  }
  if (!chosen) return;
  chosen->VpSelectChips();
  if (VideoPokerBG* ground = VideoPokerBG::Instance()) ground->UpdateBetChips(curselectprice);
}

void VideoPokerWindow::EnableBetButton(bool enabled) {
  for (Chips* chip : fixChips) {
    if (chip) enabled ? chip->EnableChipsIcon() : chip->DisableChipsIcon();
  }
}

void VideoPokerWindow::EnableVariaButton(bool enabled) {
  if (!variableButton) return;
  if (Button* button = variableButton->GetComponent<Button>()) button->SetInteractable(enabled);
  if (variableSprite) variableSprite->SetAlpha(enabled ? 1 : kDisabledAlpha);
}

// One button serves for both deal and draw; the picture set last decides which.
void VideoPokerWindow::OnClickVariable() {
  if (variablePicture_ == kDealPicture) return OnClickDeal();
  if (variablePicture_ == kDrawPicture) return OnClickDraw();
}

void VideoPokerWindow::OnClickDeal() {
  AudioManager::Ins().play("deal");
  // The checks come before anything is locked, so a refused tap leaves the buttons usable.
  if (curselectprice < 1) return ShowToast(kNoChip);
  if (curselectprice > mytotalchips) {
    ShowToast(kTooPoor);
    return HallPopUpGuid::Ins().MoneyNotEnough();
  }
  ConfirmBet();
  EnableBetButton(false);
  // A bet whose answer has not come by then is taken as lost: the machine joins again and is laid from the
  // server's word, its chips and any hand that the bet dealt.
  CallLater(kEnableBet, kComeBackSeconds, [this] {
    EnableBetButton(true);
    if (bets_.Waits()) {
      Log::Warn("a bet's answer did not come: the machine asks the server where it stands");
      RequestJoinGame();
    }
  });
  // Locks against a second tap while the bet is under way. `UpdateBetInfo` cancels this call by
  // its name once the reply to the bet is a success.
  EnableVariaButton(false);
  CallLater(kEnableVaria, kComeBackSeconds, [this] { EnableVariaButton(true); });
}

void VideoPokerWindow::ConfirmBet() {
  if (curselectprice > mytotalchips) {
    ShowToast(kTooPoor);
    return HallPopUpGuid::Ins().MoneyNotEnough();
  }
  if (curselectprice <= 0) return;
  // Only asks: the stake leaves `mytotalchips` when the reply confirms it, so a refused bet needs
  // nothing given back.
  pb::VP_ChipsReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.mutable_stchips()->set_ilongvalue(curselectprice);
  request.set_ioper(kPlace);
  facade().SendNotification(BETIN_REQ, Value(request));
  // Lets `UpdateBetInfo` accept the reply; one without a bet noted here is dropped.
  bets_.Sent();
}

// A reply that does not place a bet leaves the machine ready for another, rather than locked. Only the
// reply to a bet that this machine placed deals: another would take the stake again and deal over the hand.
void VideoPokerWindow::UpdateBetInfo(const pb::VP_ChipsRes* res) {
  if (!res) return;
  // A refusal leaves the machine to its own re-enabling, as a reply that never came would.
  if (res->iresultid() != kResultSuccess) {
    bets_.Refused(res->iresultid(), RECIEVEBETS_RES);
    return;
  }
  if (!bets_.Answered())
    return Log::Warn("a bet's reply of {} came with no bet placed", res->stchips().ilongvalue());
  // Otherwise the chips and the button would unlock by themselves while the cards are being
  // opened.
  CancelCalls(kEnableBet);
  CancelCalls(kEnableVaria);
  if (res->stchips().ilongvalue() <= 0 || res->ioper() != kPlace) {
    Log::Warn("a bet reply of {} with operation {} places nothing", res->stchips().ilongvalue(),
              res->ioper());
    EnableBetButton(true);
    EnableVariaButton(true);
    return;
  }
  // The stake is taken from the reply and not from the selection: 5,000 with a confirmed 200
  // becomes 4,800, on the machine and in the account alike.
  betchips = res->stchips().ilongvalue();
  mytotalchips -= betchips;
  ShowChips(false);
  AccountUtil::SetPlayerChips(mytotalchips);
  for (VP_Poker* card : cards()) {
    if (!card) continue;
    // Items are matched by card id, so their order in the reply does not matter. The face is set
    // before `OpenCard`, which is called for each card, even one that the reply does not name.
    for (const pb::VP_CardItem& item : res->astcard()) {
      if (item.icardid() != card->Index) continue;
      Log::Info("res.astCard[k].iPaiMian:{}", item.ipaimian());
      card->SetPokerInfo(item.ipaimian());
    }
    card->OpenCard();
  }
}

// Frees the hold button of one card and turns the main button to drawing. Calls for further cards
// set the same picture and tip again, which changes nothing.
void VideoPokerWindow::FapaiOpen(int cardId) {
  if (Btn_VP_Poker* button = ButtonOf(cardId)) button->SetClickable(true);
  SetVariablePicture(kDrawPicture);
  EnableVariaButton(true);
  ShowTip(kHoldTip);
}

// Undoes the locks that `ResetGameData` put on the chips and the main button; the hold buttons
// stay unclickable until `FapaiOpen`.
void VideoPokerWindow::FapaiFinish() {
  EnableBetButton(true);
  EnableVariaButton(true);
  ShowTip(kBetTip);
}

// Holding and drawing

void VideoPokerWindow::OnClickPoker(Btn_VP_Poker* button) {
  if (!button) return;
  AudioManager::Ins().play("hold");
  VP_Poker* card = GetPokerByIndex(button->pokerIndex);
  // The hold sign and `HoldID` must agree, as the sign is what the player sees and the list is
  // what the draw uses. Looking the index up first keeps it from being entered twice or erased
  // when absent: with {1, 3} held, a tap on 3 leaves {1}.
  const auto held = std::ranges::find(HoldID, button->pokerIndex);
  if (button->isSelected()) {
    button->HideHoldSign();
    if (held != HoldID.end()) {
      HoldID.erase(held);
      if (card) card->UnSelectPai();
    }
  } else {
    button->ShowHoldSign();
    if (held == HoldID.end()) {
      HoldID.push_back(button->pokerIndex);
      if (card) card->SelectPai();
    }
  }
  // Written after each tap and marked as not drawn, so a join in the middle of the hand can bring
  // the holds back.
  The<HeldHand>() = {DealtFaces(), HoldID};
}

std::vector<int> VideoPokerWindow::DealtFaces() {
  std::vector<int> faces;
  // A missing card gives 0 instead of being skipped, so the places of the others do not shift.
  for (const VP_Poker* card : cards()) faces.push_back(card ? card->serialNum() : 0);
  return faces;
}

void VideoPokerWindow::RestoreHolds() {
  const HeldHand& hand = The<HeldHand>();
  // Holds return only to the same hand, still undrawn; for another hand they would mark cards that
  // the player never chose.
  if (hand.drawn || hand.faces != DealtFaces()) return;
  for (Btn_VP_Poker* button : pokerbox) {
    if (!button || std::ranges::count(hand.held, button->pokerIndex) == 0) continue;
    button->ShowHoldSign();
    // Added without looking for duplicates, which relies on `ResetGameData` having emptied the
    // list earlier in the join.
    HoldID.push_back(button->pokerIndex);
    if (VP_Poker* card = GetPokerByIndex(button->pokerIndex)) card->SelectPai();
  }
}

void VideoPokerWindow::OnClickDraw() {
  AudioManager::Ins().play("changecard");
  RequestChangePokers();
}

// The request names the cards to be replaced, not those kept: with indexes 1 to 5 and {2, 4} held
// it lists 1, 3 and 5. If all are held, the list goes out empty.
void VideoPokerWindow::RequestChangePokers() {
  pb::VP_ExchangeCardReq request;
  request.set_iplayerid(AccountUtil::UserID());
  for (VP_Poker* card : cards()) {
    if (!card) continue;
    if (std::ranges::find(HoldID, card->Index) != HoldID.end()) {
      // A held card is not exchanged, so it counts as finished from the start; `HuanpaiEND` would
      // otherwise wait for it forever.
      card->huanpaiFinish = true;
    } else {
      request.add_astcard()->set_icardid(card->Index);
    }
  }
  // An earlier unlocking is dropped first, so it cannot cut the new wait short.
  CancelCalls(kEnableVaria);
  EnableVariaButton(false);
  // Noted before the request goes out, so a reply finds the draw awaited however soon it comes.
  draws_.Sent();
  facade().SendNotification(SENDCHANGECARD_REQ, Value(request));
  CallLater(kEnableVaria, kComeBackSeconds, [this] { EnableVariaButton(true); });
}

// Clears the signs and the list but does not lower the cards, so those held before the draw stay
// raised while the result is shown.
void VideoPokerWindow::ClearHolds() {
  for (Btn_VP_Poker* button : pokerbox) {
    if (!button) continue;
    button->HideHoldSign();
    button->SetClickable(false);
  }
  HoldID.clear();
}

// Only the reply to a draw that this machine asked for ends the hand: one that comes unasked would open a
// win's show, and double or nothing, over a hand that was never played.
void VideoPokerWindow::RecivevChangeCardResult(const pb::VP_ExchangeCardRes* res) {
  if (!res) return;
  if (!draws_.Answered())
    return Log::Warn("a draw's reply of hand {} came with no draw asked", res->iresult());
  // Kept for later: the result and level are used once the last card has been exchanged.
  tempVPRes = res->iresult();
  userLevle = res->iusergrade();
  // With no new cards nothing will turn, so all count as finished and the hand is ended here
  // directly.
  if (res->astcard_size() == 0) {
    for (VP_Poker* card : cards()) {
      if (card) card->huanpaiFinish = true;
    }
    HuanpaiEND();
  } else {
    AudioManager::Ins().play("effect_fapai");
    for (VP_Poker* card : cards()) {
      if (!card) continue;
      for (const pb::VP_CardItem& item : res->astcard()) {
        if (item.icardid() != card->Index) continue;
        card->SetPokerInfo(item.ipaimian());
        card->Huanpai();
      }
    }
  }
  // The main button now stays locked until the next round has been dealt, so the pending unlock is
  // removed.
  CancelCalls(kEnableVaria);
  EnableVariaButton(false);
  // Saved with the new faces and marked as drawn, for a join that finds the hand over. It has to
  // come before `ClearHolds`, which empties `HoldID`.
  The<HeldHand>() = {DealtFaces(), HoldID, true};
  ClearHolds();
}

// A gate that may be called after each card: it returns until every card is finished, then passes
// on the level from the reply. With two of five cards held, the third exchanged card opens it.
void VideoPokerWindow::HuanpaiEND() {
  for (VP_Poker* card : cards()) {
    if (card && !card->huanpaiFinish) return;
  }
  AfterRecieveReslut(userLevle);
}

// The hand's result waits for the second callback, so it follows whatever is shown for the level.
// Chips from the first are added to both the machine's count and the account's, which must stay
// equal.
void VideoPokerWindow::AfterRecieveReslut(int level) {
  ShowLevelUp(
      *this, level,
      [this](int chips) {
        mytotalchips += chips;
        ShowChips(true);
        AccountUtil::SetPlayerChips(mytotalchips);
      },
      [this] { AfterLevelUp(); });
}

void VideoPokerWindow::AfterLevelUp() {
  const VPResut result = VideoPokerUtil::GetResultInfo(tempVPRes);
  // Odds below 1 mean that the hand pays nothing, so there is no pop-up and no doubling.
  if (result.odds < 1) {
    // The hand is played and pays nothing: the tip says so while the drawn cards stay, before the next deal.
    ShowTip(kNoWinTip);
    return CallLater(kShowNoWin, kNoWinSeconds, [this] { RestartNewGame(); });
  }
  AudioManager::Ins().play("winnormal");
  // The hand is played: the win's pop-up speaks now, and the holding tip is the deal's alone.
  ShowTip(0);
  if (popwinWindw) {
    popwinWindw->SetWinInfo(result.name, result.odds, betchips);
    popwinWindw->ShowPopWindow();
  }
  if (topPanel) topPanel->SetActive(false);
  setCameraDepth(kWinStageDepth);
  // The stake for double or nothing, read by `ShowDoubleWindow` when the delay is over: 200 at
  // odds of 4 gives 800, after the small show's 2 seconds.
  InitialChips = betchips * result.odds;
  curStar = 0;
  winFX_.Cancel();
  const bool big = result.odds > kBigOdds;
  if (big) AudioManager::Ins().play("bigflash");
  winFX_.Play(big ? kBigWin : kSmallWin, object());
  CallLater(kShowDouble, big ? kBigWinSeconds : kSmallWinSeconds, [this] { ShowDoubleWindow(); });
}

// At the usual depth the cards lie among the window's widgets, under the hold signs; higher, a panel of their
// own lifts them over the win's pop-up and its veil, so that the drawn hand stays in sight.
void VideoPokerWindow::setCameraDepth(int depth) {
  if (!stage_) return;
  Panel* panel = stage_->GetComponent<Panel>();
  if (depth <= kUsualStageDepth) {
    if (panel) panel->SetEnabled(false);
    return;
  }
  // The panel is added at the first lift and afterwards only switched on and off. Depth 5 gives it
  // a panel depth of 4, counted from the usual depth of 1.
  if (!panel) panel = &stage_->AddComponent<Panel>();
  panel->SetEnabled(true);
  panel->SetDepth(depth - kUsualStageDepth);
}

// Puts back what the win's show changed, the top panel and the card depth, and hides the cards
// until `OnClosePopWindow`. A join that finds a finished hand comes here directly, without the
// show.
void VideoPokerWindow::ShowDoubleWindow() {
  if (popwinWindw) popwinWindw->object().SetActive(false);
  winFX_.Cancel();
  if (topPanel) topPanel->SetActive(true);
  setCameraDepth(kUsualStageDepth);
  if (stage_) stage_->SetActive(false);
  // The window gets its values by position: the doublings already won, then the amount at stake.
  UIManager::Ins().Show(kDoubleKey, Value::List{Value(static_cast<int64_t>(curStar)), Value(InitialChips)});
}

void VideoPokerWindow::OnClosePopWindow() {
  if (stage_) stage_->SetActive(true);
  // The outcome of the doubling arrives through the account, so the account has to be up to date
  // before the closing is announced.
  mytotalchips = AccountUtil::PlayerChips();
  Log::Info("OnClosePopWindow,mytotalchips = {}", mytotalchips);
  ShowChips(true);
  RestartNewGame();
}

// Gathers the cards after 0.6 seconds and deals again 0.5 seconds later. Both steps share one
// name, so a further call, or a join, cancels whichever is pending and two restarts cannot
// overlap.
void VideoPokerWindow::RestartNewGame() {
  CancelCalls(kRestart);
  CallLater(kRestart, kCollectAfter, [this] {
    for (VP_Poker* card : cards()) {
      if (card) card->ShouPai();
    }
    if (popwinWindw) popwinWindw->object().SetActive(false);
    tempVPRes = 0;
    CallLater(kRestart, kDealAfter, [this] {
      ResetGameData();
      LocalSendCard();
    });
  });
}

// Leaves the machine empty and locked, with the main button back on deal; `FapaiFinish` unlocks
// it. The chip count and the selected chip are kept.
void VideoPokerWindow::ResetGameData() {
  SetVariablePicture(kDealPicture);
  ClearHolds();
  if (WinSigh* sign = WinSigh::m_instance()) sign->HideWinSign();
  if (popwinWindw) popwinWindw->object().SetActive(false);
  tempVPRes = 0;
  ShowTip(kBetTip);
  curStar = 0;
  InitialChips = 0;
  EnableBetButton(false);
  EnableVariaButton(false);
}

// Deals without asking the server: the faces come only with the reply to a bet. Each card is reset
// before it is dealt, to shed what the last hand left on it.
void VideoPokerWindow::LocalSendCard() {
  AudioManager::Ins().play("effect_fapai");
  for (VP_Poker* card : cards()) {
    if (!card) continue;
    card->Reset();
    card->Fapai();
  }
}

// Leaving

void VideoPokerWindow::ShowUserData(const pb::CGameShortDataRes& data) {
  // Data about another player must not overwrite this player's chips.
  if (data.iuserid() != AccountUtil::UserID()) return;
  mytotalchips = data.stuserchips().ilongvalue();
  ShowChips(false);
}

void VideoPokerWindow::RefreshLanguage() {
  CardTable::RefreshLanguage();
  // With text 0 the line is empty and there is nothing to translate.
  if (tipText_) ShowTip(tipText_);
}

// The machine closes the game connection itself.
void VideoPokerWindow::EndTable() {
  if (ConnectionManager* game = connections().game.get()) game->Disconnect();
}

// The quit request is posted before the table is left, because it reaches the server only while
// the proxy is registered.
void VideoPokerWindow::RetrunHandle() {
  pb::VP_QuitGameReq request;
  request.set_iplayerid(AccountUtil::UserID());
  facade().SendNotification(QUITGAME_REQ, Value(request));
  LeaveTable();
}

// Tells the server and stops joining, but unlike `RetrunHandle` does not leave the table itself.
void VideoPokerWindow::QuitRoomReq() {
  StopJoining();
  pb::VP_QuitGameReq request;
  request.set_iplayerid(AccountUtil::UserID());
  facade().SendNotification(QUITGAME_REQ, Value(request));
}

void VideoPokerWindow::Describe(Type<VideoPokerWindow>& type) {
  using Self = VideoPokerWindow;
  type.Base<CardTable>().FIELD(Self, shareTimeline).FIELD(Self, shareSession);
  type.FIELD(Self, btnReturn).FIELD(Self, btnSetting).FIELD(Self, btnPigglyBank).FIELD(Self, btnBuyChips);
  type.FIELD(Self, stageRoot)
      .FIELD(Self, topPanel)
      .FIELD(Self, btnAuto)
      .FIELD(Self, settingpPanel)
      .FIELD(Self, variableButton);
  type.FIELD(Self, variableSprite)
      .FIELD(Self, dealWord)
      .FIELD(Self, drawWord)
      .FIELD(Self, popwinWindw)
      .FIELD(Self, Tips)
      .FIELD(Self, fixChips);
  type.FIELD(Self, pokerbox).FIELD(Self, curselectprice).FIELD(Self, betchips).FIELD(Self, mytotalchips);
  type.FIELD(Self, HoldID).FIELD(Self, CurGameState).FIELD(Self, tempVPRes).FIELD(Self, curStar);
  // The methods are offered under these strings, so renaming one in the class does not change the
  // name by which it is found.
  type.FIELD(Self, InitialChips)
      .Method("RetrunHandle", &Self::RetrunHandle)
      .Method("OnClickDeal", &Self::OnClickDeal);
  type.Method("OnClickDraw", &Self::OnClickDraw);
}

}  // namespace hall
