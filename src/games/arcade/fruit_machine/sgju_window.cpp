/*
 * Runs the screen of a fruit machine on which the player stakes on areas, spins, and may then
 * guess big or small on a win. Clicks change the stakes in book_ or send requests, and the
 * server's answers return as mediator notices bound in ListenTo. A round runs from Start through
 * GameStartHandler to ShowResultPanel, which either opens the guessing offer or ends the round.
 * The flags awaitingStart_, isGaming and awaitingGuess_, with the visible comparePanel, tell which
 * stage is open. Code that ends a stage must clear its flag before calling Start, which otherwise
 * returns without sending.
 */
#include "games/arcade/fruit_machine/sgju_window.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "fmt/format.h"
#include "games/arcade/common/arcade_texts.h"
#include "games/arcade/fruit_machine/sgju_main_view.h"
#include "games/arcade/fruit_machine/sgju_proxy.h"
#include "games/common/live.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/games/fruit.pb.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/avatar_view.h"
#include "ui/controls/button_extension.h"
#include "ui/labels/number_change.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr ArcadeWindowSetup kWindowSetup = {.mediator = "SgjUMediator"};

constexpr char kClick[] = "click_buttons";
constexpr char kMusic[] = "sgju_background";
constexpr char kCollected[] = "sgju_defenGold";
constexpr char kClip[] = "newAnimation";
constexpr const char* kCheers[] = {"sgju_cheerBg1", "sgju_cheerBg2", "sgju_cheerBg3", "sgju_cheerBg4"};
constexpr int kWords[] = {36001, 36002, 36003};
constexpr char kNumberFormat[] = "f0";
constexpr float kPanelSeconds = 0.5f;
constexpr float kOverlaySeconds = 0.2f, kFlipSeconds = 0.2f, kNumberSeconds = 0.1f;
// The highest number the rolling display shows. CompareAnim passes this plus one to Range, whose
// upper bound is left out.
constexpr int kDrawnMost = 13;

constexpr char kRecords[] = "RightView/HistoryView/Viewport/Content/HistoryContent/RecordView";
// Columns stand 70 apart at -105, -35, 35 and 105, and the one at -105 waits out of sight. A slide
// takes the last column to 175, from where UpdateHistoryPaner puts it back at -105.
constexpr float kColumn = 70, kFirstColumn = -105, kLastColumn = 105, kTopRow = 35, kBottomRow = -35;
constexpr float kSlideSeconds = 1;

// Integer division drops the fraction, so 1999 gives "1" and 20000 gives "20".
std::string Whole(int64_t thousandths) { return fmt::format("{}", thousandths / 1000); }

void Enable(const Ref<Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

void ShowButton(const Ref<Button>& button, bool on) {
  if (button) button->object().SetActive(on);
}

// The one-unit tolerance is there because positions left by a tween are floats and need not equal
// the column and row constants exactly.
bool Near(const Vec3& at, float x, float y) { return std::abs(at.x - x) <= 1 && std::abs(at.y - y) <= 1; }

// The strip's cells as it reads: the top row from the left, the bottom row, then the two that wait out of
// sight on the left.
std::vector<Object*> ReadingOrder(const Object& cells) {
  std::vector<Object*> order = cells.Children();
  std::ranges::sort(order, {}, [](const Object* cell) {
    const Vec3 at = cell->localPosition();
    // False sorts before true, so the key puts visible cells before hidden ones, then top before
    // bottom, then left before right. The limit for hidden is -105 + 35 = -70: a cell at -105 goes
    // to the end, while one at -35 stays in front.
    return std::tuple(at.x < kFirstColumn + kColumn / 2, at.y < 0, at.x);
  });
  return order;
}

PicturePtr Picture(const std::string& name) { return SyncLoadManager::Ins().LoadSprite(kSgjuBundle, name); }

// An empty name clears the picture. A null target, or one without a Sprite, is left alone.
void SetPicture(Object* target, const std::string& name) {
  if (Sprite* sprite = target ? target->GetComponent<Sprite>() : nullptr)
    sprite->SetPicture(name.empty() ? nullptr : Picture(name));
}

// The pictures of a button in the player's language: what it shows, and, where given, when it cannot be used
// and while it is pressed.
void LanguagePictures(Button* button, std::string_view prefix, std::string_view disabled = {},
                      std::string_view pressed = {}) {
  if (!button) return;
  const int language = LanUtil::CurrentLanguage();
  const bool usable = button->interactable();
  // The button is made usable while its pictures change and is put back at the end, so that the
  // final SetInteractable(false) runs with the new disabled picture already in place.
  if (!usable) button->SetInteractable(true);
  // A button may draw itself through a separate face. Without one, its own object carries the
  // picture.
  Object& face = button->face ? button->face->object() : button->object();
  SetPicture(&face, fmt::format("{}{}", prefix, language));
  if (!disabled.empty()) button->disabledPicture = Picture(fmt::format("{}{}", disabled, language));
  if (!pressed.empty()) button->pressedPicture = Picture(fmt::format("{}{}", pressed, language));
  if (!usable) button->SetInteractable(false);
}

}  // namespace

void SgjUCountDown::Describe(Type<SgjUCountDown>& type) { type.Base<CallbackCountDown>(); }

SgjUWindow::SgjUWindow() : ArcadeWindow(kWindowSetup) {}

void SgjUWindow::AddProxy() { roles().AddProxy<SgjUProxy>(); }

