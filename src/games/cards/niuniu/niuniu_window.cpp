/*
 * Adds to the banker core what the hundred-player Niuniu table has of its own. Requests leave as
 * facade notifications; ListenTo ties the incoming messages to the core's handlers, converted to
 * the common form where they need it, or to the window's own methods for the queue, the pool and
 * the record. The end of a round asks for the pool and the record again, and the replies redraw
 * them. selfInZhuang_ steers the queue's buttons and the music, poolWinCounted_ keeps a pool win
 * from being added twice in a round, and CompleteTrend holds the latest record for both of its
 * views.
 */
#include "games/cards/niuniu/niuniu_window.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/number_text.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/banker/banker_wire.h"
#include "games/cards/common/banker/table_seat.h"
#include "games/cards/common/scroll_sign.h"
#include "games/cards/niuniu/niuniu_proxy.h"
#include "games/cards/niuniu/niuniu_setup.h"
#include "games/cards/niuniu/niuniu_trend.h"
#include "games/cards/niuniu/niuniu_wire.h"
#include "games/common/join_request.h"
#include "lobby/data/account_util.h"
#include "lobby/data/publish.h"
#include "protocol/lobby/chat.pb.h"
#include "ui/avatars/avatar_view.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace NiuniuNoti;

constexpr char kBankerMusic[] = "music_niuniuzhuang";
constexpr int kHandNames = 60000, kLastWin = 60017;
// The names of the hands, by type; two of the row's ids are the hall's other texts, so those names have
// their own.
int HandName(int type) {
  // Type 7 gives 60007, but type 1 gives 60018 and not 60001. The plain sum holds only for types
  // below 17, since 60017 is kLastWin and the two rows after it are taken here.
  if (type == 1) return 60018;
  if (type == 5) return 60019;
  return kHandNames + type;
}
// The second must stay below the first, or a shake would still run when the next begins: on at 10,
// off at 12, on again at 20.
constexpr float kShakeEvery = 10, kShakeFor = 2;

// OnBankerChanged stops and starts the table's ordinary music by the name held here, which is also
// the one in kNiuniuSetup.
constexpr CardTableSetup kCardSetup{
    .mediator = "NiuniuMediator", .music = "music_niuniu", .helpKey = "NiuniuDesc", .helpRow = 10005};

// Hands a message of the game, in the family's form, to the table.
template <class Message, class Form>
void Route(Mediator& mediator, std::string_view name, NiuniuWindow& window, Form form) {
  // A body that does not hold a Message is dropped silently, so the type named in each call must
  // be the one the sender wrapped. The form is copied into the listener because it runs long after
  // this call has returned.
  mediator.Listen(name, window, [form](const Value& body) {
    if (const Message* message = body.Get<Message>()) form(*message);
  });
}

}  // namespace

void NiuniuGame::OnCreate() { UIManager::Ins().Show(kNiuniuSetup.window); }

// The number ends the names of both pictures, so NIUNIU_ADV gives bairenniuniu_bg2 and
// bairenniuniu_fg2. A type not listed here, an empty one included, gets ground 3.
std::string NiuniuBg::Ground(std::string_view roomType) {
  if (roomType == "NIUNIU_COMMON") return "1";
  if (roomType == "NIUNIU_ADV") return "2";
  return "3";
}

void NiuniuBg::OnCreate() {
  CardBackground::OnCreate();
  const std::string ground = Ground(globals().current_roomType);
  if (bg) bg->SetSpriteName("image/niuniu/bairenniuniu_bg" + ground);
  if (fg) fg->SetSpriteName("image/niuniu/bairenniuniu_fg" + ground);
}

void NiuniuBg::Describe(Type<NiuniuBg>& type) {
  type.Static("Ins", &NiuniuBg::Instance).FIELD(NiuniuBg, bg).FIELD(NiuniuBg, fg);
}

NiuniuWindow::NiuniuWindow() : BankerTable(kNiuniuSetup, kCardSetup) {}

void NiuniuWindow::AddProxies() { roles().AddProxy<NiuniuProxy>(); }

