#include "core/flow/register.h"

#include "core/base/offer.h"
#include "core/flow/check_update.h"
#include "core/flow/core_manager.h"
#include "core/flow/demo_feature.h"
#include "core/flow/game_seting.h"
#include "core/flow/game_start.h"
#include "core/flow/loading.h"
#include "core/flow/log_console.h"
#include "core/flow/scene_change.h"
#include "core/flow/sdk_callback.h"
#include "ui/language/language_setting.h"

namespace hall {
namespace {

// What scripts may leave with `SceneChange` for the next scene. The client reads none of it.
struct SceneNotes {
  Value SceneName, LoadSlider, CallBack;
};

void AddNote(Type<SceneChange> type, std::string_view name, Value SceneNotes::* note) {
  type.Computed(
      name, [note](SceneChange&) { return The<SceneNotes>().*note; },
      [note](SceneChange&, Value value) { The<SceneNotes>().*note = std::move(value); });
}

}  // namespace

void RegisterCoreFlow(Types& types) {
  LanguageSetting::Ins().returnAsked.Add(SceneChange::Ins(), &SceneChange::BackToAutoUpdate);

  types.Add<GameStart, CheckUpdate, CoreManager, GameSeting, Loading, LoadingWindow>();
  types.Add<SdkCallBack, AndroidSdkMgr, LogConsole, FpsShow, DemoWindow>();
  using C = CheckUpdate;
  types.Declare<C>()
      .METHOD(C, StartUpdate)
      .METHOD(C, compareVersionNumber)
      .METHOD(C, CheckCompelete)
      .METHOD(C, clearAll);
  using S = SceneChange;
  types.Declare<S>()
      .Single()
      .METHOD(S, changeScene)
      .METHOD(S, GameToLobbyScene)
      .METHOD(S, BackToAutoUpdate)
      .Static("GetOrCreate", &S::Ins);
  AddNote(types.Declare<S>(), "SceneName", &SceneNotes::SceneName);
  AddNote(types.Declare<S>(), "LoadSlider", &SceneNotes::LoadSlider);
  AddNote(types.Declare<S>(), "CallBack", &SceneNotes::CallBack);
}

}  // namespace hall
