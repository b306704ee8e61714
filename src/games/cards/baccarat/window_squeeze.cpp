// The squeeze: which cards come to the middle as a squeeze phase starts, the dimmed backdrop with the
// score slots of the sides being squeezed, the points as cards turn with the natural nine's effect, the
// squeezer's touch areas and auto-open button, the phase's close once its cards are open, and the card
// camera, which draws over the window except under a pop-up or the road window.
#include <algorithm>

#include "core/services/audio_manager.h"
#include "engine/animation/tween_components.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/baccarat/a_pokers.h"
#include "games/cards/baccarat/background.h"
#include "games/cards/baccarat/card_road.h"
#include "games/cards/baccarat/game.h"
#include "games/cards/baccarat/proxy.h"
#include "games/cards/baccarat/seat_panel.h"
#include "games/cards/baccarat/touch_system.h"
#include "games/cards/baccarat/window.h"
#include "protocol/games/baccarat_squeeze.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/table/countdown.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

// kFxDelay is shorter than kFadeSeconds, so the effect object is switched while the backdrop is
// still fading.
constexpr float kMaskDelay = 0.2f, kMaskAlpha = 0.7f, kFxDelay = 0.15f, kFadeSeconds = 0.4f;
constexpr int kPlayerSide = 1, kBankerSide = 2;
// Indices into scoreUiTextures, scoreUiSprites and scoreUiLabels. The main slot can carry either
// side; the other two are each tied to one side and are used for the side opposite the viewer.
constexpr int kMainSlot = 2, kPlayerSlot = 0, kBankerSlot = 1;
// Depths given to the card table's camera while the backdrop is open and after it closes.
constexpr int kBackNear = 99, kBackFar = 1;
// The road window is moved here rather than deactivated, so activeSelf still tells the closing
// code that it has to be put back.
const Vec3 kOutOfSight{999999, 0, 0};

// A missing card counts as not turned, so a phase that waits for it stays open.
bool Turned(const A_Pokers* card) { return card && card->isTurnover; }

// True only when the viewer holds the squeezer's role for this card's side; for anyone else it is
// false on both sides. A card without a pokerId is taken as the player's.
bool Squeezes(const BaccaratWindow& table, const A_Pokers& card) {
  return card.pokerId() && card.pokerId()->zhuang
             ? table.curPlayerType == BaccaratWindow::EPlayerType_Banker_Owner
             : table.curPlayerType == BaccaratWindow::EPlayerType_Player_Owner;
}

}  // namespace