void SgjUWindow::ListenTo(ArcadeMediator& mediator) {
  using Self = SgjUWindow;
  // Message is deduced from the reaction's parameter, so the type read out of the body is the one
  // the handler takes. The body arrives as a pointer, and the handlers return at once when it is
  // null.
  const auto route = [&]<class Message>(std::string_view name, void (Self::*reaction)(const Message*)) {
    mediator.Listen(name, *this,
                    [this, reaction](const Value& body) { (this->*reaction)(body.Get<Message>()); });
  };
  route(SgjuNoti::GetRoomData, &Self::SetRoomData);
  route(SgjuNoti::GameStart, &Self::GameStartHandler);
  route(SgjuNoti::Exitroom, &Self::ExitRoomHandler);
  route(SgjuNoti::Compare, &Self::CompareHandler);
  route("USER_NEWSHORTDATA_RES", &Self::UpdateUserData);
  // These three notices carry no body. ShowResultPanel takes the round from the proxy's
  // fruitResult, so that must hold the current answer before the notice is sent.
  mediator.Listen(SgjuNoti::ShowResult, *this, [this] { ShowResultPanel(); });
  mediator.Listen(SgjuNoti::GameStartRefused, *this, [this] { GameStartRefused(); });
  mediator.Listen(SgjuNoti::CompareRefused, *this, [this] { CompareRefused(); });
}

void SgjUWindow::OnMade() {
  // PlayCoins switches the coin object on, and the end of its clip switches it off here.
  if (ClipPlayer* coins = coinAnim ? coinAnim->GetComponent<ClipPlayer>() : nullptr) {
    coins->onFinish.Add(*this, [this](const std::string&) {
      if (coinAnim) coinAnim->SetActive(false);
    });
  }
  AudioManager::Ins().play(kMusic);
  ButtonMoreLanguage();
}

void SgjUWindow::Click() { AudioManager::Ins().play(kClick); }

int64_t SgjUWindow::Chip() const {
  // The clamp keeps the index inside whatever list the proxy holds now: with five chips, an index
  // of 7 reads chip 4. With no proxy or no chips the value is 0.
  const SgjUProxy* proxy = SgjUProxy::instance();
  if (!proxy || proxy->betChips.empty()) return 0;
  return proxy->betChips[static_cast<size_t>(
      std::clamp(curBetIndex, 0, static_cast<int>(proxy->betChips.size()) - 1))];
}

void SgjUWindow::UpdateOwnData(int64_t amount) {
  if (ownCoinVal) ownCoinVal->SetValue(amount, kNumberFormat);
}

void SgjUWindow::UpdateWinData(int64_t amount) {
  // A word_ of -1 means that the win field shows a figure and not a phrase, so ButtonMoreLanguage
  // will not write a phrase over it.
  word_ = -1;
  if (winVal) winVal->SetValue(amount, kNumberFormat);
}

void SgjUWindow::ClearWin() {
  word_ = -1;
  if (winVal) winVal->Change();
}

void SgjUWindow::ButtonMoreLanguage() {
  LanguagePictures(startBtn ? startBtn->object().GetComponent<Button>() : nullptr, "SgjU_start_light_",
                   "SgjU_start_gray_");
  LanguagePictures(getScoreBtn.get(), "SgjU_getscore_", "SgjU_getscore_gray_");
  LanguagePictures(stopBtn.get(), "SgjU_stop_");
  LanguagePictures(allBetBtn.get(), "SgjU_allbet_n_", "SgjU_allbet_d_", "SgjU_allbet_p_");
  LanguagePictures(allBetCancleBtn.get(), "SgjU_cacenlbet_n_", "SgjU_cacenlbet_d_", "SgjU_cacenlbet_p_");
  // The phrase is translated again only if one is on show and no spin is running. Otherwise the
  // field may hold a win that must stay.
  if (word_ >= 0 && winVal && winVal->UIText && !isGaming)
    winVal->UIText->SetText(LanUtil::getValue(kWords[word_]));
}

void SgjUWindow::SetRoomData(const pb::FruitGetRoomDataS2C* data) {
  if (!data) return;
  Log::Info("设置房间数据");
  JoinAnswered();
  // A guess whose answer the cut lost is over: the server holds the win, or what the guess made of it, and
  // the balance that the lobby reports says which. Its offer goes, and the machine is at rest.
  const bool lostGuess = awaitingGuess_ && !guessed_;
  // This has to come before playing is worked out: EndOffer clears awaitingGuess_ and hides
  // comparePanel, so the lost guess no longer counts as a round under way. A guess already
  // answered is left to its running animation.
  if (lostGuess) EndOffer();
  // A room that is joined again in the middle of a round keeps the balance that the round will settle.
  const bool playing = isGaming || awaitingGuess_ || (comparePanel && comparePanel->activeSelf());
  // The start went out, and no answer to it can be taken (a cut lost it, or it named what cannot be): the
  // round, if the server played it, shows in the balance that the lobby reports. The stakes went with the
  // start, so none of them is laid on the screen any more. Whether the server took them, and what it paid,
  // is not known: until that balance comes the machine shows the server's last figure, and after it the
  // server's new one. Its win is not known.
  const bool lostStart = std::exchange(awaitingStart_, false);
  if (lostStart) {
    book_.Settle(book_.balance());
    ClearWin();
    ChangeBtnState(true);
  } else if (!playing) {
    book_.SetBalance(AccountUtil::PlayerChips());
  }
  // A lost start gets here with playing false as well, so its settled figure replaces the one less
  // the stake that Start had drawn.
  if (!playing) UpdateOwnData(book_.shown());
  PublicProxy::Ins().sendShortDataReq();
  if (headTex) AvatarView::Of(*headTex).Show(HallData::Player().szuserhead());
  const SgjUProxy* proxy = SgjUProxy::instance();
  if (proxy && !proxy->betChips.empty()) {
    // The new room data may list fewer chips than before, so the chosen index is pulled back into
    // range before its value is shown.
    curBetIndex = std::clamp(curBetIndex, 0, static_cast<int>(proxy->betChips.size()) - 1);
    if (BetChanegeVal) BetChanegeVal->SetText(Whole(Chip()));
  }
  UpdateHistoryPaner(false);
  // Automatic play goes on with the spins it had left: the machine, at rest now, starts the next one. (A spin
  // or an offer under way at the cut starts it at its end.)
  if ((lostStart || lostGuess) && self_motionTime > 0) Start();
}

