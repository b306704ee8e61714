/*
 * Runs the countdowns of the phase badges. A badge's setter calls `Begin`, which shows the number
 * at once and activates the object; `OnUpdate` then counts down by frame time, and the derived
 * class draws the number. Urgent handling and sounds come once per new second, not per frame. The
 * actions that close betting are shared by all `UGUITick` badges and looked up by room type.
 */
#include "ui/table/ticks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

constexpr int kWarningSeconds = 5;
constexpr float kLongestTime = 1e9f;
constexpr Color kUrgentColor{1, 0, 0, 1};

struct BettingClosers {
  std::map<std::string, Action> byRoomType;
};

}  // namespace

// With 5 and 4 left the ordinary warning plays, from 3 down the urgent one, and above 5 nothing.
void PlayCountdownWarning(int seconds) {
  if (seconds > kWarningSeconds) return;
  AudioManager::Ins().play(seconds <= kUrgentSeconds ? "effect_daojishijieshu" : "effect_daojishi");
}

int WholeSeconds(float seconds) {
  // Converting a NaN or a float beyond the range of int is undefined, so NaN becomes 0 and the
  // rest is clamped first; 1e9 still fits an int.
  return std::isnan(seconds) ? 0 : static_cast<int>(std::clamp(seconds, -kLongestTime, kLongestTime));
}

void PhaseTick::Begin(float seconds) {
  mtime_ = seconds;
  object().SetActive(true);
  Show(std::max(WholeSeconds(std::ceil(seconds)), 0));
}

void PhaseTick::OnUpdate() {
  // Written as a negation so that a NaN time also hides the badge.
  if (!(mtime_ > 0)) return object().SetActive(false);
  // Taken before the frame's time is subtracted: 2.5 s left shows 3, and the last frame with time
  // left shows 1, never 0.
  const int seconds = WholeSeconds(std::ceil(mtime_));
  mtime_ -= Time::Delta();
  Show(seconds);
  if (std::exchange(lasts_, seconds) == seconds) return;
  if (seconds <= kUrgentSeconds) OnUrgent();
  Warn(seconds);
}

void NiuniuTick::setStateTime(const std::string& picturePath, float seconds) {
  const rows::RoomModeInfo* const room = tables().p_gameRoomInfo.FindRecord(globals().current_roomID);
  // Without a room record or a path the old picture stays, but the countdown starts all the same.
  if (img_bg && room && !picturePath.empty()) {
    img_bg->SetPicture(SyncLoadManager::Ins().LoadImage(room->szresbundlename(), picturePath));
    img_bg->SetNativeSize();
  }
  Begin(seconds);
}

void NiuniuTick::Show(int seconds) {
  if (txt_Tick) txt_Tick->SetText(std::to_string(seconds));
}

void NiuniuTick::Describe(Type<NiuniuTick>& type) {
  type.Field("txt_Tick", &NiuniuTick::txt_Tick).Field("img_bg", &NiuniuTick::img_bg);
  type.Method("setStateTime", &NiuniuTick::setStateTime).Method("closeTick", &NiuniuTick::closeTick);
}

void UGUITick::setStateTime(float seconds) {
  // Undoes the red of an earlier countdown; until a first urgent second there is no saved colour
  // and nothing to undo.
  if (txt_Tick && initColor_) txt_Tick->SetColor(*initColor_);
  Begin(seconds);
}

void UGUITick::CloseBettingIn(const std::string& roomType, Action closeBetting) {
  // A second registration for the same room type replaces the first.
  The<BettingClosers>().byRoomType[roomType] = std::move(closeBetting);
}

void UGUITick::Show(int seconds) {
  if (txt_Tick) txt_Tick->SetText(std::to_string(seconds));
}

// Runs at each urgent second, so one countdown may call the closing action three times, at 3, 2
// and 1; the action must bear repetition. Room types without an entry get neither the red nor the
// call.
void UGUITick::OnUrgent() {
  const auto& closers = The<BettingClosers>().byRoomType;
  const auto closer = closers.find(globals().current_roomType);
  if (closer == closers.end()) return;
  if (txt_Tick) {
    // Saved once only: at the next urgent second the label is already red, and that would be
    // stored as its initial colour.
    if (!initColor_) initColor_ = txt_Tick->color();
    txt_Tick->SetColor(kUrgentColor);
  }
  closer->second();
}

void UGUITick::Describe(Type<UGUITick>& type) {
  type.Field("txt_Tick", &UGUITick::txt_Tick);
  type.Method("setStateTime", &UGUITick::setStateTime).Method("closeTick", &UGUITick::closeTick);
}

void TextureTick::Show(int seconds) {
  const auto show = [this](TextureSetNavieSize* digit, int value) {
    if (digit) digit->SetTexture(assetBundleName, std::to_string(value) + "_nor");
  };
  // 42 gives the pictures "4_nor" and "2_nor", and 7 gives "0_nor" and "7_nor". Hundreds are
  // dropped, so 107 looks like 07.
  show(tensDigit, seconds % 100 / 10);
  show(unitsDigit, seconds % 10);
}

void TextureTick::Describe(Type<TextureTick>& type) {
  type.Field("assetBundleName", &TextureTick::assetBundleName);
  type.Field("tensDigit", &TextureTick::tensDigit).Field("unitsDigit", &TextureTick::unitsDigit);
  type.Method("SetStateTime", &TextureTick::SetStateTime).Method("CloseTick", &TextureTick::CloseTick);
}

}  // namespace hall