// Picks the phase from the two card counts and brings that phase's cards to the middle. For
// example, banker 3 and player 2 gives the banker phase with only the banker's third card, while 2
// and 2 gives the normal phase with all four first cards.
void BaccaratWindow::StartVS() {
  Log::Info("StartVS, zhuangPokerCounts:{}, xianPokerCounts:{}", zhuangPokerCounts, xianPokerCounts);
  if (!baccaratFight) return;
  const bool ownBanker = OwnSideIsBanker();
  const auto card = [this](bool banker, int index) { return baccaratFight->Card(banker, index); };
  // Mipai1 is for cards of the viewer's side and MipaiOther for the opposite side; a card that is
  // not on the table is skipped.
  const auto bring = [&](bool banker, int index, bool own) {
    if (A_Pokers* poker = card(banker, index)) own ? poker->Mipai1() : poker->MipaiOther();
  };
  const auto firstFour = [&] {
    bring(ownBanker, 0, true);
    bring(ownBanker, 1, true);
    bring(!ownBanker, 0, false);
    bring(!ownBanker, 1, false);
  };
  const auto bothThirds = [&] {
    bring(ownBanker, 2, true);
    bring(!ownBanker, 2, false);
  };
  if (zhuangPokerCounts == 3 && xianPokerCounts != 3) {
    curGameStateType = EGameStateType_Banker;
    bring(true, 2, true);
  } else if (zhuangPokerCounts == 3) {
    // Both sides have three cards here. If the player's third is already in its squeeze, only the
    // banker's third is brought, so the player's is not started a second time; otherwise both come
    // together.
    const A_Pokers* third = card(false, 2);
    if (third && third->isMipai) {
      curGameStateType = EGameStateType_Player_Banker;
      bring(true, 2, true);
    } else {
      curGameStateType = EGameStateType_BankerAndPlayer;
      bothThirds();
    }
  } else if (zhuangPokerCounts == 2 && xianPokerCounts == 2) {
    curGameStateType = EGameStateType_Normal;
    firstFour();
  } else if (xianPokerCounts == 3) {
    curGameStateType = EGameStateType_Player;
    bring(false, 2, true);
  } else {
    // Counts such as 2 and 1 fit no phase. The phase already set is kept and its cards are brought
    // again.
    Log::Error("curGameStateType error, xianPokerCounts:{}, zhuangPokerCounts:{}", xianPokerCounts,
               zhuangPokerCounts);
    switch (curGameStateType) {
      case EGameStateType_Normal: firstFour(); break;
      case EGameStateType_BankerAndPlayer: bothThirds(); break;
      case EGameStateType_Banker:
      case EGameStateType_Player_Banker: bring(true, 2, true); break;
      case EGameStateType_Player: bring(false, 2, true); break;
      default: break;
    }
  }
  // The phase must be settled before this call fires, because EnableMask chooses the score slots
  // from curGameStateType.
  CallLater("VSDelay", kMaskDelay, [this] { VSDelay(); });
}

// The backdrop

void BaccaratWindow::VSDelay() { EnableMask(true, false); }

// Fades an object between 0 and maxAlphaValue. It is activated before fading in and deactivated
// only after fading out, since doing so earlier would cut the fade short. An object without an
// AlphaTween is left as it is, neither shown nor hidden.
void BaccaratWindow::BgTweenAlpha(Object* tweenAlphaObj, bool openMask, float maxAlphaValue) {
  AlphaTween* fade = tweenAlphaObj ? tweenAlphaObj->GetComponent<AlphaTween>() : nullptr;
  if (!fade) return;
  if (openMask) tweenAlphaObj->SetActive(true);
  fade->ResetToBeginning();
  fade->from = openMask ? 0 : maxAlphaValue;
  fade->to = openMask ? maxAlphaValue : 0;
  fade->duration = kFadeSeconds;
  // The flag is captured by value, so a finished opening fade leaves the object active.
  fade->SetOnFinished(*tweenAlphaObj, [tweenAlphaObj, openMask] {
    if (!openMask) tweenAlphaObj->SetActive(false);
  });
  fade->SetEnabled(true);
  fade->Restart();
}

namespace {

// The three parts of a score slot.
std::array<Object*, 3> SlotParts(const BaccaratWindow& table, int slot) {
  // An unset reference becomes null, which BgTweenAlpha skips, so a slot may lack some of its
  // parts.
  const auto part = [](const auto& ref) -> Object* { return ref ? &ref->object() : nullptr; };
  return {part(table.scoreUiTextures[slot]), part(table.scoreUiSprites[slot]),
          part(table.scoreUiLabels[slot])};
}

}  // namespace