void NiuniuWindow::SendJoinRequest() {
  const auto request = JoinRequest<pb::SQNiuNiuJoinRoom>();
  facade().SendNotification(JOIN_REQ, Value(request));
}

void NiuniuWindow::ListenTo(CardMediator& mediator) {
  // Given to the two conversions that read lists by area, the room and the result, whose entry 0
  // is unused: area 1 stands at entry 1.
  constexpr int kFirst = NiuniuWire::kFirstOwnEntry;
  Route<pb::SAGetRoomData>(mediator, ROOM_RES, *this, [this](const auto& room) {
    OnRoom(banker::RoomDataOf(room, room.saniuniusitdown(), kFirst));
  });
  Route<pb::SQStartNiuNiuGame>(mediator, START_GAME, *this,
                               [this](const auto& start) { OnStart(start.time()); });
  Route<pb::SANiuNiuBetting>(mediator, CHIPIN_SUCCED, *this,
                             [this](const auto& reply) { OnBetReply(banker::BetReplyOf(reply)); });
  // A refused bet takes the same way as an accepted one. The notification's name is not passed on,
  // so OnBetReply has to tell them apart by the reply's content.
  Route<pb::SANiuNiuBetting>(mediator, CHIPIN_FAILED, *this,
                             [this](const auto& reply) { OnBetReply(banker::BetReplyOf(reply)); });
  Route<pb::SQNiuNiuOverGame>(mediator, GAMERESULT_RES, *this,
                              [this](const auto& over) { OnResult(banker::RoundResultOf(over, kFirst)); });
  Route<pb::SANiuNiuJoinRoom>(mediator, JOIN_REFUSED, *this, [this](const auto&) { OnJoinRefused(); });
  Route<pb::SANiuNiuSitDown>(mediator, UPDATE_PLAYERS, *this, [this](const auto& record) {
    // This must come before the conversion: a record with a seat below zero names a player who has
    // left, and OnSeat would otherwise be asked to fill a seat such as -1.
    if (record.iseatid() < 0) return OnLeft(record.iplayerid());
    OnSeat(banker::SeatOf(record));
  });
  Route<pb::SQNiuNiuStandUp>(mediator, PLAYER_STANDUP_RES, *this,
                             [this](const auto& push) { OnStandUp(push.index(), push.iret()); });
  Route<pb::SAGetNoSitPlayer>(mediator, NOSITPLAYER_RES, *this, [this](const auto& list) {
    // The list is converted as a whole and handed over once, so OnStanding gets the complete set
    // of players and not one at a time.
    std::vector<banker::SeatRecord> players;
    for (const pb::SANiuNiuSitDown& player : list.saniuniusitdown())
      players.push_back(banker::SeatOf(player));
    OnStanding(players);
  });
  Route<pb::SAGetZhuangList>(mediator, ZHUANGLIST_RES, *this,
                             [this](const auto& list) { GetZhuangListInfo(list); });
  Route<pb::SAGetPoolInfo>(mediator, POOLINFO_RES, *this, [this](const auto& pool) { GetPoolInfo(pool); });
  Route<pb::SAGetNiuNiuCompleteTrend>(mediator, COMPLETETREND_RES, *this,
                                      [this](const auto& trend) { GetCompleteTrand(trend); });
  Route<pb::BJL_MessageRes>(mediator, HubNoti::sendMessageRes, *this,
                            [this](const auto& chat) { OnChat(chat.iusrid(), chat.szmsg()); });
}

// Serves the bank too: shangzhuangHandler passes the banker's seat, 0, where a place at the table
// is 1 to 8.
void NiuniuWindow::SendSit(int seat) {
  pb::SQNiuNiuSitDown request;
  request.set_index(seat);
  facade().SendNotification(SIT_REQ, Value(request));
}

