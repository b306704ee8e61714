/*
 * Runs Csd's screen from the spin press to the shown win. A press charges the stake, sets the
 * reels rolling and sends the request; the reply is stored in SlotUtil, added to the free game's
 * total and handed to the loader, whose show then calls back here for sounds, lights, coins and
 * the character. The player layer draws the win number and flickers and turns a tap into a skip.
 * Both classes read the shared SlotUtil result, so it is cleared at the press and filled before
 * the loader sees the reply. Most effects check their objects first and do nothing when one is
 * absent.
 */
#include "games/slots/csd/csd_window.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/box_collider.h"
#include "engine/input/pointer_listener.h"
#include "engine/render/particle_system.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/panels/seats.h"
#include "games/slots/common/panels/spin_panel.h"
#include "games/slots/common/reels/slots_music.h"
#include "games/slots/common/slot_util.h"
#include "games/slots/csd/csd_controls.h"
#include "games/slots/csd/csd_loader.h"
#include "lobby/data/account_util.h"
#include "protocol/games/slots.pb.h"
#include "protocol/result_code.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/sprites/frame_sprites.h"

namespace hall {
namespace {

constexpr float kChipsRoll = 0.3f;
constexpr float kLabelRoll = 0.3f;
constexpr float kFade = 0.3f;
// The win number rests at this scale while it is invisible.
constexpr float kHiddenScale = 0.5f;
// The first is the shower's length when its template has no particle system; the second is added
// to either length before the shower is destroyed.
constexpr float kShowerSeconds = 4, kCoinsFall = 2;
constexpr char kNormalMusic[] = "LOBBY_NEW_YEAR_BG";
constexpr char kFreeMusic[] = "freegame_background";
// These are stopped together before every request and when the window goes; the two music tracks
// are handled apart.
constexpr const char* kEffectSounds[] = {
    "reels_main_stop_01_v01", "wild_firecracker",    "DF_coinEff_A1",      "DF_coinEff_A4",
    "mg_spring_festival2",    "DF_freegame_ring",    "free_enter",         "free_landing",
    "free_wildappear",        "free_caishen_01_v01", "overallaward_result"};
constexpr char kWinNumRoutine[] = "TweenChange";

// A spin result that Csd's cells can show: fifteen symbols of 2 to 12.
bool Showable(const pb::SlotoSpinRes& res) {
  // The count is tested as well as the values, because all_of alone would accept an empty result.
  if (res.result_size() != CsdGameLoader::kCells) return false;
  return std::ranges::all_of(res.result(), [](int symbol) { return symbol >= 2 && symbol <= 12; });
}

}  // namespace

// The player layer

void CsdPlayerWindow::OnCreate() {
  if (closeEffectLine) OnTap(*this, closeEffectLine, [this] { closeEffectLineHandle(); });
  if (winNum) {
    winNum->SetValue(NumberType::VALUE, UINumberChange::kGrouped, 0, SlotMachineWindow::kMostChipsShown, 0);
    // The number is hidden by its alpha and its object stays active, which is why WinNumShown
    // reads the alpha.
    if (winNum->UIText) winNum->UIText->SetAlpha(0);
    winNum->object().SetUniformScale(kHiddenScale);
  }
  for (FlickerSprite* fx : slotsFx) {
    if (fx) fx->object().SetActive(false);
  }
}

bool CsdPlayerWindow::WinNumShown() const {
  return winNum && winNum->UIText && winNum->UIText->alpha() >= 0.1f;
}

void CsdPlayerWindow::ScaleTo(float scale, float seconds) {
  if (winNum) Tween::Scale(*this, winNum->object(), scale, seconds);
}

void CsdPlayerWindow::ShowWinNum(bool changing, int64_t num, float duration) {
  // A win of zero or less leaves whatever is on screen as it was.
  if (num <= 0 || !winNum) return;
  const SlotUtil& util = SlotUtil::Ins();
  // An earlier fade, scale or swelling routine would go on writing the same alpha and scale, so
  // all of them end before the new show begins.
  Tween::KillOwnedBy(*this);
  StopRoutine(kWinNumRoutine);
  if (Label* label = winNum->UIText.get()) {
    label->SetAlpha(0);
    Tween::Value(*this, 0.0f, 1.0f, kFade, [label = Ref<Label>(label)](float a) {
      if (label) label->SetAlpha(a);
    });
  }
  const float odds = util.GetOdds();
  if (!changing) {
    winNum->Change(num);
    // Without counting, the number takes its final size at once and duration is not used: odds of
    // 2 give 0.7 + 2 × 0.15 = 1.0.
    winNum->object().SetUniformScale(startscl + odds * addscl);
    return;
  }
  // One base_t is allowed for each unit of odds. With odds of 3 and a base_t of 1 s, total_t is 3:
  // the first swell below goes to 0.85 and leaves 2 s, in which TweenChange adds two more steps
  // and ends at 1.15, the size the branch above would set.
  total_t = odds * util.base_t;
  winNum->SetValue(0, UINumberChange::kGrouped);
  winNum->ChangeTo(num, duration);
  AudioManager::Ins().play("num_rolling");
  // The delay is taken before base_t is subtracted below, so the rolling sound covers the first
  // swell too.
  CallLater("num_rolling", total_t, [] { AudioManager::Ins().stop("num_rolling"); });
  winNum->object().SetUniformScale(startscl);
  ScaleTo(startscl + addscl, util.base_t);
  total_t -= util.base_t;
  // Odds of 1 leave nothing here, and the single swell already started is enough.
  if (total_t > 0.1f) StartRoutine(TweenChange(), kWinNumRoutine);
}

// The number swells a step at a time while the win counts: a larger win swells in more steps.
Routine CsdPlayerWindow::TweenChange() {
  const float step = SlotUtil::Ins().base_t;
  while (true) {
    co_await Seconds(step);
    if (!winNum) co_return;
    // Each step builds on the scale the object has now, so anything else that rescales the number
    // meanwhile shifts all later steps.
    ScaleTo(winNum->object().localScale().x + addscl, step);
    total_t -= step;
    // A remainder of 0.2 s or less ends the swelling, so a rounding leftover in total_t cannot add
    // another step.
    if (total_t <= 0.2f) co_return;
  }
}

void CsdPlayerWindow::HideWinNum() {
  if (!WinNumShown()) return;
  Label* label = winNum->UIText.get();
  // The swelling must end first, or it would keep enlarging a number that is fading out.
  StopRoutine(kWinNumRoutine);
  Tween::Value(*this, label->alpha(), 0.0f, kFade, [label = Ref<Label>(label)](float a) {
    if (label) label->SetAlpha(a);
  }).OnComplete([this] {
    // The scale is reset only once the fade is complete, so the number is not seen to shrink.
    if (winNum) winNum->object().SetUniformScale(kHiddenScale);
  });
}

void CsdPlayerWindow::UpdateWinMoney() {
  const SlotUtil& util = SlotUtil::Ins();
  CsdGameLoader* loader = CsdGameLoader::Instance();
  CsdSlotoWindow* window = loader ? loader->mWindow.get() : nullptr;
  UINumberChange* label = window ? window->currentWinLabel.get() : nullptr;
  const int64_t win = util.Win();
  if (win <= 0 || !label || !util.SpinResult) return;
  // Over a free game WIN reads its total so far, the award's win with it; over one met in its middle, whose
  // spins before are nowhere told, each spin's own win.
  if ((isExitFree || util.TotalFreeSpin >= 1) && !util.freeSeriesInPart)
    return label->ChangeTo(util.CurrentFreeWin, kLabelRoll);
  const auto multiples = slots::AllLikeMultiples();
  // The clamp keeps the symbol inside the table of multiples, whatever the loader last stored.
  const int symbol = std::clamp(loader->allLikeCoin, 0, static_cast<int>(multiples.size()) - 1);
  label->Change();
  // Only the figure shown is multiplied: a win of 1,000 with a multiple of 5 reads 5,000, and the
  // stored result stays unchanged.
  label->ChangeTo(util.ifGetMegaWin() ? win * multiples[static_cast<size_t>(symbol)] : win, kLabelRoll);
}

FlickerSprite* CsdPlayerWindow::SetSlotsFxActive(bool isActive, int id) {
  // An id out of range or an empty slot gives null, so callers can pass cells without checking
  // them.
  if (id < 0 || id >= std::ssize(slotsFx) || !slotsFx[static_cast<size_t>(id)]) return nullptr;
  FlickerSprite& fx = *slotsFx[static_cast<size_t>(id)];
  if (isActive) {
    fx.object().SetActive(true);
    fx.play();
  } else {
    fx.Hide();
    fx.object().SetActive(false);
  }
  return &fx;
}

void CsdPlayerWindow::SetAllSlotsFxActive(bool isActive) {
  for (int id = 0; id < std::ssize(slotsFx); ++id) SetSlotsFxActive(isActive, id);
}

void CsdPlayerWindow::ShowAllSlotsFx() {
  CsdGameLoader* loader = CsdGameLoader::Instance();
  if (!loader) return;
  for (const slots::EdgeRun& run : loader->lineResult) {
    // A run need not begin at the left edge: a start of 2 and a count of 3 light columns 2, 3 and
    // 4.
    for (int column = run.start; column < run.start + run.count; ++column)
      SetSlotsFxActive(true, slots::EdgeCell(run, slots::NineLinesA(), column));
  }
}

// A tap skips the show and starts the next spin, except after the results that have a show of their own.
void CsdPlayerWindow::closeEffectLineHandle() {
  const SlotUtil& util = SlotUtil::Ins();
  // SpinClick clears isCanClose, so taps are ignored from the press until it is set again.
  if (!util.SpinResult || !isCanClose) return;
  if (util.ifGetJackPot() || util.ifGetFreeSpin() || util.ifGetMegaWin() || util.ifGetBigWin()) return;
  // With the tap area gone, a second tap cannot queue another spin.
  if (closeEffectLine) closeEffectLine->SetActive(false);
  CallLater("DoNextSpine", 0, [this] { DoNextSpine(); });
}

void CsdPlayerWindow::DoNextSpine() {
  const SlotUtil& util = SlotUtil::Ins();
  // The loader's sequence is stopped first, then its end state is put up in one go: flickers on
  // every winning line, the win at full size and the WIN label. The next spin is announced half a
  // second later, which leaves time to read them.
  if (CsdGameLoader* loader = CsdGameLoader::Instance()) loader->StopShow();
  ShowAllSlotsFx();
  ShowWinNum(false, util.Win(), 0.3f);
  UpdateWinMoney();
  CallLater("NextSpin", 0.5f, [] { facade().SendNotification(SlotNoti::slotsReadyforNext, Value(true)); });
}

void CsdPlayerWindow::EnableSlotsPlayerCollider(bool active) {
  CsdGameLoader* loader = CsdGameLoader::Instance();
  if (!loader || !loader->mWindow) return;
  for (SlotsPlayer* seat : loader->mWindow->slotplayers) {
    if (!seat) continue;
    if (auto* area = seat->object().GetComponent<BoxCollider>()) area->SetEnabled(active);
  }
}

void CsdPlayerWindow::Describe(Type<CsdPlayerWindow>& type) {
  using Self = CsdPlayerWindow;
  type.FIELD(Self, winNum).FIELD(Self, closeEffectLine).FIELD(Self, helpPanelMask).FIELD(Self, slotsFx);
  type.FIELD(Self, isExitFree).FIELD(Self, isFreeGame).FIELD(Self, isCanClose).FIELD(Self, total_t);
  type.Method("closeEffectLineHandle", &Self::closeEffectLineHandle)
      .Method("WinNumShown", &Self::WinNumShown);
}

// The machine

CsdGameLoader* CsdSlotoWindow::controller() const { return CsdGameLoader::Instance(); }

void CsdSlotoWindow::OnCreate() {
  SlotMachineWindow::OnCreate();
  if (CsdGameLoader* loader = controller()) {
    // The loader needs the reel area before it can fill the cells with random symbols.
    loader->Attach(*this);
    loader->RandomSloto();
  }
  OnTap(*this, tableInfoBtn, [this] {
    if (CsdGameLoader* loader = controller()) loader->OpenHelp();
  });
  // The screen starts in the normal look, the same sky that EnterFreeGame(false) restores.
  if (yuncai) yuncai->SetActive(false);
  if (heiye) heiye->SetActive(true);
  if (lineImg) lineImg->object().SetActive(false);
  if (csdTxPrefab) csdTxPrefab->SetActive(false);
  PlayFreeGameMusic(false);
}

void CsdSlotoWindow::OnDestroy() {
  StopAllSound();
  // StopAllSound covers effects only, so the music is stopped by name.
  AudioManager::Ins().stop(kNormalMusic);
  AudioManager::Ins().stop(kFreeMusic);
  Tween::KillOwnedBy(*this);
  SlotMachineWindow::OnDestroy();
}

void CsdSlotoWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  SlotMachineWindow::Show(key, openParam, callBack);
  roles().AddProxy<CsdProxy>();
}

