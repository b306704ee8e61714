/*
 * Guards the entry to a room and dresses the tiles with their effects. ChooseRoom leaves its
 * result in the globals, from where the code that enters the game reads it, so it must succeed
 * before that code runs.
 */
#include "lobby/mainpage/game_choice.h"

#include "core/base/global_variable.h"
#include "core/services/baccarat_util.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "protocol/lobby/player.pb.h"
#include "ui/effects/ui_fx.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

constexpr int kLevelTooLowText = 30027;
constexpr int kTooFewChipsText = 30028;
constexpr int kClosedText = 34003;

// This one is drawn far off its own centre, and has no grey form.
constexpr int kWideEffect = 1010;
constexpr Vec3 kWideEffectPlace{-415, -48, 0};
constexpr float kWideEffectScale = 1.8f;

}  // namespace

void AlertClosed() { ShowToast(kClosedText); }

bool ChooseRoom(const pb::GameSubItem& room) {
  // The level is tested before the chips, so a player who lacks both is told of the level alone.
  // Meeting a limit exactly is enough: level 5 passes a limit of 5.
  if (HallData::Ins().PlayerLevel < room.ilimitlevel()) {
    ShowToast(LanUtil::getValue(kLevelTooLowText, room.ilimitlevel()));
    return false;
  }
  if (AccountUtil::PlayerChips() < room.ilimitchips()) {
    Log::Error("游戏子项：{}", room.igamesubid());
    const std::string limit = BaccaratUtil::FormatNumsWithComma(room.ilimitchips());
    ShowToast(LanUtil::getValue(kTooFewChipsText, limit));
    return false;
  }
  // Written only after both checks, so a refused room leaves the earlier choice in place.
  globals().current_roomID = room.igamesubid();
  globals().current_roomType = room.igamesubtype();
  return true;
}

Object* PlayChoiceEffect(int effectId, Object& parent, const std::string& bundle, bool open) {
  Object* effect = AUIFxManager::PlayUIFx(effectId, &parent, false, bundle);
  if (!effect) return nullptr;
  // This effect takes its place and scale here and skips the grey step, whatever `open` says. For
  // the others the look is sought on the first child, and an effect without one is returned
  // unchanged.
  if (effectId == kWideEffect) {
    effect->SetLocalPosition(kWideEffectPlace);
    effect->SetUniformScale(kWideEffectScale);
  } else if (Drawable* look =
                 effect->ChildCount() > 0 ? effect->Child(0).GetComponent<Drawable>() : nullptr) {
    look->SetGrey(!open);  // Both ways, since a pooled effect may last have served a closed game.
  }
  return effect;
}

}  // namespace hall