// Takes the lobby's balance only while the machine is at rest. During a start, a spin, an offer or
// a guess, the figure could clash with the one the round itself will settle, so it is dropped.
// Messages about other users are ignored too.
void SgjUWindow::UpdateUserData(const pb::CGameShortDataRes* data) {
  if (!data || data->iuserid() != AccountUtil::UserID() || isGaming || awaitingStart_ || awaitingGuess_)
    return;
  if (comparePanel && comparePanel->activeSelf()) return;
  book_.SetBalance(data->stuserchips().ilongvalue());
  UpdateOwnData(book_.shown());
}

void SgjUWindow::OnJoinAgain() { Log::Info("joining the fruit machine again"); }

void SgjUWindow::OnClickAddBetBtn() {
  Click();
  const SgjUProxy* proxy = SgjUProxy::instance();
  if (!proxy || proxy->betChips.empty()) return;
  // The choice stops at the last chip and does not wrap round to the first.
  curBetIndex = std::min(curBetIndex + 1, static_cast<int>(proxy->betChips.size()) - 1);
  if (BetChanegeVal) BetChanegeVal->SetText(Whole(Chip()));
}

void SgjUWindow::OnClickReduceBetBtn() {
  Click();
  curBetIndex = std::max(curBetIndex - 1, 0);
  if (BetChanegeVal) BetChanegeVal->SetText(Whole(Chip()));
}

void SgjUWindow::ShowBets() {
  // The area number is also the index into betVals, and the loop ends at the shorter of the two
  // counts, so a layout with fewer labels is not read past its end.
  for (int area = 0; area < sgju::kAreas && area < std::ssize(betVals); ++area) {
    if (betVals[static_cast<size_t>(area)])
      betVals[static_cast<size_t>(area)]->SetText(Whole(book_.on(area)));
  }
  if (allBetVal) allBetVal->SetText(Whole(book_.stake()));
  UpdateOwnData(book_.shown());
}

// Lights the mark whose index equals area and turns the others off. Passing -1 matches no index
// and so clears them all.
void SgjUWindow::ShowMarks(int area) {
  for (size_t i = 0; i < btnStateShows.size(); ++i) {
    if (btnStateShows[i]) btnStateShows[i]->SetActive(static_cast<int>(i) == area);
  }
}

void SgjUWindow::OnClickChipBtn(int area) {
  Click();
  Enable(allBetCancleBtn, true);
  if (startBtn) {
    if (auto* start = startBtn->object().GetComponent<Button>()) start->SetInteractable(true);
  }
  const SgjUProxy* proxy = SgjUProxy::instance();
  if (!proxy) return;
  const std::vector<int64_t> limits = proxy->Limits();
  // An area outside the range gets limit 0 instead of an index into limits. For the others,
  // Limits() has to hold an entry for each area up to kAreas.
  const int64_t limit = area >= 0 && area < sgju::kAreas ? limits[static_cast<size_t>(area)] : 0;
  // Refusals return here, so the marks and totals stay as they were. Any refusal other than a lack
  // of chips is reported as the area limit.
  switch (book_.Place(area, Chip(), limit)) {
    case sgju::BetBook::Refusal::None: break;
    case sgju::BetBook::Refusal::Chips: return ShowToast(arcade_text::kNotEnoughChips);
    default: return ShowToast(arcade_text::kAreaLimit);
  }
  ShowMarks(area);
  ShowBets();
}

void SgjUWindow::OnClickAllBetBtn() {
  Click();
  const SgjUProxy* proxy = SgjUProxy::instance();
  if (!proxy) return;
  const auto [placed, refusal] = book_.PlaceOnAll(Chip(), proxy->Limits());
  if (refusal == sgju::BetBook::Refusal::Chips) ShowToast(arcade_text::kNotEnoughChips);
  if (refusal == sgju::BetBook::Refusal::Limit) ShowToast(arcade_text::kAreaLimit);
  // Unlike a single bet, which returns at its message, this redraws the amounts after a refusal
  // too.
  ShowBets();
  Enable(allBetCancleBtn, true);
  if (startBtn) {
    if (auto* start = startBtn->object().GetComponent<Button>()) start->SetInteractable(true);
  }
}

void SgjUWindow::ResetAreaPictures() {
  // The button's place in chipbtns picks its picture, so button 3 gets Art/SgjUBtn3. The order of
  // the list must match the numbering of the pictures.
  for (size_t i = 0; i < chipbtns.size(); ++i) {
    if (chipbtns[i]) SetPicture(&chipbtns[i]->object(), fmt::format("Art/SgjUBtn{}", i));
  }
}

void SgjUWindow::OnClickAllBetCancleBtn() {
  Click();
  // The book is emptied before ShowBets, which reads its amounts from it.
  book_.Cancel();
  ShowBets();
  Enable(allBetCancleBtn, false);
  if (startBtn) {
    if (auto* start = startBtn->object().GetComponent<Button>()) start->SetInteractable(false);
  }
  ResetAreaPictures();
  ShowMarks(-1);
}