void CsdSlotoWindow::AddMediator() { roles().AddMediator<CsdMediator>(*this); }

// Entering

void CsdSlotoWindow::enterSlotoGame(const pb::EnterSlotoRes* res) {
  SlotUtil& util = SlotUtil::Ins();
  // This is read before the base class handles the reply, which may change the state. When a spin
  // is still waiting for its result, the look and the WIN label are left alone.
  const bool resend = util.CurrentSpinRollingState == SpinRollingState::RollingWaitForServer;
  SlotMachineWindow::enterSlotoGame(res);
  if (!res || res->iresultid() != kResultSuccess || resend) return;
  // Back in a free game, or after its last spin, WIN reads the free game's total so far.
  const bool freeGame = util.TotalFreeSpin > 0 || (mPlayerWindow && mPlayerWindow->isFreeGame);
  if (freeGame && util.CurrentFreeWin > 0 && !util.freeSeriesInPart && currentWinLabel)
    currentWinLabel->Change(util.CurrentFreeWin);
  if (util.TotalFreeSpin > 0) {
    EnterFreeGame(true);
  } else {
    PlayFreeGameMusic(false);
  }
}

// The spin

void CsdSlotoWindow::SpinClick() {
  SlotUtil& util = SlotUtil::Ins();
  CsdPlayerWindow* player = mPlayerWindow.get();
  // With no bets the press ends before any state has changed.
  if (util.currentTypeBetList.empty()) return Log::Warn("no bets on offer: the machine does not spin");
  clearlastWin();
  if (player) {
    // The tap area goes up now, but taps do nothing while isCanClose is false.
    if (player->closeEffectLine) player->closeEffectLine->SetActive(true);
    player->isCanClose = false;
  }
  const int64_t chips = AccountUtil::PlayerChips();
  if (totalMoney) totalMoney->Change(chips);
  if (player) {
    // Both flags describe the spin being started, so they are set before the reply changes the
    // count. With 5 free spins left only isFreeGame is true, with 1 both are, with 0 neither.
    player->isExitFree = util.TotalFreeSpin == 1;
    player->isFreeGame = util.TotalFreeSpin > 0;
  }
  const int64_t stake = TotalBet();
  if (CannotPay(stake)) return ReadyforNext(false);
  chipsBeforeSpin_ = chips;
  CountSpin(true, stake);
  if (coinShower_) coinShower_->Destroy();
  // The free look and the character go at the press of the last free spin, so that spin already
  // rolls under the normal sky and music.
  if (player && player->isExitFree) {
    EnterFreeGame(false);
    PlayCsdAnim(false, "", 0);
  }
  if (CsdGameLoader* loader = controller()) {
    // The old show must stop before the reels roll, or it would go on drawing over them.
    loader->StopShow();
    loader->PlaySpin();
  }
  // Until the reply arrives there is no result, so taps and UpdateWinMoney return early.
  util.SpinResult.reset();
  if (SlotsMusic* music = SlotsMusic::Ins()) music->PlaySpin();
  // The state is set before the request goes out, since enterSlotoGame uses it to recognise a spin
  // still awaiting its reply.
  util.CurrentSpinRollingState = SpinRollingState::RollingWaitForServer;
  SetButtonEnable();
  spinReq(true);
}

