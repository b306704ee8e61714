/*
 * Runs the leaderboard window. Requests leave as notifications, and the mediator relays the
 * replies back into the `Receive` methods. These store the rows per board, and then the current
 * tab is redrawn from the stored rows, so a reply for the other tab waits there until the player
 * switches. `ranklisttype` decides which list is filled, how its rows look and whether the
 * player's own row is drawn, so it has to be set before any redraw.
 */
#include "lobby/profile/ranks/rank_list_window.h"

#include "core/base/lua/lua_mgr.h"
#include "core/base/offer.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/profile/pictures.h"
#include "protocol/lobby/player.pb.h"
#include "ui/language/lan_util.h"
#include "ui/lists/loop_scroll_view.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace RankNoti;

constexpr char kKey[] = "Ranking";
constexpr int kWinTabText = 2128;
constexpr int kWealthTabText = 2129;
constexpr int kBackgroundEffect = 1026;
// Lies beyond the last place that `RankItem` shows as ranked, so the own row gets its sign for
// being outside.
constexpr int kOutsideBoard = 9999;
constexpr int kPodiumPlaces = 3;
constexpr char kCurrentTab[] = "[ffffff]";
constexpr char kOtherTab[] = "[A7A7A7]";

class RankListMediator : public WindowMediator {
 public:
  explicit RankListMediator(RankListWindow& window) : WindowMediator("RankListMediator", window) {
    Relay(RANK_LIST_RES, window, &RankListWindow::ReceiveRankList);
    Relay(RANK_MYDATA_RES, window, &RankListWindow::ReceiveMyRankData);
  }
};

}  // namespace

void RankListWindow::Describe(Type<RankListWindow>& type) {
  using W = RankListWindow;
  type.Base<ListeningWindow>().FIELD(W, myRankItem).FIELD(W, topThreeVictoryItem).FIELD(W, topThreeRichItem);
  type.FIELD(W, winBoard)
      .FIELD(W, victoryBtnObj)
      .FIELD(W, plutBtnObj)
      .FIELD(W, closeBtnObj)
      .FIELD(W, victoryTexture);
  type.FIELD(W, plutTexture).FIELD(W, loopScrollviewVictory).FIELD(W, loopScrollviewRich);
  type.FIELD(W, victoryBtnLabel).FIELD(W, plutBtnLabel).FIELD(W, bgTexture);
  type.METHOD(W, ReceiveRankList).METHOD(W, ReceiveMyRankData).METHOD(W, RequestRankList);
  type.METHOD(W, RequestMyData).METHOD(W, UpdateRankList).METHOD(W, UpdateMyRankInfo).METHOD(W, ClickWinBtn);
  type.METHOD(W, ClickPuteBtn).METHOD(W, CloseWin).METHOD(W, RankListType).METHOD(W, SetRankListType);
  type.METHOD(W, MyProfits).METHOD(W, MyTotalChips);
}

void RankListWindow::OnCreate() {
  topThreeRichItem->SetActive(false);
  OnTap(*this, closeBtnObj, [this] { CloseWin(); });
  OnTap(*this, victoryBtnObj, [this] { ClickWinBtn(); });
  OnTap(*this, plutBtnObj, [this] { ClickPuteBtn(); });
  ShowPicture(*bgTexture, kConfigImageBundle, "publicres/image/frame_systembox");
  // The effect is moved only if `Play` returned an object.
  if (Object* effect = bgFx.Play(kBackgroundEffect, bgTexture->object()))
    effect->SetLocalPosition({0, 10, 0});
  SetRankListType(RankType::WINRANK);
}

void RankListWindow::OnStart() {
  winRankdatas.clear();
  plutRankdatas.clear();
  winRankdataTop3.clear();
}

void RankListWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // The proxy has to be registered before the requests below, because the command that serves them
  // looks it up and drops the request if there is none. The mediator comes before them too, so
  // that it is there for the replies.
  roles().AddProxy<RankListProxy>();
  roles().AddMediator<RankListMediator>(*this);
  winRankdatas.clear();
  plutRankdatas.clear();
  myRankItem->Reset();  // until the board it belongs under has come
  // Asked before the board, because `UpdateMyRankInfo` takes `myprofits` from this reply when it
  // has to build the player's own row.
  RequestMyData();
  ShowTabs(RankType::WINRANK);
  RequestRankList(static_cast<int>(RankType::WINRANK), 1);
}

