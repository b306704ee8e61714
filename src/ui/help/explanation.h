// A table game's rules: a button that opens and closes a panel with the text, and perhaps the picture, of a
// `PlayExplanation` row. `kit.Rules` makes one.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

class Label;
class Sprite;

class Explanation : public Component {
 public:
  // Fills the panel from the row `id`. The first call ever for the preference `showStr` also opens it, if
  // `isfirst`. A game calls this when it shows and when the language changes.
  void isFirstTimeOpen(const std::string& showStr, int id, bool isfirst);
  // Opens a closed panel, and closes an open one.
  void closeHandler();
  bool isShow() const { return isShow_; }

  static void Describe(Type<Explanation>& type);

 protected:
  void OnCreate() override;

 private:
  void Fill(int id);

  Ref<Object> descBtn_, descObj_, closeBtn_;
  Ref<Sprite> descTex_;  // May be left out.
  Ref<Label> descLab_;
  bool isShow_ = false;
};

}  // namespace hall