void CsdSlotoWindow::spinReq(bool isNewSpin) {
  StopAllSound();
  SlotMachineWindow::spinReq(isNewSpin);
}

void CsdSlotoWindow::spinRes(const pb::SlotoSpinRes* res) {
  // A result that is refused or cannot be shown stops here, before the shared state is touched.
  if (!OwnResultToShow(res, Showable)) return;
  SlotUtil& util = SlotUtil::Ins();
  // A copy is kept because the show, the taps and the labels read the result long after this call
  // returns.
  util.SpinResult = std::make_shared<pb::SlotoSpinRes>(*res);
  util.TotalFreeSpin = res->itotalfreespin();
  util.SetSpinID(res->ispinid());
  // The free game's total counts each of its spins once, as its result is taken, the award's among them.
  const bool free = util.CurrentSpinModel == SpinModel::FreeSpin;
  const bool award = !free && res->icurrentfreespin() > 0;
  // The series starts before the tally, so the awarding spin's win opens the total: 200 on that
  // spin, then free spins of 50 and 0, make 250.
  if (award) util.StartFreeSeries();
  if (award || free) util.TallyFreeWin(res->ispinid(), util.Win());
  // The loader comes after the totals, so whatever it shows reads the updated figures.
  if (CsdGameLoader* loader = controller()) loader->ApplyResult();
  OwnResultLaid(*res);
}

