// The scene component of the Shz and five-elements scenes: it opens the window of the room's machine. Each
// machine offers its window's key for its room type from its `Register`.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace hall {

class ShzGameLoader : public Component {
 public:
  static ShzGameLoader* Ins();
  // The window that the loader opens for `roomType`.
  static void OfferWindow(std::string_view roomType, std::string_view windowKey);
  static std::string WindowOf(std::string_view roomType);
  // What the Shz window does when a control bound to the loader closes the double-up.
  static void OnExitComparePanel(std::function<void()> exit);
  void ShzExitComparePanel();

  static void Describe(Type<ShzGameLoader>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace hall