// Opens or closes the backdrop with everything that depends on it: camera depth, effect, road
// window and score slots. With forceCheck, a call that would not change the state is dropped,
// which makes repeated closing harmless. VSDelay passes false, so a new phase sets up its slots
// even if the backdrop is still open.
void BaccaratWindow::EnableMask(bool isOpenMask, bool forceCheck) {
  if (forceCheck && isOpenMask == maskOpened) return;
  // Set before UpdateCardCamera runs at the end of either branch, because that method reads it to
  // decide whether the road window matters.
  maskOpened = isOpenMask;
  Log::Info("EnableMask:{}, time:{}", isOpenMask, Time::Now());
  BgTweenAlpha(bgMaskTexture.get(), isOpenMask, kMaskAlpha);
  Camera* camera = baccaratFight ? baccaratFight->gameCamera.get() : nullptr;
  CardRoadWindow* roads = cardRoadWindow.get();
  const bool bankerView = OwnSideIsBanker();
  if (!isOpenMask) {
    if (camera) camera->depth = kBackFar;
    CallLater("DelayCloseBGMaskFX", kFxDelay, [this] { DelayCloseBGMaskFX(); });
    if (roads && roads->object().activeSelf()) roads->object().SetLocalPosition(Vec3(0));
    // Closing does not look at the phase: it fades the main slot and the slot of the side opposite
    // the viewer, which are the only two that opening can have used for this view.
    for (const int slot : {kMainSlot, bankerView ? kPlayerSlot : kBankerSlot}) {
      for (Object* part : SlotParts(*this, slot)) BgTweenAlpha(part, false, 1);
    }
    // With the backdrop gone, an active road window is back in place and switches the card camera
    // off again.
    UpdateCardCamera();
    return;
  }
  if (camera) camera->depth = kBackNear;
  CallLater("DelayOpenBGMaskFX", kFxDelay, [this] { DelayOpenBGMaskFX(); });
  Log::Info("EnableMask, banker squeezer:{}, player squeezer:{}", maxBankerID, maxPlayerID);
  if (roads && roads->object().activeSelf()) roads->object().SetLocalPosition(kOutOfSight);
  for (const char* key : {"PlayerInfo", "Task", "SystemSetting"}) UIManager::Ins().Hide(key, true);
  // The sides shown: in the first phases the viewer's side in the main slot and the other beside it; for a
  // third card the side whose card it is.
  struct Shown {
    int slot;
    bool banker;
  };
  // For a banker-side viewer in the normal phase this gives the banker in slot 2 and the player in
  // slot 0; for a player-side viewer, the player in slot 2 and the banker in slot 1. A third-card
  // phase of one side fills slot 2 alone, whoever is watching.
  std::vector<Shown> shown;
  switch (curGameStateType) {
    case EGameStateType_Banker:
    case EGameStateType_Player_Banker: shown = {{kMainSlot, true}}; break;
    case EGameStateType_Player: shown = {{kMainSlot, false}}; break;
    default: shown = {{kMainSlot, bankerView}, {bankerView ? kPlayerSlot : kBankerSlot, !bankerView}}; break;
  }
  const std::string& bundle = RoomBundle();
  for (const Shown& side : shown) {
    for (Object* part : SlotParts(*this, side.slot)) BgTweenAlpha(part, true, 1);
    // The main slot changes sides between phases, so its plate is chosen anew at each opening. If
    // the picture does not load, the previous one stays.
    if (Sprite* plate = scoreUiTextures[side.slot].get()) {
      const char* path =
          side.banker ? "image/baccarat/bg_mipai_banker.png" : "image/baccarat/bg_mipai_player.png";
      if (PicturePtr picture = SyncLoadManager::Ins().LoadSprite(bundle, path)) plate->SetPicture(picture);
    }
    // Shows the points last worked out by ReCaculateValue; cards turned later update the digit
    // there.
    if (Sprite* digit = scoreUiSprites[side.slot].get())
      digit->SetSpriteName("text_countdown_" + std::to_string(side.banker ? curBankValue : curPlayerValue));
    // The name is that of the side's squeezer, or blank when no player is found for the id.
    if (Label* name = scoreUiLabels[side.slot].get()) {
      const P_PlayerShortInfo* seat = GetPlayerInfo(side.banker ? maxBankerID : maxPlayerID);
      name->SetText(seat ? seat->nickName() : "");
    }
  }
  UpdateCardCamera();
}

void BaccaratWindow::DelayOpenBGMaskFX() {
  // Clears other calls waiting under this name, so the effect is switched once for several
  // openings in quick succession.
  CancelCalls("DelayOpenBGMaskFX");
  if (mipaiFX) mipaiFX->SetActive(true);
}

