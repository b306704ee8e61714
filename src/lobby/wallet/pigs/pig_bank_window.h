// The piggy bank, "PigglyBank": the chips the server has saved for the player, broken open once they reach
// its minimum; and `pigBank`, the pig of the main page, which shakes while the pot is full.
#pragma once

#include <memory>
#include <string>

#include "lobby/social/listening_window.h"

namespace hall {

namespace pb {
class PigBankDataRes;
class SAGetChipPig;
}  // namespace pb

class Label;
class Sprite;
class UINumberChange;
class PositionTween;
class ScaleTween;

class PigBankWindow : public ListeningWindow {
 public:
  static constexpr char kKey[] = "PigglyBank";
  static void Describe(Type<PigBankWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void getPigBankData();
  void ShowPigInfo(const pb::PigBankDataRes& res);
  void BuyHandler();
  void BuySuccess(const Value& body);
  void resetHandler();
  void OnClose() { Close(); }

 protected:
  void OnCreate() override;

 private:
  void PlayPigShakeTwn();

  std::shared_ptr<const pb::PigBankDataRes> pigData_;
  int64_t getchips_ = 0;
  Ref<Object> scatterBtn_, goodPig_, goodPigIcon_, damagedPig_;
  Ref<Sprite> pigIcon_;
  Ref<Label> priceLab_, extraChips_, statTips_, showTitle_;
  Ref<UINumberChange> saveChipsLab_, getChipsLab_;
};

class pigBank : public Component {
 public:
  enum class PigState { Normal, Full };

  static void Describe(Type<pigBank>& type);

  void UpdatePigState();
  void SaveChip();
  PigState CurState() const { return curstate_; }
  void HideTips();

 protected:
  void OnCreate() override;

 private:
  void Apply();
  void CancelEffects();
  void ShowTips();

  Ref<Object> btnPig_, pigIcon_, pigShakeFx_, pigSaveFx_;
  Ref<Sprite> tipsTexture_;
  Ref<ScaleTween> tipsTweensca_;
  Ref<PositionTween> tipsTweenpos_;
  Vec3 originalPos_{0};
  PigState curstate_ = PigState::Normal;
};

}  // namespace hall