// Switches only the type and the two tab pictures; `ShowTabs` switches the labels, lists and
// podium as well. Any type but `WINRANK` counts as the wealth tab.
void RankListWindow::SetRankListType(RankType type) {
  ranklisttype = type;
  victoryTexture->SetActive(type == RankType::WINRANK);
  plutTexture->SetActive(type != RankType::WINRANK);
}

void RankListWindow::ShowTabs(RankType current) {
  const bool win = current == RankType::WINRANK;
  victoryBtnLabel->SetText((win ? kCurrentTab : kOtherTab) + LanUtil::getValue(kWinTabText));
  plutBtnLabel->SetText((win ? kOtherTab : kCurrentTab) + LanUtil::getValue(kWealthTabText));
  loopScrollviewRich->object().SetActive(!win);
  loopScrollviewVictory->object().SetActive(win);
  winBoard->SetActive(win);
  SetRankListType(current);
}

void RankListWindow::RequestRankList(int type, int page) {
  pb::BJL_RankinglistReq request;
  request.set_iranktype(type);
  request.set_ipage(page);
  facade().SendNotification(RANK_LIST_REQ, request);
}

void RankListWindow::RequestMyData() {
  myVictordata.reset();
  pb::MyRankDataReq request;
  request.set_iplayerid(AccountUtil::UserID());
  facade().SendNotification(RANK_MYDATA_REQ, request);
}

// Page 1 replaces what is kept of its board and later pages add to it. With 50 rows on the win
// board, three go to the podium and 47 to the list; a full page 1 also asks for page 2, which
// brings the list to 97 if it is full too. Page 2 asks for nothing more, so a board ends at 100
// rows.
void RankListWindow::ReceiveRankList(const pb::BJL_RankinglistRes& res) {
  const bool firstPage = res.ipage() == 1;
  const int me = AccountUtil::UserID();
  if (res.iranktype() == static_cast<int>(RankType::WINRANK)) {
    if (firstPage) {
      winRankdataTop3.clear();
      winRankdatas.clear();
    }
    for (int i = 0; i < res.astrankinglist_size(); ++i) {
      const pb::RankinglistItem& row = res.astrankinglist(i);
      // Tested before the rows are split, so that the player's own row is found on the podium as
      // well as in the list. A find on page 2 replaces the row that was built after page 1 for a
      // player outside the board.
      if (row.iusrid() == me) myVictordata = row;
      if (firstPage && i < kPodiumPlaces) {
        winRankdataTop3.push_back(row);
      } else {
        winRankdatas.push_back(std::make_shared<RankItemData>(row));
      }
    }
  } else if (res.iranktype() == static_cast<int>(RankType::WEALTHRANK)) {
    if (firstPage) plutRankdatas.clear();
    for (const pb::RankinglistItem& row : res.astrankinglist()) {
      if (row.iusrid() == me) myPlutdata = row;
      plutRankdatas.push_back(std::make_shared<RankItemData>(row));
    }
  } else {
    // The other two boards have no list in this window, so their replies change nothing.
    return;
  }
  // The next page is of the board that this one belongs to, whichever tab is current now.
  if (res.astrankinglist_size() >= kPageRows && firstPage) RequestRankList(res.iranktype(), 2);
  UpdateRankList();
  UpdateMyRankInfo();
}

void RankListWindow::ReceiveMyRankData(const pb::MyRankDataRes& res) {
  myprofits = res.stprofits();
  mytotalchips = res.sttotalchips();
}

void RankListWindow::UpdateRankList() {
  if (ranklisttype == RankType::WINRANK) {
    // Stops at the shorter of the two, as a board may have fewer than three players. Index 0 is
    // place 1.
    for (size_t k = 0; k < winRankdataTop3.size() && k < topThreeVictoryItem.size(); ++k) {
      topThreeVictoryItem[k]->SetTopOneData(winRankdataTop3[k], static_cast<int>(ranklisttype),
                                            static_cast<int>(k) + 1);
    }
    Refill(*loopScrollviewVictory, winRankdatas);
  } else {
    Refill(*loopScrollviewRich, plutRankdatas);
  }
}