void CsdSlotoWindow::StopReels() { StopRolling(); }

void CsdSlotoWindow::StopRolling() {
  facade().SendNotification(SlotNoti::clearlastWin);
  // The state changes before the notice is sent, so listeners that read it find the reels stopped.
  SlotUtil::Ins().CurrentSpinRollingState = SpinRollingState::RollingStop;
  facade().SendNotification(SlotNoti::updateSpinRollingState);
}

// A show cut short (the room entered again, a refused spin) leaves the whole result on the cells, and nothing
// over them waits for a tap that would skip it.
void CsdSlotoWindow::ResetState() {
  if (CsdGameLoader* loader = controller()) {
    loader->StopShow();
    loader->ShowScreen();
  }
  if (mPlayerWindow && mPlayerWindow->closeEffectLine) mPlayerWindow->closeEffectLine->SetActive(false);
}

void CsdSlotoWindow::QuitRoomReq() {
  // A sequence left running would end by announcing the next spin for a room the player is
  // leaving.
  if (CsdGameLoader* loader = controller()) loader->StopShow();
  SlotMachineWindow::QuitRoomReq();
}

// The win

int CsdSlotoWindow::IsWinBigger5() const {
  const SlotUtil& util = SlotUtil::Ins();
  // No bet means no tier, and it also avoids dividing by zero.
  if (util.CurrentBet <= 0) return -1;
  int64_t win = util.Win();
  if (mPlayerWindow && mPlayerWindow->isExitFree && !util.freeSeriesInPart && currentWinLabel)
    win += currentWinLabel->GetTargetValue();
  // The division is between integers and drops the fraction. With a bet of 100, a win of 8,950
  // counts as 89 and reaches only tier 0, which needs 45; a win of 9,000 counts as 90 and reaches
  // tier 1.
  const float times = static_cast<float>(win / util.CurrentBet);
  // The search runs from the largest tier down, so the first match is the highest one reached.
  for (int k = static_cast<int>(coinTxProb.size()) - 1; k >= 0; --k) {
    if (times >= 9.0f * static_cast<float>(coinTxProb[static_cast<size_t>(k)])) return k;
  }
  return -1;
}

