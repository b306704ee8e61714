/*
 * Lets the player choose a kind of free game and sends it to the server, once per choice. Both
 * windows lock themselves with canTouch at the first touch and stay locked until they are reset,
 * by Unlock on the lion's and InitialStatu on the dragon's. The lion's window plays an effect
 * first and sends after a delay, and it records the chosen lion in SlotUtil. The dragon's window
 * sends at once, and DragonAnim then plays the chosen dragon for a given kind.
 */
#include "games/slots/classic/free_choice.h"

#include <charconv>

#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "games/slots/common/slot_util.h"
#include "net/net_proxy.h"
#include "protocol/games/slots_bonus.pb.h"
#include "protocol/msg_id.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr char kLionBundle[] = "wszbslotsres";
constexpr char kSlotsBundle[] = "slotsres";

// The number after the first "_" of a name; 0 without one.
int NumberInName(const std::string& name) {
  // Takes the text between the first and the second "_", or up to the end when there is no second:
  // both "a_15_b" and "a_15" give 15.
  const size_t at = name.find('_');
  if (at == std::string::npos) return 0;
  const size_t end = name.find('_', at + 1);
  const std::string_view part =
      std::string_view(name).substr(at + 1, end == std::string::npos ? end : end - at - 1);
  // Stays 0 when the part does not start with a number, since from_chars then leaves it untouched;
  // ChoiceOf treats 0 as no choice.
  int number = 0;
  std::from_chars(part.data(), part.data() + part.size(), number);
  return number;
}

// A picture that is not found leaves the sprite with the one it has.
void SetPicture(Sprite* sprite, const char* path) {
  if (!sprite) return;
  if (auto picture = SyncLoadManager::Ins().FindImage(kSlotsBundle, path)) sprite->SetPicture(picture);
}

void ShowChild(Object* parent, const char* name, bool shown) {
  if (!parent) return;
  if (Object* child = parent->Find(name)) child->SetActive(shown);
}

}  // namespace

// The lion's choice

int FreeSlotWindow::LionType() { return SlotUtil::Ins().LionType; }
void FreeSlotWindow::SetLionType(int type) { SlotUtil::Ins().LionType = type; }

// The kinds rise while the lions fall, so each pair adds up to 19: the choice named 15 sends kind
// 3 and sets lion 16.
std::pair<int, int> FreeSlotWindow::ChoiceOf(int number) {
  switch (number) {
    case 10: return {1, 18};
    case 13: return {2, 17};
    case 15: return {3, 16};
    case 20: return {4, 15};
    case 25: return {5, 14};
    default: return {0, 0};
  }
}

void FreeSlotWindow::OnCreate() {
  for (Object* choice : touchObjs) {
    if (!choice) continue;
    // Held as a Ref because the handler outlives this loop and hands the object over only when it
    // is touched.
    Ref<Object> touched = choice;
    OnTap(*this, choice, [this, touched] { TouchFreeEvent(touched.get()); });
  }
}

// The window is shown again for later free games, so the lock of the last choice has to go each
// time.
void FreeSlotWindow::OnEnable() { Unlock(); }

void FreeSlotWindow::Unlock() {
  canTouch = true;
  if (clickImg) clickImg->SetActive(false);
}

void FreeSlotWindow::TouchFreeEvent(Object* obj) {
  // The lock falls before the 1.5 s wait, so a second touch during the effect cannot send a second
  // request.
  if (!obj || !canTouch) return;
  canTouch = false;
  AudioManager::Ins().play("Fg_Select1");
  pb::SlotFreeTypeReq request;
  const auto [kind, lion] = ChoiceOf(NumberInName(obj->name()));
  if (kind != 0) {
    request.set_ifreetype(kind);
    // Set at the touch, before the request leaves, so LionType already gives the new lion while
    // the effect plays.
    SetLionType(lion);
  }
  if (clickImg) {
    clickImg->SetPosition(obj->position());
    clickImg->SetActive(true);
  }
  Object* effect = nullptr;
  if (Object* prototype = SyncLoadManager::Ins().LoadPrefab(kLionBundle, "prefab/choose_lion")) {
    effect = &prototype->Clone(&object());
    effect->SetActive(true);
    effect->SetPosition(obj->position());
  }
  Ref<Object> made = effect;
  // The request is captured by value, as the local one is gone when the call runs. The effect is
  // held as a Ref and tested, since it may have been destroyed in the meantime.
  CallLater("SendChoice", kSendAfter, [this, made, request] {
    if (clickImg) clickImg->SetActive(false);
    if (made) made->Destroy();
    NetProxy::game().SendMsg(MsgID::MSGID_SLOTO_FREE_TYPE, request);
  });
}

void FreeSlotWindow::Describe(Type<FreeSlotWindow>& type) {
  using Self = FreeSlotWindow;
  type.FIELD(Self, touchObjs).FIELD(Self, clickImg).FIELD(Self, canTouch);
  type.Static("LionType", &Self::LionType);
  type.Computed("lionType", [](const Self&) { return LionType(); });
}

