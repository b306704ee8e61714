/*
 * Runs the themed scene of two machine rooms, the lion's and the dragon's: backgrounds, effects
 * over the reels, and the way into and out of a free game. EnterFreePlane leads through timed
 * steps to a choice window; the server's answer reaches the mediator that LoadUI registers, and
 * EnterFreeGame then starts the free game and reports the machine ready. OfferRoomChoice opens the
 * same window directly when the room still owes a choice. The steps share flags in SlotUtil, such
 * as hasShowFreePlane and canNext, and windows once made are hidden and reused.
 */
#include "games/slots/classic/lion_dragon.h"

#include "core/base/app_facade.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/time/time.h"
#include "games/slots/classic/free_choice.h"
#include "games/slots/classic/sloto_window.h"
#include "games/slots/common/machine/slot_win_show.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/panels/table_info.h"
#include "games/slots/common/reels/slot_game.h"
#include "games/slots/common/slot_util.h"
#include "protocol/games/slots.pb.h"
#include "protocol/games/slots_bonus.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"
#include "ui/screen/screen_fitting.h"
#include "ui/sprites/frame_sprites.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kLionBundle[] = "wszbslotsres";
constexpr char kSlotsBundle[] = "slotsres";
constexpr char kLionName[] = "Lion";
// The symbol whose effect has variants: the lion's room picks a clip by lion type, the dragon's a
// prefab by free type.
constexpr int kWild = 12;

Ref<WszbTxPanel>& EffectsPanel() { return The<Ref<WszbTxPanel>>(); }
Ref<GameCenter>& Center() { return The<Ref<GameCenter>>(); }
WszbProxy*& LastProxy() {
  static WszbProxy* last = nullptr;
  return last;
}

bool RoomIs(const char* room) { return MachineSetup::Current().Is(room); }

}  // namespace

// The effects over the reels

WszbTxPanel* WszbTxPanel::Ins() { return EffectsPanel().get(); }

// Registers the panel twice: under its own type for the code here, and as SlotEffects for callers
// that know just that interface. OnDestroy checks each entry separately, so a newer panel keeps
// whichever it has taken.
void WszbTxPanel::OnCreate() {
  EffectsPanel() = this;
  SlotEffects::Set(this);
}

void WszbTxPanel::OnEnable() { HideAllReelTx(); }

void WszbTxPanel::OnDestroy() {
  if (Ins() == this) EffectsPanel() = nullptr;
  if (SlotEffects::Ins() == this) SlotEffects::Set(nullptr);
}

// Gives null for a position outside the list as well as for an empty entry, so callers need a
// single test.
Object* WszbTxPanel::Anchor(int pos) const {
  if (pos < 0 || pos >= static_cast<int>(symbolPos.size())) return nullptr;
  return symbolPos[static_cast<size_t>(pos)].get();
}

void WszbTxPanel::HideAllReelTx() {
  for (Object* effect : reelTxPos) {
    if (effect) effect->SetActive(false);
  }
}

// Destroys the effects, unlike HideAllReelTx, which switches its own off. The first child is the
// effect, because the Show methods move each new one to the front.
void WszbTxPanel::HideAllSymbol() {
  for (Object* anchor : symbolPos) {
    if (anchor && anchor->ChildCount() > 0) anchor->Child(0).Destroy();
  }
}

void WszbTxPanel::ShowReelTx(int reelId) {
  if (reelId < 0 || reelId >= static_cast<int>(reelTxPos.size())) return;
  if (Object* effect = reelTxPos[static_cast<size_t>(reelId)].get()) effect->SetActive(true);
}

// Names the clip for the wild's effect; 12 and 15 share orange. Any other number, 13 included,
// gives an empty name, and ShowWSSymbol then plays no clip.
std::string WszbTxPanel::WildColour(int lionType) {
  switch (lionType) {
    case 12: return "orange";
    case 14: return "green";
    case 15: return "orange";
    case 16: return "purple";
    case 17: return "cyan";
    case 18: return "blue";
    default: return {};
  }
}

