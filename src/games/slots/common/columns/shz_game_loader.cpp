/*
 * Opens the window registered for the current room type when the scene starts. Machines register
 * through OfferWindow, and OnStart looks the key up, so the offer has to come first. The window
 * map, the exit callback and the current loader are statics outside the component, so
 * registrations outlast a loader.
 */
#include "games/slots/common/columns/shz_game_loader.h"

#include <map>

#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/scene/scenes.h"
#include "games/slots/common/slot_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kColumns = 5;

ShzGameLoader*& Current() {
  static ShzGameLoader* loader = nullptr;
  return loader;
}

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& Windows() {
  static std::map<std::string, std::string, std::less<>> windows;
  return windows;
}

std::function<void()>& ExitCompare() {
  static std::function<void()> exit;
  return exit;
}

}  // namespace

ShzGameLoader* ShzGameLoader::Ins() { return Current(); }

void ShzGameLoader::OnExitComparePanel(std::function<void()> exit) { ExitCompare() = std::move(exit); }

void ShzGameLoader::ShzExitComparePanel() {
  // Calling an empty std::function throws, so nothing happens until a callback has been set.
  if (ExitCompare()) ExitCompare()();
}

void ShzGameLoader::OfferWindow(std::string_view roomType, std::string_view windowKey) {
  // A second offer for the same room type replaces the first.
  Windows()[std::string(roomType)] = windowKey;
}

std::string ShzGameLoader::WindowOf(std::string_view roomType) {
  const auto found = Windows().find(roomType);
  return found == Windows().end() ? std::string() : found->second;
}

void ShzGameLoader::OnCreate() { Current() = this; }

void ShzGameLoader::OnStart() {
  if (The<Scenes>().current() == NotiConst::Lobby_Scene) return;
  const std::string key = WindowOf(globals().current_roomType);
  if (key.empty()) return Log::Warn("no machine's window for the room type {}", globals().current_roomType);
  SlotUtil::Ins().verticalCount = kColumns;
  UIManager::Ins().Show(key);
}

void ShzGameLoader::OnDestroy() {
  // Another loader may have taken the slot already, and its pointer must survive the end of this
  // one.
  if (Current() == this) Current() = nullptr;
}

void ShzGameLoader::Describe(Type<ShzGameLoader>& type) {
  type.Method("ShzExitComparePanel", &ShzGameLoader::ShzExitComparePanel);
}

}  // namespace hall
