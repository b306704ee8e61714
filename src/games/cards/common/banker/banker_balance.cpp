/*
 * Ends a round for the player in two steps: ShowBalance works out the own stake and net and passes
 * them to SettleMine, then ShowRoundEnd draws them without settling anything itself. The popup
 * takes one of two views, the banker's side of the areas or the player's own bets. Both go through
 * ShowRows, which also picks the sound, frame and effects by the sign of the total.
 * closeBalanceHandler hides the effects and the background again.
 */
#include "games/cards/common/banker/banker_table.h"

#include <array>

#include <fmt/format.h>

#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/banker/rules/results.h"
#include "games/cards/common/banker/table_seat.h"

// The balance popup of a round: the banker's line, a row for each area the player staked, and the total.

namespace hall {
namespace {

constexpr Color kWonTotal = Color::Bytes(253, 206, 79);
constexpr char kWonBalance[] = "image/niuniu/niuniu_bar_yingdiban.png";
constexpr char kLostBalance[] = "image/niuniu/niuniu_bar_shudiban.png";
constexpr char kRowIcon[] = "image/niuniu/niuniu_bar_tubiao{}.png";

}  // namespace

void BankerTable::ShowBalance(const banker::RoundResult& result) {
  unsettled_.reset();
  const auto [staked, net] = OwnOutcome(result);
  SettleMine(staked, net);
  ShowRoundEnd(result, staked, net);
}

void BankerTable::ShowRoundEnd(const banker::RoundResult& result, int64_t staked, int64_t net) {
  ShowBankerLine(result);
  std::vector<std::array<int64_t, 3>> rows;
  if (IsBanker(desk_.me())) {
    // The banker's side of each area that anybody bet on.
    for (int area = setup_.layout.firstArea; area <= setup_.LastArea(); ++area) {
      const banker::Hand* hand = EntryOf(result.hands, area);
      // An area's net is the bettors' side, so the banker's row turns the sign: bettors up 300
      // show as -300.
      if (hand && hand->bets > 0) rows.push_back({area, -hand->net, hand->bets});
    }
    ShowRows(rows, net);
    if (net > 0 && zhuangplayer) zhuangplayer->ShowFlyText(net);
    if (OverBg) OverBg->SetActive(true);
    return;
  }
  for (int slot = 0; slot < setup_.layout.areas; ++slot) {
    const int64_t bet = desk_.OwnOn(setup_.layout.firstArea + slot);
    // ownNet counts from 0 while areas count from firstArea, and it may be shorter than the
    // layout; an area it leaves out counts as 0.
    const int64_t own = slot < std::ssize(result.ownNet) ? result.ownNet[static_cast<size_t>(slot)] : 0;
    if (bet > 0) rows.push_back({setup_.layout.firstArea + slot, own, bet});
  }
  ShowRows(rows, net);
  // The player sees stake and net together, as what comes back: 100 staked at a net of 95 flies
  // 195, while a bet lost whole gives 0 and flies nothing.
  const int64_t back = banker::Added(staked, net);
  if (TableSeat* seat = GetPlayerInfo(desk_.me()); seat && back > 0) seat->ShowFlyText(back);
  if (OverBg) OverBg->SetActive(staked > 0);
}

void BankerTable::ShowBankerLine(const banker::RoundResult& result) {
  if (!zhuangOverItem) return;
  const int64_t net = result.bankerNet;
  const std::string text = (net <= 0 ? "-" : "+") + BaccaratUtil::FormatNumsShow(net < 0 ? -net : net);
  if (zhuangplayer && zhuangplayer->userID() != 0) {
    zhuangOverItem->UpdateListBaseInfo(zhuangplayer->playerData());
  } else {
    zhuangOverItem->ClearZhuangInfo();
  }
  zhuangOverItem->SetBalanceCount(text);
}

// Rows of {area, result, stake}, as far as the popup has rows; the others stay blank.
void BankerTable::ShowRows(const std::vector<std::array<int64_t, 3>>& rows, int64_t total) {
  for (size_t r = 0; r < txt_multi.size(); ++r) {
    const bool filled = r < rows.size();
    const auto set = [filled](const std::vector<Ref<Label>>& list, size_t i, const std::string& text) {
      if (i < list.size() && list[i]) list[i]->SetText(filled ? text : "");
    };
    // A blank row reads zeros, so nothing reaches past the end of `rows`; its labels are still
    // written, with an empty text that wipes what an earlier round left.
    const auto& row = filled ? rows[r] : std::array<int64_t, 3>{};
    if (r < titleImg.size() && titleImg[r]) {
      titleImg[r]->object().SetActive(filled);
      if (filled) titleImg[r]->SetSpriteName(fmt::format(kRowIcon, row[0]));
    }
    set(txt_myBalance, r, (row[1] > 0 ? "+" : "") + BaccaratUtil::FormatRealNums(row[1]));
    set(txt_BalanceChip, r, BaccaratUtil::FormatRealNums(row[2]));
    set(txt_multi, r, fmt::format("x{}", banker::ShownMultiple(row[1], row[2])));
  }
  if (txt_allOver) {
    txt_allOver->SetText((total > 0 ? "+" : "") + BaccaratUtil::FormatRealNums(total));
    txt_allOver->SetColor(total > 0 ? kWonTotal : Color{});
  }
  // A total of 0 takes the lost side here, and above it gets no plus sign and the default colour.
  const bool won = total > 0;
  AudioManager::Ins().play(won ? setup_.sounds.won : setup_.sounds.lost);
  if (overBgImage) overBgImage->SetSpriteName(won ? kWonBalance : kLostBalance);
  if (BalanceWinFxObj) BalanceWinFxObj->SetActive(won);
  if (BalanceLossFxObj) BalanceLossFxObj->SetActive(!won);
}

void BankerTable::closeBalanceHandler() {
  for (const Ref<Object>& part : {BalanceWinFxObj, BalanceLossFxObj, OverBg}) {
    if (part) part->SetActive(false);
  }
}

}  // namespace hall
