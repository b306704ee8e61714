/*
 * Runs a card table's window from showing to leaving. Show registers the proxies and then the
 * mediator, whose constructor ties lobby events to the table's methods, and Hide clears these
 * roles again. Short data comes in through the mediator, goes to the game's ShowUserData and, for
 * the own player, on to AccountUtil. A kick by the server takes the same way out as LeaveTable.
 */
#include "games/cards/common/card_table.h"

#include "core/base/app_facade.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/flow/scene_change.h"
#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "lobby/data/account_util.h"
#include "lobby/data/publish.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "ui/help/explanation.h"
#include "ui/language/localised.h"
#include "ui/windows/ui_manager.h"

namespace hall {

void CardTable::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  AddProxies();
  ListenTo(roles().AddMediator<CardMediator>(setup_.mediator, *this));
  if (!setup_.music.empty()) AudioManager::Ins().play(setup_.music);
  if (explanation) explanation->isFirstTimeOpen(std::string(setup_.helpKey), setup_.helpRow, true);
  setTaskPoint();
  if (PublicProxy* hub = facade().RetrieveProxy<PublicProxy>()) hub->RequestFreeInfo();
}

void CardTable::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  // The mediator's reactions hold the table by reference, so they must not outlive its showing.
  roles().Clear();
  if (!setup_.music.empty()) AudioManager::Ins().stop(setup_.music);
}

void CardTable::UpdateUserData(const pb::CGameShortDataRes* data) {
  // RouteMessage passes null when the notification's body holds no such message.
  if (!data) return;
  ShowUserData(*data);
  if (data->iuserid() != AccountUtil::UserID()) return;
  AccountUtil::SetPlayerChips(data->stuserchips().ilongvalue());
  AccountUtil::SetPlayerLottery(data->iuserlottery());
}

void CardTable::RefreshLanguage() {
  // The qualified name is needed, since the member of the same name hides the free function here.
  hall::RefreshLanguage(object());
  if (explanation) explanation->isFirstTimeOpen(std::string(setup_.helpKey), setup_.helpRow, true);
}

void CardTable::LeaveTable() {
  StopJoining();
  EndTable();
  // The window is hidden with its destroy flag set, so the step after it uses no member of the
  // table.
  UIManager::Ins().Hide(Key, true);
  SceneChange::Ins().GameToLobbyScene();
}

void CardTable::EndTable() { facade().SendNotification(NotiConst::fightendEvent); }

void CardTable::Describe(Type<CardTable>& type) { type.Base<GameTable>().FIELD(CardTable, explanation); }

CardMediator::CardMediator(std::string_view name, CardTable& table) : Mediator(name) {
  using T = CardTable;
  Listen(NotiConst::game_connect_success, table, &T::RequestJoinGame);
  Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_START_EVENT, table, &T::QuitRoomReq);
  Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_END_EVENT, table, &T::RequestJoinGame);
  RouteMessage(*this, HubNoti::USER_NEWSHORTDATA_RES, table, &T::UpdateUserData);
  Listen(HubNoti::taskStateChange, table, &T::setTaskPoint);
  Listen(HubNoti::KICKOUTPLAYER_TO_LOBBY, table, &T::ServerTickPlayer);
  Listen("TAB_LANGUAGE", table, &T::RefreshLanguage);
}

}  // namespace hall
