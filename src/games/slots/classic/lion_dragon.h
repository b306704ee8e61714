// The scene of the lion and the dragon machines around the classic window: the background and help panel,
// the lion that idles and blinks, the free game's entry with its firecrackers, the choice of the free game,
// the lion's free-game look with its multiplier, and the effects over the reels. Both machines play ways on
// five reels; a run of scatters over three reels from the left triggers a free game whose kind the player
// chooses.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/facade/facade.h"
#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"
#include "games/slots/common/machine/slot_panels.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class SlotFreeTypeRes;
}

class FreeSlotWindow;
class FDFreeSlotoWindow;
class SlotoWindow;

// The effects over the reels: one anchor for each grid position, one reel effect for each reel, and the
// places of the lion and of the multiplier.
class WszbTxPanel : public Component, public SlotEffects {
 public:
  static WszbTxPanel* Ins();

  std::vector<Ref<Object>> symbolPos;  // by row + reel × 3
  Ref<Object> wsPos, dlPos;
  std::vector<Ref<Object>> reelTxPos;  // by reel

  void HideAllReelTx() override;
  void HideAllSymbol() override;
  void ShowReelTx(int reelId) override;
  void ShowWSSymbol(int pos, int type) override;
  void ShowWLSymbol(int pos, int type) override;
  // The animation of the lion's wild by the chosen free game; empty for none.
  static std::string WildColour(int lionType);

  static void Describe(Type<WszbTxPanel>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Object* Anchor(int pos) const;
};

class GameCenter : public Component, public SlotScene {
 public:
  static constexpr std::array<const char*, 8> animNames = {
      "idle", "idle", "idle", "idle", "Blink_1", "newAnimation", "newAnimation_1", "newAnimation_3"};
  static constexpr float kDragonChoiceAfter = 5, kDragonFreeAfter = 4;
  // Told when the server has twice granted nothing for the free game chosen.
  static constexpr int kChoiceRefusedText = 10328;

  static GameCenter* Ins();

  Ref<FreeSlotWindow> freewin;
  Ref<FDFreeSlotoWindow> fdFreewin;
  Ref<Object> NormalPanel, topCanvas;
  Ref<Sprite> gameBg;
  Ref<SlotoWindow> window;
  Ref<Object> helpPanel;
  Ref<ClipPlayer> freePlaneAnim, dlAnim, lionAnim;
  float deltaTime = 0;
  float animTime = 0;

  void LoadUI() override;
  void ShowHelpPanel() override;
  void OnCloseHelpPanel();
  void PlayLionAnim(const char* anim) override;
  void PlayLionAnimNamed(const std::string& anim) { PlayLionAnim(anim.c_str()); }
  void EnterFreePlane() override;
  void PlayDlAnim(int bl) override;
  void ChangeToFreeScene() override;
  void ExitFreeGame() override;
  void ShowWLFreeWindow() override;
  void CloseWDFreePanel() override;
  void ShowWSFreeWindow();
  // The choice that the room owes as the player enters it (the dragon's room names it, the lion's the client
  // keeps): it stands for the spin that the return plays to its end, whose scatters bring no second one.
  void OfferRoomChoice();
  void EnterFreeGame(const pb::SlotFreeTypeRes& res);
  void RefreshLanguage();
  void SetDlActive(bool active);
  ClipPlayer* ChangeLion(bool iRed);
  // Drops the waits of the free game's entry and start, as the player leaves the room.
  void CancelWaits();
  bool Lion() const;
  bool Dragon() const;

  static void Describe(Type<GameCenter>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void SetBackground(const char* bundle, const char* picture);
  void SetFrame(const char* picture);
  Object* Make(const char* bundle, const char* path, Object* parent);

  Mediator* mediator_ = nullptr;
  // A choice whose answers granted nothing twice in a row closes.
  void CloseRefusedChoice();

  bool roomChoice_ = false;  // the choice on screen is the one the room owed on entry
  int grantedNothing_ = 0;   // the answers in a row that granted no free game
};

// Hands the free game's answer and language changes to the controller.
class WszbMediator : public Mediator {
 public:
  static constexpr char NAME[] = "WszbMediator";
  explicit WszbMediator(GameCenter& view);
};

// A proxy without handlers, offered to scripts.
class WszbProxy : public Proxy {
 public:
  static constexpr char NAME[] = "WszbProxy";
  static WszbProxy* instances();
  WszbProxy();
  ~WszbProxy() override;
};

}  // namespace hall
