/*
 * Carries a Csd spin from blurred reels to the paid result. Attach takes over the window's objects
 * and fills the per-cell tables; PlaySpin then covers the cells with scrolling strips, and
 * ApplyResult copies the server's screen and starts ShowResImg. That routine reveals the cells,
 * judges the lines, shows wins and free-game changes, and finally reports that the next spin may
 * come. A cell is numbered column + kColumns * row throughout, and this number indexes the screen,
 * the symbol animations and their flags alike. StopShow cuts the sequence at whatever point it has
 * reached and puts the cells back to rest.
 */
#include "games/slots/csd/csd_loader.h"

#include <algorithm>
#include <cmath>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/slot_util.h"
#include "games/slots/csd/csd_controls.h"
#include "games/slots/csd/csd_window.h"
#include "protocol/games/slots.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/sprites/frame_sprites.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kRoomType[] = "OLSLOTO_Csd";
constexpr char kSequence[] = "ShowResImg";
constexpr char kLineStep[] = "ShowWinImg";
constexpr char kAllLike[] = "PlayAllLikeAnim";
constexpr char kAllLikeEnd[] = "HideAllLikeAnim";
constexpr float kStripSeconds = 1.5f;
constexpr float kBounce = -10, kBounceSeconds = 0.1f;
constexpr float kLineSeconds = 0.6f;
constexpr Color kDimLight{0.36078432f, 0.36078432f, 0.36078432f, 1};
constexpr Color kLitLight{1, 1, 1, 1};

CsdGameLoader*& Current() {
  static CsdGameLoader* loader = nullptr;
  return loader;
}

bool IsCsd() { return globals().current_roomType == kRoomType; }

}  // namespace

CsdGameLoader* CsdGameLoader::Instance() { return Current(); }

void CsdGameLoader::OnCreate() {
  Current() = this;
  SlotUtil::Ins().verticalCount = kColumns;
  if (!IsCsd()) {
    // The scene belongs to another machine.
    if (auto* pools = object().GetComponent<CsdTxManager>()) pools->RemoveComponent();
    // Removed before imgDic is filled, so on another machine this component does no further setup.
    RemoveComponent();
    return;
  }
  // Symbol id → picture id.
  imgDic = {{"2", "13"}, {"3", "30"}, {"4", "16"},  {"5", "27"},  {"6", "23"}, {"7", "26"},
            {"8", "25"}, {"9", "29"}, {"10", "10"}, {"11", "37"}, {"12", "24"}};
}

void CsdGameLoader::OnStart() {
  // The window opens when the room is Csd and the current scene is not the lobby.
  if (!IsCsd() || The<Scenes>().current() == NotiConst::Lobby_Scene) return;
  UIManager::Ins().Show(CsdSlotoWindow::kKey);
}

void CsdGameLoader::OnDestroy() {
  if (Current() == this) Current() = nullptr;
}

// Has to run before a spin: until the cell tables are filled, the accessors return null and the
// reels show nothing.
void CsdGameLoader::Attach(CsdSlotoWindow& window) {
  mWindow = &window;
  mPlayerWindow = window.mPlayerWindow;
  helpPanel = window.helpPanel;
  bg = window.bg;
  if (window.roll) GetWindowComponent(*window.roll);
  // Registered once; when the name is already known, the pool and its first prototype stay.
  if (CsdTxManager* pools = CsdTxManager::Ins()) pools->CreateNewPool(BKTXNAME, window.bkTxPrefab.get());
  if (helpPanel) {
    helpPanel->SetActive(false);
    closeHelpBtn = helpPanel->Find("closeBtn");
    if (closeHelpBtn) OnTap(*this, closeHelpBtn, [this] { CloseEvent(); });
  }
}

// The mask goes up and the player's colliders go off together; CloseEvent undoes both, so the two
// must stay in step.
void CsdGameLoader::OpenHelp() {
  if (mPlayerWindow) {
    if (mPlayerWindow->helpPanelMask) mPlayerWindow->helpPanelMask->SetActive(true);
    mPlayerWindow->EnableSlotsPlayerCollider(false);
  }
  if (helpPanel) helpPanel->SetActive(true);
}

