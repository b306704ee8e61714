/*
 * Runs the window of a gem-matching arcade game: choosing bets, playing rounds level by level, and
 * a bonus ball drop that pays into jars. Server messages arrive through the mediator as handler
 * calls, while presses and auto play send requests through LhdbProxy. A start answer already holds
 * the whole round, so GameStartHandle lays out its gems and a chain of routines replays the wins,
 * refills the board and ends in EndRound, which takes over the server's figures. The flags
 * awaitingStart_, isGaming, isEnterLongZhuTanBao and bonusAsked_ decide which messages and presses
 * count at any moment. Gems pass from gemBottomDic during a round to idleGems_ at rest and to
 * scattering_ on their way out, and rankNum must match the current level before keys or positions
 * are worked out.
 */
#include "games/arcade/lhdb/lhdb_window.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "core/services/chip_format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "fmt/format.h"
#include "games/arcade/common/arcade_texts.h"
#include "games/arcade/lhdb/gem_piece.h"
#include "games/arcade/lhdb/lhdb_proxy.h"
#include "games/arcade/lhdb/lhdb_rules.h"
#include "lobby/data/account_util.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/localised.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

constexpr ArcadeWindowSetup kWindowSetup = {.mediator = "LhdbMediator", .joinsAfterPause = true};

constexpr char kBoardPanel[] = "CommonView/CenterView/BottomLotteryPanel";
constexpr char kSharesContent[] = "CommonView/TopRightView/Scroll View/Viewport/Content";
constexpr char kSharesHint[] = "CommonView/TopRightView/Hint";
constexpr char kClick[] = "click_buttons";
constexpr char kMusic[] = "lhdb_BACK_MUSIC";
constexpr char kLand[] = "lhdb_GEM_LAND";
constexpr char kBomb[] = "lhdb_GEM_BOMB";
constexpr char kAward[] = "lhdb_INDINAN_AWARD";
constexpr char kScattered[] = "lhdb_GEM_SCATTERED";
// Prefixes handed to LanguagePicture. The start button has a plain picture and one for auto play;
// the auto button swaps between kAuto and kStopAuto.
constexpr char kStart[] = "QueDing_", kStartInAuto[] = "QueDing_HeiBai_", kAuto[] = "TuoGuan_",
               kStopAuto[] = "QXTG_";
// Amounts are held in thousandths of a chip, and Whole divides by this to show them.
constexpr int64_t kScale = 1000;
// The jackpot is divided by this before UpdateJackpotCoin divides by kScale again, so a pool of
// 1000000 becomes 10000 and is shown as "10".
constexpr int64_t kJackpotShown = 100;
constexpr float kShareDelay = 1, kShareSeconds = 0.6f;
constexpr Vec3 kShareStart = {50, -50, 0};
constexpr Vec3 kBallStart = {-4, 196, 0};
constexpr float kBallStep = 0.2f, kBallBelowJar = 150;
constexpr int kFeederSeconds = 15;
// What the server names of an open bonus drop before a join's room data.
constexpr char kBonusOffer[] = "bonus offer";
// Half a cell round the board, and the waiting rows hidden above it.
constexpr float kClipMargin = 40, kClipBelow = 30;
constexpr float kScatterFloor = -700, kScatterWidth = 1600;

// Integer division drops the fraction: 1999 is shown as "1", and 400 as "0".
std::string Whole(int64_t thousandths) { return fmt::format("{}", thousandths / kScale); }

// A line's share of a win in the WINS column: whole chips, or with its fraction where it has one ("0.40").
std::string ShareFigure(int64_t thousandths) {
  // 2000 leaves no remainder and gives "2"; 400 does, so the fraction is kept instead of showing
  // as zero.
  return thousandths % kScale == 0 ? Whole(thousandths) : ChipFormat::Exact(thousandths);
}

