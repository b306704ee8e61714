/*
 * Plays clips on the object's ClipPlayer, which is added if the object has none. A random clip is
 * followed by a delayed call back to the looping rest clip, and that pending call also marks the
 * figure as busy. Clips from a loaded bundle are put into the same player, where the other methods
 * then find them by name.
 */
#include "ui/helpers/model_control.h"

#include "core/base/offer.h"
#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "resources/loaders/asyn_load_manager.h"
#include "ui/helpers/loaded_template.h"

namespace hall {
namespace {

// Names both the clip and the delayed call that returns to it.
constexpr char kRestClip[] = "stand";

}  // namespace

ClipPlayer& ModelControl::Player() { return object().GetOrAddComponent<ClipPlayer>(); }

void ModelControl::PlayAnimation(const std::string& aniName, bool needLoop) {
  // A count of 0 makes the clip loop.
  if (Player().clips.contains(aniName)) Player().PlayTimes(aniName, needLoop ? 0 : 1);
}

void ModelControl::PlayRandom() {
  const std::vector<std::string> names = Player().ClipNames();
  if (names.empty() || HasCall(kRestClip)) return;
  // The upper bound is exclusive: of four names, the index is 0, 1 or 2.
  const std::string& name = names[The<Random>().Range(0, static_cast<int>(names.size()) - 1)];
  // Drawing the rest clip changes nothing, and no call is scheduled, so the next PlayRandom may
  // draw again at once.
  if (name == kRestClip) return;
  Player().PlayOnce(name);
  // Waits for the length of the clip. Without a "stand" clip the call does nothing when it comes.
  CallLater(kRestClip, Player().Length(name), [this] { PlayAnimation(kRestClip, true); });
}

void ModelControl::LoadCompelete(const LoadReturn& load) {
  // Comes before the clip is looked up, so listeners hear of a failed load too and can't count on
  // the clip being there yet.
  onLoaded.Emit(this);
  const std::string name = load.param.Or<std::string>("");
  // The load's parameter names the clip, m_TableData gives its template, and that template's
  // ClipPlayer must hold a clip of the same name. A miss at any step ends in the error below.
  const auto asset = m_TableData.find(name);
  const Object* carrier = asset == m_TableData.end() ? nullptr : LoadedTemplate(load, asset->second);
  const ClipPlayer* source = carrier ? carrier->GetComponent<ClipPlayer>() : nullptr;
  if (!source || !source->clips.contains(name)) return Log::Error("{} has no clip \"{}\"", load.url, name);
  // Replaces a clip of the same name that the player already had.
  Player().clips[name] = source->clips.at(name);
  Player().Play(name);
}

void ModelControl::Describe(Type<ModelControl>& type) {
  type.FIELD(ModelControl, onLoaded).FIELD(ModelControl, m_TableData).METHOD(ModelControl, PlayAnimation);
  type.METHOD(ModelControl, PlayRandom).METHOD(ModelControl, LoadCompelete);
}

}  // namespace hall