void CsdGameLoader::CloseEvent() {
  if (helpPanel) helpPanel->SetActive(false);
  if (!mPlayerWindow) return;
  if (mPlayerWindow->helpPanelMask) mPlayerWindow->helpPanelMask->SetActive(false);
  mPlayerWindow->EnableSlotsPlayerCollider(true);
}

// The cells

void CsdGameLoader::GetWindowComponent(Object& roll) {
  Object* columns = roll.Find("columns");
  if (!columns) return Log::Warn("the Csd reels have no columns");
  // Columns or rows missing from the scene leave their table entries null, which the code using
  // them tests for.
  for (int c = 0; c < kColumns && c < columns->ChildCount(); ++c) {
    Object& column = columns->Child(c);
    for (int r = 0; r < 3 && r < column.ChildCount(); ++r) {
      Object& cell = column.Child(r);
      auto& image = columnsImg[static_cast<size_t>(c)][static_cast<size_t>(r)];
      image = cell.Find("Image") ? cell.Find("Image")->GetComponent<Sprite>() : nullptr;
      if (image) {
        // Two yoyo loops take the picture to kBounce and back, 0.1 seconds each way. Kept and
        // paused, the tween is restarted at each reveal of its cell.
        cloumnsImgTweener[static_cast<size_t>(c)][static_cast<size_t>(r)] =
            Tween::LocalMoveY(*this, image.get(), kBounce, kBounceSeconds)
                .Loops(2, LoopMode::Yoyo)
                .Keep()
                .Pause();
      }
      Object* mask = cell.Find("Mask");
      if (mask) mask->SetActive(false);
      columnsMask[static_cast<size_t>(c)][static_cast<size_t>(r)] = mask;
      columnsMaskImg[static_cast<size_t>(c)][static_cast<size_t>(r)] = cell.Find("MaskImg");
    }
  }
}

// Splits the cell number into column and row: if kColumns is 5, cell 7 is column 2, row 1. Mask
// and Cover split it the same way.
Sprite* CsdGameLoader::Picture(int cell) const {
  return columnsImg[static_cast<size_t>(cell % kColumns)][static_cast<size_t>(cell / kColumns)].get();
}
Object* CsdGameLoader::Mask(int cell) const {
  return columnsMask[static_cast<size_t>(cell % kColumns)][static_cast<size_t>(cell / kColumns)].get();
}
Object* CsdGameLoader::Cover(int cell) const {
  return columnsMaskImg[static_cast<size_t>(cell % kColumns)][static_cast<size_t>(cell / kColumns)].get();
}
// The cell is found as the parent of its picture, so a cell without a picture gives null even if
// it has a mask.
Object* CsdGameLoader::Cell(int cell) const {
  Sprite* picture = Picture(cell);
  return picture ? picture->object().parent() : nullptr;
}

void CsdGameLoader::UpdateImg(Sprite* image, const std::string& picture) {
  if (!image) return;
  // The loader keeps what it found, and what it did not: a path is looked up once.
  if (auto found =
          SyncLoadManager::Ins().FindImage(kBundle, "Art/GameView_Plist_GameView_Plist_" + picture + ".png"))
    image->SetPicture(found);
}

void CsdGameLoader::SymbolPicture(int cell, int symbol) {
  // Symbol 3 maps to "30" and so to the file ending in "_30.png"; a symbol without an entry keeps
  // the picture the cell had.
  const auto found = imgDic.find(std::to_string(symbol));
  if (found != imgDic.end()) UpdateImg(Picture(cell), found->second);
}

void CsdGameLoader::RandomSloto() {
  Random& random = The<Random>();
  // The ids drawn lie within the keys of imgDic, so each cell's draw has an entry.
  for (int cell = 0; cell < kCells; ++cell) SymbolPicture(cell, random.Range(2, 12));
}

void CsdGameLoader::PlaySpin() {
  for (int cell = 0; cell < kCells; ++cell) {
    if (Sprite* picture = Picture(cell)) picture->object().SetActive(false);
    if (Object* mask = Mask(cell)) {
      mask->SetActive(true);
      PlaySlotoAnim(*mask, cell);
    }
  }
  // The strips of every spin run from their own phases, so that a spin looks the same whenever it comes.
  if (hasAnim) {
    for (const Tween& strip : strips_) strip.Restart();
  }
  // Set after the loop, because PlaySlotoAnim makes a cell's strip while this is still false; set
  // earlier, the remaining cells would get none.
  hasAnim = true;
}