void SgjUWindow::ShowWord() {
  // Draws until the phrase differs from the last one: after 1 comes 0 or 2. The loop can end
  // because there is more than one phrase, and with word_ at -1 the first draw is accepted.
  int word = The<Random>().Range(0, static_cast<int>(std::size(kWords)));
  while (word == word_) word = The<Random>().Range(0, static_cast<int>(std::size(kWords)));
  word_ = word;
  if (winVal) winVal->Change();
  if (winVal && winVal->UIText) winVal->UIText->SetText(LanUtil::getValue(kWords[word_]));
}

void SgjUWindow::OnClickStartBtn() {
  Click();
  Start();
}

// Sends the stakes as a new round. It serves the start button, automatic play and the end of an
// offer. The answer goes to GameStartHandler or GameStartRefused. Cheers are stopped and the side
// panel is put away before the guard, so this happens even when no request follows.
void SgjUWindow::Start() {
  for (const char* cheer : kCheers) AudioManager::Ins().stop(cheer);
  if (selfPanel) Tween::LocalMoveY(*this, *selfPanel, kPanelHidden, kPanelSeconds);
  // Only one round may be open. A call made during a spin or an unanswered request ends here and
  // sends nothing.
  if (isGaming || awaitingStart_ || awaitingGuess_) return;
  ShowWord();
  switch (book_.CanStart()) {
    // Both refusals also end automatic play, which has no way to go on without a stake that the
    // balance covers.
    case sgju::BetBook::Refusal::NotEnough: StopAuto(); return ShowToast(arcade_text::kNotEnoughChips);
    case sgju::BetBook::Refusal::NoBet: StopAuto(); return ShowToast(arcade_text::kNoBet);
    default: break;
  }
  // While the spin runs the player holds what the server had less the stake.
  UpdateOwnData(book_.balance() - book_.stake());
  ChangeBtnState(false);
  pb::FruitGameStartC2S request;
  request.set_userid(AccountUtil::UserID());
  for (const auto& [area, amount] : book_.stakes()) {
    pb::FruitAreaData& bet = *request.add_betdata();
    bet.set_areaid(area);
    bet.set_data(amount);
  }
  // Set before the request goes out, so that an answer or refusal delivered at once finds the flag
  // up and can clear it.
  awaitingStart_ = true;
  if (SgjUProxy* proxy = SgjUProxy::instance()) proxy->GameStartReq(request);
}

void SgjUWindow::ChangeBtnState(bool on) {
  // stopBtn is not among these buttons, nor are help, settings and exit: automatic play can be
  // ended, and the room left, while a spin has the rest disabled.
  for (const Ref<Button>& area : chipbtns) Enable(area, on);
  if (startBtn) {
    if (auto* start = startBtn->object().GetComponent<Button>()) start->SetInteractable(on);
  }
  for (const Ref<Button>* button :
       {&addBetBtn, &reduceBetBtn, &allBetCancleBtn, &allBetBtn, &getScoreBtn, &bigBtn, &smallBtn}) {
    Enable(*button, on);
  }
}

// Ends automatic play by setting the count to zero. A spin already under way runs to its end,
// where the test for a count above zero then keeps the next one from starting.
void SgjUWindow::StopAuto() {
  self_motionTime = 0;
  if (stopBtn) {
    if (Object* value = stopBtn->object().Find("Value")) {
      if (auto* label = value->GetComponent<Label>()) label->SetText("0");
    }
  }
  ShowButton(stopBtn, false);
}

void SgjUWindow::OnClickAutoBtn(int spins) {
  Click();
  // The count is set before Start and goes down when the server accepts a spin, so 100 becomes 99
  // with the first answer and a refused start uses none. If a spin is already running, Start
  // returns, and the end of that round begins the automatic ones.
  self_motionTime = spins;
  ShowButton(stopBtn, true);
  if (Object* value = stopBtn ? stopBtn->object().Find("Value") : nullptr) {
    if (auto* label = value->GetComponent<Label>()) label->SetText(fmt::format("{}", spins));
  }
  if (selfPanel) Tween::LocalMoveY(*this, *selfPanel, kPanelHidden, kPanelSeconds);
  Start();
}

void SgjUWindow::OnClickStopBtn() {
  Click();
  StopAuto();
}

void SgjUWindow::OnPressStartBtn() {
  Log::Info("长按");
  if (!selfPanel) return;
  // The direction comes from where the panel stands now and not from a stored flag, so it stays
  // right after Start or OnClickAutoBtn has hidden the panel.
  const float to = selfPanel->localPosition().y >= kPanelToggle ? kPanelHidden : kPanelShown;
  Tween::LocalMoveY(*this, *selfPanel, to, kPanelSeconds);
}

void SgjUWindow::GameStartHandler(const pb::FruitGameStartS2C* reply) {
  if (!reply) return;
  Log::Info("游戏开始");
  awaitingStart_ = false;
  isGaming = true;
  // The book takes the server's new balance now, but the label is not redrawn here. It keeps the
  // figure less the stake until ShowResultPanel, so the spin does not give its outcome away.
  book_.Settle(reply->userchips());
  if (self_motionTime > 0) {
    --self_motionTime;
    if (Object* value = stopBtn ? stopBtn->object().Find("Value") : nullptr) {
      if (auto* label = value->GetComponent<Label>()) label->SetText(fmt::format("{}", self_motionTime));
    }
    ShowButton(stopBtn, true);
    Log::Info("剩余次数：{}", self_motionTime);
  }
  // With no reels to turn, the result is shown at once. Otherwise the timer just stops the reels,
  // and the panel waits for the ShowResult notice.
  if (!sgjUMainView) return ShowResultPanel();
  sgjUMainView->PlayAnim();
  CallLater("Spin", kSpinSeconds, [this] { sgjUMainView->StopAnim(); });
}