void NiuniuWindow::OnCreate() {
  BankerTable::OnCreate();
  OnTap(*this, btn_OpenShangzhuang, [this] { OpenShangzhuangHandler(); });
  OnTap(*this, btn_shangzhuang, [this] { shangzhuangHandler(); });
  OnTap(*this, btn_OpenXiazhuang, [this] { OpenXiazhuangHandler(); });
  // Leaving the queue and stepping down from the bank are the same request, so the panel's button
  // shares the handler of the button on the table.
  OnTap(*this, btn_xiazhuang, [this] { OpenXiazhuangHandler(); });
  OnTap(*this, btn_OpenPoolInfo, [this] { reqPoolInfo(); });
  if (shangzhuangUI) shangzhuangUI->SetActive(false);
  // This line is the pattern that GetZhuangListInfo clones for each waiting player, so it stays
  // hidden itself and the clones are switched on.
  if (zhuanglistItem) zhuanglistItem->object().SetActive(false);
  // Sets a defined look before any reply has come. selfInZhuang_ is still false, so the button for
  // asking to bank shows, and without a record the strip's icons are all hidden.
  SwitchZhuangState();
  refreshSmallRecord();
}

void NiuniuWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BankerTable::Show(key, openParam, callBack);
  CallEvery("PoolShake", kShakeEvery, kShakeEvery, [this] { PoolShake(); });
}

void NiuniuWindow::PoolShake() {
  if (!poolShake) return;
  poolShake->SetActive(true);
  // The object is checked again inside the call because it runs later, when the object may be
  // gone.
  CallLater("PoolShakeEnd", kShakeFor, [this] {
    if (poolShake) poolShake->SetActive(false);
  });
}

// Lets the next pool reply that carries a win be told and added again; without this only the first
// win at the table would count.
void NiuniuWindow::OnRoundStarted() { poolWinCounted_ = false; }

void NiuniuWindow::OnRoundResult() {
  // The reply to this is what brings the player's own pool win of the round, which GetPoolInfo
  // then tells and adds.
  facade().SendNotification(POOL_REQ, Value(pb::SQGetPoolInfo()));
  // The record follows the server, which knows the areas nobody bet on too.
  facade().SendNotification(TREND_REQ, Value(pb::SQGetNiuNiuCompleteTrend()));
}

// The banker's queue

// The player asks to bank from the panel, and steps down (or out of the queue) with the other button; which
// of the two opening buttons shows follows the player's part.
void NiuniuWindow::SwitchZhuangState() {
  if (btn_OpenShangzhuang) btn_OpenShangzhuang->SetActive(!selfInZhuang_);
  if (btn_OpenXiazhuang) btn_OpenXiazhuang->SetActive(selfInZhuang_);
}

void NiuniuWindow::OnBankerChanged() {
  const bool banker = IsBanker(desk().me());
  // The music changes only when the player himself takes or gives up the bank. When it passes
  // between two others, both values are false and the tune plays on without a restart.
  if (banker != selfInZhuang_) {
    AudioManager::Ins().stop(banker ? kCardSetup.music : kBankerMusic);
    AudioManager::Ins().play(banker ? kBankerMusic : kCardSetup.music);
  }
  // Stored after the comparison above, which needs the old value, and before SwitchZhuangState,
  // which reads the new one.
  selfInZhuang_ = banker;
  SwitchZhuangState();
  // A new banker changes the queue as well, but the list is asked for only while its panel is
  // open; opening the panel asks anyway.
  if (shangzhuangUI && shangzhuangUI->activeSelf()) AskQueue();
}

void NiuniuWindow::AskQueue() { facade().SendNotification(QUEUE_REQ, Value(pb::SQGetZhuangList())); }

// The panel opens at once with the lines of the last reply, which stay until GetZhuangListInfo
// replaces them.
void NiuniuWindow::OpenShangzhuangHandler() {
  if (shangzhuangUI) shangzhuangUI->SetActive(true);
  AskQueue();
}

void NiuniuWindow::CloseShangzhuangHandler() {
  if (shangzhuangUI) shangzhuangUI->SetActive(false);
}

void NiuniuWindow::shangzhuangHandler() { SendSit(kNiuniuSetup.layout.bankerSeat); }

// Despite the name no panel opens: the tap sends the request straight away. The index is the
// banker's seat, whether the player holds the bank or only waits for it.
void NiuniuWindow::OpenXiazhuangHandler() {
  pb::SQNiuNiuStandUp request;
  request.set_index(kNiuniuSetup.layout.bankerSeat);
  request.set_iret(0);
  facade().SendNotification(STANDUP_REQ, Value(request));
}

