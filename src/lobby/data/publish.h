// Notifications that both halves of the lobby listen to.
#pragma once

#include <string_view>

#include "engine/base/value.h"

namespace hall {

// To the facade, then to the Lua side.
void Publish(std::string_view notification, const Value& body = {});

// What the hub posts, for the names that several features listen to.
namespace HubNoti {
// With the pb::CGameUserLobbyData of whoever was asked for; without a body when that failed.
inline constexpr char userbasedate_res[] = "userbasedate_res";
// With the pb::CGameShortDataRes.
inline constexpr char USER_NEWSHORTDATA_RES[] = "USER_NEWSHORTDATA_RES";
inline constexpr char USERPAYINFO_RES[] = "USERPAYINFO_RES";
inline constexpr char RECHARGE_VERFY_SUCCESS[] = "RECHARGE_VERFY_SUCCESS";
inline constexpr char MAIN_RECIEVE_FREECHIPINFO[] = "MAIN_RECIEVE_FREECHIPINFO";
inline constexpr char MAIN_RECIEVE_FREECHIPGET[] = "MAIN_RECIEVE_FREECHIPGET";
inline constexpr char slotsJackPotChange[] = "slotsJackPotChange";
// A red dot has changed.
inline constexpr char taskStateChange[] = "taskStateChange";
inline constexpr char recieveChatWorldRes[] = "recieveChatWorldRes";
// Table chat: a text line with its pb::BJL_MessageRes, and any new item.
inline constexpr char sendMessageRes[] = "sendMessageRes";
inline constexpr char chatMsg[] = "chatMsg";
// The game server has put the player out; the running game decides how to leave.
inline constexpr char KICKOUTPLAYER_TO_LOBBY[] = "KICKOUTPLAYER_TO_LOBBY";
inline constexpr char SERVERAUTOKICK[] = "SERVERAUTOKICK";
}  // namespace HubNoti

}  // namespace hall