void SgjUWindow::GameStartRefused() {
  // Nothing was played: the stakes and the balance stay, and automatic play ends.
  awaitingStart_ = false;
  StopAuto();
  ChangeBtnState(true);
  ShowButton(getScoreBtn, false);
  // Replaces the figure less the stake that Start drew before the server refused.
  UpdateOwnData(book_.shown());
}

// Shows the outcome of the round held by the proxy and picks what follows. A hit opens the
// guessing offer, and a miss pauses before the machine is free again.
void SgjUWindow::ShowResultPanel() {
  Log::Info("显示结果面板");
  ShowButton(getScoreBtn, true);
  const SgjUProxy* proxy = SgjUProxy::instance();
  if (!proxy) return;
  const pb::FruitGameStartS2C& round = proxy->fruitResult;
  UpdateWinData(round.totalwin());
  book_.Settle(round.userchips());
  AccountUtil::SetPlayerChips(round.userchips());
  UpdateOwnData(book_.shown());
  const std::vector<int> lamps(round.result().begin(), round.result().end());
  // The offer depends on whether a lamp of the result matches a staked area, not on totalwin. The
  // stakes are read after Settle, so Settle must leave them in the book.
  if (sgju::HitsStake(lamps, book_.stakes())) {
    CompareBigOrSmall();
    ShowMarks(-1);
    // The spin is over, and from here the visible comparePanel marks the round as open.
    // UpdateUserData, SetRoomData and roundInPlay check it for that reason.
    isGaming = false;
  } else {
    ShowButton(getScoreBtn, false);
    ShowMarks(-1);
    CallLater("NoHit", kNoHitSeconds, [this] {
      // isGaming stays set through the pause, which holds back Start and lobby balances. It has to
      // be cleared before the Start below, or that call would return at its guard.
      isGaming = false;
      ChangeBtnState(true);
      if (self_motionTime > 0) Start();
    });
  }
  UpdateHistoryPaner(true);
}

void SgjUWindow::OnClickGetScoreBtn() {
  Click();
  Collect(true);
}

void SgjUWindow::PlayCoins() {
  if (!coinAnim) return;
  coinAnim->SetActive(true);
  if (auto* coins = coinAnim->GetComponent<ClipPlayer>()) coins->PlayOnce(kClip);
}

// Closes the guessing offer and brings the machine to rest without sending anything or changing
// the balance. Collect and the rejoin in SetRoomData both use it, and both may call Start
// afterwards, which needs awaitingGuess_ cleared.
void SgjUWindow::EndOffer() {
  ShowButton(getScoreBtn, false);
  ChangeBtnState(true);
  ResetAreaPictures();
  if (comparePanel) comparePanel->SetActive(false);
  if (sgjUCountDown) sgjUCountDown->object().SetActive(false);
  awaitingGuess_ = false;
  guessed_.reset();
  ShowMarks(-1);
  if (sgjUMainView) sgjUMainView->Initialize();
}

// Takes the win as the spin left it. No request is needed, because ShowResultPanel has already
// settled the balance that includes it.
void SgjUWindow::Collect(bool clicked) {
  EndOffer();
  PlayCoins();
  // stopAll silences the background music too, so the music is started again after the collecting
  // sound.
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(kCollected);
  AudioManager::Ins().play(kMusic);
  if (clicked && self_motionTime > 0) Start();
}

Object* SgjUWindow::ComparePart(std::string_view path) const {
  return comparePanel ? comparePanel->Find(path) : nullptr;
}

void SgjUWindow::CompareBigOrSmall() {
  Log::Info("比较大小");
  ShowButton(getScoreBtn, true);
  Enable(getScoreBtn, true);
  InitializeComparePanel();
}

// Sets the offer back to its opening state, since the last guess may have left a light, a frame or
// a number showing.
void SgjUWindow::InitializeComparePanel() {
  if (!comparePanel) return;
  comparePanel->SetActive(true);
  for (const char* path : {"Btn/SmallBaiTex", "Btn/BigBaiTex"}) {
    Object* overlay = ComparePart(path);
    if (!overlay) continue;
    // The fade repeats without end, so one left from an earlier offer must be killed first, or two
    // tweens would drive the same overlay. The colour then starts at alpha 0 and swings between 0
    // and 1.
    Tween::KillTarget(*overlay);
    if (auto* widget = overlay->GetComponent<Widget>()) widget->SetColor({1, 1, 1, 0});
    Tween::Fade(*this, *overlay, 1, kOverlaySeconds)
        .Ease(Ease::Linear)
        .Loops(Tween::kEndless, LoopMode::Yoyo);
  }
  for (const char* side : {"LotteryingAnim/Left", "LotteryingAnim/Right"}) {
    // Scale serves as the switch for these lights: 0 hides one and 1 shows it. CompareAnim uses
    // the same convention.
    if (Object* light = ComparePart(side)) light->SetUniformScale(0);
  }
  for (const char* frame : {"LotteryingAnim/Left/kuang", "LotteryingAnim/Right/kuang"}) {
    if (Object* mark = ComparePart(frame)) mark->SetActive(false);
  }
  Enable(bigBtn, true);
  Enable(smallBtn, true);
  if (Object* number = ComparePart("ChaneVal")) {
    if (auto* label = number->GetComponent<Label>()) label->SetText("0");
  }
  // During automatic play nobody may be there to choose, so a countdown ends the offer through
  // CoinAnim. Without automatic play the offer stays open until the player collects or guesses.
  if (self_motionTime >= 1) {
    Log::Info("InitializeComparePanel:{}", self_motionTime);
    if (sgjUCountDown)
      sgjUCountDown->SetStarTime(static_cast<int>(kAutoCollectSeconds), [this] { CoinAnim(); });
    ShowButton(stopBtn, false);
  }
}

