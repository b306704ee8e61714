/*
 * Connects notification names to the main page, all in the constructor. Those with a message go
 * through ListenFor, which unwraps it for the handler; plain signals call the page directly, and a
 * few only open a window. The last group leads into a game, from the choice of a room to the
 * moment the game server is connected. The lambdas hold the page by reference, so they must not
 * outlive it; the page drops its roles when it hides.
 */
#include "lobby/mainpage/main_page_mediator.h"

#include "core/base/noti_const.h"
#include "lobby/data/publish.h"
#include "lobby/mainpage/game_choice.h"
#include "lobby/mainpage/main_page_proxy.h"
#include "lobby/mainpage/main_page_window.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/rank.pb.h"
#include "protocol/lobby/reward.pb.h"
#include "protocol/lobby/seven_day.pb.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr std::pair<const char*, const char*> kWindowsByNotification[] = {
    {"SHOW_EMAIL_WINDOW", "Emails"}, {"SHOW_GIFT_WINDOW", "Gifts"}, {"SHOW_RANKING_PANEL", "Ranking"}};

}  // namespace

// The message type is deduced from the handler's parameter, so a handler with the wrong type for a
// notification still compiles but is then never called.
template <class Message>
void MainPageMediator::ListenFor(std::string_view name, MainPageWindow& window,
                                 void (MainPageWindow::*handler)(const Message&)) {
  Listen(name, window, [&window, handler](const Value& body) {
    // Get gives null for a body that holds no such message. The handler is captured by value,
    // since the parameter is gone by the time a notification comes.
    if (const Message* message = body.Get<Message>()) (window.*handler)(*message);
  });
}

MainPageMediator::MainPageMediator(MainPageWindow& window) : Mediator(NAME) {
  using Page = MainPageWindow;
  ListenFor(HubNoti::userbasedate_res, window, &Page::UpdateShowInfo);
  ListenFor(HubNoti::USER_NEWSHORTDATA_RES, window, &Page::UpdateUserShortData);
  ListenFor(HubNoti::MAIN_RECIEVE_FREECHIPINFO, window, &Page::UpdateFreeChipsInfo);
  ListenFor("MINIRANKINFO_RES", window, &Page::UpdateRankList);
  ListenFor(MainPageProxy::kReliefReply, window, &Page::ReliefChip);
  ListenFor(MainPageProxy::kSevenDayReply, window, &Page::ShowSevenDay);
  Listen(HubNoti::taskStateChange, window, &Page::setTaskPoint);
  Listen(HubNoti::recieveChatWorldRes, window, &Page::RefreshChatWorld);
  Listen("GET_PLAYER_MODIFY_INFO", window, &Page::RefreshName);
  Listen("PIGBANK_STATECHANGE_RES", window, &Page::RefreshPigBank);
  // The pay information carries the piggy bank's fill, and it comes after the page has opened.
  Listen(HubNoti::USERPAYINFO_RES, window, &Page::RefreshPigBank);
  // The page is only switched on again here; this does not go through Show, so the music and the
  // requests made there are not repeated.
  Listen("MAIN_CLOSESTORE_REOPENMAINPAGE", window, [&window] { window.object().SetActive(true); });
  Listen("bindHandler", [] { UIManager::Ins().ShowWaitting("", {UIManager::Ins(), [] {}}); });
  // The key is a pointer to a string literal, so the lambda may keep it after the loop has ended.
  for (const auto& [name, key] : kWindowsByNotification) Listen(name, [key] { UIManager::Ins().Show(key); });

  // The way into a game.
  ListenFor(EntryNoti::ENTER_BJL_ROOM_SELECT, window, &Page::SetRoomItemInfo);
  Listen("JOIN_SLOTS_PANEL", window, &Page::JoinSlotsPanel);
  // A body without a flag counts as false.
  Listen(EntryNoti::ENTER_VIDEOPOKER_GAME, window,
         [&window](const Value& body) { window.EnterGame(body.Or(false)); });
  Listen(NotiConst::NoticeModeItemProgress, window,
         [&window](const Value& body) { window.NoticeModeItemProgress(body.Or(0)); });
  Listen(EntryNoti::ENTER_GAME_MORE_ROOM, window, &Page::EnterGameMoreRoom);
  // Entry goes on from here: the choice of a room has led to a connection, and only its success
  // calls EnterGameByMode from this mediator.
  Listen(NotiConst::game_connect_success, window, [&window] {
    Log::Error("游戏服务器连接成功.... 开始进入游戏");
    window.EnterGameByMode();
  });
}

}  // namespace hall
