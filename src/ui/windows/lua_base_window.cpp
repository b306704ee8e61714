/*
 * Forwards showing and hiding to the window's script. Key and parameter are stored before the
 * script's "Show" runs, so it can already read them as `Key` and `OpenParam`.
 */
#include "ui/windows/lua_base_window.h"

#include "engine/base/type.h"

namespace hall {
namespace {

struct WindowClock {
  float lastGCTime = 0;
};

}  // namespace

void LuaBaseWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  if (callBack) Guarded("showing a window", callBack);
  key_ = key;
  openParam_ = openParam;
  object().SetActive(true);
  CallScript("Show", {key, openParam});
}

void LuaBaseWindow::Hide(bool isDestroy, const Action& callBack) {
  if (callBack) Guarded("hiding a window", callBack);
  if (isDestroy) {
    Dispose();
  } else {
    object().SetActive(false);
  }
  // The script hears of it last, after the object was deactivated. With `isDestroy` the object is
  // still active here, since `Dispose` only logs.
  CallScript("Hide", {isDestroy});
}

void LuaBaseWindow::Dispose() { Log::Error("关闭一个UI就要重新计算层级"); }

// One clock serves all windows of this class, so they share the time of the last collection.
float& LuaBaseWindow::LastGCTime() { return The<WindowClock>().lastGCTime; }

void LuaBaseWindow::Describe(Type<LuaBaseWindow>& type) {
  type.Base<ScriptedComponent>()
      .Computed("Key", [](LuaBaseWindow& self) { return self.key_; })
      .Computed("OpenParam", [](LuaBaseWindow& self) { return self.openParam_; })
      .Method("Show", &LuaBaseWindow::Show)
      .Method("Hide", &LuaBaseWindow::Hide)
      .Method("Dispose", &LuaBaseWindow::Dispose);
}

}  // namespace hall
