/*
 * Adds to the bird window a button that switches music and sound together and an arrow that opens
 * and closes the settings panel. OnCreate hides the panel, notes where the arrow's holder rests
 * and connects the taps; from then on each tap changes the state and swaps the picture on its
 * button. The pieces of the layout may be missing, and whatever depends on a missing one is
 * skipped.
 */
#include "games/fishing/newjinchan/window.h"

#include "core/services/audio_manager.h"
#include "core/services/game_settings.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/newjinchan/game.h"

namespace hall {
namespace {

constexpr float kArrowSlide = 57, kArrowSeconds = 0.5f;
// The same tags as those that kAppearTips in game.cpp gives a banner; the two lists have to change
// together.
constexpr int kAnnounced[] = {1, 2, 3, 4, 8, 9, 12};

// On the button's picture of its state.
void ShowPicture(const Ref<Object>& button, const std::string& name) {
  // The picture sits on a child named State; a button without one, or without a sprite on it,
  // keeps its look.
  Object* state = button ? button->FindDescendant("State") : nullptr;
  auto* sprite = state ? state->GetComponent<Sprite>() : nullptr;
  if (sprite) sprite->SetPicture(NewJinChanGame::Constants().LoadPicture(name));
}

}  // namespace

bool NewJinChanWindow::checkBigFish(int tag) { return std::ranges::count(kAnnounced, tag) > 0; }

void NewJinChanWindow::OnCreate() {
  BirdWindow::OnCreate();
  if (settingPanel_) settingPanel_->SetActive(false);
  // Taken once, before any slide, so that an interrupted slide cannot shift the place the holder
  // returns to.
  if (settingHolder_) holderRest_ = settingHolder_->localPosition().x;
  if (soundBtn_) OnTap(*this, soundBtn_, [this] { SoundBtnOnClick(); });
  if (setBtn_) OnTap(*this, setBtn_, [this] { SetBtnOnClick(); });
  // The switch shows the settings as they are from the start.
  ShowSound();
}

void NewJinChanWindow::ShowSound() {
  const AGameSettings& settings = AGameSettings::Instance();
  ShowPicture(soundBtn_, settings.bMusic() || settings.bSound() ? "Sound_On_1" : "Sound_Off_1");
}

// Either of the two on turns both off; both off turns both on.
void NewJinChanWindow::SoundBtnOnClick() {
  AGameSettings& settings = AGameSettings::Instance();
  // With music on and sound off this is false and both go off; the next tap finds both off and
  // turns both on.
  const bool on = !(settings.bMusic() || settings.bSound());
  settings.SetMusic(on);
  settings.SetSound(on);
  ShowSound();
}

// Closing the panel tucks the arrow away and brings it back pointing the other way; opening moves nothing.
void NewJinChanWindow::SetBtnOnClick() {
  if (!settingPanel_) return;
  if (!settingPanel_->activeSelf()) {
    settingPanel_->SetActive(true);
    return ShowPicture(setBtn_, "Arrow_Off_1");
  }
  settingPanel_->SetActive(false);
  // With no holder to slide, the picture changes at once.
  if (!settingHolder_) return ShowPicture(setBtn_, "Arrow_On_1");
  Object& holder = *settingHolder_;
  // A slide still running would pull the holder against the new one.
  Tween::KillTarget(holder);
  // From a rest at 600 the holder goes to 543 and back, half a second each way, and the picture
  // changes at the far end.
  Tween::Sequence(*this)
      .Append(Tween::LocalMoveX(*this, holder, holderRest_ - kArrowSlide, kArrowSeconds))
      .AppendCallback([this] { ShowPicture(setBtn_, "Arrow_On_1"); })
      .Append(Tween::LocalMoveX(*this, holder, holderRest_, kArrowSeconds))
      .Target(holder);
}

void NewJinChanWindow::Describe(Type<NewJinChanWindow>& type) {
  using Self = NewJinChanWindow;
  type.Base<BirdWindow>().Field("soundBtn", &Self::soundBtn_).Field("setBtn", &Self::setBtn_);
  type.Field("settingHolder", &Self::settingHolder_).Field("pannel_Seting", &Self::settingPanel_);
  type.Method("SoundBtnOnClick", &Self::SoundBtnOnClick).Method("SetBtnOnClick", &Self::SetBtnOnClick);
  type.Static("checkBigFish", &Self::checkBigFish);
}

}  // namespace hall