// Every live cell is filled anew, so none keeps a player that the list no longer holds there.
void RankListWindow::Refill(LoopScrollView& list, const LoopItems& records) {
  list.Clear();
  list.Init(records, {*this, &RankListWindow::OnItemInit});
}

// Rows are drawn by the current tab's type, not by a type of their own. The cast relies on both
// lists holding nothing but `RankItemData`.
void RankListWindow::OnItemInit(LoopItemObject& item, LoopItemData& data) {
  item.Get<RankItem>().SetItemInfo(data.As<RankItemData>().data, ranklisttype);
}

void RankListWindow::UpdateMyRankInfo() {
  // Only the win board has a row for the player's own standing.
  if (ranklisttype != RankType::WINRANK) return;
  // The server sent no row for this player, so one is built from the lobby data, with the place
  // outside the board and no change. It is kept, and later redraws use it until a reply brings a
  // real row or `RequestMyData` resets it.
  if (!myVictordata) {
    const pb::CGameUserLobbyData& player = HallData::Player();
    pb::RankinglistItem own;
    own.set_iusrid(AccountUtil::UserID());
    own.set_sznickname(player.szusername());
    own.set_szuserhead(player.szuserhead());
    own.set_iuserviplevel(player.iuserviplevel());
    *own.mutable_stuserchips() = player.stuserchips();
    own.set_irankchange(0);
    own.set_iranking(kOutsideBoard);
    *own.mutable_stprofits() = myprofits;
    myVictordata = own;
  }
  myRankItem->SetItemInfo(*myVictordata, RankType::WINRANK);
}

void RankListWindow::ClickWinBtn() {
  if (ranklisttype == RankType::WINRANK) return;
  myRankItem->object().SetActive(true);
  ShowTabs(RankType::WINRANK);
  // Empties and hides the own row and the podium, so that nothing old is seen while a request is
  // under way. With rows at hand, the two updates below fill and show them again at once.
  myRankItem->Reset();
  for (const Ref<TopThreeItem>& place : topThreeVictoryItem) place->Cleardata();
  // Rows that are kept are shown without a new request. A board of up to three players fits on the
  // podium and leaves this list empty, so it is asked for again.
  if (winRankdatas.empty()) return RequestRankList(static_cast<int>(RankType::WINRANK), 1);
  UpdateRankList();
  UpdateMyRankInfo();
}

void RankListWindow::ClickPuteBtn() {
  if (ranklisttype == RankType::WEALTHRANK) return;
  // Has to be hidden by hand, since `UpdateMyRankInfo` returns early on this tab and leaves the
  // row as it is.
  myRankItem->object().SetActive(false);
  ShowTabs(RankType::WEALTHRANK);
  if (plutRankdatas.empty()) return RequestRankList(static_cast<int>(RankType::WEALTHRANK), 1);
  UpdateRankList();
  UpdateMyRankInfo();
}

void RankListWindow::CloseWin() {
  bgFx.Cancel();
  UIManager::Ins().Hide(kKey, true);
  // Posted on both sides, to the facade and to Lua, after the window has been told to hide.
  facade().SendNotification(REOPEN_MAIN_PAGE);
  LuaMgr::SendNotification(REOPEN_MAIN_PAGE);
}

// The tabs' words and the rows' captions are the code's.
void RankListWindow::OnLanguageChanged() {
  // `ShowTabs` writes the tab labels in the new language; the two updates then refill the rows,
  // which look up their captions on each fill.
  ShowTabs(ranklisttype);
  UpdateRankList();
  UpdateMyRankInfo();
}

void RankListWindow::Dispose() {
  myVictordata.reset();
  myPlutdata.reset();
  winRankdataTop3.clear();
  winRankdatas.clear();
  plutRankdatas.clear();
  ListeningWindow::Dispose();
}

}  // namespace hall
