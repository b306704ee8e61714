// The gold pig, "GoldPigWindow": a pig that the player smashes with hammers for a share of its pool. The
// hub sends and hears its messages; the window hears the hub's notifications through its mediator.
#pragma once

#include <cstdint>
#include <string>

#include "lobby/social/listening_window.h"
#include "net/awaited.h"

namespace hall {

namespace pb {
class PigBankDataRes;
class SAGetChipPig;
}  // namespace pb

class ClipPlayer;
class Label;

class GoldPigWindow : public ListeningWindow {
 public:
  static constexpr char kKey[] = "GoldPigWindow";
  static void Describe(Type<GoldPigWindow>& type);
  // The short figure of an amount in thousandths: "5.00", "123.5", "12345", "12.35万", "∞".
  static std::string FormatNumsShow(int64_t num);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void RequestDataRes(const Value& body);
  void GetChipRes(const Value& body);
  void smashBtnOnClick();
  void resetBtnOnClick();
  void closeBtnOnClick();
  // Runs `action` once after that many seconds; dropped with the window.
  void delayDo(float seconds, Action action);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  int Hammers() const;
  void Rest();
  void OnBroken(const std::string& clip);

  int64_t jackpotTotalNum_ = 0;
  bool breaking_ = false;
  Awaited<> smash_;
  Ref<Object> smashBtn_, broken_effect_;
  Ref<ClipPlayer> armatureComponent_;
  Ref<Label> chouMaNum_, hammerNum_, jackpotNum_;
};

// Tilts its object when something named "collider" enters it, and back.
class GoldPigCollider : public Component {
 public:
  static void Describe(Type<GoldPigCollider>& type);
  void OnTriggerEnter(Object& other);
};

// Answers the pig's two requests without a server, while `GlobalVariable.GoldPigTestCode` is set.
class GoldPigTestCode : public Component {
 public:
  static GoldPigTestCode* Instance();
  static void Describe(Type<GoldPigTestCode>& type);

  void GetData();
  void GetChidRes();

 protected:
  void OnCreate() override;
};

}  // namespace hall