void NiuniuWindow::GetZhuangListInfo(const pb::SAGetZhuangList& list) {
  if (ZhuangPlayerInList) {
    // Cleared first, so the line stays empty when nobody banks; a user id of 0 or less counts as
    // nobody.
    ZhuangPlayerInList->ClearZhuangInfo();
    if (zhuangplayer && zhuangplayer->userID() > 0)
      ZhuangPlayerInList->UpdateListBaseInfo(zhuangplayer->playerData());
  }
  // The list holds plain pointers to the clones made below, so they are destroyed here and the
  // pointers dropped at once. The pattern line is not in the list and survives.
  for (Object* line : List_WaitZhuang) line->Destroy();
  List_WaitZhuang.clear();
  bool queued = false;
  for (const pb::SANiuNiuSitDown& record : list.saniuniusitdown()) {
    // Noted before the check for the pattern line, so the buttons below come out right even when
    // no lines can be drawn.
    queued = queued || record.iplayerid() == desk().me();
    if (!zhuanglistItem) continue;
    Object& line = zhuanglistItem->object().Clone(zhuanglistItem->object().parent());
    // The clone starts at the parent's origin; the layout at the end gives it its place.
    line.SetLocalPosition(Vec3(0));
    line.SetActive(true);
    if (TableSeat* seat = line.GetComponent<TableSeat>()) seat->UpdateListBaseInfo(banker::SeatOf(record));
    List_WaitZhuang.push_back(&line);
  }
  // The limit in whole chips as a float holds it, without grouping or trailing zeros: 2500500 is "2500.5".
  if (chips_shangzhuang)
    chips_shangzhuang->SetText(
        ShortText(static_cast<float>(list.zhuangchiplimit()) / GlobalVariable::ChipsScale));
  // A waiting player sees only the leave button and one who neither waits nor banks only the join
  // button. The banker, when not in the list, sees neither here and steps down with the button on
  // the table.
  if (btn_xiazhuang) btn_xiazhuang->SetActive(queued);
  if (btn_shangzhuang) btn_shangzhuang->SetActive(!queued && !selfInZhuang_);
  if (gridZhuangList) {
    // Comes last, when the old lines have been destroyed and the new ones added.
    if (Layout* layout = gridZhuangList->GetComponent<Layout>()) layout->Reposition();
  }
}

// The prize pool

void NiuniuWindow::reqPoolInfo() {
  if (PoolInfoUI) PoolInfoUI->SetActive(true);
  facade().SendNotification(POOL_REQ, Value(pb::SQGetPoolInfo()));
}

void NiuniuWindow::ClosePoolInfo() {
  if (PoolInfoUI) PoolInfoUI->SetActive(false);
}

