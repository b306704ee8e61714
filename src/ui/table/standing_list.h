// The players of a room who have no seat: a button that shows how many watch, and a panel that lists them
// with their chips. A table places it on the node that holds the button and the panel and binds their parts;
// it answers the button itself (asking its server for the list), calls `InventWatchers` when it opens, so
// that the button shows a count of 10 to 29 until the room's list first comes, and `Show` when the list
// comes.
//
//   node { name = "Standing", StandingList {},
//     kit.Button { …, bind = "StandingList.btn_ReqUnSit", tap = "reqUnsit",
//       kit.Text { bind = "StandingList.txt_WatchNum" } },
//     node { bind = "StandingList.unSitUI", kit.Text { bind = "StandingList.txt_noSitNum" },
//       kit.StandingList { bind = "StandingList.nositScroll" }, kit.RoundButton { "close", tap = "CloseUnSit"
//       } } }
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "ui/lists/loop_scroll_view.h"
#include "ui/table/niu_no_sit_item.h"

namespace hall {

class StandingList : public Component {
 public:
  Ref<Object> btn_ReqUnSit, unSitUI;
  Ref<Label> txt_noSitNum, txt_WatchNum;
  Ref<LoopScrollView> nositScroll;
  // The count that the button shows.
  int watchNum = 0;

  void InventWatchers();
  // Opens the panel with the players; the button counts them from now on.
  void Show(const std::vector<StandingPlayer>& players);
  void CloseUnSit();
  // The button that asks for the list.
  void ShowButton(bool shown);
  void HidePanel();
  // Rewrites the counts' words in the language just chosen.
  void RefreshLanguage();

  static void Describe(Type<StandingList>& type);

 private:
  void ShowWatchers(int count);

  // The players that the panel last listed; -1 before it first opened.
  int listed_ = -1;
};

}  // namespace hall