float CsdSlotoWindow::PlayCoinFx() {
  const SlotUtil& util = SlotUtil::Ins();
  const bool exitFree = mPlayerWindow && mPlayerWindow->isExitFree;
  // A spin that awards free spins gets no shower, unless it is also the last free spin. The result
  // -1 tells the caller that nothing was started.
  if ((util.ifGetFreeSpin() && !exitFree) || IsWinBigger5() < 0) return -1;
  if (!coinTxPrefab || !topCanvas) return -1;
  AudioManager::Ins().play("DF_coinEff_A4");
  Object& shower = coinTxPrefab->Clone(topCanvas.get());
  shower.MoveToFirst();
  shower.SetLocalPosition({0, 0, 0});
  shower.SetActive(true);
  const auto* coins = shower.GetComponentInChildren<ParticleSystem>();
  const float duration = coins ? coins->duration : kShowerSeconds;
  // Gone once its last coins have fallen, not as it stops throwing them, or at the next spin.
  shower.Destroy(duration + kCoinsFall);
  coinShower_ = &shower;
  // The caller gets the throwing time alone: without a particle system that is 4 s, while the
  // shower itself lives for 6.
  return duration;
}

void CsdSlotoWindow::UpdateUseInfo() {
  ShowChips();
  if (mPlayerWindow) mPlayerWindow->UpdateWinMoney();
}