void NiuniuWindow::GetPoolInfo(const pb::SAGetPoolInfo& pool) {
  // Stored before the popup is shown, because the popup takes its amount and hand from this shared
  // copy and not from a parameter.
  NiuniuBigWin::mPoolInfo = pool;
  // A win is told in the first reply after its round; it joins the shown chips once, and only until the
  // server's own figure has come.
  if (pool.bigwinnum() > 0 && !poolWinCounted_) {
    // Opening the pool panel asks for the pool again, and a second reply in the same round may
    // carry the same win. With the flag set it redraws the figures but neither shows the popup nor
    // adds the chips.
    poolWinCounted_ = true;
    UIManager::Ins().Show(NiuniuBigWin::kKey);
    AddPoolWin(pool.bigwinnum());
  }
  // The panel shows the pool as the counter on the table does, and the last win in the same form.
  ChipFigure::ShowCompact(txt_PoolNum, pool.poolnum());
  ChipFigure::ShowCompact(txt_PoolInfo_num, pool.poolnum());
  for (size_t i = 0; i < cardTypeArray.size(); ++i) {
    // The number of labels comes from the scene and the number of entries from the reply. With
    // five labels and three entries the last two are blanked, so nothing of an earlier reply stays
    // in them.
    const bool listed = static_cast<int>(i) < pool.niutype_size();
    if (cardTypeArray[i])
      cardTypeArray[i]->SetText(listed ? LanUtil::getValue(HandName(pool.niutype(static_cast<int>(i)))) : "");
  }
  for (size_t i = 0; i < percentArray.size(); ++i) {
    const bool listed = static_cast<int>(i) < pool.percent_size();
    if (percentArray[i])
      percentArray[i]->SetText(listed ? fmt::format("{}%", pool.percent(static_cast<int>(i))) : "");
  }
  // The picture's parent is switched as a whole. A reply without a face is taken to mean that
  // there is no last winner, and the rest of the method is skipped.
  Object* winner = poolInfo_head ? poolInfo_head->object().parent() : nullptr;
  if (pool.szfaceicon().empty()) {
    if (winner) winner->SetActive(false);
    return;
  }
  if (winner) winner->SetActive(true);
  if (poolInfo_head) AvatarView::Of(*poolInfo_head).Show(pool.szfaceicon());
  if (poolInfo_nickName) poolInfo_nickName->SetLiteral(pool.sznickname());
  ChipFigure::ShowText(poolInfo_lastWinNum, kLastWin, {ChipFigure::Part::Compact(pool.lastwinnum())});
}

// The record of the areas

void NiuniuWindow::GetCompleteTrand(const pb::SAGetNiuNiuCompleteTrend& trend) {
  // A copy is kept, so the panel can be drawn from it later without a request. A closed panel is
  // not redrawn here because OpenTrandHandler does it on opening.
  CompleteTrend = trend;
  refreshSmallRecord();
  if (TrandUI && TrandUI->activeSelf()) refreshTrandUI();
}

std::vector<std::vector<int>> NiuniuWindow::TrendRows() const {
  // Gives kTrendRows rows even without a record or with a shorter one, since both views call
  // front() and index by area with no check of their own. Rows beyond that number are not read.
  std::vector<std::vector<int>> rows(kTrendRows);
  if (!CompleteTrend) return rows;
  for (int row = 0; row < kTrendRows && row < CompleteTrend->colortrend_size(); ++row) {
    const auto& entries = CompleteTrend->colortrend(row).trend();
    rows[static_cast<size_t>(row)].assign(entries.begin(), entries.end());
  }
  return rows;
}

void NiuniuWindow::refreshSmallRecord() {
  const auto rows = TrendRows();
  // The first area's length sets the window for all four rows, so a column means the same entry
  // number in each. With 12 entries `first` is 7 and the strip shows entries 7 to 11.
  const int count = static_cast<int>(rows.front().size());
  const int first = niuniu::FirstShown(count, kStripColumns);
  for (int row = 0; row < kTrendRows; ++row) {
    const auto places = niuniu::TrendRow(rows[static_cast<size_t>(row)], count, first, kStripColumns);
    for (int i = 0; i < kStripColumns; ++i) {
      Sprite* icon = smallRecords[static_cast<size_t>(row)][static_cast<size_t>(i)].get();
      if (!icon) continue;
      const auto& place = places[static_cast<size_t>(i)];
      // An empty place hides its icon, so one left from an earlier record does not stay. Otherwise
      // the result is the picture's number: a win, 2, gives niu_Trand_small_2.png.
      icon->object().SetActive(place.has_value());
      if (place) icon->SetSpriteName(fmt::format("image/niuniu/niu_Trand_small_{}.png", *place));
    }
  }
}

void NiuniuWindow::OpenTrandHandler() {
  if (TrandUI) TrandUI->SetActive(true);
  refreshTrandUI();
}

void NiuniuWindow::CloseTrandHandler() {
  if (TrandUI) TrandUI->SetActive(false);
}