// Both strip pictures show the blurred strip, a picture two cells tall whose halves match; once started,
// each strip scrolls through its picture, from a phase of its own, until the scene ends.
void CsdGameLoader::PlaySlotoAnim(Object& mask, int cell) {
  Object* first = mask.Find("Image");
  Object* second = mask.Find("Image2");
  for (Object* strip : {first, second}) {
    if (Sprite* image = strip ? strip->GetComponent<Sprite>() : nullptr) UpdateImg(image, kStripPicture);
  }
  // The pictures are set again on each spin, but the endless tween is made on the first one and
  // restarted by PlaySpin after that.
  if (hasAnim || !first) return;
  Ref<Sprite> sprite = first->GetComponent<Sprite>();
  if (!sprite) return;
  constexpr float kPhaseStep = 0.37f;
  // The phase stays below half the picture: cell 3 gives 1.11, which wraps to 0.11.
  const float phase = std::fmod(static_cast<float>(cell) * kPhaseStep, 0.5f);
  strips_.push_back(Tween::Value(*this, 0.0f, 0.5f, kStripSeconds,
                                 [sprite, phase](float t) {
                                   // The window is half the picture high and starts below 0.5, so
                                   // it stays inside. With phase 0.24 and t 0.4 it starts at 0.14.
                                   // The wrap at 0.5 is not seen, as the halves match. The sprite
                                   // may be gone before the tween, hence the test.
                                   if (sprite) sprite->SetUvRect({0, std::fmod(t + phase, 0.5f), 1, 0.5f});
                                 })
                        .Ease(Ease::Linear)
                        .Loops(Tween::kEndless));
}

// The result

void CsdGameLoader::ApplyResult() {
  const SlotUtil& util = SlotUtil::Ins();
  if (!util.SpinResult) return;
  const pb::SlotoSpinRes& res = *util.SpinResult;
  // A copy, because ChangeToGoldWild rewrites cells before the judge. The result needs a symbol
  // for each cell, three rows of kColumns, since the loops below index it directly.
  screen_.assign(res.result().begin(), res.result().end());
  goldWildCount = 0;
  goldWildCols.clear();
  // Marks each cell as having no animation for this screen, so PlayAnim makes new ones.
  hasPlay.fill(0);
  goldWildImgCols.clear();
  // With a total of 8, a current value of 3 is under way, while 8 is the spin that opens the free
  // game and is handled as such in ShowResImg. A total of 0 means no free game.
  const bool freeUnderWay = res.itotalfreespin() >= 1 && res.icurrentfreespin() != res.itotalfreespin();
  for (int c = 0; c < kColumns; ++c) {
    int n = 0;
    for (int r = 0; r < 3; ++r) n += screen_[static_cast<size_t>(c + kColumns * r)] == goldWild ? 1 : 0;
    // Looks at the top row alone: goldWildCount is the number of columns that start with a gold
    // wild, whatever lies below, while `n` counts the whole column.
    if (screen_[static_cast<size_t>(c)] == goldWild) {
      ++goldWildCount;
      goldWildCols.push_back(c);
    }
    if (n == 3 && freeUnderWay) {
      if (mWindow) mWindow->PlayYBBrightAnim(true, "newAnimation_1", c);
      goldWildImgCols.push_back(c);
    }
  }
  // Raised before the routine starts and lowered at its end or by StopShow.
  showing_ = true;
  StartRoutine(ShowResImg(), kSequence);
}

void CsdGameLoader::Reveal(int cell) {
  // The picture is changed while still hidden behind the mask, so the old symbol does not flash
  // up.
  SymbolPicture(cell, screen_[static_cast<size_t>(cell)]);
  if (Sprite* picture = Picture(cell)) picture->object().SetActive(true);
  if (Object* mask = Mask(cell)) mask->SetActive(false);
}

