/*
 * Supplies the words of the start-up dialogs and opens those dialogs as pop-ups. A text comes from
 * the loaded language when that has its number, and otherwise from a table built in here in
 * English and Chinese. Both dialog functions work on the one `UIManager`: one receives finished
 * texts from its caller, the other fetches its own through `TextOf`.
 */
#include "core/flow/start_up_notices.h"

#include <algorithm>

#include "core/base/language.h"
#include "core/services/sdk_common.h"
#include "engine/base/registry.h"
#include "engine/platform/preferences.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

struct BuiltInText {
  StartUpText id;
  const char* english;
  const char* chinese;
};

// Needs a row for each `StartUpText`, because `TextOf` uses the result of its search without
// checking for the end.
constexpr BuiltInText kBuiltInTexts[] = {
    {StartUpText::Title, "Notice", "提示"},
    {StartUpText::Sure, "OK", "确定"},
    {StartUpText::Cancel, "Cancel", "取消"},
    {StartUpText::CannotConnect, "The server cannot be reached. Check your connection and try again.",
     "无法连接服务器，请检查网络后重试。"},
    {StartUpText::Later, "Later", "稍后"},
    {StartUpText::NewerVersion, "A new version is available.", "发现新版本。"},
    {StartUpText::UpdateNow, "Update", "更新"},
    {StartUpText::AskToQuit, "Do you want to quit the game?", "确定要退出游戏吗？"},
    {StartUpText::WrongVersion, "This version is out of date. Please update to keep playing.",
     "当前版本已过期，请更新后继续游戏。"},
    {StartUpText::LineFailed, "Line {0} cannot be reached...", "{0}号热更新线路连接失败..."},
    {StartUpText::TapToUpdate, "Update now", "点击更新"},
    {StartUpText::DamagedDownload, "A download arrived damaged. Try again to fetch it anew.",
     "下载的内容已损坏，请重试以重新下载。"},
    {StartUpText::FaultySettings, "This installation's settings are faulty. Not of their form: {0}.",
     "本安装的设置有误，格式不对的设置：{0}。"},
};

// Goes by the saved choice, since `TextOf` asks this just when the loaded language could not help.
// With no choice saved the default is English, so the answer is false.
bool PlayerReadsChinese() {
  const int chosen = The<Preferences>().GetInt("UserSelectLanguage", Language::kEnglish);
  return chosen == Language::kChinese || chosen == Language::kSimplifiedChinese ||
         chosen == Language::kTraditionalChinese;
}

}  // namespace

std::string TextOf(StartUpText id) {
  // The enumerator's value is also the key in the loaded language: `Title` looks up text 2011.
  const int number = static_cast<int>(id);
  if (language().texts.contains(number)) return language().Text(number);
  const BuiltInText& text = *std::ranges::find(kBuiltInTexts, id, &BuiltInText::id);
  return PlayerReadsChinese() ? text.chinese : text.english;
}

void ShowStartUpNotice(const std::string& title, const std::string& content, EnterGameEmergencyType kind,
                       const std::string& sure, const std::string& cancel) {
  UIManager& windows = UIManager::Ins();
  windows.HidePopUp();
  windows.HideWaitting();
  const auto onSure =
      kind == EnterGameEmergencyType::HaveNewVersion ? SdkCommon::GotoMarket : SdkCommon::Quit;
  windows.ShowPopUp(title, content, sure, cancel, {windows, onSure});
}

// Unlike `ShowStartUpNotice` it hides nothing first, and the blank cancel text leaves the retry as
// the one choice.
void OfferRetry(Owned<void()> retry, bool damaged) {
  UIManager::Ins().ShowPopUp(TextOf(StartUpText::Title),
                             TextOf(damaged ? StartUpText::DamagedDownload : StartUpText::CannotConnect),
                             TextOf(StartUpText::Sure), "", std::move(retry));
}

}  // namespace hall