// Sends the player's guess on the open offer. The answer comes to CompareHandler, or to
// CompareRefused, which collects the win.
void SgjUWindow::Guess(int guess) {
  Click();
  Log::Info("{}", guess == sgju::kGuessBig ? "大" : "小");
  pb::FruitGuessC2S request;
  request.set_userid(AccountUtil::UserID());
  request.set_guess(guess);
  awaitingGuess_ = true;
  // Emptied so that awaitingGuess_ with no guessed_ means an unanswered guess. SetRoomData and
  // roundInPlay rely on this pair to tell it from one whose reveal is still running.
  guessed_.reset();
  if (SgjUProxy* proxy = SgjUProxy::instance()) proxy->CompareReq(request);
  ChangeBtnState(false);
  if (sgjUCountDown) sgjUCountDown->object().SetActive(false);
}

void SgjUWindow::CompareHandler(const pb::FruitGuessS2C* reply) {
  if (!reply) return;
  Log::Info("收到比大小结果");
  // The payout is kept while the animation runs, so that leaving during the reveal can report it
  // through roundInPlay.
  guessed_ = reply->totalwin();
  for (const char* path : {"Btn/SmallBaiTex", "Btn/BigBaiTex"}) {
    if (Object* overlay = ComparePart(path)) {
      // Ends the endless blinking and holds both overlays solid during the draw. The reveal makes
      // them clear again.
      Tween::KillTarget(*overlay);
      if (auto* widget = overlay->GetComponent<Widget>()) widget->SetColor({1, 1, 1, 1});
    }
  }
  CompareAnim(reply->userchips(), reply->result(), reply->totalwin());
}

void SgjUWindow::CompareRefused() {
  // The guess is off: the win stays as the spin left it, and is collected.
  Collect(true);
}

// Plays the draw for a result that is already known. Lights flip and numbers roll until
// kDrawSeconds, then the drawn number is shown, and after a further kRevealSeconds the round is
// closed and the balance settled.
void SgjUWindow::CompareAnim(int64_t userChips, int drawn, int64_t win) {
  Object* left = ComparePart("LotteryingAnim/Left");
  Object* right = ComparePart("LotteryingAnim/Right");
  Label* number = nullptr;
  if (Object* shown = ComparePart("ChaneVal")) number = shown->GetComponent<Label>();
  for (Object* light : {left, right}) {
    if (!light) continue;
    Tween::KillTarget(*light);
    light->SetUniformScale(0);
  }
  // The lambda is not mutable and captures by copy, so the side to light is kept behind a shared
  // pointer, where its change lasts from one call to the next.
  auto flip = std::make_shared<bool>(true);
  CallEvery("Flip", 0, kFlipSeconds, [left, right, flip] {
    if (left) left->SetUniformScale(*flip ? 1 : 0);
    if (right) right->SetUniformScale(*flip ? 0 : 1);
    *flip = !*flip;
  });
  CallEvery("Number", kNumberSeconds, kNumberSeconds, [number] {
    // Starting at kBigFrom makes the loop draw at least once. It repeats until the number is
    // another one from 1 to 13, so the rolling display never shows kBigFrom.
    int shown = sgju::kBigFrom;
    while (shown == sgju::kBigFrom) shown = The<Random>().Range(1, kDrawnMost + 1);
    if (number) number->SetText(fmt::format("{}", shown));
  });
  CallLater("Reveal", kDrawSeconds, [this, left, right, number, drawn] {
    // Both repeating calls are cancelled before the result is written, or their next tick would
    // overwrite the drawn number and the lit side.
    CancelCalls("Flip");
    CancelCalls("Number");
    for (const char* path : {"Btn/SmallBaiTex", "Btn/BigBaiTex"}) {
      if (Object* overlay = ComparePart(path)) {
        if (auto* widget = overlay->GetComponent<Widget>()) widget->SetColor({1, 1, 1, 0});
      }
    }
    if (number) number->SetText(fmt::format("{}", drawn));
    const bool big = sgju::IsBig(drawn);
    if (left) left->SetUniformScale(big ? 0 : 1);
    if (right) right->SetUniformScale(big ? 1 : 0);
    Enable(big ? smallBtn : bigBtn, false);
    if (Object* frame = ComparePart(big ? "LotteryingAnim/Right/kuang" : "LotteryingAnim/Left/kuang")) {
      frame->SetActive(true);
    }
  });
  CallLater("CompareEnd", kDrawSeconds + kRevealSeconds, [this, userChips, win] {
    // The flag is cleared first because the Start at the end would return while it is set. Balance
    // and win are drawn here and not when the answer came, so the figures do not reveal the result
    // before the draw does.
    awaitingGuess_ = false;
    guessed_.reset();
    if (comparePanel) comparePanel->SetActive(false);
    ChangeBtnState(true);
    ShowButton(getScoreBtn, false);
    book_.Settle(userChips);
    AccountUtil::SetPlayerChips(userChips);
    UpdateOwnData(book_.shown());
    // The round's win is now what the guess paid: twice the win, or nothing.
    UpdateWinData(win);
    ShowMarks(-1);
    if (self_motionTime > 0) Start();
  });
}

