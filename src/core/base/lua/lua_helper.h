// Small operations offered to scripts; the client uses a few of them too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/fwd.h"
#include "engine/base/math.h"

namespace hall {

class Label;
struct Picture;

class LuaHelper : public Tracked {
 public:
  // The built-in template's prototype, or null.
  static Object* ResourcesObj(std::string_view path);
  // A text file from among the scripts. Throws when it cannot be read.
  static std::string LoadTxtFile(std::string_view path);
  // The delay is a tween, so killing all tweens drops it. The client's own code names an owner.
  static void DelayDo(Tracked& owner, float time, Action func);
  // `func` hears each step of the colour.
  static void MyTweenTo(Color v, float time, Color end, std::function<void(Color)> func);
  static bool CompareLong(int64_t num, int64_t num1) { return num > num1; }
  static void SaveTextureToLocal(const std::shared_ptr<const Picture>& tex, const std::string& path,
                                 bool iJPG);
  static float GetUILabelCharacterWidth(Label* label);

  static void Describe(Type<LuaHelper>& type);
};

}  // namespace hall