void WszbTxPanel::ShowWSSymbol(int pos, int type) {
  Object* anchor = Anchor(pos);
  if (!anchor) return;
  // An effect already standing here is switched on again whatever type is asked for, so another
  // type appears only after HideAllSymbol. A doomed child does not count, which lets a new effect
  // be made right after that call.
  if (anchor->ChildCount() > 0 && !anchor->Child(0).doomed()) return anchor->Child(0).SetActive(true);
  Object* prototype =
      SyncLoadManager::Ins().LoadPrefab(kLionBundle, "prefab/FiveLion_main_m_" + std::to_string(type));
  if (!prototype) return;
  Object& effect = prototype->Clone(anchor);
  effect.SetActive(true);
  // In front of a doomed child that may still be attached, the new effect is the one that Child(0)
  // finds next time.
  effect.MoveToFirst();
  auto* clips = effect.GetComponentInChildren<ClipPlayer>();
  if (!clips) return;
  // For example, type 12 with lion type 16 loads FiveLion_main_m_12 and plays "purple", while
  // other types play "newAnimation".
  const std::string anim = type == kWild ? WildColour(FreeSlotWindow::LionType()) : "newAnimation";
  if (!anim.empty() && clips->HasClip(anim)) clips->Play(anim);
}

// Types other than 5, 12 and 13 have no effect in this room and are ignored.
void WszbTxPanel::ShowWLSymbol(int pos, int type) {
  if (type != 5 && type != 12 && type != 13) return;
  Object* anchor = Anchor(pos);
  if (!anchor) return;
  if (anchor->ChildCount() > 0 && !anchor->Child(0).doomed()) return anchor->Child(0).SetActive(true);
  std::string name = std::to_string(type);
  if (type == kWild) {
    const SlotUtil& util = SlotUtil::Ins();
    // With free type 3 the wild's name becomes "12_3"; before any spin result it is "12_0".
    name += "_" + std::to_string(util.SpinResult ? util.SpinResult->freetype() : 0);
  }
  Object* prototype =
      SyncLoadManager::Ins().LoadPrefab(kSlotsBundle, "WLZBRes/prefab/FiveDragon_main_m_" + name);
  if (!prototype) return;
  Object& effect = prototype->Clone(anchor);
  effect.SetActive(true);
  effect.MoveToFirst();
  if (auto* flicker = effect.GetComponentInChildren<FlickerSprite>()) flicker->play();
}

void WszbTxPanel::Describe(Type<WszbTxPanel>& type) {
  using Self = WszbTxPanel;
  type.FIELD(Self, symbolPos).FIELD(Self, wsPos).FIELD(Self, dlPos).FIELD(Self, reelTxPos);
  type.Method("HideAllReelTx", &Self::HideAllReelTx).Method("HideAllSymbol", &Self::HideAllSymbol);
  type.Method("ShowReelTx", &Self::ShowReelTx).Method("ShowWSSymbol", &Self::ShowWSSymbol);
  type.Method("ShowWLSymbol", &Self::ShowWLSymbol);
}

// The scene controller

GameCenter* GameCenter::Ins() { return Center().get(); }

// The room is looked up at each call, so the answer follows the current machine instead of the one
// at creation.
bool GameCenter::Lion() const { return RoomIs("OLSLOTO_WSZB"); }
bool GameCenter::Dragon() const { return RoomIs("OLSLOTO_WLZB"); }

void GameCenter::OnCreate() {
  if (!window) window = object().GetComponentInParent<SlotoWindow>();
  Center() = this;
  SlotScene::Set(this);
}

void GameCenter::OnDestroy() {
  if (Ins() == this) Center() = nullptr;
  if (SlotScene::Ins() == this) SlotScene::Set(nullptr);
  // The mediator's listeners hold a plain pointer to this controller, so it must not outlive it.
  if (mediator_) facade().Remove(mediator_);
  mediator_ = nullptr;
}

// Gives null when the prefab or the parent is missing, so callers must test the result. The clone
// comes back switched on; whoever wants it hidden does that afterwards.
Object* GameCenter::Make(const char* bundle, const char* path, Object* parent) {
  Object* prototype = SyncLoadManager::Ins().LoadPrefab(bundle, path);
  if (!prototype || !parent) return nullptr;
  Object& made = prototype->Clone(parent);
  made.SetActive(true);
  return &made;
}

