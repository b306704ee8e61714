// "AchievementGet" announces a reached achievement. Open it with the id; its callback runs once, when it
// closes by a tap or by itself.
#pragma once

#include "ui/effects/ui_fx.h"
#include "ui/windows/base_window.h"

namespace hall {

class Label;
class Sprite;
enum class ShareSendType;

class AchievementGetWindow : public BaseWindow {
 public:
  static void Describe(Type<AchievementGetWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Dispose() override;

 private:
  void OnCreate() override;
  void Share(ShareSendType where);
  void OfferSharing(bool offered);
  void Finish();

  Ref<Object> shareTimeline, shareSession, obj;
  Ref<Sprite> achievement;
  Ref<Label> desc;
  Action CallBack;
  HeldEffect getchenghaoFX;
};

}  // namespace hall
