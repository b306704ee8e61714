// The six pop-ups of a slot machine's big moments: a big win, a mega win, a jackpot, a lucky win, free spins
// won and the end of a free series. One class with six setups: each rolls its number or fills its words,
// plays its effect and sounds, counts down, closes by itself (or on a tap) and announces its closing so that
// the machine goes on. Closing ends only the pop-up's own calls.
#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/labels/number_change.h"
#include "ui/windows/base_window.h"

namespace hall {

struct SlotPopupSetup {
  const char* kind;  // as the template names it
  const char* key;
  const char* title;
  const char* ribbon;
  int effect;
  enum Shows { Win, Jackpot, Given, FreeSpins, FreeTotal } shows;
  int countdown;  // seconds; 0: none
  bool showsCountdown;
  bool countsAtOnce;  // the countdown's text shows when it opens
  const char* sound;  // played when shown, stopped on closing
  bool levelUpSound;  // "openLevelUpSound" for its first second
  float closesAfter;  // seconds after the roll, or after opening
  bool afterRoll;
  bool tapCloses;
  bool shares;
  const char* posts;  // empty: nothing

  static const SlotPopupSetup* Of(std::string_view kind);
};

class SlotPopup : public BaseWindow {
 public:
  static constexpr int kCountdownText = 2081;
  static constexpr int kFreeSpinsText = 40005;
  static constexpr int kFreeTotalText = 40006;
  // The words over a series met in its middle, whose total holds only the spins played since.
  static constexpr int kFreeSeenText = 40007;

  std::string kind;
  Ref<UINumberChange> num;
  Ref<Label> countDown, connect, scattertime;
  Ref<Sprite> title, ribbon;
  Ref<Object> bgbox, shareTimeline, shareSession, fxPlace;
  int closeTime = 0;
  std::string resBundleName;

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;
  void Dispose() override;

  void closeHandler();
  void refreash();
  void Closefireworks();
  void showContent();
  void shareTimelineHandler() { Share(1); }
  void shareSessionHandler() { Share(2); }
  const SlotPopupSetup* setup() const { return setup_; }

  static void Describe(Type<SlotPopup>& type);

 protected:
  void OnCreate() override;

 private:
  void Share(int target);
  void StartCountdown();

  const SlotPopupSetup* setup_ = nullptr;
  Ref<Object> fx_;
  bool closing_ = false;
};

}  // namespace hall