// When the image isn't found, the old picture, its colour and its size all stay.
void GameCenter::SetBackground(const char* bundle, const char* picture) {
  if (!gameBg) return;
  if (auto face = SyncLoadManager::Ins().FindImage(bundle, picture)) {
    gameBg->SetPicture(face);
    gameBg->SetColor({1, 1, 1, 1});
    ImageSetting::Ins().setImageToFullScreen(gameBg.get());
  }
}

void GameCenter::SetFrame(const char* picture) {
  if (!window || !window->kuangBg) return;
  if (auto face = SyncLoadManager::Ins().FindImage(kLionBundle, picture)) window->kuangBg->SetPicture(face);
}

// Dresses the scene for the current room and does nothing in others. The help panel and the
// mediator are made once, so a repeated call neither stacks panels nor answers a notification
// twice.
void GameCenter::LoadUI() {
  if (!Lion() && !Dragon()) return;
  if (Lion()) {
    SetBackground(kLionBundle, "images/img_gameView_bg");
    ChangeLion(true);
    if (!helpPanel) {
      helpPanel = Make(kLionBundle, "prefab/HelpPanel", topCanvas.get());
      if (helpPanel) {
        if (Object* close = helpPanel->FindDescendant("closeBtn")) {
          OnTap(*this, close, [this] { OnCloseHelpPanel(); });
        } else {
          Log::Warn("the help panel has no close button");
        }
        // Make switches the panel on; it stays hidden until ShowHelpPanel.
        helpPanel->SetActive(false);
      }
    }
  } else {
    SetBackground(kSlotsBundle, "WLZBRes/art/wlzb_bg_1");
  }
  if (!mediator_) mediator_ = &facade().RegisterMediator<WszbMediator>(*this);
  AudioManager::Ins().stopAll();
  if (Lion()) AudioManager::Ins().play("Lobby_Bg");
}

void GameCenter::ShowHelpPanel() {
  if (!helpPanel) return;
  helpPanel->SetActive(true);
  helpPanel->MoveToLast();
}

void GameCenter::OnCloseHelpPanel() {
  if (window && window->tableInfo) window->tableInfo->Hide();
  if (helpPanel) helpPanel->SetActive(false);
}

// Replaces the lion, red for true and the other prefab for false. It needs the effects panel and
// its wsPos; without them the old lion stays and null is returned.
ClipPlayer* GameCenter::ChangeLion(bool iRed) {
  WszbTxPanel* panel = WszbTxPanel::Ins();
  if (!panel || !panel->wsPos) return nullptr;
  if (Object* old = panel->wsPos->Find(kLionName)) old->Destroy();
  Object* lion = Make(kLionBundle, iRed ? "prefab/r_lion" : "prefab/y_lion", panel->wsPos.get());
  if (!lion) return nullptr;
  // The next change finds this lion by its name in order to remove it.
  lion->SetName(kLionName);
  lion->MoveToFirst();
  lionAnim = lion->GetComponentInChildren<ClipPlayer>();
  PlayLionAnim("idle");
  return lionAnim.get();
}

// Picks a random clip each time the current one has run its length. If the lion lacks the clip,
// PlayLionAnim returns without resetting the clock, so the next frame draws again.
void GameCenter::OnUpdate() {
  if (!lionAnim) return;
  deltaTime += Time::Delta();
  if (deltaTime < animTime) return;
  PlayLionAnim(animNames[static_cast<size_t>(The<Random>().Range(0, static_cast<int>(animNames.size())))]);
}

void GameCenter::PlayLionAnim(const char* anim) {
  if (!lionAnim || !lionAnim->HasClip(anim)) return;
  lionAnim->PlayOnce(anim);
  // The clock starts over with each clip: one of length 2.5 plays until deltaTime reaches 2.5.
  deltaTime = 0;
  animTime = lionAnim->Length(anim);
}