// The order of the stages matters: reveal, gold wild filling, scatters, free-game entry, judge,
// lines, amounts, free-game exit, ready. StopShow may end it at any wait.
Routine CsdGameLoader::ShowResImg() {
  SlotUtil& util = SlotUtil::Ins();
  AudioManager& audio = AudioManager::Ins();
  int scatters = 0;
  scatterIdxs.clear();
  if (!goldWildImgCols.empty()) {
    co_await Seconds(0.4f);
    // Full gold columns are uncovered ahead of the others; the loop below passes over them again
    // in its turn.
    for (const int c : goldWildImgCols) {
      for (int r = 0; r < 3; ++r) {
        SymbolPicture(c + kColumns * r, goldWild);
        if (Sprite* picture = Picture(c + kColumns * r)) picture->object().SetActive(true);
        if (Object* mask = Mask(c + kColumns * r)) mask->SetActive(false);
      }
    }
  }
  bool anticipation = false;
  for (int c = 0; c < kColumns; ++c) {
    audio.play("reels_main_stop_01_v01");
    // With exactly two scatters so far, each further column is held back a little longer, until a
    // third one lands.
    if (scatters == 2) co_await Seconds(0.4f);
    for (int r = 0; r < 3; ++r) {
      const int cell = c + kColumns * r;
      if (screen_[static_cast<size_t>(cell)] == scatter) {
        ++scatters;
        scatterIdxs.push_back(cell);
        if (scatters == 3) audio.play("DF_freegame_ring");
        if (scatters == 2) audio.play("mg_spring_festival2");
      }
      // Covers were queued in reveal order, so the front one belongs to the cell about to be
      // revealed.
      RemoveImgBk();
      Reveal(cell);
      cloumnsImgTweener[static_cast<size_t>(c)][static_cast<size_t>(r)].Restart();
      if (scatters >= 2 && !anticipation) {
        anticipation = true;
        // Starts at the next cell, as this one is already open. For the bottom row, r + 1 is 3:
        // nothing is covered in this column and covering begins with the next.
        AddImgBk(c, r + 1);
        co_await Seconds(0.8f);
      }
      // RollingStop drops the pause between cells, but not the longer scatter waits.
      if (util.CurrentSpinRollingState != SpinRollingState::RollingStop) co_await Seconds(0.12f);
    }
  }
  util.CurrentSpinRollingState = SpinRollingState::RollingResult;
  facade().SendNotification(SlotNoti::updateSpinRollingState);
  // The result is shared through SlotUtil and may have changed during the waits, so it is tested
  // again.
  if (!util.SpinResult) co_return;
  const pb::SlotoSpinRes& res = *util.SpinResult;
  // Filling needs two or more gold wilds in the top row and does not happen during a free game.
  if (mPlayerWindow && !mPlayerWindow->isFreeGame && goldWildCount >= 2 && !goldWildCols.empty()) {
    ChangeToGoldWild();
    co_await Seconds(2);
  }
  if (scatters >= 3) {
    ShowScatterAnim(true);
    co_await Seconds(2.5f);
    ShowScatterAnim(false);
  }
  // A current count equal to the total marks the spin that opens the free game.
  if (res.icurrentfreespin() >= 1 && res.itotalfreespin() == res.icurrentfreespin()) {
    if (mWindow && mWindow->csdFreeTxPrefab && mWindow->topCanvas) {
      Object& banner = mWindow->csdFreeTxPrefab->Clone(mWindow->topCanvas.get());
      banner.SetLocalPosition({0, 0, 0});
      banner.SetActive(true);
      banner.Destroy(3);
      // Remembered so that StopShow can remove the banner before its three seconds are up.
      freeBanner_ = &banner;
    }
    audio.play("free_enter");
    co_await Seconds(3);
    if (mWindow) mWindow->EnterFreeGame(true);
    co_await Seconds(2);
  }
  // Judged after the gold wilds have filled their columns, so the lines count the filled cells.
  CoreJudge();
  if (mPlayerWindow) mPlayerWindow->isCanClose = true;
  if (lineResult.empty()) {
    co_await Seconds(0.5f);
  } else {
    // The line display starts from the first entry for each result.
    animCount = 0;
    if (util.ifGetMegaWin()) {
      ShowMegaWinImg();
      CallLater(kAllLike, 0.4f, [this] { PlayAllLikeAnim(); });
      co_await Seconds(1.5f);
    } else {
      ShowWinImg();
      // Waits for one full round, 1.8 seconds for three lines. ShowWinImg keeps rescheduling
      // itself after that, until its calls are cancelled.
      co_await Seconds(kLineSeconds * static_cast<float>(lineResult.size()));
    }
  }
  // The win amount.
  const int64_t win = util.Win();
  const bool lines = !lineResult.empty();
  const bool exitFree = mPlayerWindow && mPlayerWindow->isExitFree;
  // Outside free spins, and on leaving them, the coin effect sets the pace; spins within the free
  // game take the short branch below.
  if (res.itotalfreespin() == 0 || exitFree) {
    const float duration = mWindow ? mWindow->PlayCoinFx() : -1;
    if (lines) {
      audio.play("DF_coinEff_A1");
      // For a mega win the all-like figure carries the amount, so the plain number is hidden.
      if (util.ifGetMegaWin()) {
        HideWinNum();
      } else if (duration <= 0) {
        if (mPlayerWindow) mPlayerWindow->ShowWinNum(true, win, 0.4f);
        co_await Seconds(1);
        HideWinNum();
      } else if (mPlayerWindow) {
        // For a coin effect of 5 seconds the number is given 3 seconds here, and is hidden after
        // the 4-second wait below.
        mPlayerWindow->ShowWinNum(true, win, std::max(0.4f, duration - 2));
      }
    }
    if (duration > 0) {
      co_await Seconds(std::max(0.0f, duration - 1));
      HideWinNum();
    }
  } else {
    if (mPlayerWindow) mPlayerWindow->ShowWinNum(true, win, 0.4f);
    co_await Seconds(1);
    HideWinNum();
  }
  if (lines) {
    if (mWindow) mWindow->UpdateUseInfo();
    co_await Seconds(0.8f);
  } else if (mWindow) {
    // A spin that pays no line may still move the chips (a level left pays its own), and the chips shown
    // are the server's at the end of every spin.
    mWindow->ShowChips();
  }
  if (exitFree && mWindow) {
    mWindow->EnterFreeGame(false);
    audio.play("free_caishen_01_v01");
    // A free game met in its middle closes on no total: none is known.
    const bool whole = !util.freeSeriesInPart;
    // Reads the label's target and not the figure on display, which may still be counting up.
    const int64_t total = whole && mWindow->currentWinLabel ? mWindow->currentWinLabel->GetTargetValue() : 0;
    mWindow->PlayCsdAnim(true, "gxhd", total, whole);
    co_await Seconds(2.5f);
    mWindow->PlayCsdAnim(false, "", 0);
  }
  // Lowered before the notification: a listener may start the next result at once, and clearing
  // the flag afterwards would undo its showing_.
  showing_ = false;
  facade().SendNotification(SlotNoti::slotsReadyforNext, Value(util.ifContiniuNext()));
}