void CsdSlotoWindow::ShowChips() {
  const int64_t chips = AccountUtil::PlayerChips();
  if (totalMoney) totalMoney->ChangeTo(chips, kChipsRoll);
  if (SlotsPlayer* seat = SeatOf(AccountUtil::UserID())) seat->UpdateChipsCount(chips);
}

void CsdSlotoWindow::PlayCsdAnim(bool isActive, const std::string& animName, int64_t winMoney,
                                 bool showsMoney) {
  CsdTxManager* pools = CsdTxManager::Ins();
  if (!csdPos || !pools) return;
  // The character from the last call is passed back in and replaced by what is returned, so
  // csdArmature holds the one in use.
  csdArmature = pools->CreateDragonTx(*csdPos, csdTxPrefab.get(), isActive, animName, csdArmature.get());
  if (!csdArmature) return;
  // The text is looked up once and then kept for later announcements.
  if (!csdMoneyText) {
    if (Object* text = csdArmature->Find("Text")) csdMoneyText = text->GetComponent<UINumberChange>();
  }
  csdShowing_ = isActive ? animName : std::string();
  if (!csdMoneyText) return;
  // Starting from zero makes each announcement count up afresh, not on from the previous total.
  csdMoneyText->SetValue(0, UINumberChange::kGrouped);
  csdMoneyText->ChangeTo(winMoney, 1);
  csdMoneyText->object().SetActive(isActive && showsMoney);
}

std::string CsdSlotoWindow::CsdShowing() const { return csdShowing_; }
bool CsdSlotoWindow::InFreeLook() const { return yuncai && yuncai->activeSelf(); }

void CsdSlotoWindow::EnterFreeGame(bool isEnter) {
  PlayFreeGameMusic(isEnter);
  if (heiye) heiye->SetActive(!isEnter);
  if (yuncai) yuncai->SetActive(isEnter);
  if (bg) {
    // If the picture is not found, the current background stays.
    if (auto picture =
            SyncLoadManager::Ins().FindImage(CsdGameLoader::kBundle, isEnter ? "csd_bg-2" : "csd_bg-1"))
      bg->SetPicture(picture);
  }
  if (!isEnter) {
    // The figure is only hidden on leaving, because the next free game shows the same clone again.
    if (yuanbaoGo) yuanbaoGo->SetActive(false);
    return HideAllYBBright();
  }
  if (!yuanbaoGo && yuanbaoTxPrefab) {
    yuanbaoGo = &yuanbaoTxPrefab->Clone(&object());
    yuanbaoGo->SetLocalXY(yuanbaoTxPrefab->localPosition());
  }
  if (yuanbaoGo) {
    yuanbaoGo->SetActive(true);
    PlayFigureOnce(*this, *yuanbaoGo, "newAnimation");
  }
  AudioManager::Ins().play("free_landing");
}

