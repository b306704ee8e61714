/*
 * Shows a change of score as a title chosen by its sign and a formatted amount. Show hands the
 * open parameter to playMywinTips, which fills both labels before it restarts the two tweens.
 */
#include "lobby/signin/my_upper_or_lpwer_chips.h"

#include <algorithm>

#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/tween_components.h"
#include "engine/widgets/label.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr std::string_view kWholeScoreScenes[] = {NotiConst::Game_SeaKing, NotiConst::Game_Bncf,
                                                  NotiConst::Game_CatchBird, NotiConst::Game_CatchFish};
constexpr int kChipsInText = 902016;
constexpr int kChipsOutText = 902017;
constexpr int kPointsText = 902018;

}  // namespace

void MyUpperOrLpwerChips::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  if (!openParam.IsNil()) playMywinTips(openParam.As<int64_t>());
}

void MyUpperOrLpwerChips::playMywinTips(int64_t chips) {
  Log::Info("上下分值：{}", chips);
  std::string amount = BaccaratUtil::FormatRealNums(chips);
  // In the four listed scenes the text is cut at its first point, so "12.50" becomes "12". Without
  // a point, find gives npos and substr keeps the whole text.
  if (std::ranges::count(kWholeScoreScenes, globals().CurrentScene) > 0)
    amount = amount.substr(0, amount.find('.'));
  // Zero counts as chips in; only a negative amount takes the other title.
  titleTxt->SetText(LanUtil::getValue(chips < 0 ? kChipsOutText : kChipsInText));
  winNum->SetText(LanUtil::getValue(kPointsText, amount));

  twAlpha->Restart();
  // The position tween alone decides when the popup closes, whatever the alpha tween is doing.
  twPosition->SetOnFinished(*this, [this] { Close(); });
  twPosition->Restart();
}

void MyUpperOrLpwerChips::Describe(Type<MyUpperOrLpwerChips>& type) {
  using W = MyUpperOrLpwerChips;
  type.Base<BaseWindow>().FIELD(W, winNum).FIELD(W, titleTxt).FIELD(W, twAlpha).FIELD(W, twPosition);
}

}  // namespace hall