void NiuniuWindow::refreshTrandUI() {
  const auto rows = TrendRows();
  const int count = static_cast<int>(rows.front().size());
  for (int row = 0; row < kTrendRows; ++row) {
    // Unlike the strip, the panel starts at entry 0 and fills from the oldest, so its newest entry
    // is at column count - 1.
    const auto places = niuniu::TrendRow(rows[static_cast<size_t>(row)], count, 0, kPanelColumns);
    for (int j = 0; j < kPanelColumns; ++j) {
      Sprite* cell = records[static_cast<size_t>(row)][static_cast<size_t>(j)].get();
      if (!cell) continue;
      const auto& place = places[static_cast<size_t>(j)];
      cell->object().SetActive(place.has_value());
      if (place) cell->SetSpriteName(fmt::format("image/niuniu/niu_Trand{}.png", *place));
    }
  }
  // Holds when no marker is the current one, as with an empty record, where count - 1 is -1. With
  // four entries marker 3 is current and the sign takes its x.
  float newest = -1000;
  for (int j = 0; j < kPanelColumns; ++j) {
    Sprite* marker = img_Circles[static_cast<size_t>(j)].get();
    if (!marker) continue;
    const bool current = j == count - 1;
    marker->SetSpriteName(current ? "image/niuniu/niu_circle_cur.png" : "image/niuniu/niu_circle_normal.png");
    if (current) newest = marker->object().localPosition().x;
  }
  if (sign_new) {
    // Only x follows the marker; the sign keeps its height from the scene.
    const Vec3 at = sign_new->localPosition();
    sign_new->SetLocalPosition(Vec3(newest, at.y, 0));
  }
}

void NiuniuWindow::SendStandingList() { facade().SendNotification(NOSIT_REQ, Value(pb::SQGetNoSitPlayer())); }

// The shared template turns the core's list of bets into this game's message, with `repeat` passed
// along to it.
void NiuniuWindow::SendBets(const std::vector<banker::Bet>& bets, bool repeat) {
  facade().SendNotification(BET_REQ, Value(banker::BetRequestOf<pb::SQNiuNiuBetting>(bets, repeat)));
}

void NiuniuWindow::SendExit() { facade().SendNotification(EXIT_REQ, Value(pb::SQNiuNiuExitRoom())); }

void NiuniuWindow::Describe(Type<NiuniuWindow>& type) {
  using Self = NiuniuWindow;
  // The four methods offered by name are those that OnCreate ties to no button; the other handlers
  // get their taps there.
  type.Base<BankerTable>()
      .FIELD(Self, btn_OpenShangzhuang)
      .FIELD(Self, btn_OpenXiazhuang)
      .FIELD(Self, shangzhuangUI)
      .FIELD(Self, btn_shangzhuang)
      .FIELD(Self, btn_xiazhuang)
      .FIELD(Self, chips_shangzhuang)
      .FIELD(Self, gridZhuangList)
      .FIELD(Self, ZhuangPlayerInList)
      .FIELD(Self, zhuanglistItem)
      .FIELD(Self, txt_PoolNum)
      .FIELD(Self, txt_PoolInfo_num)
      .FIELD(Self, poolInfo_nickName)
      .FIELD(Self, poolInfo_lastWinNum)
      .FIELD(Self, btn_OpenPoolInfo)
      .FIELD(Self, PoolInfoUI)
      .FIELD(Self, poolShake)
      .FIELD(Self, cardTypeArray)
      .FIELD(Self, percentArray)
      .FIELD(Self, poolInfo_head)
      .FIELD(Self, smallRecords)
      .FIELD(Self, records)
      .FIELD(Self, img_Circles)
      .FIELD(Self, sign_new)
      .FIELD(Self, TrandUI)
      .Method("CloseShangzhuangHandler", &Self::CloseShangzhuangHandler)
      .Method("ClosePoolInfo", &Self::ClosePoolInfo)
      .Method("OpenTrandHandler", &Self::OpenTrandHandler)
      .Method("CloseTrandHandler", &Self::CloseTrandHandler)
      .Computed("selfInZhuang", &Self::selfInZhuang);
}

void RegisterNiuniu(Types& types) {
  NiuniuProxy::RegisterRequests();
  // TableSeat is a shared part that the red-black table adds as well, so adding a type must bear
  // repetition.
  types.Add<NiuniuGame, NiuniuBg, NiuniuWindow, NiuniuBigWin, TableSeat, ScrollSign>();
}

}  // namespace hall