void CsdGameLoader::HideWinNum() {
  if (mPlayerWindow) mPlayerWindow->HideWinNum();
}

// The gold wilds of the top row fill their columns; the judge that follows sees whole gold columns.
void CsdGameLoader::ChangeToGoldWild() {
  AudioManager::Ins().play("wild_firecracker");
  for (const int c : goldWildCols) {
    // fireGunPos is indexed by column; a column without a position fills its cells without the
    // fire effect.
    if (mWindow && mWindow->goldWildTxPrefab && c < std::ssize(mWindow->fireGunPos)) {
      if (Object* at = mWindow->fireGunPos[static_cast<size_t>(c)].get()) {
        Object& fire = mWindow->goldWildTxPrefab->Clone(at);
        fire.SetLocalPosition({0, 0, 0});
        fire.SetActive(true);
        fire.Destroy(2);
      }
    }
    for (int r = 0; r < 3; ++r) {
      // Both the stored symbol and the picture change, so what CoreJudge reads matches what is on
      // the reels.
      screen_[static_cast<size_t>(c + kColumns * r)] = goldWild;
      SymbolPicture(c + kColumns * r, goldWild);
    }
  }
}

void CsdGameLoader::ShowScatterAnim(bool isShow) {
  for (const int a : scatterIdxs) {
    Ref<Object>& shown = txList[static_cast<size_t>(a)];
    if (!isShow) {
      // Hiding leaves the object in txList, from where DestroyAllTx removes it.
      if (shown) shown->SetActive(false);
      continue;
    }
    // The animation prefabs begin with symbol 2, so a symbol's entry is its id minus 2, as in
    // PlayAnim.
    const size_t entry = static_cast<size_t>(scatter - 2);
    Object* cell = Cell(a);
    if (!mWindow || !cell || !mWindow->roll || entry >= mWindow->txPrefabs.size() ||
        !mWindow->txPrefabs[entry])
      continue;
    if (shown) shown->Destroy();
    Object& made = mWindow->txPrefabs[entry]->Clone(cell);
    made.SetLocalPosition({0, 0, 0});
    // Made under the cell to take its place, then moved to the reels with its world position kept.
    // As the last child there it is drawn over neighbouring cells instead of being tied to its
    // own.
    made.SetParent(mWindow->roll.get(), Keep::World);
    made.MoveToLast();
    made.SetActive(true);
    shown = &made;
  }
}

