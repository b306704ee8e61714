// Csd's screen: the machine (top bar, reels, line lights, the festive sky and the free game's look, the
// character that announces totals, every effect's template) and its player layer (the big win number, the
// cells' flickers, the tap that skips a show). The spin loop is the slot engine's; what differs is that the
// stake leaves the chips at the press, that the reels are the loader's, and that the loader's sequence ends
// each spin by posting "slotsReadyforNext".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/widgets/sprite.h"
#include "games/slots/common/machine/slot_machine_window.h"
#include "games/slots/common/machine/slot_mediator.h"
#include "ui/labels/number_change.h"

namespace hall {

class CsdGameLoader;
class FlickerSprite;

class CsdPlayerWindow : public Component {
 public:
  static constexpr float startscl = 0.7f, addscl = 0.15f;

  Ref<UINumberChange> winNum;
  Ref<Object> closeEffectLine, helpPanelMask;
  std::vector<Ref<FlickerSprite>> slotsFx;  // by cell
  bool isExitFree = false, isFreeGame = false, isCanClose = false;
  float total_t = 0;

  void ShowWinNum(bool changing, int64_t num, float duration);
  void HideWinNum();
  void UpdateWinMoney();
  FlickerSprite* SetSlotsFxActive(bool isActive, int id);
  void SetAllSlotsFxActive(bool isActive);
  void ShowAllSlotsFx();
  void closeEffectLineHandle();
  void DoNextSpine();
  void EnableSlotsPlayerCollider(bool active);
  bool WinNumShown() const;

  static void Describe(Type<CsdPlayerWindow>& type);

 protected:
  void OnCreate() override;

 private:
  Routine TweenChange();
  void ScaleTo(float scale, float seconds);
};

class CsdSlotoWindow : public SlotMachineWindow {
 public:
  static constexpr char kKey[] = "CSDSlotoWindow";
  static constexpr int kLines = 9;
  static constexpr std::array<int, 8> coinTxProb = {5, 10, 20, 30, 40, 50, 60, 100};

  Ref<CsdPlayerWindow> mPlayerWindow;
  Ref<Object> roll, topCanvas, csdPos, helpPanel;
  std::vector<Ref<Object>> txPrefabs;  // by symbol id − 2
  std::vector<Ref<Sprite>> rLights, lLights;
  Ref<Sprite> lineImg;
  Ref<Object> heiye, yuncai;
  Ref<Object> csdFreeTxPrefab, bkTxPrefab, goldWildTxPrefab, yuanbaoTxPrefab, yuanbaoBrightTxPrefab,
      csdTxPrefab, coinTxPrefab;
  std::vector<Ref<Object>> fireGunPos, ybBrightPos;
  Ref<Object> yuanbaoGo, csdArmature;
  std::array<Ref<Object>, 5> yuanbaoBrightArmature;
  Ref<UINumberChange> csdMoneyText;
  // The character's all-alike announcements, by symbol id.
  std::array<std::string, 13> csdAnimNames = {"",      "",     "csqp", "jybqp", "wsqp", "jinji", "ypqp",
                                              "hctqp", "fcqp", "jbqp", "",      "jjqp", "ylqp"};

  CsdGameLoader* controller() const;

  float PlayCoinFx();
  int IsWinBigger5() const;
  void UpdateUseInfo();
  // The chips shown, and the own seat's, count to the player's chips.
  void ShowChips();
  // The character's show `animName`, with `winMoney` rolling under it unless `showsMoney` is false.
  void PlayCsdAnim(bool isActive, const std::string& animName, int64_t winMoney, bool showsMoney = true);
  void EnterFreeGame(bool isEnter);
  void PlayFreeGameMusic(bool isFreeGame);
  void PlayYBBrightAnim(bool isActive, const std::string& animName, int col);
  void HideAllYBBright();
  void StopAllSound();
  // The character's announcement under way, or empty.
  std::string CsdShowing() const;
  bool InFreeLook() const;

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void enterSlotoGame(const pb::EnterSlotoRes* res) override;
  void SpinClick() override;
  void spinReq(bool isNewSpin) override;
  void spinRes(const pb::SlotoSpinRes* res) override;
  void StopRolling();
  void ResetState() override;
  void QuitRoomReq() override;

  static void Describe(Type<CsdSlotoWindow>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void AddMediator() override;
  bool SendsOption() const override { return false; }
  void StopReels() override;

 private:
  std::string csdShowing_;
  Ref<Object> coinShower_;
};

class CsdMediator : public SlotMediatorOf<CsdSlotoWindow> {
 public:
  static constexpr char NAME[] = "CsdMediator";
  explicit CsdMediator(CsdSlotoWindow& window);
};

// The machine's own proxy: it handles nothing, the slot engine's proxy does.
class CsdProxy : public Proxy {
 public:
  static constexpr char NAME[] = "CsdProxy";
  static CsdProxy* instance();
  CsdProxy();
  ~CsdProxy() override;
};

void RegisterCsdMachine();

}  // namespace hall