// Starts the way to the choice window, once for as long as hasShowFreePlane stays set. The flag is
// set before the roomChoice_ test, so a choice already offered counts as shown.
void GameCenter::EnterFreePlane() {
  SlotUtil& util = SlotUtil::Ins();
  if (util.hasShowFreePlane) return;
  util.hasShowFreePlane = true;
  // A choice that the room owes on entry stands for the spin that the return plays out: it shows already.
  if (roomChoice_) return;
  AudioManager& audio = AudioManager::Ins();
  if (Lion()) {
    audio.play("Fg_symbol_bell");
    // The delays all count from now: symbol sound at 3, firecrackers at 9, change sound at 10,
    // window at 11. Each call carries a name so that OfferRoomChoice can cancel it; a step added
    // here needs its name there too.
    CallLater("Fg_symbol", 3, [] { AudioManager::Ins().play("Fg_symbol"); });
    CallLater("Firecrackers", 9, [this] {
      WszbTxPanel* panel = WszbTxPanel::Ins();
      // The effect is made the first time and reused; ShowWSFreeWindow stops and hides it.
      if (!freePlaneAnim && panel) {
        if (Object* made = Make(kLionBundle, "prefab/wszb_enterFree", &panel->object()))
          freePlaneAnim = made->GetComponentInChildren<ClipPlayer>();
      }
      if (freePlaneAnim) {
        freePlaneAnim->object().SetActive(true);
        freePlaneAnim->Play("newAnimation");
      }
      AudioManager::Ins().play("Fg_Firecracker");
    });
    CallLater("Fg_change", 10, [] { AudioManager::Ins().play("Fg_change"); });
    CallLater("ShowWSFreeWindow", 11, [this] { ShowWSFreeWindow(); });
    return;
  }
  if (!Dragon()) return;
  audio.play("AztecFree1");
  // On the controller's own clock, so that leaving the room drops it.
  CallLater("ShowWLFreeWindow", kDragonChoiceAfter, [this] { ShowWLFreeWindow(); });
}

void GameCenter::CancelWaits() { CancelCalls(); }

// Opens the lion's choice. The entry effect is stopped first, then the window is made if needed
// and brought to the front, and the finished spin's reels and win display are cleared along with
// all sound.
void GameCenter::ShowWSFreeWindow() {
  if (freePlaneAnim) {
    freePlaneAnim->Stop();
    freePlaneAnim->object().SetActive(false);
  }
  if (!freewin) {
    if (Object* made = Make(kLionBundle, "prefab/FreeSlotWindow", topCanvas.get()))
      freewin = made->GetComponent<FreeSlotWindow>();
  }
  if (freewin) {
    freewin->object().MoveToLast();
    freewin->object().SetActive(true);
  }
  if (SlotGame* game = SlotGame::Ins()) game->Dispose();
  if (SlotWinShow* show = SlotWinShow::Ins()) show->ClearAllState();
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play("FgSelect_Bg");
}

void GameCenter::ShowWLFreeWindow() {
  // One choice at a time: a wait for it that is still under way goes, and a choice on screen stays as it is.
  CancelCalls("ShowWLFreeWindow");
  SlotUtil::Ins().hasShowFreePlane = true;
  // Returning here also keeps the music running and spares the window another InitialStatu.
  if (fdFreewin && fdFreewin->object().activeSelf()) return fdFreewin->object().MoveToLast();
  if (!fdFreewin) {
    if (Object* made = Make(kSlotsBundle, "WLZBRes/FDFreeSlotWindow", topCanvas.get()))
      fdFreewin = made->GetComponent<FDFreeSlotoWindow>();
  }
  if (fdFreewin) {
    fdFreewin->object().SetActive(true);
    fdFreewin->InitialStatu();
    fdFreewin->object().MoveToLast();
  }
  if (SlotGame* game = SlotGame::Ins()) game->Dispose();
  if (SlotWinShow* show = SlotWinShow::Ins()) show->ClearAllState();
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play("BonusBG");
}

// Opens the choice that the room data says is owed, without the entry show. roomChoice_ stays set
// until the choice is closed or granted and keeps EnterFreePlane from starting a second entry over
// it.
void GameCenter::OfferRoomChoice() {
  roomChoice_ = true;
  SlotUtil::Ins().hasShowFreePlane = true;
  if (!Lion()) return ShowWLFreeWindow();
  // The lion's entry on its way, if any, ends in this choice at once; one on screen stays as it is.
  for (const char* step : {"Fg_symbol", "Firecrackers", "Fg_change", "ShowWSFreeWindow"}) CancelCalls(step);
  if (freewin && freewin->object().activeSelf()) return freewin->object().MoveToLast();
  ShowWSFreeWindow();
}