void BaccaratWindow::DelayCloseBGMaskFX() {
  CancelCalls("DelayCloseBGMaskFX");
  if (mipaiFX) mipaiFX->SetActive(false);
}

// The points

void BaccaratWindow::ReCaculateValue() {
  // Sums the turned cards of a side and keeps the last digit: 7 and 8 make 15, which counts as 5.
  // Cards still face down or missing add nothing, so the score grows as cards open without giving
  // away a hidden one.
  const auto points = [this](bool banker) {
    int sum = 0;
    for (int i = 0; i < 3; ++i) {
      const A_Pokers* card = baccaratFight ? baccaratFight->Card(banker, i) : nullptr;
      if (Turned(card)) sum += card->GetPokerValue();
    }
    return sum % 10;
  };
  curBankValue = points(true);
  curPlayerValue = points(false);
  if (BaccaratBG* ground = BaccaratBG::Instance()) {
    ground->SetZhuangPointValue(curBankValue);
    ground->SetXianPointValue(curPlayerValue);
  }
  const auto digit = [this](int slot, int value) {
    if (Sprite* sprite = scoreUiSprites[slot].get())
      sprite->SetSpriteName("text_countdown_" + std::to_string(value));
  };
  const bool bankerView = OwnSideIsBanker();
  // The pairing of slots and sides in the squeeze phases has to match the one in EnableMask, or a
  // score would appear on the other side's plate.
  switch (curGameStateType) {
    case EGameStateType_Normal:
    case EGameStateType_BankerAndPlayer:
      digit(kMainSlot, bankerView ? curBankValue : curPlayerValue);
      digit(bankerView ? kPlayerSlot : kBankerSlot, bankerView ? curPlayerValue : curBankValue);
      break;
    case EGameStateType_Banker:
    case EGameStateType_Player_Banker: digit(kMainSlot, curBankValue); break;
    default: digit(kMainSlot, curPlayerValue); break;
  }
  // The scores above are refreshed on every call, but the effect is not repeated once
  // pointfxhaveplay is set.
  if (pointfxhaveplay || !baccaratFight) return;
  // Looks for the cards to carry the effect and reports whether it found some. The first two must
  // both be turned and both have isMidBig; failing that, a turned third card with isMidBig carries
  // it alone.
  const auto nine = [this](bool banker) {
    A_Pokers* first = baccaratFight->Card(banker, 0);
    A_Pokers* second = baccaratFight->Card(banker, 1);
    A_Pokers* third = baccaratFight->Card(banker, 2);
    if (Turned(first) && Turned(second) && first->isMidBig && second->isMidBig) {
      first->ShowPoint9FX();
      second->ShowPoint9FX();
      return true;
    }
    if (Turned(third) && third->isMidBig) {
      third->ShowPoint9FX();
      return true;
    }
    return false;
  };
  // The effect belongs to the viewer's own side. The view is tested before nine is called, because
  // nine starts the effect on the cards as it checks them.
  bool played = false;
  if (curPlayerValue == 9)
    played = !bankerView && nine(false);
  else if (curBankValue == 9)
    played = bankerView && nine(true);
  if (!played) return;
  AudioManager::Ins().play("9point");
  // Set only after the effect has really started, so a nine whose cards did not qualify can still
  // be tried on a later call.
  pointfxhaveplay = true;
}

// Touch

// A card of the squeezer's own side that has come to its squeeze place goes to the touch area of its place.
void BaccaratWindow::SetTouchForPoker(A_Pokers& curPoker) {
  if (!Squeezes(*this, curPoker)) return;
  // The auto-open button comes on with the first own card that reaches its place; ChickEnableAuto
  // and RequestAutoOpenCard take it away.
  EnableAuto(true);
  // The card's pokerId number doubles as the index of its touch area. A card without an id uses
  // area 0, and a number outside the list is ignored.
  const int slot = curPoker.pokerId() ? curPoker.pokerId()->pokerId : 0;
  if (slot < 0 || slot >= static_cast<int>(pokerTouchSystems.size())) return;
  if (TouchSystem* touch = pokerTouchSystems[static_cast<size_t>(slot)].get())
    touch->SetTouchPoker(&curPoker, true);
}