// The dragon's choice

void FDFreeSlotoWindow::OnCreate() {
  for (size_t k = 0; k < choiceBtn.size(); ++k) {
    if (!choiceBtn[k]) continue;
    OnTap(*this, choiceBtn[k], [this, k] { ChoiceOnValueChange(static_cast<int>(k)); });
  }
}

// Must list the colours in the reverse order of ballPath: type 1 is yellow, the last picture
// there, and type 5 is white, the first.
Object* FDFreeSlotoWindow::EffectOf(int type) const {
  switch (type) {
    case 1: return yellowEffect.get();
    case 2: return blueEffect.get();
    case 3: return blackEffect.get();
    case 4: return redEffect.get();
    case 5: return whiteEffect.get();
    default: return nullptr;
  }
}

void FDFreeSlotoWindow::InitialStatu() {
  canTouch = true;
  // Tweens and calls stop before the reset; a HideMain still waiting would hide the window again
  // after it was prepared.
  Tween::KillOwnedBy(*this);
  CancelCalls();
  ShowChild(&object(), "Main", true);
  SetPicture(titleImg.get(),
             SlotUtil::Ins().iAddFiveZhou ? "WLZBRes/art/FreeArt/FreeGa01" : "WLZBRes/art/FreeArt/FreeGa02");
  // Before a choice all the buttons show their Checkmark; choosing one leaves it only there and
  // turns the others to their Background.
  for (Object* button : choiceBtn) {
    ShowChild(button, "Checkmark", true);
    ShowChild(button, "Background", false);
  }
  SetPicture(ballImg.get(), "WLZBRes/art/FreeArt/BaseColor");
  for (int type = 1; type <= 5; ++type) {
    if (Object* effect = EffectOf(type)) effect->SetActive(false);
  }
  // A fade stopped midway leaves a dragon half transparent, so full colour and alpha are set
  // again.
  for (Sprite* dragon : dragonImg) {
    if (dragon) dragon->SetColor({1, 1, 1, 1});
  }
}

void FDFreeSlotoWindow::ChoiceOnValueChange(int index) {
  if (!canTouch) return;
  canTouch = false;
  // The loop repaints the whole row, but the request is built only at the chosen button, so one
  // choice sends one message.
  for (size_t k = 0; k < choiceBtn.size(); ++k) {
    const bool chosen = static_cast<int>(k) == index;
    ShowChild(choiceBtn[k].get(), "Checkmark", chosen);
    ShowChild(choiceBtn[k].get(), "Background", !chosen);
    if (!chosen) continue;
    pb::SlotFreeTypeReq request;
    // Buttons run opposite to the kinds: button 0 sends 5 and button 4 sends 1, the same reversal
    // DragonAnim undoes.
    request.set_ifreetype(5 - index);
    NetProxy::game().SendMsg(MsgID::MSGID_SLOTO_FREE_TYPE, request);
  }
}

void FDFreeSlotoWindow::DragonAnim(int type) {
  // Outside 1 to 5 the index below would leave ballPath.
  if (type < 1 || type > 5) return;
  // Type 2 gives k = 3: the blue ball picture, the fourth dragon and, after the fade, blueEffect.
  const size_t k = static_cast<size_t>(5 - type);
  SetPicture(ballImg.get(), ballPath[k]);
  if (k >= dragonImg.size() || !dragonImg[k]) return;
  Sprite* dragon = dragonImg[k].get();
  Ref<Sprite> held = dragon;
  Tween::Fade(*this, dragon->object(), 0.3f, 0.25f).Loops(4, LoopMode::Yoyo).OnComplete([this, held, type] {
    // Full colour is forced at the end, so the dragon's look does not depend on where the fade
    // stopped.
    if (held) {
      held->SetColor({1, 1, 1, 1});
      held->SetAlpha(1);
    }
    if (Object* effect = EffectOf(type)) effect->SetActive(true);
    // The effect has 2 s on screen before "Main" goes; InitialStatu shows it again for the next
    // choice.
    CallLater("HideMain", kHideAfter, [this] {
      AudioManager::Ins().play("Reel_Stop");
      ShowChild(&object(), "Main", false);
    });
  });
}

void FDFreeSlotoWindow::Describe(Type<FDFreeSlotoWindow>& type) {
  using Self = FDFreeSlotoWindow;
  type.FIELD(Self, titleImg).FIELD(Self, ballImg).FIELD(Self, blackEffect).FIELD(Self, blueEffect);
  type.FIELD(Self, redEffect).FIELD(Self, whiteEffect).FIELD(Self, yellowEffect);
  type.FIELD(Self, choiceBtn).FIELD(Self, dragonImg).FIELD(Self, canTouch);
  type.Method("ChoiceOnValueChange", &Self::ChoiceOnValueChange).Method("InitialStatu", &Self::InitialStatu);
}

}  // namespace hall