// Hides the dragon's window but keeps it for the next choice. Clearing roomChoice_ matters in the
// lion's room too, where CloseRefusedChoice relies on it.
void GameCenter::CloseWDFreePanel() {
  roomChoice_ = false;
  if (fdFreewin) fdFreewin->object().SetActive(false);
}

// Takes the server's answer to the choice. A first answer without spins raises grantedNothing_ to
// 1 and leads to another try, a second one in a row raises it to 2 and gives up; a grant sets it
// back to 0.
void GameCenter::EnterFreeGame(const pb::SlotFreeTypeRes& res) {
  SlotUtil& util = SlotUtil::Ins();
  // An answer that grants nothing is taken as a lost one: the lion's choice is the player's again, and the
  // dragon's room, entered again, says whether a choice waits. A second one in a row says that the server
  // starts no free game now: the choice closes, so that the machine can be left, and the player is told.
  if (res.ifreecount() <= 0) {
    Log::Warn("the free game chosen granted no spins");
    if (++grantedNothing_ >= 2) return CloseRefusedChoice();
    if (Lion() && freewin) freewin->Unlock();
    if (Dragon()) {
      CloseWDFreePanel();
      util.canNext = true;
      if (window) window->enterSlotoGameReq();
    }
    return;
  }
  grantedNothing_ = 0;
  util.TotalFreeSpin = res.ifreecount();
  if (Lion()) {
    util.owedChoiceRoom = 0;
    roomChoice_ = false;
    ChangeToFreeScene();
    if (freewin) freewin->object().SetActive(false);
    // canNext is set before the notification, so a listener that reads it while handling the
    // notice finds the machine free.
    util.canNext = true;
    facade().SendNotification(SlotNoti::slotsReadyforNext, Value(true));
    return;
  }
  if (!Dragon()) return;
  util.WLFreeType = res.ifreetype();
  if (fdFreewin) fdFreewin->DragonAnim(res.ifreetype());
  // The wait leaves the window up for the chosen dragon's animation. As a named call it is dropped
  // by CancelWaits if the application pauses meanwhile.
  CallLater("StartDragonFree", kDragonFreeAfter, [this] {
    CloseWDFreePanel();
    AudioManager::Ins().stopAll();
    AudioManager::Ins().play("FreeBG" + std::to_string(The<Random>().Range(1, 4)));
    if (WszbTxPanel* panel = WszbTxPanel::Ins()) {
      // Effects left from the spin that won the free game would otherwise stand over its first
      // spin.
      panel->HideAllSymbol();
      panel->HideAllReelTx();
    }
    SlotUtil::Ins().canNext = true;
    facade().SendNotification(SlotNoti::slotsReadyforNext, Value(true));
  });
}

// Closes whichever window is open and frees the machine. The notification carries false, where a
// granted game sends true.
void GameCenter::CloseRefusedChoice() {
  if (freewin) freewin->object().SetActive(false);
  CloseWDFreePanel();
  SlotUtil::Ins().canNext = true;
  UIManager::Ins().ShowAlert(LanUtil::getValue(kChoiceRefusedText));
  facade().SendNotification(SlotNoti::slotsReadyforNext, Value(false));
}

void GameCenter::ChangeToFreeScene() {
  if (!Lion()) return;
  ChangeLion(false);
  SetFrame("image/FiveLion_Plate_FreePlateBG.png");
  SetBackground(kLionBundle, "images/img_gameView_Freegame_bg");
  WszbTxPanel* panel = WszbTxPanel::Ins();
  if (!dlAnim && panel) {
    if (Object* made = Make(kLionBundle, "prefab/Dl", panel->dlPos.get()))
      dlAnim = made->GetComponentInChildren<ClipPlayer>();
  }
  // PlayDlAnim does nothing while the object is inactive, so it has to be switched on first.
  SetDlActive(true);
  PlayDlAnim(0);
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play("Fg_Bg");
}