// Releases the touch area that SetTouchForPoker gave the card. The auto-open button is left alone,
// since another own card may still be closed.
void BaccaratWindow::DisableTouchSystem(A_Pokers& curPoker) {
  if (!Squeezes(*this, curPoker)) return;
  const int slot = curPoker.pokerId() ? curPoker.pokerId()->pokerId : 0;
  if (slot < 0 || slot >= static_cast<int>(pokerTouchSystems.size())) return;
  if (TouchSystem* touch = pokerTouchSystems[static_cast<size_t>(slot)].get())
    touch->SetTouchPoker(nullptr, false);
}

// The cards the squeezer opens in this phase, on his own side.
std::vector<A_Pokers*> BaccaratWindow::OwnSqueezedCards() const {
  std::vector<A_Pokers*> cards;
  if (!baccaratFight) return cards;
  const bool banker = curPlayerType == EPlayerType_Banker_Owner;
  // A viewer who is not a squeezer gets an empty list in every phase.
  if (curPlayerType != EPlayerType_Banker_Owner && curPlayerType != EPlayerType_Player_Owner) return cards;
  const auto add = [&](bool side, int index) {
    if (A_Pokers* card = baccaratFight->Card(side, index)) cards.push_back(card);
  };
  // A third-card phase of one side yields a card only to that side's squeezer. For the banker's
  // squeezer, the player phase gives an empty list.
  switch (curGameStateType) {
    case EGameStateType_Normal: add(banker, 0), add(banker, 1); break;
    case EGameStateType_BankerAndPlayer: add(banker, 2); break;
    case EGameStateType_Banker:
    case EGameStateType_Player_Banker:
      if (banker) add(true, 2);
      break;
    case EGameStateType_Player:
      if (!banker) add(false, 2);
      break;
    default: break;
  }
  return cards;
}

void BaccaratWindow::ChickEnableAuto() {
  const std::vector<A_Pokers*> cards = OwnSqueezedCards();
  // The test for an empty list is needed because all_of holds for an empty range; without it the
  // button would be hidden when there is nothing to judge by.
  if (!cards.empty() && std::ranges::all_of(cards, [](const A_Pokers* card) { return card->isTurnover; }))
    EnableAuto(false);
}

// Opens all remaining own cards of the phase at once: each closed card is reported to the server
// in its own request and then moved on with Mipai2, without waiting for an answer.
void BaccaratWindow::RequestAutoOpenCard() {
  const std::vector<A_Pokers*> cards = OwnSqueezedCards();
  if (curPlayerType != EPlayerType_Banker_Owner && curPlayerType != EPlayerType_Player_Owner) return;
  // Hidden before the requests go out, so that the button cannot be pressed again for the same
  // cards.
  EnableAuto(false);
  for (A_Pokers* card : cards) {
    // A card the squeezer has already turned is not reported again.
    if (card->isTurnover) continue;
    pb::BJL_DragPokerReq request;
    request.set_iplayerid(MyUserID());
    request.set_iopencard(1);
    request.set_icardid((card->pokerId() ? card->pokerId()->serverId : 0));
    request.set_iwho(card->pokerId() && card->pokerId()->zhuang ? kBankerSide : kPlayerSide);
    PostRequest(BaccaratNoti::DRAGPOKER_REQ, Value(request));
    card->Mipai2();
  }
}