void Enable(const Ref<Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

void SetShown(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void Write(const Ref<Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

Vec3 At(lhdb::Point point) { return {point.x, point.y, 0}; }

PicturePtr LhdbPicture(const std::string& name) {
  return SyncLoadManager::Ins().LoadSprite(kLhdbBundle, name);
}

// A button's picture in the player's language, as its `CTexture` shows it.
void LanguagePicture(const Ref<Button>& button, std::string_view prefix) {
  if (!button) return;
  if (auto* picture = button->object().GetComponent<CTexture>()) {
    picture->IconTitleTrim = std::string(prefix);
    picture->SetTexture();
  }
}

}  // namespace

LhdbCountDown::LhdbCountDown() {
  showsParent = true;
  twoDigits = true;
}

void LhdbCountDown::SetStarTime(int totalTime, bool isGive) {
  isgive = isGive;
  ArcadeCountDown::SetStarTime(totalTime);
}

// Running out of time asks for the drop just as a press does. Going through the window's AskBonus
// keeps its rule of one request at a time; the direct request serves a countdown that has no
// LhdbWindow above it.
void LhdbCountDown::TimeUp() {
  if (auto* window = object().GetComponentInParent<LhdbWindow>()) {
    window->AskBonus();
  } else if (LhdbProxy* proxy = LhdbProxy::instance()) {
    proxy->LongZhuTanBaoReq(pb::LhdbLootingC2S());
  }
}

void LhdbCountDown::Describe(Type<LhdbCountDown>& type) {
  type.Base<ArcadeCountDown>().Field("isgive", &LhdbCountDown::isgive);
  type.Method("SetStarTime",
              [](LhdbCountDown& self, int total, bool give) { self.SetStarTime(total, give); });
}

void LhdbTestCode::OnCreate() { StartRoutine(SendRoomData(), "SendRoomData"); }

// Stands in for a server answer: after kFeederSeconds it builds room data on the spot and hands it
// to the proxy as if it had been received.
Routine LhdbTestCode::SendRoomData() {
  co_await Seconds(kFeederSeconds);
  auto data = std::make_shared<pb::LhdbGetRoomDataS2C>();
  for (const int64_t bet : {10, 20, 50, 100, 200, 500}) data->add_danzhudianshus(bet);
  for (const int lines : {1, 2, 3, 4, 5}) data->add_zhushus(lines);
  data->set_rank(0);
  data->set_drill(0);
  data->set_pointnumber(0);
  data->set_jackpot(0);
  if (LhdbProxy* proxy = LhdbProxy::instance()) proxy->TakeRoomData(data);
}

void LhdbTestCode::Describe(Type<LhdbTestCode>& type) {
  type.Method("SendGameStart", &LhdbTestCode::SendGameStart);
}

LhdbWindow::LhdbWindow() : ArcadeWindow(kWindowSetup) {}

void LhdbWindow::AddProxy() { roles().AddProxy<LhdbProxy>(); }

void LhdbWindow::ListenTo(ArcadeMediator& mediator) {
  using Self = LhdbWindow;
  // Message is deduced from the handler's parameter, so adding a route needs no type written out.
  // The body may turn out to hold no such message, which is why each handler routed here checks
  // its pointer for null before using it.
  const auto route = [&]<class Message>(std::string_view name, void (Self::*reaction)(const Message*)) {
    mediator.Listen(name, *this,
                    [this, reaction](const Value& body) { (this->*reaction)(body.Get<Message>()); });
  };
  route(LhdbNoti::GetRoomData, &Self::SetRoomDataHandle);
  route(LhdbNoti::GameStart, &Self::GameStartHandle);
  mediator.Listen(LhdbNoti::Exitroom, *this, [this] { ExitRoomHandler(); });
  route(LhdbNoti::LongZhuTanBao, &Self::LongZhuTanBaoHandle);
  route("USER_NEWSHORTDATA_RES", &Self::UpdateUserData);
  route(LhdbNoti::LongZhuTanBaoResult, &Self::ReFreshLongZhuTanBaoResult);
  route(LhdbNoti::LhdbJackpot, &Self::LhdbJackpotHandler);
  mediator.Listen(LhdbNoti::GameStartRefused, *this, [this] { GameStartRefused(); });
  mediator.Listen(LhdbNoti::LongZhuTanBaoRefused, *this, [this] { LongZhuTanBaoRefused(); });
}

// Runs the one-time setup: routes for the bonus ball are stored per jar in posDic, for
// LongZhuTanBaoHandle to choose from later. Moving pegs or jars after this point does not change
// the stored routes.
void LhdbWindow::OnMade() {
  // The bonus paths, from where the pegs and the jars stand now.
  const auto place = [](const Ref<Object>& object) { return object ? object->localPosition() : Vec3(0); };
  // With fewer than kPegs destinations no route is built at all, because the peg numbers from
  // JarPaths are used below as indexes without a check. LongZhuTanBaoHandle then finds no path and
  // shows the prize without the ball.
  for (int jar = 0; jar < lhdb::kJars && jar < std::ssize(jarList) && std::ssize(destinations) >= lhdb::kPegs;
       ++jar) {
    for (const std::array<int, 3>& pegs : lhdb::JarPaths(jar)) {
      // A route has five stops: the first destination, the three pegs, and the jar itself.
      std::vector<Vec3> path = {place(destinations[0])};
      for (const int peg : pegs) path.push_back(place(destinations[static_cast<size_t>(peg)]));
      path.push_back(jarList[static_cast<size_t>(jar)]
                         ? jarList[static_cast<size_t>(jar)]->object().localPosition()
                         : Vec3(0));
      posDic[jar].push_back(std::move(path));
    }
  }
  AudioManager::Ins().play(kMusic);
}

void LhdbWindow::Click() { AudioManager::Ins().play(kClick); }

Object* LhdbWindow::BoardPanel() const { return object().Find(kBoardPanel); }

Object* LhdbWindow::SharesContent() const { return object().Find(kSharesContent); }

// Gives 0 when there is no proxy or the index lies outside the list, for instance before room data
// has come; Cost is then 0 as well.
int LhdbWindow::Lines() const {
  const LhdbProxy* proxy = LhdbProxy::instance();
  if (!proxy || curZhuShuIndex < 0 || curZhuShuIndex >= std::ssize(proxy->zhuShuList)) return 0;
  return proxy->zhuShuList[static_cast<size_t>(curZhuShuIndex)];
}

// The bet per line times the number of lines, in thousandths: a bet of 500 on 3 lines costs 1500.
int64_t LhdbWindow::Cost() const {
  const LhdbProxy* proxy = LhdbProxy::instance();
  if (!proxy || curDanZhuIndex < 0 || curDanZhuIndex >= std::ssize(proxy->danDianList)) return 0;
  return proxy->danDianList[static_cast<size_t>(curDanZhuIndex)] * Lines();
}

void LhdbWindow::UpdateTotalCoin(int64_t amount) { Write(totalDianShuValue, Whole(amount)); }

void LhdbWindow::UpdateCurCoin(int64_t amount) { Write(presentDianShuValue, Whole(amount)); }

void LhdbWindow::UpdateJackpotCoin(int64_t amount) { Write(jackpotValue, Whole(amount)); }

void LhdbWindow::UpdateTanBaoTotalCoin(int64_t amount) { Write(tanBaototalDianShuValue, Whole(amount)); }

void LhdbWindow::UpdateTanBaoCurCoin(int64_t amount) { Write(tanBaopresentDianShuValue, Whole(amount)); }

Vec3 LhdbWindow::BotByIndexCalPos(int key) const { return At(lhdb::BoardPosition(key, curRank)); }

Vec3 LhdbWindow::TopByIndexCalPos(int key) const { return At(lhdb::WaitingPosition(key, curRank)); }

// Collects the keys in use and lets the rules search them; -1 stands for no gem found.
int LhdbWindow::GetLastRowExistPoint(int key) const {
  std::set<int> occupied;
  for (const auto& [at, gem] : gemBottomDic) occupied.insert(at);
  return lhdb::LowestWaiting(occupied, key, rankNum, MaxRow).value_or(-1);
}

void LhdbWindow::delayDo(float seconds, Action action) { Tween::After(*this, seconds, std::move(action)); }

// Locks or frees the four bet buttons only; callers set the start and auto buttons themselves. The
// lock matters because GameStartHandle and Settle read the selected bets again through Cost and
// Lines, so a change during a round would alter what is charged and how wins are split.
void LhdbWindow::ChangeButtonState(bool on) {
  for (const Ref<Button>* button : {&danZhuAddBtn, &danZhuReduceBtn, &zhuShuAddBtn, &zhuShuReduceBtn}) {
    Enable(*button, on);
  }
}

// The auto button always follows autoPlay. The start button changes only when autoShown asks for
// it or no round is playing, so a round can keep its picture until it ends.
void LhdbWindow::SetPictures(bool autoPlay, bool autoShown) {
  LanguagePicture(tuoGuanBtn, autoPlay ? kStopAuto : kAuto);
  if (autoShown || !isGaming) LanguagePicture(sureBtn, autoPlay ? kStartInAuto : kStart);
}

// Ends auto play without touching the round under way or which buttons can be pressed; callers
// that need those changed do it themselves.
void LhdbWindow::StopAuto() {
  isTuoGuan = false;
  SetPictures(false, true);
}

// Needs curDanZhuIndex inside danDianList, which is read here without a range check.
// SetRoomDataHandle clamps the index when new lists arrive, and the bet buttons stop at both ends.
void LhdbWindow::ShowBets() {
  const LhdbProxy* proxy = LhdbProxy::instance();
  if (!proxy || proxy->zhuShuList.empty() || proxy->danDianList.empty()) return;
  const int lines = Lines();
  const std::string bet = Whole(proxy->danDianList[static_cast<size_t>(curDanZhuIndex)]);
  Write(zhuShuValue, fmt::format("{}", lines));
  Write(danZhuDianValue, bet);
  for (size_t i = 0; i < zuanTouList.size(); ++i) {
    if (!zuanTouList[i]) continue;
    // As many drill heads show as there are lines: with 3 lines, entries 0 to 2 are on and the
    // others off.
    zuanTouList[i]->SetActive(static_cast<int>(i) < lines);
    if (Object* text = zuanTouList[i]->Find("Text")) {
      if (auto* label = text->GetComponent<Label>()) label->SetText(bet);
    }
  }
}

// Sets curRank and rankNum together, since key arithmetic depends on their agreement. Call it
// before placing gems or scattering a board, as it also resets the clip region through ShowBoard.
void LhdbWindow::ShowLevel(int level) {
  curRank = level;
  rankNum = lhdb::Side(level);
  if (rank) rank->SetPicture(LhdbPicture(fmt::format("/Art/LHDB/DYG_{}", level)));
  ShowBoard(level);
}

void LhdbWindow::ShowBoard(int level) {
  // Levels count from 1 and frames from 0, so level 2 shows boardFrames[1].
  for (size_t i = 0; i < boardFrames.size(); ++i) SetShown(boardFrames[i], static_cast<int>(i) + 1 == level);
  Object* board = BoardPanel();
  Panel* clip = board ? board->GetComponent<Panel>() : nullptr;
  if (!clip) return;
  // The region spans the centres of the outer cells plus a margin on each side. For a side of 4
  // that is three column steps plus 80 wide and three row steps plus 60 high.
  const int side = lhdb::Side(level);
  const float left = lhdb::FirstColumnX(level) - kClipMargin;
  const float right =
      lhdb::FirstColumnX(level) + static_cast<float>(side - 1) * lhdb::kColumnStep + kClipMargin;
  const float bottom = lhdb::kBottomY - kClipBelow;
  const float top = lhdb::kBottomY + static_cast<float>(side - 1) * lhdb::kRowStep + kClipBelow;
  clip->clipCenter = {(left + right) / 2, (bottom + top) / 2};
  clip->clipSize = {right - left, top - bottom};
}

// Hides bricks 0 to index and shows the ones after it: -1 shows the whole track, 4 hides the first
// five. It sets the entire state, so it can also bring bricks back.
void LhdbWindow::DestroyBrick(int index) {
  for (size_t i = 0; i < brickList.size(); ++i) {
    if (brickList[i]) brickList[i]->SetActive(static_cast<int>(i) > index);
  }
}

// Destroys gems in play, at rest and scattering alike. SetRoomDataHandle takes resting gems out of
// idleGems_ beforehand when they should survive.
void LhdbWindow::ClearBoard() {
  for (auto& [key, gem] : gemBottomDic) {
    if (gem) gem->object().Destroy();
  }
  gemBottomDic.clear();
  for (std::vector<Ref<Object>>* gems : {&idleGems_, &scattering_}) {
    for (const Ref<Object>& gem : *gems) {
      if (gem) gem->Destroy();
    }
    gems->clear();
  }
}

// Turns the end of a round into the resting board. Keys below rankNum * rankNum lie on the board
// and are kept; higher ones belong to waiting rows and are destroyed. With rankNum 4, keys 0 to 15
// stay and 16 upwards go. rankNum must therefore still be that of the round.
void LhdbWindow::RestBoard() {
  const int cells = rankNum * rankNum;
  for (const Ref<Object>& gem : idleGems_) {
    if (gem) gem->Destroy();
  }
  idleGems_.clear();
  for (auto& [key, gem] : gemBottomDic) {
    if (!gem) continue;
    if (key < cells) {
      idleGems_.push_back(gem->object());
    } else {
      gem->object().Destroy();
    }
  }
  gemBottomDic.clear();
}

// Sends off the gems in play and at rest, and destroys them after kScatterSeconds. Call it after
// ShowLevel, which would reset the widened clip, and before new gems enter gemBottomDic, which is
// emptied here.
void LhdbWindow::ScatterBoard() {
  for (auto& [key, gem] : gemBottomDic) {
    if (gem) idleGems_.push_back(gem->object());
  }
  gemBottomDic.clear();
  if (idleGems_.empty()) return;
  // Appended rather than assigned, as gems of an earlier scatter may still be flying and have to
  // be destroyed too.
  scattering_.insert(scattering_.end(), idleGems_.begin(), idleGems_.end());
  idleGems_.clear();
  if (Object* board = BoardPanel()) {
    // The scatter flies out over the frame; the rows above stay hidden.
    if (auto* clip = board->GetComponent<Panel>()) {
      // The top edge stays and the bottom drops to kScatterFloor. With a top of 300 the centre is
      // (300 - 700) / 2 = -200 and the height 300 + 700 = 1000.
      const float top = clip->clipCenter.y + clip->clipSize.y / 2;
      clip->SetClipRegion(0, (top + kScatterFloor) / 2, kScatterWidth, top - kScatterFloor);
    }
    if (auto* boom = board->GetComponent<LhdbBoom>()) boom->Boom();
  }
  AudioManager::Ins().play(kScattered);
  delayDo(kScatterSeconds, [this] {
    for (const Ref<Object>& gem : scattering_) {
      if (gem) gem->Destroy();
    }
    scattering_.clear();
    // Narrows the clip to the current level again. The level is read when the timer fires, so it
    // may differ from the one the scatter began on.
    ShowBoard(curRank);
    // ShowIdleBoard turns down calls while gems scatter, so a board asked for in the meantime is
    // made here, unless a start, a round or a bonus has come in between.
    if (!isGaming && !awaitingStart_ && !isEnterLongZhuTanBao) ShowIdleBoard(false);
  });
}

// Lists the gem kinds on the board, separated by commas, with "?" for a gem that is gone. During a
// round waiting rows are left out; with gemBottomDic empty the resting gems are listed.
std::string LhdbWindow::BoardKinds() const {
  std::string kinds;
  const auto add = [&kinds](const GemController* gem) {
    if (!kinds.empty()) kinds += ',';
    kinds += gem ? fmt::format("{}", gem->type) : "?";
  };
  if (!gemBottomDic.empty()) {
    for (const auto& [key, gem] : gemBottomDic) {
      if (key < rankNum * rankNum) add(gem.get());
    }
    return kinds;
  }
  for (const Ref<Object>& gem : idleGems_) add(gem ? gem->GetComponent<GemController>() : nullptr);
  return kinds;
}

// Fills the board with side * side resting gems. An existing resting board is left alone, so
// repeated calls add nothing. On such an early return the hint is left as it was, even when asked
// for.
void LhdbWindow::ShowIdleBoard(bool hint) {
  Object* board = BoardPanel();
  // A board that scatters makes way first.
  if (!board || !gemprefab || !idleGems_.empty() || !scattering_.empty()) return;
  const int side = lhdb::Side(curRank);
  for (int i = 0; i < side * side; ++i) {
    Object& made = gemprefab->Clone(board);
    made.SetActive(true);
    made.SetLocalPosition(At(lhdb::RestingPosition(i, curRank)));
    GemController* gem = made.GetComponent<GemController>();
    if (!gem) {
      made.Destroy();
      continue;
    }
    gem->type = lhdb::IdleGem(i, curRank);
    gem->PlayAnim(gem->type);
    idleGems_.push_back(made);
  }
  if (hint) SetShown(object().Find(kSharesHint), true);
}

// Returns the room to its first level with no current win, an unbroken drill track and an empty
// shares column. The selected bets and MyTotalCoin stay, and awaitingStart_ and round_ are left
// for the caller.
void LhdbWindow::ResetRoom() {
  ShowLevel(lhdb::kFirstLevel);
  UpdateTotalCoin(MyTotalCoin);
  CurCoin = 0;
  UpdateCurCoin(0);
  ShowBets();
  zuantouNnum = -1;
  DestroyBrick(zuantouNnum);
  isGaming = false;
  ChangeButtonState(true);
  ClearBoard();
  if (Object* shares = SharesContent()) {
    for (Object* share : shares->Children()) share->Destroy();
  }
}

void LhdbWindow::OnJoinAgain() { Log::Info("joining Lhdb again"); }

// Handles the answer to a join, the first one or one after a cut. Either the round under way plays
// on untouched, or the room is rebuilt from the answer and then goes on to the bonus, to the next
// auto start, or to waiting for a press.
void LhdbWindow::SetRoomDataHandle(const pb::LhdbGetRoomDataS2C* res) {
  if (!res) return;
  JoinAnswered();
  const LhdbProxy* proxy = LhdbProxy::instance();
  // The selected bets stay where they were, as far as the new lists reach.
  if (proxy) {
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp requires its
    // bounds in order. An index of 5 with three entries becomes 2.
    curZhuShuIndex =
        std::clamp(curZhuShuIndex, 0, std::max(0, static_cast<int>(proxy->zhuShuList.size()) - 1));
    curDanZhuIndex =
        std::clamp(curDanZhuIndex, 0, std::max(0, static_cast<int>(proxy->danDianList.size()) - 1));
  }
  // A bonus drop that the server did not offer again since the join is over at the server (its ball fell and
  // paid, or leaving gave it up): its board goes, and the figures are the room's.
  if (!NamedSinceJoin(kBonusOffer)) CloseBonus();
  // The round under way was settled whole at its start: where the room stands as its end left it, the round
  // plays on to that end, which shows its board and its wins and takes its figures.
  if (isGaming && round_ &&
      lhdb::LeftBy({res->rank(), res->drill(), res->pointnumber()},
                   {round_->level(), round_->drill(), round_->pointnumber()})) {
    Log::Info("设置房间数据: 本局继续播放");
    // The jackpot does not depend on the round, so it is still brought up to date.
    UpdateJackpotCoin(res->jackpot() / kJackpotShown);
    PublicProxy::Ins().sendShortDataReq();
    return;
  }
  // Set before ResetRoom, which writes MyTotalCoin to the label.
  MyTotalCoin = AccountUtil::PlayerChips();
  // The board at rest is the last round's while the room stays at its level.
  const int restingLevel = curRank;
  // Taking the gems out of idleGems_ saves them from ClearBoard inside ResetRoom. When a round was
  // playing nothing is kept, and the board is built anew.
  std::vector<Ref<Object>> resting = isGaming ? std::vector<Ref<Object>>() : std::exchange(idleGems_, {});
  ResetRoom();
  EndShows();
  round_.reset();
  int level = res->rank();
  // An unknown level falls back to the first one, so that side, positions and bricks below are
  // worked out from a valid level.
  if (!lhdb::IsLevel(level)) {
    Log::Error("设置房间数据: 关卡 {} 无效", level);
    level = lhdb::kFirstLevel;
  }
  ShowLevel(level);
  // On the same level the old gems go back, and ShowIdleBoard below then finds a board and makes
  // none. On another level they would not fit and are destroyed.
  if (level == restingLevel) {
    idleGems_ = std::move(resting);
  } else {
    for (const Ref<Object>& gem : resting) {
      if (gem) gem->Destroy();
    }
  }
  UpdateTotalCoin(AccountUtil::PlayerChips());
  CurCoin = res->pointnumber();
  UpdateCurCoin(CurCoin);
  ShowBets();
  // Uses the checked level, not the raw rank of the answer.
  zuantouNnum = lhdb::LastBrokenBrick(res->drill(), level);
  Log::Error("设置房间数据(钻头数):{}", zuantouNnum);
  seq = {};
  UpdateJackpotCoin(res->jackpot() / kJackpotShown);
  DestroyBrick(zuantouNnum);
  ShowIdleBoard();
  // The answer to a start that went out before a cut is lost; the round shows in the balance.
  awaitingStart_ = false;
  PublicProxy::Ins().sendShortDataReq();
  Enable(tuoGuanBtn, true);
  Enable(sureBtn, !isTuoGuan);
  // The bonus panel was already open and the server still offers the drop, so it is asked for
  // again. bonusAsked_ has to be cleared first, or AskBonus would send nothing.
  if (longZhuTanBao && longZhuTanBao->activeSelf()) {
    bonusAsked_ = false;
    OnClickLongZhuStartBtn();
    return;
  }
  // With no bonus open, auto play picks up where it was by starting the next round.
  if (!isEnterLongZhuTanBao) {
    if (isTuoGuan) Start();
    return;
  }
  // The bonus was offered but its panel is not open yet. Auto play stops so that no round starts
  // behind it.
  InitializeLongZhuTanPanel(MyTotalCoin, CurCoin);
  if (isTuoGuan) StopAuto();
}

// News about other users is ignored. The labels take the new balance even during a round, but
// MyTotalCoin does not: there it is counted on locally until EndRound.
void LhdbWindow::UpdateUserData(const pb::CGameShortDataRes* res) {
  if (!res || res->iuserid() != AccountUtil::UserID()) return;
  const int64_t chips = res->stuserchips().ilongvalue();
  UpdateTotalCoin(chips);
  UpdateTanBaoTotalCoin(chips);
  // Between rounds the shown total is what the check of the next cost uses.
  if (!isGaming && !awaitingStart_ && !isEnterLongZhuTanBao) MyTotalCoin = chips;
}

void LhdbWindow::LhdbJackpotHandler(const pb::LhdbJackpotS2C* res) {
  if (res) UpdateJackpotCoin(res->jackpotpool() / kJackpotShown);
}

void LhdbWindow::OnClickSure() {
  Click();
  Start();
}

// Shared by the start button, auto play and joining again. It returns without sending when a round
// plays, a start is already out, the bet lists are missing or the chips fall short; a cost equal
// to the total is allowed.
void LhdbWindow::Start() {
  if (isGaming || awaitingStart_) return;
  LhdbProxy* proxy = LhdbProxy::instance();
  if (!proxy || proxy->zhuShuList.empty() || proxy->danDianList.empty()) return;
  if (Cost() > MyTotalCoin) return ShowToast(arcade_text::kNotEnoughChips);
  pb::LhdbGameStartC2S request;
  request.set_userid(AccountUtil::UserID());
  // The bets go out as positions in the server's lists, not as amounts.
  request.set_betindex(curDanZhuIndex);
  request.set_betcountindex(curZhuShuIndex);
  // Set before the request leaves, so an answer or refusal that came back within the call would
  // still be recognised.
  awaitingStart_ = true;
  proxy->GameStartReq(request);
  // The controls stay locked until EndRound, GameStartRefused or new room data frees them.
  ChangeButtonState(false);
  Enable(sureBtn, false);
  Enable(tuoGuanBtn, false);
}

void LhdbWindow::GameStartRefused() {
  // A refusal that no start waits for (a repeat, or one pushed during a round) changes nothing.
  if (!awaitingStart_) return Log::Warn("游戏开始: 没有等待的开始, 拒绝被忽略");
  // Nothing was played: the figures stay, the buttons come back and auto play ends.
  awaitingStart_ = false;
  StopAuto();
  ChangeButtonState(true);
  Enable(sureBtn, true);
  Enable(tuoGuanBtn, true);
  UpdateTotalCoin(MyTotalCoin);
  UpdateCurCoin(CurCoin);
  if (!isGaming) ShowIdleBoard(false);
}

// During a round a press changes just the flag and pictures; EndRound reads the flag to decide
// whether to start again. Between rounds, turning auto play on starts at once.
void LhdbWindow::OnClicktuoGuanBtn() {
  Click();
  isTuoGuan = !isTuoGuan;
  if (!isTuoGuan) {
    // When auto play is switched off during a round, the start button keeps its auto picture until
    // EndRound changes it.
    if (!isGaming) LanguagePicture(sureBtn, kStart);
    LanguagePicture(tuoGuanBtn, kAuto);
  } else {
    LanguagePicture(tuoGuanBtn, kStopAuto);
    LanguagePicture(sureBtn, kStartInAuto);
  }
  if (isGaming || awaitingStart_) return;
  if (isTuoGuan) Start();
  // A start went out, and Start has already locked the buttons. Otherwise they follow the new
  // setting below.
  if (awaitingStart_) return;
  Enable(sureBtn, !isTuoGuan);
  ChangeButtonState(!isTuoGuan);
}

void LhdbWindow::OnClickzhuShuReduceBtn() {
  Click();
  const LhdbProxy* proxy = LhdbProxy::instance();
  if (!proxy || proxy->zhuShuList.empty()) return;
  // Stops at the first entry without wrapping round; the add buttons stop at the last entry in the
  // same way.
  curZhuShuIndex = std::max(curZhuShuIndex - 1, 0);
  ShowBets();
}

void LhdbWindow::OnClickzhuShuAddBtn() {
  Click();
  const LhdbProxy* proxy = LhdbProxy::instance();
  if (!proxy || proxy->zhuShuList.empty()) return;
  curZhuShuIndex = std::min(curZhuShuIndex + 1, static_cast<int>(proxy->zhuShuList.size()) - 1);
  ShowBets();
}

void LhdbWindow::OnClickdanZhuReduceBtn() {
  Click();
  const LhdbProxy* proxy = LhdbProxy::instance();
  if (!proxy || proxy->danDianList.empty()) return;
  curDanZhuIndex = std::max(curDanZhuIndex - 1, 0);
  ShowBets();
}

void LhdbWindow::OnClickdanZhuAddBtn() {
  Click();
  const LhdbProxy* proxy = LhdbProxy::instance();
  if (!proxy || proxy->danDianList.empty()) return;
  curDanZhuIndex = std::min(curDanZhuIndex + 1, static_cast<int>(proxy->danDianList.size()) - 1);
  ShowBets();
}

// Charges the bet, scatters the old board, drops the new gems in and queues the wins, then leaves
// the rest to findGemToDestroy.
void LhdbWindow::GameStartHandle(const pb::LhdbGameStartS2C* res) {
  if (!res) return;
  // A start that no press waits for (a repeat, a late answer, one pushed during a round) is no round.
  if (!awaitingStart_) return Log::Warn("游戏开始: 没有等待的开始, 回复被忽略");
  awaitingStart_ = false;
  SetShown(object().Find(kSharesHint), false);
  // Copied because the round is read long after this handler returns: by EndRound, by leaving and
  // by joining again.
  round_ = std::make_shared<const pb::LhdbGameStartS2C>(*res);
  curWinData.clear();
  isGaming = true;
  const int64_t cost = Cost();
  // The total falls by the full cost, while the current win stops at 0. With CurCoin 500 and a
  // cost of 1500, the win shows 0 and the total is 1500 lower.
  CurCoin -= cost;
  MyTotalCoin -= cost;
  UpdateTotalCoin(MyTotalCoin);
  CurCoin = std::max<int64_t>(CurCoin, 0);
  UpdateCurCoin(CurCoin);
  // Comes before the scatter, whose wider clip it would undo, and before anything below that
  // divides by rankNum.
  ShowLevel(res->level());
  ScatterBoard();
  seq = Tween::Sequence(*this);
  // Board gems first, then the waiting ones. The position in this joined list becomes the gem's
  // key, so the order must be kept.
  std::vector<const pb::LhdbResultData*> gems;
  for (const pb::LhdbResultData& gem : res->result()) gems.push_back(&gem);
  for (const pb::LhdbResultData& gem : res->otherresult()) gems.push_back(&gem);
  // Counts the rows of both lists together: 36 gems on a side of 4 make 9 rows. Replenish needs
  // this to know how far up gems can wait.
  MaxRow = static_cast<int>(gems.size()) / rankNum;
  Object* board = BoardPanel();
  for (int i = 0; board && gemprefab && i < std::ssize(gems); ++i) {
    Object& made = gemprefab->Clone(board);
    made.SetActive(true);
    // Each gem starts in its waiting place, and the tween inserted below brings it to its resting
    // place after a delay that depends on its key.
    made.SetLocalPosition(At(lhdb::WaitingPosition(i, curRank)));
    GemController* gem = made.GetComponent<GemController>();
    if (!gem) {
      made.Destroy();
      continue;
    }
    gem->SetIID(gems[static_cast<size_t>(i)]->iid());
    gem->SetKey(i);
    gem->type = gems[static_cast<size_t>(i)]->data();
    gem->PlayAnim(gem->type);
    gem->SetAnimTimeScale();
    seq.Insert(lhdb::DropDelay(i, curRank),
               gem->MovePosition(At(lhdb::RestingPosition(i, curRank)), kDropSeconds));
    gemBottomDic[i] = *gem;
  }
  for (const pb::LhdbWinData& entry : res->winresult()) curWinData.push_back(entry);
  AudioManager::Ins().play(kLand);
  delayDo(kFirstMatchDelay, [this] { StartRoutine(findGemToDestroy(), "findGemToDestroy"); });
}

// Plays the wins step by step. A step is a run of entries up to one with ireset set, and the board
// is refilled once per step: flags false, false, true give three matches in turn, then one
// Replenish. At least one entry is removed per pass, so the loop ends.
Routine LhdbWindow::findGemToDestroy() {
  while (!curWinData.empty()) {
    std::vector<int> destroyed;
    size_t played = 0;
    while (played < curWinData.size()) {
      const pb::LhdbWinData entry = curWinData[played++];
      // Rebuilt for each entry, since GemDestroy has just removed gems and refills have moved
      // others to new keys. The server names gems by id; the keys say where they are now.
      std::map<int, int> ids;
      for (const auto& [key, gem] : gemBottomDic) {
        if (gem) ids[key] = gem->IID();
      }
      const std::vector<int> matched(entry.continuty().begin(), entry.continuty().end());
      const std::vector<int> keys = lhdb::MatchKeys(ids, matched);
      destroyed.insert(destroyed.end(), keys.begin(), keys.end());
      GemDestroy(keys, entry);
      co_await Seconds(kMatchSeconds);
      if (entry.ireset()) break;
    }
    // Entries that run out without an end of their step end it all the same.
    curWinData.erase(curWinData.begin(), curWinData.begin() + static_cast<ptrdiff_t>(played));
    co_await Replenish(std::move(destroyed));
  }
  co_await EndRound();
}

// Removes the matched gems from gemBottomDic, so Replenish sees their cells as empty, and then
// books the win. Keys that are no longer there are skipped.
void LhdbWindow::GemDestroy(const std::vector<int>& keys, const pb::LhdbWinData& entry) {
  AudioManager::Ins().play(kBomb);
  for (const int key : keys) {
    const auto found = gemBottomDic.find(key);
    if (found == gemBottomDic.end()) continue;
    Ref<GemController> gem = found->second;
    gemBottomDic.erase(found);
    if (!gem) continue;
    gem->ShowDestroy();
    // Each drill gem breaks one more brick, so a match of three drills calls BreakBrick three
    // times, starting each time from the result before.
    if (gem->type == lhdb::kDrillGem) {
      zuantouNnum = lhdb::BreakBrick(zuantouNnum, curRank);
      DestroyBrick(zuantouNnum);
    }
  }
  if (entry.win() > 0) AudioManager::Ins().play(kAward);
  Settle(entry);
}

// Adds a win line by line, with one flying panel for each line. Nothing is added when the rules
// give no share or the win is not positive. The sums are for show during the round, as EndRound
// replaces them with the server's figures.
void LhdbWindow::Settle(const pb::LhdbWinData& entry) {
  const int lines = Lines();
  const std::optional<int64_t> share = lhdb::LineShare(entry.win(), lines);
  Object* shares = SharesContent();
  if (!share || entry.win() <= 0) return;
  for (int line = 0; line < lines; ++line) {
    if (shares && jieSuanPanelPrefab) {
      Object& panel = jieSuanPanelPrefab->Clone(shares);
      panel.SetActive(true);
      if (Object* gem = panel.Find("Gem")) {
        if (auto* sprite = gem->GetComponent<Sprite>()) {
          // Elements count from 1 and picture names from 0, so element 3 uses "anim_gem_2_11".
          sprite->SetPicture(LhdbPicture(fmt::format("Art/gem/anim_gem_{}_11", entry.element() - 1)));
        }
      }
      if (Object* count = panel.Find("Num")) {
        if (auto* label = count->GetComponent<Label>())
          label->SetText(fmt::format("{}", entry.continuty_size()));
      }
      if (Object* value = panel.Find("Value")) {
        if (auto* label = value->GetComponent<Label>()) label->SetText(ShareFigure(*share));
      }
      panel.SetLocalPosition(kShareStart);
      // The column may be cleared while the panel flies, so the callback holds a Ref and checks it
      // before destroying.
      Ref<Object> flying = panel;
      Tween::LocalMove(*this, panel, At(lhdb::SharePlace(line)), kShareSeconds)
          .Ease(Ease::Linear)
          .Delay(kShareDelay)
          .OnComplete([flying] {
            if (flying) flying->Destroy();
          });
    }
    // Counted even when no panel could be made. A share of 400 on 5 lines adds 2000 to both
    // figures in five steps.
    CurCoin += *share;
    MyTotalCoin += *share;
    UpdateCurCoin(CurCoin);
    UpdateTotalCoin(MyTotalCoin);
  }
}

// Closes the gaps after a step in three stages: gems on the board fall, waiting gems fill in batch
// by batch, and the rows still waiting close up. The whole plan is made first, from the keys in
// use after the match.
Routine LhdbWindow::Replenish(std::vector<int> destroyed) {
  std::set<int> occupied;
  for (const auto& [key, gem] : gemBottomDic) occupied.insert(key);
  for (const int key : destroyed) occupied.erase(key);
  const lhdb::Refill plan = lhdb::PlanRefill(occupied, rankNum, MaxRow);
  // Starts the tween and tells the gem its new key, but leaves the dictionary as it is. It looks
  // gems up by their old key, so it must run before Apply moves the entries.
  const auto move = [this](const lhdb::Move& step, Vec3 to, float seconds) {
    const auto found = gemBottomDic.find(step.from);
    if (found == gemBottomDic.end() || !found->second) return;
    found->second->MovePosition(to, seconds);
    found->second->SetKey(step.to);
  };
  for (const lhdb::Move& fall : plan.falls) move(fall, BotByIndexCalPos(fall.to), kFallSeconds);
  lhdb::Apply(gemBottomDic, plan.falls);
  co_await Seconds(kFallSeconds);
  for (const std::vector<lhdb::Move>& fills : plan.fills) {
    for (const lhdb::Move& fill : fills) move(fill, BotByIndexCalPos(fill.to), kFillSeconds);
    lhdb::Apply(gemBottomDic, fills);
    co_await Seconds(kRowWait);
  }
  // For a close-up, to is a number of rows to sink and not a key: 2 moves the gem down two row
  // steps from where it stands. Neither its key nor its dictionary entry changes.
  for (const lhdb::Move& closeUp : plan.closeUps) {
    const auto found = gemBottomDic.find(closeUp.from);
    if (found == gemBottomDic.end() || !found->second) continue;
    const Vec3 at = found->second->object().localPosition();
    found->second->MovePosition(at - Vec3(0, lhdb::kRowStep * static_cast<float>(closeUp.to), 0),
                                kCloseUpSeconds);
  }
  co_await Seconds(kCloseUpWait);
}

// Settles the round and decides what follows: the bonus, a return to the first level, the next
// level, another auto round or a resting board.
Routine LhdbWindow::EndRound() {
  // First of all, while rankNum still belongs to the round just played.
  RestBoard();
  isGaming = false;
  Enable(sureBtn, true);
  Enable(tuoGuanBtn, true);
  ChangeButtonState(true);
  // The server's totals replace the locally counted ones and are stored as the player's chips. The
  // log sets the server's drill count beside the local one for comparison.
  if (round_) {
    MyTotalCoin = round_->totalpointnum();
    CurCoin = round_->pointnumber();
    AccountUtil::SetPlayerChips(MyTotalCoin);
    Log::Error("服务器钻头:{}   本地钻头:{}", lhdb::LastBrokenBrick(round_->drill(), curRank), zuantouNnum);
  }
  UpdateTotalCoin(MyTotalCoin);
  UpdateCurCoin(CurCoin);
  if (!isTuoGuan) {
    Enable(sureBtn, true);
    SetPictures(false, true);
  }
  // A bonus offered during the round opens only now, and goes before level changes and the next
  // auto start.
  if (isEnterLongZhuTanBao) {
    InitializeLongZhuTanPanel(MyTotalCoin, CurCoin);
    if (isTuoGuan) StopAuto();
    co_return;
  }
  // With kBricks bricks the last index is kBricks - 1, so the test means that the last one is
  // broken. With no win left at that point the game begins again at the first level.
  if (curRank == lhdb::kLastLevel && zuantouNnum > lhdb::kBricks - 2 && CurCoin <= 0) ResetRoom();
  // A round that filled its level's drill track ends that level: the next round is played on the next one,
  // whose board rests here meanwhile, and the board that is done with scatters.
  if (round_ && round_->drill() >= lhdb::kBricksPerLevel && curRank < lhdb::kLastLevel &&
      round_->level() == curRank) {
    // The level changes before the scatter, so the clip and the idle board that follows are those
    // of the new level. If ResetRoom ran above, the round's level no longer equals curRank and
    // this step is skipped.
    ShowLevel(curRank + 1);
    ScatterBoard();
  }
  if (!isGaming && isTuoGuan) Start();
  // Between rounds the round's last board rests, and the wins of the round stay in their column; a level that
  // no round has played yet rests full, as it opens.
  if (!isGaming && !awaitingStart_) ShowIdleBoard(false);
}

void LhdbWindow::OnClickQuitRoom() {
  Click();
  SetShown(quitFrame, true);
}

void LhdbWindow::OnClickclosequitFrameBtn() {
  Click();
  SetShown(quitFrame, false);
}

// Saving and not saving send the same request and differ in ireset alone. The window is left
// later, in ExitRoomHandler.
void LhdbWindow::OnClicksaveBtn() {
  Click();
  pb::LhdbExitRoomC2S request;
  request.set_ireset(true);
  if (LhdbProxy* proxy = LhdbProxy::instance()) proxy->QuitRoomReq(request);
}

void LhdbWindow::OnClicknoSaveBtn() {
  Click();
  pb::LhdbExitRoomC2S request;
  request.set_ireset(false);
  if (LhdbProxy* proxy = LhdbProxy::instance()) proxy->QuitRoomReq(request);
}

// Leaving is open while a round plays; the server settled it whole with its start.
void LhdbWindow::ExitRoomHandler() {
  // While a start is unanswered the win is not known, so none is passed along; with a round
  // playing, its total win goes with it.
  if (awaitingStart_) return LeaveArcade(RoundInPlay{});
  if (isGaming && round_) return LeaveArcade(RoundInPlay{round_->totalwin()});
  LeaveArcade();
}

void LhdbWindow::OnClickHelpOpen() {
  Click();
  SetShown(helpPanel, true);
}

void LhdbWindow::OnClickhelpCloseBtn() {
  Click();
  SetShown(helpPanel, false);
}

// The check for interactable is what keeps curIndex in range, as the index is moved before
// ShowSingleTex tests it.
void LhdbWindow::OnClickhelpUpBtn() {
  if (!helpUpBtn || !helpUpBtn->interactable()) return;
  ShowSingleTex(--curIndex);
  // The first page also turns the next button on, which ShowSingleTex does for inner pages only.
  // With two pages there are no inner ones, so both ends have to set both buttons.
  if (curIndex == 0) {
    Enable(helpNextBtn, true);
    Enable(helpUpBtn, false);
  }
}

void LhdbWindow::OnClickhelpNextBtn() {
  if (!helpNextBtn || !helpNextBtn->interactable()) return;
  ShowSingleTex(++curIndex);
  if (curIndex == std::ssize(helpObjsList) - 1) {
    Enable(helpNextBtn, false);
    Enable(helpUpBtn, true);
  }
}

void LhdbWindow::ShowSingleTex(int index) {
  Click();
  // Returns before any page is hidden, so a bad index leaves the current page showing.
  if (index < 0 || index >= std::ssize(helpObjsList)) return;
  for (const Ref<Object>& page : helpObjsList) SetShown(page, false);
  SetShown(helpObjsList[static_cast<size_t>(index)], true);
  if (index != 0 && index != std::ssize(helpObjsList) - 1) {
    Enable(helpNextBtn, true);
    Enable(helpUpBtn, true);
  }
}

// Records the offer and fills in the jar prizes, but does not open the panel; EndRound or
// SetRoomDataHandle does that. Named marks the offer so that a join can tell whether it still
// stands. Jars or results beyond the shorter list are ignored.
void LhdbWindow::ReFreshLongZhuTanBaoResult(const pb::LhdbLootingResultS2C* res) {
  if (!res) return;
  Named(kBonusOffer);
  isEnterLongZhuTanBao = true;
  if (longzhuStartBtn) longzhuStartBtn->object().SetActive(true);
  for (int jar = 0; jar < res->result_size() && jar < std::ssize(jarList); ++jar) {
    Write(jarList[static_cast<size_t>(jar)], Whole(res->result(jar)));
  }
}

// Opens the bonus ready for one drop, with the ball back at its start. If nobody presses within
// kBonusSeconds, the countdown asks for the drop through TimeUp.
void LhdbWindow::InitializeLongZhuTanPanel(int64_t total, int64_t curCoin) {
  SetShown(longZhuTanBao, true);
  bonusAsked_ = false;
  if (tanBaoDaoJiShi) tanBaoDaoJiShi->SetStarTime(kBonusSeconds, false);
  UpdateTanBaoTotalCoin(total);
  UpdateTanBaoCurCoin(curCoin);
  if (longzhuStartBtn) longzhuStartBtn->object().SetActive(true);
  SetShown(tipFrame, false);
  if (longzhu) longzhu->SetLocalPosition(kBallStart);
}

// The button and the countdown both come through here, and the flag lets one request out until an
// answer, a refusal or a fresh panel clears it.
void LhdbWindow::AskBonus() {
  if (bonusAsked_) return;
  bonusAsked_ = true;
  if (LhdbProxy* proxy = LhdbProxy::instance()) proxy->LongZhuTanBaoReq(pb::LhdbLootingC2S());
}

void LhdbWindow::OnClickLongZhuStartBtn() {
  Click();
  AskBonus();
  // Comes after AskBonus, so if a count of 0 led to TimeUp, that call would find the request
  // already made.
  if (tanBaoDaoJiShi) tanBaoDaoJiShi->SetStarTime(0, true);
}

// Clears the way for another request; the panel and its figures stay as they are.
void LhdbWindow::LongZhuTanBaoRefused() { bonusAsked_ = false; }

void LhdbWindow::LongZhuTanBaoHandle(const pb::LhdbLootingS2C* res) {
  if (!res) return;
  // One drop a press: a repeat while the ball runs, or a drop nobody pressed for, pays nothing more.
  if (!bonusAsked_) return Log::Warn("龙珠探宝: 没有等待的下落, 回复被忽略");
  bonusAsked_ = false;
  if (longzhuStartBtn) longzhuStartBtn->object().SetActive(false);
  const auto paths = posDic.find(res->winindex());
  if (paths == posDic.end() || paths->second.empty()) {
    // A jar that the board does not have: the prize is shown all the same.
    Log::Error("龙珠探宝: 没有第 {} 个罐子", res->winindex());
    return ShowTip(res->winmoney());
  }
  // The server has decided the jar and the prize; chance picks only which of that jar's routes the
  // ball takes. The result is used as an index, so Range has to leave out its upper end.
  const int chosen = The<Random>().Range(0, static_cast<int>(paths->second.size()));
  MoveAnim(paths->second[static_cast<size_t>(chosen)], res->winmoney());
}

// Moves the ball stop by stop and shows the prize on arrival. Five stops at kBallStep take 0.2 * 5
// = 1 second. Without a ball or a path the prize is shown at once.
void LhdbWindow::MoveAnim(std::vector<Vec3> path, int64_t coin) {
  if (!longzhu || path.empty()) return ShowTip(coin);
  tanBaoSeq = Tween::Sequence(*this);
  for (const Vec3& stop : path) tanBaoSeq.Append(Tween::LocalMove(*this, *longzhu, stop, kBallStep));
  const Vec3 jar = path.back();
  tanBaoSeq.OnComplete([this, coin, jar] {
    ShowTip(coin);
    // The ball sinks on past the jar after the prize is up.
    if (longzhu) Tween::LocalMove(*this, *longzhu, jar - Vec3(0, kBallBelowJar, 0), kBallStep);
  });
}

void LhdbWindow::ShowTip(int64_t coin) {
  // The prize takes the place of the current win, which the total already includes. With a total
  // of 10000, a win of 2000 and a prize of 5000 the new total is 13000. CurCoin itself stays until
  // ResetRoom clears it.
  MyTotalCoin = MyTotalCoin + coin - CurCoin;
  AccountUtil::SetPlayerChips(MyTotalCoin);
  UpdateTanBaoTotalCoin(MyTotalCoin);
  UpdateTanBaoCurCoin(coin);
  // Copied from the labels written just above, so the tip shows exactly the same figures as the
  // panel.
  if (tipFrameTotalCoin && tanBaototalDianShuValue)
    tipFrameTotalCoin->SetText(tanBaototalDianShuValue->text());
  if (tipFrameCurCoin && tanBaopresentDianShuValue)
    tipFrameCurCoin->SetText(tanBaopresentDianShuValue->text());
  SetShown(tipFrame, true);
}

// Taking the prize ends the run: the room goes back to its first level with a fresh board.
void LhdbWindow::OnClicktipFrameBtn() {
  Click();
  CloseBonus();
  ResetRoom();
  ShowIdleBoard();
}

// Hides the bonus and clears its flags without touching any figures, so it also serves a drop that
// the server no longer offers.
void LhdbWindow::CloseBonus() {
  SetShown(longZhuTanBao, false);
  SetShown(tipFrame, false);
  isEnterLongZhuTanBao = false;
  bonusAsked_ = false;
}

// Publishes members to the registry under fixed string names. Renaming a C++ member leaves its
// string as it was, so whatever looks members up by name depends on these strings.
void LhdbWindow::Describe(Type<LhdbWindow>& type) {
  using Self = LhdbWindow;
  type.Base<ArcadeWindow>();
  type.Field("quitBtn", &Self::quitBtn)
      .Field("helpBtn", &Self::helpBtn)
      .Field("tuoGuanBtn", &Self::tuoGuanBtn);
  type.Field("sureBtn", &Self::sureBtn).Field("danZhuAddBtn", &Self::danZhuAddBtn);
  type.Field("danZhuReduceBtn", &Self::danZhuReduceBtn).Field("zhuShuAddBtn", &Self::zhuShuAddBtn);
  type.Field("zhuShuReduceBtn", &Self::zhuShuReduceBtn).Field("saveBtn", &Self::saveBtn);
  type.Field("noSaveBtn", &Self::noSaveBtn).Field("closequitFrameBtn", &Self::closequitFrameBtn);
  type.Field("helpNextBtn", &Self::helpNextBtn).Field("helpUpBtn", &Self::helpUpBtn);
  type.Field("helpCloseBtn", &Self::helpCloseBtn).Field("longzhuStartBtn", &Self::longzhuStartBtn);
  type.Field("tipFrameBtn", &Self::tipFrameBtn).Field("danZhuDianValue", &Self::danZhuDianValue);
  type.Field("zhuShuValue", &Self::zhuShuValue).Field("totalDianShuValue", &Self::totalDianShuValue);
  type.Field("presentDianShuValue", &Self::presentDianShuValue).Field("jackpotValue", &Self::jackpotValue);
  type.Field("rank", &Self::rank)
      .Field("zuanTouList", &Self::zuanTouList)
      .Field("quitFrame", &Self::quitFrame);
  type.Field("helpPanel", &Self::helpPanel).Field("helpObjsList", &Self::helpObjsList);
  type.Field("brickList", &Self::brickList).Field("boardFrames", &Self::boardFrames);
  type.Field("gemprefab", &Self::gemprefab).Field("jieSuanPanelPrefab", &Self::jieSuanPanelPrefab);
  type.Field("longZhuTanBao", &Self::longZhuTanBao).Field("tanBaoDaoJiShi", &Self::tanBaoDaoJiShi);
  type.Field("tanBaototalDianShuValue", &Self::tanBaototalDianShuValue);
  type.Field("tanBaopresentDianShuValue", &Self::tanBaopresentDianShuValue);
  type.Field("longzhu", &Self::longzhu)
      .Field("destinations", &Self::destinations)
      .Field("jarList", &Self::jarList);
  type.Field("tipFrame", &Self::tipFrame).Field("tipFrameTotalCoin", &Self::tipFrameTotalCoin);
  type.Field("tipFrameCurCoin", &Self::tipFrameCurCoin);
  type.Field("MyTotalCoin", &Self::MyTotalCoin).Field("CurCoin", &Self::CurCoin);
  type.Field("curZhuShuIndex", &Self::curZhuShuIndex).Field("curDanZhuIndex", &Self::curDanZhuIndex);
  type.Field("isTuoGuan", &Self::isTuoGuan)
      .Field("isGaming", &Self::isGaming)
      .Field("curIndex", &Self::curIndex);
  type.Field("isEnterLongZhuTanBao", &Self::isEnterLongZhuTanBao).Field("curRank", &Self::curRank);
  type.Field("rankNum", &Self::rankNum)
      .Field("zuantouNnum", &Self::zuantouNnum)
      .Field("MaxRow", &Self::MaxRow);
  // Read-only views of private state. gems counts the waiting rows too, while board lists just the
  // cells on the board, so the two can differ during a round.
  type.Computed("gems", [](const Self& self) { return static_cast<int>(self.gemBottomDic.size()); });
  type.Computed("board", [](const Self& self) { return self.BoardKinds(); });
  type.Computed("idleGems", [](const Self& self) { return static_cast<int>(self.idleGems_.size()); });
  type.Method("OnClickQuitRoom", &Self::OnClickQuitRoom)
      .Method("OnClickclosequitFrameBtn", &Self::OnClickclosequitFrameBtn);
  type.Method("OnClicksaveBtn", &Self::OnClicksaveBtn).Method("OnClicknoSaveBtn", &Self::OnClicknoSaveBtn);
  type.Method("OnClickSure", &Self::OnClickSure).Method("OnClicktuoGuanBtn", &Self::OnClicktuoGuanBtn);
  type.Method("OnClickzhuShuAddBtn", &Self::OnClickzhuShuAddBtn)
      .Method("OnClickzhuShuReduceBtn", &Self::OnClickzhuShuReduceBtn);
  type.Method("OnClickdanZhuAddBtn", &Self::OnClickdanZhuAddBtn)
      .Method("OnClickdanZhuReduceBtn", &Self::OnClickdanZhuReduceBtn);
  type.Method("OnClickHelpOpen", &Self::OnClickHelpOpen)
      .Method("OnClickhelpCloseBtn", &Self::OnClickhelpCloseBtn);
  type.Method("OnClickhelpUpBtn", &Self::OnClickhelpUpBtn)
      .Method("OnClickhelpNextBtn", &Self::OnClickhelpNextBtn);
  type.Method("OnClickLongZhuStartBtn", &Self::OnClickLongZhuStartBtn)
      .Method("OnClicktipFrameBtn", &Self::OnClicktipFrameBtn);
  type.Method("ResetRoom", &Self::ResetRoom).Method("ChangeButtonState", &Self::ChangeButtonState);
  type.Method("UpdateTotalCoin", &Self::UpdateTotalCoin).Method("UpdateCurCoin", &Self::UpdateCurCoin);
  type.Method("UpdateJackpotCoin", &Self::UpdateJackpotCoin).Method("DestroyBrick", &Self::DestroyBrick);
  type.Method("GetLastRowExistPoint", &Self::GetLastRowExistPoint);
  type.Method("JoinRoomRequest", [](Self& self) {
    if (LhdbGame* game = LhdbGame::Instance()) game->JoinRoomRequest();
  });
}

}  // namespace hall