void CsdSlotoWindow::PlayFreeGameMusic(bool isFreeGame) {
  AudioManager& audio = AudioManager::Ins();
  // Both tracks are stopped whichever was playing, so they never overlap; asking for the current
  // one starts it again.
  audio.stop(kNormalMusic);
  audio.stop(kFreeMusic);
  audio.play(isFreeGame ? kFreeMusic : kNormalMusic);
}

void CsdSlotoWindow::PlayYBBrightAnim(bool isActive, const std::string& animName, int col) {
  AudioManager::Ins().play("free_wildappear");
  CsdTxManager* pools = CsdTxManager::Ins();
  if (!pools || col < 0 || col >= std::ssize(ybBrightPos) || !ybBrightPos[static_cast<size_t>(col)]) return;
  // Held by reference, so the object returned below lands in the column's own slot, where
  // HideAllYBBright finds it.
  Ref<Object>& bright = yuanbaoBrightArmature[static_cast<size_t>(col)];
  bright = pools->CreateDragonTx(*ybBrightPos[static_cast<size_t>(col)], yuanbaoBrightTxPrefab.get(),
                                 isActive, animName, bright.get());
}

void CsdSlotoWindow::HideAllYBBright() {
  for (Ref<Object>& bright : yuanbaoBrightArmature) {
    if (bright) bright->SetActive(false);
  }
}

void CsdSlotoWindow::StopAllSound() {
  for (const char* sound : kEffectSounds) AudioManager::Ins().stop(sound);
}

void CsdSlotoWindow::Describe(Type<CsdSlotoWindow>& type) {
  using Self = CsdSlotoWindow;
  type.Base<SlotMachineWindow>();
  // Objects made at run time, such as yuanbaoGo and csdArmature, are not registered here.
  type.FIELD(Self, mPlayerWindow).FIELD(Self, roll).FIELD(Self, topCanvas).FIELD(Self, csdPos);
  type.FIELD(Self, helpPanel).FIELD(Self, txPrefabs).FIELD(Self, rLights).FIELD(Self, lLights);
  type.FIELD(Self, lineImg).FIELD(Self, heiye).FIELD(Self, yuncai).FIELD(Self, csdFreeTxPrefab);
  type.FIELD(Self, bkTxPrefab).FIELD(Self, goldWildTxPrefab).FIELD(Self, yuanbaoTxPrefab);
  type.FIELD(Self, yuanbaoBrightTxPrefab).FIELD(Self, csdTxPrefab).FIELD(Self, coinTxPrefab);
  type.FIELD(Self, fireGunPos).FIELD(Self, ybBrightPos);
  type.Method("CsdShowing", &Self::CsdShowing).Method("InFreeLook", &Self::InFreeLook);
  type.Method("IsWinBigger5", &Self::IsWinBigger5);
}

CsdMediator::CsdMediator(CsdSlotoWindow& window)
    : SlotMediatorOf<CsdSlotoWindow>(
          {.name = NAME, .hearsGuess = false, .reentersWithRetry = false, .staysInTheBackground = true},
          window) {}

namespace {
// Returned by reference, so the constructor and destructor can write the pointer as well as read
// it.
CsdProxy*& LastProxy() {
  static CsdProxy* last = nullptr;
  return last;
}
}  // namespace

CsdProxy* CsdProxy::instance() { return LastProxy(); }
CsdProxy::CsdProxy() : Proxy(NAME) { LastProxy() = this; }
CsdProxy::~CsdProxy() {
  // If a newer proxy was made before this one goes, the pointer belongs to the newer one and must
  // stay.
  if (LastProxy() == this) LastProxy() = nullptr;
}

}  // namespace hall