// Ends the phase once every card it waits for is turned: the cards are laid out with Mipai3, then
// the backdrop and countdown are closed. If one is still face down the method returns without
// closing, so it has to be called again after later cards turn.
void BaccaratWindow::openPockerCallback() {
  Log::Info("curGameStateType:{}", static_cast<int>(curGameStateType));
  if (!baccaratFight) return;
  const auto card = [this](bool banker, int index) { return baccaratFight->Card(banker, index); };
  const auto lay = [](A_Pokers* poker) {
    if (poker) poker->Mipai3();
  };
  // The forced check means that a backdrop already closed is not faded out a second time.
  const auto close = [this] {
    EnableMask(false, true);
    if (mipaiCountdown) mipaiCountdown->ShutCountDown();
  };
  A_Pokers* firstFour[] = {card(true, 0), card(true, 1), card(false, 0), card(false, 1)};
  switch (curGameStateType) {
    // Outside a phase there is nothing to wait for: cards turned but not yet shown are laid out,
    // and the backdrop closes in any case.
    case EGameStateType_None:
      for (A_Pokers* poker :
           {card(true, 0), card(true, 1), card(false, 0), card(false, 1), card(true, 2), card(false, 2)}) {
        if (poker && poker->isTurnover && !poker->haveShow) poker->Mipai3();
      }
      return close();
    case EGameStateType_Normal:
      // Both sides count here, so the squeezer's own two open cards do not end the phase while the
      // other side's are closed.
      if (!std::ranges::all_of(firstFour, Turned)) return;
      for (A_Pokers* poker : firstFour) lay(poker);
      return close();
    default: break;
  }
  // In a third-card phase the first four should already lie in place. If none of them has been
  // shown, they are laid out now, turned or not; a single shown card is enough to skip this.
  if (std::ranges::none_of(firstFour, [](const A_Pokers* poker) { return poker && poker->haveShow; })) {
    for (A_Pokers* poker : firstFour) lay(poker);
  }
  switch (curGameStateType) {
    case EGameStateType_BankerAndPlayer:
      if (!Turned(card(true, 2)) || !Turned(card(false, 2))) return;
      lay(card(true, 2));
      lay(card(false, 2));
      return close();
    case EGameStateType_Banker:
      if (!Turned(card(true, 2))) return;
      lay(card(true, 2));
      return close();
    case EGameStateType_Player:
      if (!Turned(card(false, 2))) return;
      lay(card(false, 2));
      return close();
    case EGameStateType_Player_Banker:
      // The player's third belongs to the step before, so it is laid out if that has not happened
      // yet, and only the banker's third is waited for.
      if (A_Pokers* third = card(false, 2); third && !third->haveShow) third->Mipai3();
      if (!Turned(card(true, 2))) return;
      lay(card(true, 2));
      return close();
    default: return;
  }
}

void BaccaratWindow::EnableAuto(bool isEnable) {
  if (autoUITexture) autoUITexture->SetActive(isEnable);
}

void BaccaratWindow::MipaiCoutdownCallback() { Log::Info("MipaiCoutdownCallback1111111111111"); }

// The card camera

void BaccaratWindow::ShowCamera3D(bool show) {
  // Only the wish is stored. Whether the camera really draws also depends on the pop-up layer and
  // the road window, so showing it here does not override those.
  popupShown_ = !show;
  UpdateCardCamera();
}

void BaccaratWindow::UpdateCardCamera() {
  Camera* camera = baccaratFight ? baccaratFight->gameCamera.get() : nullptr;
  if (!camera) return;
  const CardRoadWindow* roads = cardRoadWindow.get();
  // While the backdrop is open the road window has been moved out of sight, so it does not block
  // the camera even though it is still active.
  const bool roadsOver = roads && roads->object().activeSelf() && !maskOpened;
  camera->SetEnabled(!popupShown_ && !popUpLayer_ && !roadsOver);
}

// The card camera draws over every window, so it gives way to any pop-up that veils the screen, whether or
// not the pop-up says so when it opens.
void BaccaratWindow::OnUpdate() {
  // Asked on every update, but the camera is touched only when the answer changes.
  if (const bool shown = UIManager::Ins().PopUpShown(); shown != popUpLayer_) {
    popUpLayer_ = shown;
    UpdateCardCamera();
  }
}

}  // namespace hall