// The anticipation covers: every cell not yet revealed, in the order of the reveal.
void CsdGameLoader::AddImgBk(int col, int row) {
  CsdTxManager* pools = CsdTxManager::Ins();
  if (!pools || !mWindow) return;
  for (int c = col; c < kColumns; ++c) {
    // `row` applies to the first column alone. With 5 columns, AddImgBk(1, 2) covers one cell in
    // column 1 and nine in columns 2 to 4.
    for (int r = c == col ? row : 0; r < 3; ++r) {
      Object* cell = Cell(c + kColumns * r);
      if (!cell) continue;
      Object* cover = pools->GetObj(BKTXNAME, mWindow->bkTxPrefab.get(), *cell);
      if (!cover) continue;
      cover->MoveToLast();
      cover->SetActive(true);
      // RemoveImgBk takes from the front, so this order has to match the reveal loop in
      // ShowResImg.
      bktxQueue.push_back(cover);
    }
  }
}

void CsdGameLoader::RemoveImgBk() {
  if (bktxQueue.empty()) return;
  // The reference is copied out before the pop, which destroys the queue's own entry.
  Ref<Object> cover = bktxQueue.front();
  bktxQueue.pop_front();
  if (!cover) return;
  // Hidden before it goes back, since the pool leaves the active state as it finds it.
  cover->SetActive(false);
  if (CsdTxManager* pools = CsdTxManager::Ins()) pools->PushPool(BKTXNAME, *cover);
}

void CsdGameLoader::StopShow() {
  // The routine and the delayed calls stop first; otherwise a pending line step could light the
  // cells again after the clean-up. No ready notification is sent from here.
  StopRoutine(kSequence);
  CancelCalls();
  showing_ = false;
  if (freeBanner_) freeBanner_->Destroy();
  freeBanner_ = nullptr;
  StopAllShow();
}

void CsdGameLoader::ShowScreen() {
  // Shows the last screen at once, without sounds or waits; before any result screen_ is empty and
  // nothing changes.
  for (int cell = 0; cell < kCells && cell < std::ssize(screen_); ++cell) Reveal(cell);
}

void CsdGameLoader::StopAllShow() {
  DestroyAllTx();
  while (!bktxQueue.empty()) RemoveImgBk();
}

// Brings the cells back to rest: pictures on, masks, covers, line, lights and effects off. It
// leaves hasPlay alone, so PlayAnim also checks that an animation still exists.
void CsdGameLoader::DestroyAllTx() {
  HideWinNum();
  HideAllLikeAnim();
  for (int cell = 0; cell < kCells; ++cell) {
    if (Sprite* picture = Picture(cell)) picture->object().SetActive(true);
    if (Object* mask = Mask(cell)) mask->SetActive(false);
    if (Object* cover = Cover(cell)) cover->SetActive(false);
  }
  ShowLineImg(0, false);
  HideLight();
  for (Ref<Object>& shown : txList) {
    if (shown) shown->Destroy();
    shown = nullptr;
  }
  if (mPlayerWindow) mPlayerWindow->SetAllSlotsFxActive(false);
}

// The judge and the line display

