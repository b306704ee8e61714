/*
 * Routes a wheel table's notifications to its window. The round's news goes by names from the
 * game's setup and the lobby's by fixed names; a body is unpacked to its type on the way, and the
 * window's handlers do the rest.
 */
#include "core/base/noti_const.h"
#include "games/wheels/common/wheel_proxy.h"
#include "games/wheels/common/wheel_window.h"
#include "protocol/lobby/player.pb.h"

namespace hall {
namespace {

// A body of another kind reaches the window as nothing, and the window is not called.
template <class T, class Call>
auto Unboxed(Call call) {
  // T must be the very type that the proxy boxed, such as WheelRoomData for the room data;
  // otherwise the news is dropped without a word.
  return [call](const Value& body) {
    if (const T* content = body.Get<T>()) call(*content);
  };
}

}  // namespace

WheelMediator::WheelMediator(const WheelSetup& setup, WheelWindow& window) : Mediator(setup.mediatorName) {
  const WheelNames& names = setup.names;
  // The handlers below keep this bare pointer, so none of them may run once the window is gone.
  WheelWindow* view = &window;
  Listen(names.roomData, window, Unboxed<WheelRoomData>([view](auto& data) { view->RoomDataTaken(data); }));
  Listen(names.gameStart, window, Unboxed<WheelGameStart>([view](auto& start) { view->RoundStarts(start); }));
  Listen(names.ownBet, window,
         Unboxed<WheelOwnBetReply>([view](auto& reply) { view->OwnBetHandler(reply); }));
  Listen(names.allBet, window, Unboxed<AreaAmounts>([view](auto& totals) { view->AllBetHandler(totals); }));
  // Unlike the unboxed news, this reaches the window even without a bool in its body, and then
  // counts as an ordinary draw.
  Listen(names.lottery, window, [view](const Value& body) { view->IsTheLotteryHandler(body.Or(false)); });
  // The result travels without a body: the proxy stores it before posting, and the window reads it
  // from there.
  Listen(names.result, window, [view] { view->ResultTold(); });
  Listen(names.resultShow, window, [view] { view->ResultShowEnded(); });
  Listen(names.autoBet, window,
         Unboxed<WheelAutoReply>([view](auto& reply) { view->UpdateAutoBetShow(reply); }));
  Listen("USER_NEWSHORTDATA_RES", window, [view](const Value& body) {
    if (const auto* res = body.Get<pb::CGameShortDataRes>()) view->UpdateUserData(res);
  });
  Listen("KICKOUTPLAYER_TO_LOBBY", window, [view] { view->ServerTickPlayer(); });
  Listen(names.exitRoom, window, [view] { view->ExitRoomEvent(); });
  // A game without this news leaves the name empty, and the proxy's Post skips an empty name in
  // the same way.
  if (*names.clearBet) Listen(names.clearBet, window, [view] { view->ClearBetHandler(); });
  Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_END_EVENT, window, [view] { view->RequestEnterRoom(); });
  // A connection that comes back finds a table that must be joined again.
  Listen(NotiConst::game_connect_success, window, [view] { view->RequestEnterRoom(); });
  Listen("Update_Player_Chips", window, [view] { view->UpdateUserData(nullptr); });
  Listen("JSSK_GET_NOSITPLAYER_RES", window,
         Unboxed<std::vector<StandingRow>>([view](auto& rows) { view->GetNoSitPlayer(rows); }));
  Listen("TAB_LANGUAGE", window, [view] { view->RefreshLanguage(); });
  if (*names.rotateIcon) Listen(names.rotateIcon, window, [view] { view->CreateRotateIcon(); });
  window.AddInterests(*this);
}

}  // namespace hall
