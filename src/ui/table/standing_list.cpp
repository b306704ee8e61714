/*
 * Keeps two counts, the watchers on the button and the players in the panel, and writes them as
 * localized texts. Both numbers are stored, so that a change of language can rewrite the words
 * without a new list. `Show` sets both from the same list, replacing an invented count.
 */
#include "ui/table/standing_list.h"

#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr int kWatchersText = 70005;
constexpr int kStandingText = 70007;
constexpr int kFewestWatchers = 10, kMostWatchers = 29;

}  // namespace

// The upper bound of `Range` is exclusive, hence the + 1 that lets 29 come up.
void StandingList::InventWatchers() { ShowWatchers(The<Random>().Range(kFewestWatchers, kMostWatchers + 1)); }

void StandingList::ShowWatchers(int count) {
  watchNum = count;
  if (txt_WatchNum) txt_WatchNum->SetText(LanUtil::getValue(kWatchersText, watchNum));
}

void StandingList::Show(const std::vector<StandingPlayer>& players) {
  ShowPart(unSitUI, true);
  listed_ = static_cast<int>(players.size());
  if (txt_noSitNum) txt_noSitNum->SetText(LanUtil::getValue(kStandingText, listed_));
  ShowWatchers(listed_);
  if (nositScroll) NiuNoSitItem::ShowAll(*nositScroll, LoopItemsOf<NiuNoSitItemData>(players));
}

void StandingList::CloseUnSit() { HidePanel(); }

void StandingList::HidePanel() { ShowPart(unSitUI, false); }

void StandingList::ShowButton(bool shown) { ShowPart(btn_ReqUnSit, shown); }

void StandingList::RefreshLanguage() {
  ShowWatchers(watchNum);
  // An empty list counts as 0 and is rewritten too; only the -1 from before the first `Show` is
  // skipped.
  if (txt_noSitNum && listed_ >= 0) txt_noSitNum->SetText(LanUtil::getValue(kStandingText, listed_));
}

void StandingList::Describe(Type<StandingList>& type) {
  using Self = StandingList;
  type.Field("btn_ReqUnSit", &Self::btn_ReqUnSit).Field("unSitUI", &Self::unSitUI);
  type.Field("txt_noSitNum", &Self::txt_noSitNum).Field("txt_WatchNum", &Self::txt_WatchNum);
  type.Field("nositScroll", &Self::nositScroll).Field("watchNum", &Self::watchNum);
  type.Method("CloseUnSit", &Self::CloseUnSit).Method("RefreshLanguage", &Self::RefreshLanguage);
}

}  // namespace hall