void CsdGameLoader::CoreJudge() {
  const SlotUtil& util = SlotUtil::Ins();
  lineResult = slots::EdgeRuns(screen_, slots::NineLinesA(), util.maxLanes(), slots::CsdEdges());
  ++judged_;
  // The symbol for the all-like figure is worked out for mega wins alone, with the earlier value
  // passed in as well.
  if (util.ifGetMegaWin()) allLikeCoin = slots::CsdAllLikeSymbol(lineResult, allLikeCoin);
}

void CsdGameLoader::CellsOf(const slots::EdgeRun& run, const std::function<void(int cell)>& each) const {
  // A run need not start at the left edge: start 1 with count 3 visits columns 1, 2 and 3. Columns
  // past the last reel are left out.
  for (int column = run.start; column < run.start + run.count && column < kColumns; ++column)
    each(slots::EdgeCell(run, slots::NineLinesA(), column));
}

void CsdGameLoader::ShowWinImg() {
  if (lineResult.empty()) return;
  const bool mega = SlotUtil::Ins().ifGetMegaWin();
  // Wraps to the first line after the last, so the display goes round until it is cancelled.
  if (animCount >= std::ssize(lineResult)) animCount = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    if (Object* mask = Mask(cell)) mask->SetActive(false);
    if (mPlayerWindow) mPlayerWindow->SetSlotsFxActive(false, cell);
    if (Object* cover = Cover(cell)) cover->SetActive(!mega);
  }
  // The entry shown just before: with three lines, entry 0 follows entry 2. Its pictures return
  // before the new line's are hidden, because the two lines may share cells.
  const size_t previous = animCount == 0 ? lineResult.size() - 1 : static_cast<size_t>(animCount - 1);
  CellsOf(lineResult[previous], [this](int cell) {
    if (Sprite* picture = Picture(cell)) picture->object().SetActive(true);
  });
  const slots::EdgeRun& shown = lineResult[static_cast<size_t>(animCount)];
  CellsOf(shown, [this, mega](int cell) {
    if (Sprite* picture = Picture(cell)) picture->object().SetActive(false);
    if (mPlayerWindow) mPlayerWindow->SetSlotsFxActive(!mega, cell);
    if (Object* cover = Cover(cell)) cover->SetActive(false);
  });
  PlayAnim(animCount, true);
  HideLight();
  if (mWindow) {
    const size_t line = static_cast<size_t>(shown.line);
    if (line < mWindow->rLights.size() && mWindow->rLights[line]) mWindow->rLights[line]->SetColor(kLitLight);
    if (line < mWindow->lLights.size() && mWindow->lLights[line]) mWindow->lLights[line]->SetColor(kLitLight);
  }
  ShowLineImg(shown.line, true);
  ++animCount;
  // Each step books the next one under the same name, so cancelling the calls ends the cycle.
  CallLater(kLineStep, kLineSeconds, [this] { ShowWinImg(); });
}

// The symbol animations of one entry; `others` switches every other one off first.
void CsdGameLoader::PlayAnim(int entry, bool others) {
  if (others) {
    if (mPlayerWindow) mPlayerWindow->SetAllSlotsFxActive(false);
    for (Ref<Object>& shown : txList) {
      if (shown) shown->SetActive(false);
    }
  }
  if (!mWindow || entry < 0 || entry >= std::ssize(lineResult)) return;
  CellsOf(lineResult[static_cast<size_t>(entry)], [this](int k) {
    Ref<Object>& shown = txList[static_cast<size_t>(k)];
    // An animation made earlier for this screen is switched on again; one that was never made, or
    // has been destroyed, is created below.
    if (hasPlay[static_cast<size_t>(k)] == 1 && shown) {
      shown->SetActive(true);
    } else if (Object* cell = Cell(k)) {
      hasPlay[static_cast<size_t>(k)] = 1;
      // The cell's own children, picture included, go dark so that the animation stands alone in
      // its place.
      for (Object* child : cell->Children()) child->SetActive(false);
      // A symbol below 2 turns into a huge unsigned number and fails the size test that follows.
      const size_t kind = static_cast<size_t>(screen_[static_cast<size_t>(k)] - 2);
      if (kind < mWindow->txPrefabs.size() && mWindow->txPrefabs[kind] && mWindow->roll) {
        Object& made = mWindow->txPrefabs[kind]->Clone(cell);
        made.SetLocalPosition({0, 0, 0});
        made.SetParent(mWindow->roll.get(), Keep::World);
        made.MoveToLast();
        made.SetActive(true);
        shown = &made;
      }
    }
    if (mPlayerWindow) mPlayerWindow->SetSlotsFxActive(true, k);
  });
}

