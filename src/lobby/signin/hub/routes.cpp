// Which reply goes where.
#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/lua/lua_mgr.h"
#include "lobby/signin/hub/families.h"
#include "lobby/signin/public_proxy.h"
#include "net/net_proxy.h"

namespace hall {
namespace {

using enum MsgID;

// Decides which method takes a server's reply, and on which connection. Replies that are only
// passed on are rows of kRelays and share one handler, Relay, which finds its row again by the
// message's id; the others get a line of their own in Routes. Both registerProxy and removeProxy
// walk the list that Routes builds, so a line added there is registered and removed alike. The
// audience's values are bits, kBoth being 1 | 2 = 3, so Relay can test each side by itself.
enum Audience { kFacade = 1, kLua = 2, kBoth = kFacade | kLua };
// Drop ends an unreadable reply with a log line. PostEmpty still notifies, without a message, so
// that a listener waiting for the answer hears that it came.
enum class IfUnreadable { Drop, PostEmpty };

// A reply of the gate that the hub only passes on.
struct RelayRow {
  MsgID id;
  std::string_view notification;
  // A row that gives just an id and a notification goes to Lua alone, is dropped when unreadable
  // and logs nothing extra.
  Audience audience = kLua;
  IfUnreadable ifUnreadable = IfUnreadable::Drop;
  std::string_view logLine{};
};

// Each id may stand here once, since Relay takes the first row that matches. The notification is
// the exact name that listeners wait for and need not resemble the id: MSGID_WINGO_EXIT_ROOM is
// posted as WINGO_GAME_EXIT.
constexpr RelayRow kRelays[] = {
    {MSGID_BIND_RES, "recieveBindRes", kFacade, IfUnreadable::PostEmpty},
    {MSGID_PLAYER_INFO_DATA, "GET_PLAYER_INFO", kFacade, IfUnreadable::PostEmpty},
    {MSGID_RECHARGE_RECORD_DATA, "RECHARGE_RECORD_DATA", kFacade, IfUnreadable::PostEmpty},
    {MSGID_SLOTOS_HALL_JACKPOT_RES, "SLOTOS_HALL_JACKPOT_RES", kBoth},
    {MSGID_STOREDATA_RES, "RECHARGE_ITEMLIST_RES", kBoth, IfUnreadable::Drop, "返回商品列表"},
    {MSGID_RECHARGE_REBATE_RES, "RechargeRebate_Res", kLua, IfUnreadable::PostEmpty},
    {MSGID_RECHARGE_CUSTOMER_SERVICE, "UPDATE_CUSTOMER_LIST"},
    {MSGID_POPULARIZE_RES, "POPULARIZE_RES"},
    {MSGID_ONLINE_RECEIVE_CHIPS, "ONLINE_GET_CHIPS_RES"},
    {MSGID_INVITE_BOUNS, "GET_INVITE_BOUNS"},
    {MSGID_SEARCH_USER, "SEARCH_RESULT"},
    {MSGID_GIVE_GIFT, "GIVEGIFT_RESULT"},
    {MSGID_SHOP_RES, "SHOPPING_DATA", kLua, IfUnreadable::Drop, "商品信息"},
    {MSGID_SHOP_BUY_CHIPS_RES, "BUY_CHIP_S2C"},
    {MSGID_SHOP_BUY_PROPERTY_RES, "BUY_PROPERTY_S2C"},
    {MSGID_SHOP_BUY_WAGE_RES, "BUY_WAGE_S2C"},
    {MSGID_WITH_DRAW_DATA, "GET_WITH_DRAW_DATA"},
    {MSGID_DRAW_WITH_DRAW, "DRAW_WITH_DRAW"},
    {MSGID_WINGO_JOIN_ROOM, "WINGO_JOIN_ROOM"},
    {MSGID_WINGO_GET_ROOM_DATA, "WINGO_GET_ROOM_DATA"},
    {MSGID_WINGO_GAME_START, "WINGO_GAME_START"},
    {MSGID_WINGO_OWN_BET, "WINGO_OWN_BET"},
    {MSGID_WINGO_GAME_OVER, "WINGO_GAME_OVER"},
    {MSGID_WINGO_EXIT_ROOM, "WINGO_GAME_EXIT"},
    {MSGID_WINGO_HISTROY_DETAIL, "WINGO_HISTROY_DATA"},
};

}  // namespace

struct PublicProxy::Route {
  // A reference, so a route does not own its connection, and routes can be copied but not
  // assigned.
  ConnectionManager& connection;
  MsgID id;
  MsgInvokeHandler handler;
};

// Builds the list anew at each call. The handlers are bound to the one instance from Ins(), so two
// calls give matching routes and none need be kept between registering and removing.
std::vector<PublicProxy::Route> PublicProxy::Routes() {
  using P = PublicProxy;
  std::vector<Route> routes;
  // The parameter is auto because the handlers differ in what they take: nothing, a reference, a
  // pointer or a Shared message.
  const auto gate = [&](MsgID id, auto handler) {
    routes.push_back({NetProxy::gate(), id, {&Ins(), handler}});
  };
  const auto game = [&](MsgID id, auto handler) {
    routes.push_back({NetProxy::game(), id, {&Ins(), handler}});
  };

  // Every row gets the same method, so adding a relay takes no more than a new row.
  for (const RelayRow& relay : kRelays) gate(relay.id, &P::Relay);

  gate(MSGID_RECONNECT_RES, &P::ReconnectRes);
  gate(MSGID_DATALOAD_RES, &P::returnDataLoad);
  gate(MSGID_PING, &P::GatePingRes);
  gate(MSGID_USERBASEDATA_RES, &P::returnUserData);
  gate(MSGID_NEWSHORTDATA_RES, &P::ShortDataRes);
  gate(MSGID_MINRANKLIST_RES, &P::returnMiniRankInfo);
  gate(SLOTO_JACKPOT_RES, &P::SlotsJackPot);

  gate(MSGID_USERPAYINFO_RES, &P::returnUserPayInfo);
  gate(MSGID_RECHARGE_RES, &P::rechargeRes);
  gate(MSGID_RECHARGEVER_RES, &P::rechargeVerRes);
  gate(MSGID_PAY_PING, &P::rechargePingRes);
  gate(MSGID_WEXIN_RECHARGE_RES, &P::wechatOrderRes);
  gate(MSGID_ZHIFUBAO_RECHARGE_RES, &P::zfbOrderRes);
  gate(MSGID_PIGGLYBANKSTATE_RES, &P::PigBankState);
  gate(MSGID_PIGBANKDATA_RES, &P::RequestDataRes);
  gate(MSGIDNEW_GETCHIP_PIG, &P::GetChipRes);
  gate(MSGID_RECHARGE_REBATE_RECEIVE_RES, &P::RechargeRebateReceiveHandler);

  gate(MSGID_TURNTABLE_RES, &P::RotatePlateMsgRes);
  // GetFreeMsg sends its request under this same id; MSGID_PAY_PING and MSGID_BIND_PHONE also
  // serve in both directions.
  gate(MSGID_TURNTABLE_GETFREECOUNT, &P::GetFreeMsgRes);
  gate(MSGID_TURNTABLE_PUSH_BIG_REWARD, &P::GetRewardRecordHandler);

  gate(MSGID_FREECHIPS_INFO_RES, &P::RecieveFreeChipsInfo);
  gate(MSGID_GET_FREECHIPS_RES, &P::RecieveFreeChipsGet);
  gate(MSGID_GETVIPCHIPS_RES, &P::VipGiveChipsRes);
  gate(MSGID_VIP_EXTRAREWARDS_RES, &P::VIPextraChipsRes);
  gate(MSGID_GETVIP_EXTRAREWARDS_RES, &P::GetVipExtraChipsRes);
  gate(MSGID_CONTINUSLOG_RES, &P::ContinusLoginRes);
  gate(MSGID_REWARD_DRAW_RES, &P::PopularizeRewardDrawHandler);
  gate(MSGID_ACHIEVEMENTDONE_RES, &P::AchievementDoneRes);
  // Registered a second time because the game server can send it as well; a handler on one
  // connection does not hear the other. The world chat and MSGID_UPPERORLOWERCHIPS are doubled
  // likewise.
  game(MSGID_ACHIEVEMENTDONE_RES, &P::AchievementDoneRes);

  gate(MSGID_ADD_FRIEND_ACCPET, &P::RecieveNotifyAccpetAddFriend);
  gate(MSGID_DELETEFRIEND_RES, &P::deleteFriendRes);
  gate(MSGID_FRIEND_SENDCHIPS_RES, &P::SendFreeChipsToFriendRes);
  gate(MSGID_FRIEND_RECIEVECHIPS_RES, &P::RecieveFriendsChipsRes);
  gate(MSGID_RECIEVE_TRADECHIPS_RES, &P::RecieveTradeChipsRes);
  gate(MSGID_GET_HISTORY_CHAT, &P::GetHistroyWorldChatHandler);
  gate(MSGID_WEBVIEW_INFO_S2C, &P::WebViewChatTipHandler);
  gate(MSGID_CHAT_WORLD, &P::RecieveChatWorldRes);
  game(MSGID_CHAT_WORLD, &P::RecieveChatWorldRes);
  game(MSGID_BJL_ROOM_MSG_RES, &P::returnChatMessage);

  gate(MSGID_BROADCAST_RES, &P::MarqueeRes);
  gate(MSGID_TOPSMALLMARQUEE_RES, &P::TopSmallMarqueeRes);
  gate(MSGID_BOTTOMSMALLMARQUEE, &P::BottomSmallMarqueeRes);
  gate(MSGID_ACTIVITY_NOTICE_CONFIG_S2C, &P::RecieveActivityAndNotice);
  gate(MSGID_REDPOINT_RES, &P::RedPointRes);

  gate(MSGID_BIND_PHONE, &P::BindPhoneRes);
  gate(MSGID_MODIFY_PASSWORD, &P::RecieveModifyAPW);
  gate(MSGID_REDEEM_CODE, &P::redeemCodeRes);
  // Not the id that PlayerInfoReq sends: the answer under MSGID_PLAYER_INFO_DATA is relayed by the
  // table as GET_PLAYER_INFO.
  gate(MSGID_PLAYER_INFO_MODIFY, &P::RecievePlayerModifyData);
  gate(MSGID_MY_PROPERTY_RES, &P::MyPropertyHandler);
  gate(MSGID_USE_PROPERTY, &P::UsePropertyHandler);
  gate(MSGID_KICKOUTPLAYER, &P::KickOutPlayer);
  game(MSGID_KICKOUTPLAYER_TO_LOBBY, &P::KickOutPlayerToLobby);
  game(MSGID_AUTO_KICK_S2C, &P::ServerAutoKickHandler);
  gate(MSGID_UPPERORLOWERCHIPS, &P::UpperOrLoperChipsHandler);
  game(MSGID_UPPERORLOWERCHIPS, &P::UpperOrLoperChipsHandler);
  return routes;
}

void PublicProxy::registerProxy() {
  for (const Route& route : Routes()) route.connection.RegisterMsgHandler(route.id, route.handler);
}

void PublicProxy::removeProxy() {
  // Passes the handler along with the id, built again from the same object and method as at
  // registration.
  for (const Route& route : Routes()) route.connection.UnregisterMsgHandler(route.id, route.handler);
}

void PublicProxy::Relay(const Packet& packet) {
  // The search has no check for a miss, because Relay is registered only for ids taken from
  // kRelays. Registered for any other id, it would read past the table's end.
  const RelayRow& relay = *std::ranges::find(kRelays, packet.Cmd, &RelayRow::id);
  if (!packet.Msg) {
    Log::Error("wrong data from server ! ({})", MsgIDName(packet.Cmd));
    if (relay.ifUnreadable == IfUnreadable::Drop) return;
  }
  if (!relay.logLine.empty()) Log::Error("{}", relay.logLine);
  // Made once for both audiences. In a PostEmpty row the message may be null here.
  const Value body = Value::OfMessage(packet.Msg);
  // Two separate tests, so that kBoth passes each of them, the facade first: 3 & 1 and 3 & 2 are
  // both nonzero, while kLua gives 2 & 1 = 0 and skips the facade.
  if (relay.audience & kFacade) facade().SendNotification(relay.notification, body);
  if (relay.audience & kLua) LuaMgr::SendNotification(relay.notification, body);
}

}  // namespace hall