// Gives an empty string when the panel, the number or its label is missing.
std::string SgjUWindow::drawnText() const {
  Object* shown = comparePanel ? comparePanel->Find("ChaneVal") : nullptr;
  const Label* label = shown ? shown->GetComponent<Label>() : nullptr;
  return label ? std::string(label->text()) : std::string();
}

// Runs when the offer's countdown ends. InitializeComparePanel sets that countdown only during
// automatic play, which is why Start is called here without a look at the count.
void SgjUWindow::CoinAnim() {
  Log::Info("倒计时回调");
  PlayCoins();
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(kCollected);
  AudioManager::Ins().play(kMusic);
  ShowButton(stopBtn, self_motionTime > 0);
  if (comparePanel) comparePanel->SetActive(false);
  // The offer is over: the buttons come back, so that a start refused now leaves a machine to play.
  ShowButton(getScoreBtn, false);
  ChangeBtnState(true);
  Start();
}

void SgjUWindow::UpdateHistoryPaner(bool isMove) {
  Log::Info("更新历史结果面板");
  SgjUProxy* proxy = SgjUProxy::instance();
  if (!proxy) return;
  // Orders the proxy's own list in place, so both ways of drawing below can take the front entry
  // as the newest.
  sgju::NewestFirst(proxy->historyRecord);
  Object* cells = object().Find(kRecords);
  if (!cells) return;
  const auto icon = [](Object& cell) { return cell.Find("icon"); };
  if (!isMove) {
    // In the order in which the strip reads, whatever slides have moved the cells: after one the first cell
    // no longer stands first.
    const std::vector<Object*> order = ReadingOrder(*cells);
    // Stops at the shorter list: with eight cells and five records, the first five cells in
    // reading order are filled and the others keep their pictures.
    for (size_t i = 0; i < order.size() && i < proxy->historyRecord.size(); ++i) {
      SetPicture(icon(*order[i]), sgju::HistoryIcon(proxy->historyRecord[i]));
    }
    return;
  }
  // The cell about to leave the top row on the right is looked up by position, because slides move
  // the cells and child order says nothing of where they stand. The first child is the fallback if
  // none is there.
  Object* last = cells->ChildCount() > 0 ? &cells->Child(0) : nullptr;
  for (Object* cell : cells->Children()) {
    if (Near(cell->localPosition(), kLastColumn, kTopRow)) last = cell;
  }
  for (Object* cell : cells->Children()) {
    if (Near(cell->localPosition(), kFirstColumn, kTopRow) && !proxy->historyRecord.empty()) {
      // The newest result goes on the hidden top cell at -105, which the slide then brings into
      // view at -35.
      SetPicture(icon(*cell), sgju::HistoryIcon(proxy->historyRecord.front()));
    }
  }
  // The picture leaving the top row is copied to the hidden bottom cell, so the slide brings it in
  // at the start of the bottom row and the strip still reads from newest to oldest.
  const Sprite* carried = last && icon(*last) ? icon(*last)->GetComponent<Sprite>() : nullptr;
  for (Object* cell : cells->Children()) {
    if (!Near(cell->localPosition(), kFirstColumn, kBottomRow) || !carried) continue;
    if (Object* target = icon(*cell)) {
      if (auto* sprite = target->GetComponent<Sprite>()) sprite->SetPicture(carried->picture());
    }
  }
  for (Object* cell : cells->Children()) {
    // Held as a Ref and tested when the slide ends, since the cell may be gone by then.
    Ref<Object> moving = *cell;
    const float to = cell->localPosition().x + kColumn;
    Tween::LocalMoveX(*this, *cell, to, kSlideSeconds).OnComplete([moving] {
      if (!moving) return;
      const Vec3 at = moving->localPosition();
      // A cell from the last column ends at 105 + 70 = 175 and jumps to -105 in its own row, where
      // it waits hidden for the next slide. The other cells stay where they stopped.
      if (Near(at, kLastColumn + kColumn, kTopRow)) moving->SetLocalXY({kFirstColumn, kTopRow});
      if (Near(at, kLastColumn + kColumn, kBottomRow)) moving->SetLocalXY({kFirstColumn, kBottomRow});
    });
  }
}

void SgjUWindow::ExitRoomRequest() {
  // The window stays open after the request and is left in ExitRoomHandler, once the server has
  // answered.
  if (SgjUProxy* proxy = SgjUProxy::instance()) proxy->OnExitRoomReq();
}

void SgjUWindow::ExitRoomHandler(const pb::FruitExitRoomS2C* reply) {
  if (!reply) return;
  Log::Info("退出房间");
  AudioManager::Ins().stopAll();
  // Only the player's own exit leaves the room, and roundInPlay is read at that moment to pass on
  // what is still open.
  if (reply->userid() == AccountUtil::UserID()) LeaveArcade(roundInPlay());
}

// The exit stays open through a spin and its double-up; the server has settled what was sent.
std::optional<ArcadeWindow::RoundInPlay> SgjUWindow::roundInPlay() const {
  // The order of the tests matters. An unanswered start has no known win. A guess comes next,
  // because comparePanel is still visible during it and the last test would report the spin's win
  // instead of the guess's. An empty guessed_ means that the guess has no answer yet.
  if (awaitingStart_) return RoundInPlay{};
  if (awaitingGuess_) return RoundInPlay{guessed_};
  const SgjUProxy* proxy = SgjUProxy::instance();
  if (proxy && (isGaming || (comparePanel && comparePanel->activeSelf()))) {
    return RoundInPlay{proxy->fruitResult.totalwin()};
  }
  // No value means that no round is open, which differs from a RoundInPlay whose win is unknown.
  return std::nullopt;
}

void SgjUWindow::OnClickHelpBtn() {
  Click();
  if (helpPanel) helpPanel->SetActive(true);
}