void CsdGameLoader::ShowMegaWinImg() {
  for (int cell = 0; cell < kCells; ++cell) {
    if (Object* mask = Mask(cell)) mask->SetActive(false);
    if (mPlayerWindow) mPlayerWindow->SetSlotsFxActive(false, cell);
    if (Object* cover = Cover(cell)) cover->SetActive(false);
  }
  for (size_t n = 0; n < lineResult.size(); ++n) {
    // Passing false keeps the earlier lines' animations on, so all winning lines show together,
    // and their lights stay lit as well.
    PlayAnim(static_cast<int>(n), false);
    if (!mWindow) continue;
    const size_t line = static_cast<size_t>(lineResult[n].line);
    if (line < mWindow->rLights.size() && mWindow->rLights[line]) mWindow->rLights[line]->SetColor(kLitLight);
    if (line < mWindow->lLights.size() && mWindow->lLights[line]) mWindow->lLights[line]->SetColor(kLitLight);
  }
}

void CsdGameLoader::PlayAllLikeAnim() {
  const SlotUtil& util = SlotUtil::Ins();
  const auto multiples = slots::AllLikeMultiples();
  // Clamped so that the symbol is a valid index into the multiples.
  const size_t symbol =
      static_cast<size_t>(std::clamp(allLikeCoin, 0, static_cast<int>(multiples.size()) - 1));
  AudioManager::Ins().play("overallaward_result");
  // The figure shows the win times the symbol's multiple: a win of 200 with a multiple of 3 reads
  // 600.
  if (mWindow) mWindow->PlayCsdAnim(true, mWindow->csdAnimNames[symbol], util.Win() * multiples[symbol]);
  CallLater(kAllLikeEnd, 5, [this] { HideAllLikeAnim(); });
}

void CsdGameLoader::HideAllLikeAnim() {
  if (mWindow) mWindow->PlayCsdAnim(false, "", 0);
}

void CsdGameLoader::HideLight() {
  if (!mWindow) return;
  for (auto* lights : {&mWindow->rLights, &mWindow->lLights}) {
    for (Ref<Sprite>& light : *lights) {
      if (light) light->SetColor(kDimLight);
    }
  }
}

void CsdGameLoader::ShowLineImg(int line, bool active) {
  if (!mWindow || !mWindow->lineImg) return;
  Sprite& image = *mWindow->lineImg;
  // When hiding, the line number is not used, which is why DestroyAllTx can pass 0.
  if (!active) return image.object().SetActive(false);
  if (auto picture =
          SyncLoadManager::Ins().FindImage(kBundle, "Art/line" + std::to_string(line + 1) + ".png")) {
    image.SetPicture(picture);
    // Sized before the height is read for the position below.
    image.SetNativeSize();
  }
  const size_t index = static_cast<size_t>(line);
  const float y = index < mWindow->rLights.size() && mWindow->rLights[index]
                      ? mWindow->rLights[index]->object().localPosition().y
                      : 0;
  const float a = line == 4 || line == 6 || line == 8 ? 0.5f : -0.5f;
  image.object().SetLocalPosition({0, y + a * image.height(), 0});
  image.object().SetActive(true);
}

void CsdGameLoader::Describe(Type<CsdGameLoader>& type) {
  using Self = CsdGameLoader;
  type.FIELD(Self, animCount).FIELD(Self, goldWildCount).FIELD(Self, allLikeCoin).FIELD(Self, hasAnim);
  type.Method("LinesWon", &Self::LinesWon)
      .Method("Judged", &Self::Judged)
      .Method("Showing", &Self::Showing)
      .Method("StopShow", &Self::StopShow);
  type.Method("CloseEvent", &Self::CloseEvent).Method("OpenHelp", &Self::OpenHelp);
}

}  // namespace hall
