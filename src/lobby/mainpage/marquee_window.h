// The strip ("Marquee") that scrolls the server's broadcasts across the lobby and the games, one after
// another. They wait in `HallData::marqueeMsgList`; the window closes itself when that is empty.
#pragma once

#include "ui/windows/base_window.h"

namespace hall {

class Panel;
class PositionTween;
class RichTextContent;
class Widget;

class MarqueeWindow : public BaseWindow {
 public:
  static void Describe(Type<MarqueeWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Dispose() override;

  void showMarquee();
  void OnMarqueeFinish();
  void setTween();

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  void PlaceStrip();

  Ref<Object> TweenBeginPosition_;
  Ref<Object> TweenEndPosition_;
  Ref<RichTextContent> msgLabel_;
  Ref<PositionTween> tp_;
  Ref<Object> PosTra_;
  Ref<Panel> mpanel_;
  Ref<Widget> plate_;          // Behind the text, and as wide as its window.
  float placedForHeight_ = 0;  // of the screen, in units
  bool isMarqueeing_ = false;
  // The text moves `durationPram` units in `duration` seconds.
  float durationPram_ = 1000;
  float duration_ = 5;
};

}  // namespace hall