void GameCenter::SetDlActive(bool active) {
  if (dlAnim) dlAnim->object().SetActive(active);
}

// Shows the multiplier: 5 plays the clip "5" with its sound, and the sound comes even if there is
// no such clip. Values of 1 or less go to "idle", which is not restarted while it is already
// playing.
void GameCenter::PlayDlAnim(int bl) {
  if (!dlAnim || !dlAnim->object().activeInHierarchy()) return;
  if (bl > 1) {
    const std::string name = std::to_string(bl);
    if (dlAnim->HasClip(name)) dlAnim->Play(name);
    AudioManager::Ins().play("Fg_DoubleValue");
    return;
  }
  if (dlAnim->current() != "idle" || !dlAnim->IsPlaying()) dlAnim->Play("idle");
}

// Puts back what ChangeToFreeScene changed: lion, multiplier, background, frame and music. It
// doesn't check the room itself, so it belongs to the lion's room alone.
void GameCenter::ExitFreeGame() {
  SlotUtil::Ins().isExitFree = false;
  // Type 12 gives the wild its orange clip again.
  FreeSlotWindow::SetLionType(12);
  ChangeLion(true);
  SetDlActive(false);
  SetBackground(kLionBundle, "images/img_gameView_bg");
  SetFrame("image/FiveLion_Plate_PlateBG.png");
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play("Lobby_Bg");
}

void GameCenter::RefreshLanguage() {
  // The qualifier is needed because the method hides the free function of the same name. The help
  // panel hangs under topCanvas and is refreshed separately.
  hall::RefreshLanguage(object());
  if (helpPanel) hall::RefreshLanguage(*helpPanel);
}

void GameCenter::Describe(Type<GameCenter>& type) {
  using Self = GameCenter;
  type.FIELD(Self, NormalPanel).FIELD(Self, topCanvas).FIELD(Self, gameBg).FIELD(Self, window);
  type.FIELD(Self, deltaTime).FIELD(Self, animTime);
  type.Method("ShowHelpPanel", &Self::ShowHelpPanel).Method("OnCloseHelpPanel", &Self::OnCloseHelpPanel);
  type.Method("EnterFreePlane", &Self::EnterFreePlane).Method("PlayDlAnim", &Self::PlayDlAnim);
  type.Method("ChangeToFreeScene", &Self::ChangeToFreeScene).Method("ExitFreeGame", &Self::ExitFreeGame);
  type.Method("ShowWLFreeWindow", &Self::ShowWLFreeWindow)
      .Method("CloseWDFreePanel", &Self::CloseWDFreePanel);
  type.Method("PlayLionAnim", &Self::PlayLionAnimNamed).Method("SetDlActive", &Self::SetDlActive);
  // Both computed values read as an empty string when there is nothing to report: no lion, or a
  // multiplier that is missing or hidden.
  type.Computed("lionAnimation",
                [](const Self& self) { return self.lionAnim ? self.lionAnim->current() : std::string(); });
  type.Computed("multiplierAnimation", [](const Self& self) {
    return self.dlAnim && self.dlAnim->object().activeInHierarchy() ? self.dlAnim->current() : std::string();
  });
}

// The mediator and the proxy

WszbMediator::WszbMediator(GameCenter& view) : Mediator(NAME) {
  GameCenter* center = &view;
  Listen(SlotNoti::WSZB_GetFree, view, [center](const Value& body) {
    // A body of another type gives null and is ignored.
    if (const auto* res = body.Get<pb::SlotFreeTypeRes>()) center->EnterFreeGame(*res);
  });
  Listen("TAB_LANGUAGE", view, [center] { center->RefreshLanguage(); });
  // Leaving for the background leaves the room: the waits for the free game's start go with it.
  Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_START_EVENT, view, [center] { center->CancelWaits(); });
}

WszbProxy* WszbProxy::instances() { return LastProxy(); }

WszbProxy::WszbProxy() : Proxy(NAME) { LastProxy() = this; }

WszbProxy::~WszbProxy() {
  // When a newer proxy has been created before this one goes, the pointer already names the newer
  // one and must stay.
  if (LastProxy() == this) LastProxy() = nullptr;
}

}  // namespace hall