void SgjUWindow::OnClickCloseHelpBtn() {
  Click();
  if (helpPanel) helpPanel->SetActive(false);
}

// The page number picks the same place in panels and in btns, so both lists must be in the same
// order. The other tabs are drawn at half opacity.
void SgjUWindow::OnClickHelpFucBtn(int page) {
  Click();
  for (size_t i = 0; i < panels.size(); ++i) {
    if (panels[i]) panels[i]->SetActive(static_cast<int>(i) == page);
  }
  for (size_t i = 0; i < btns.size(); ++i) {
    if (!btns[i]) continue;
    if (auto* face = btns[i]->object().GetComponent<Widget>()) {
      face->SetColor({1, 1, 1, static_cast<int>(i) == page ? 1.0f : 0.5f});
    }
  }
}

void SgjUWindow::OnClickSettingBtn() {
  Click();
  UIManager::Ins().Show("SystemSetting");
}

void SgjUWindow::OnClickExitBtn() {
  Click();
  ExitRoomRequest();
}

// Registers fields and methods under string names, separate from the C++ identifiers. Renaming a
// member does not change its string, which must go on matching whatever looks it up.
void SgjUWindow::Describe(Type<SgjUWindow>& type) {
  using Self = SgjUWindow;
  type.Base<ArcadeWindow>();
  type.Field("chipbtns", &Self::chipbtns).Field("betVals", &Self::betVals);
  type.Field("allBetCancleBtn", &Self::allBetCancleBtn).Field("allBetBtn", &Self::allBetBtn);
  type.Field("startBtn", &Self::startBtn).Field("addBetBtn", &Self::addBetBtn);
  type.Field("reduceBetBtn", &Self::reduceBetBtn).Field("allBetVal", &Self::allBetVal);
  type.Field("BetChanegeVal", &Self::BetChanegeVal).Field("winVal", &Self::winVal);
  type.Field("ownCoinVal", &Self::ownCoinVal).Field("helpBtn", &Self::helpBtn);
  type.Field("exitBtn", &Self::exitBtn).Field("settingBtn", &Self::settingBtn);
  type.Field("btnStateShows", &Self::btnStateShows).Field("getScoreBtn", &Self::getScoreBtn);
  type.Field("headTex", &Self::headTex).Field("comparePanel", &Self::comparePanel);
  type.Field("bigBtn", &Self::bigBtn).Field("smallBtn", &Self::smallBtn);
  type.Field("sgjUCountDown", &Self::sgjUCountDown).Field("helpPanel", &Self::helpPanel);
  type.Field("btns", &Self::btns).Field("panels", &Self::panels).Field("closeHelpBtn", &Self::closeHelpBtn);
  type.Field("selfPanel", &Self::selfPanel)
      .Field("btn_1000", &Self::btn_1000)
      .Field("btn_500", &Self::btn_500);
  type.Field("btn_300", &Self::btn_300).Field("btn_100", &Self::btn_100).Field("stopBtn", &Self::stopBtn);
  type.Field("self_motionTime", &Self::self_motionTime).Field("curBetIndex", &Self::curBetIndex);
  type.Field("sgjUMainView", &Self::sgjUMainView).Field("isGaming", &Self::isGaming);
  type.Field("coinAnim", &Self::coinAnim);
  // These two are registered through member functions and not as stored fields, so there is no
  // separate copy to keep in step.
  type.Computed("myTotalCoin", &Self::myTotalCoin).Computed("curTotalBet", &Self::curTotalBet);
  type.Method("OnClickChipBtn", &Self::OnClickChipBtn).Method("OnClickAllBetBtn", &Self::OnClickAllBetBtn);
  type.Method("OnClickAllBetCancleBtn", &Self::OnClickAllBetCancleBtn);
  type.Method("OnClickAddBetBtn", &Self::OnClickAddBetBtn)
      .Method("OnClickReduceBetBtn", &Self::OnClickReduceBetBtn);
  type.Method("OnClickStartBtn", &Self::OnClickStartBtn).Method("OnPressStartBtn", &Self::OnPressStartBtn);
  // The four wrappers differ only in the number of spins they pass, so the behaviour of automatic
  // play stays in OnClickAutoBtn.
  type.Method("OnClickBtn_100", [](Self& self) { self.OnClickAutoBtn(100); });
  type.Method("OnClickBtn_300", [](Self& self) { self.OnClickAutoBtn(300); });
  type.Method("OnClickBtn_500", [](Self& self) { self.OnClickAutoBtn(500); });
  type.Method("OnClickBtn_1000", [](Self& self) { self.OnClickAutoBtn(1000); });
  type.Method("OnClickStopBtn", &Self::OnClickStopBtn)
      .Method("OnClickGetScoreBtn", &Self::OnClickGetScoreBtn);
  type.Method("OnClickBigBtn", &Self::OnClickBigBtn).Method("OnClickSmallBtn", &Self::OnClickSmallBtn);
  type.Method("OnClickHelpBtn", &Self::OnClickHelpBtn)
      .Method("OnClickCloseHelpBtn", &Self::OnClickCloseHelpBtn);
  type.Method("OnClickHelpFucBtn", &Self::OnClickHelpFucBtn)
      .Method("OnClickSettingBtn", &Self::OnClickSettingBtn);
  type.Method("OnClickExitBtn", &Self::OnClickExitBtn);
  type.Method("UpdateHistoryPaner", &Self::UpdateHistoryPaner)
      .Method("ChangeBtnState", &Self::ChangeBtnState);
  type.Method("ExitRoomRequest", &Self::ExitRoomRequest);
}

}  // namespace hall
