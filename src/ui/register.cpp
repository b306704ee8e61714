/*
 * Enters the types for windows, language, avatars, screen fitting, help and models into the
 * registry that the caller passes, and connects two lower-level helpers to the user interface. The
 * types and the connections are set up in the same call, so RegisterUi has to run before either is
 * relied on.
 */
#include "ui/register.h"

#include "engine/base/type.h"
#include "net/net_proxy.h"
#include "resources/tables/unlock_rules.h"
#include "ui/avatars/avatar_view.h"
#include "ui/avatars/save_image_to_local.h"
#include "ui/help/arcade_help_panel.h"
#include "ui/help/explanation.h"
#include "ui/helpers/animator_wrapper.h"
#include "ui/helpers/model_control.h"
#include "ui/helpers/moveble_model.h"
#include "ui/helpers/pointer_helpers.h"
#include "ui/language/lan_util.h"
#include "ui/language/language_setting.h"
#include "ui/language/localised.h"
#include "ui/screen/screen_fitting.h"
#include "ui/windows/lua_base_window.h"
#include "ui/windows/opera_alert.h"
#include "ui/windows/pop_up_window.h"
#include "ui/windows/prompts.h"
#include "ui/windows/scene_starters.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_parent.h"
#include "ui/windows/ui_utility.h"
#include "ui/windows/waitting_window.h"
#include "ui/windows/window_collider.h"

namespace hall {

void RegisterUi(Types& types) {
  types.Add<UIManager, UIParent, UIUtility, WindowCollider, BaseWindow, LuaBaseWindow, UIStart, UIFight>();
  types.Add<PopUpWindow, WaittingWindow, OperaWindow, OperaAlert, ToastPlace>();
  types.Add<LanUtil, LanguageVer, LanguageSetting, CLabel, CTexture, ChipFigure>();
  types.Add<SaveImageToLocal, AvatarView, CLoadPic>();
  types.Add<ImageSetting, CanvasAutoAdaption, CameraScale, CameraSetForiPad>();
  types.Add<Explanation, ArcadeHelpPanel>();
  types.Add<MovebleModel, ModelControl, AnimatorWrapper, AnimParam>();
  RegisterPointerHelpers(types);
  // ConditionalUtil and NetProxy are given functions to call, so neither needs to know how a
  // message is shown. Both lambdas capture nothing and so depend on no window being alive when
  // they run.
  ConditionalUtil::SetToast([](const std::string& text) { ShowToast(text); });
  NetProxy::SetRefusalShown([](int code) { CheckResult(code); });
}

}  // namespace hall
