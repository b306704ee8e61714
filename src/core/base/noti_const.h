// The names of the notifications, scenes and windows that the core and more than one feature use. A feature
// keeps the names that only it uses in its own header.
#pragma once

namespace hall::NotiConst {

// The application's life.
inline constexpr char startUp[] = "startUp";
inline constexpr char MSGID_COMMON_APPLICATION_PAUSE_START_EVENT[] =
    "MSGID_COMMON_APPLICATION_PAUSE_START_EVENT";
inline constexpr char MSGID_COMMON_APPLICATION_PAUSE_END_EVENT[] = "MSGID_COMMON_APPLICATION_PAUSE_END_EVENT";
inline constexpr char MSGID_COMMON_POPUP_OPEN_EVENT[] = "MSGID_COMMON_POPUP_OPEN_EVENT";
inline constexpr char MSGID_COMMON_POPUP_CLOSE_EVENT[] = "MSGID_COMMON_POPUP_CLOSE_EVENT";
inline constexpr char NoticeModeItemProgress[] = "NoticeModeItemProgress";

// The gate connection.
inline constexpr char gate_connect_success[] = "gate_connect_success";
inline constexpr char gate_connect_failure[] = "gate_connect_failure";
inline constexpr char gate_connect_timeout[] = "gate_connect_timeout";
inline constexpr char gate_connect_break[] = "gate_connect_break";
inline constexpr char gate_connect_pingovertime[] = "gate_connect_pingovertime";
inline constexpr char need_connect_gate[] = "need_connect_gate";
inline constexpr char gate_login_success[] = "gate_login_success";
inline constexpr char gate_login_fail[] = "gate_login_fail";

// The game connection.
inline constexpr char game_connect_success[] = "game_connect_success";
inline constexpr char game_connect_failure[] = "game_connect_failure";
inline constexpr char game_connect_timeout[] = "game_connect_timeout";
inline constexpr char game_connect_break[] = "game_connect_break";
inline constexpr char game_ping_timeout[] = "game_ping_timeout";
inline constexpr char game_rejoinroom_success[] = "game_rejoinroom_success";
inline constexpr char game_rejoinroom_fail[] = "game_rejoinroom_fail";
inline constexpr char fightendEvent[] = "fightendEvent";

// Scenes.
inline constexpr char Update_Scene[] = "Update_Scene";
inline constexpr char Loading_Scene[] = "Loading_Scene";
inline constexpr char Lobby_Scene[] = "Lobby_Scene";
inline constexpr char Game_ALSlots[] = "Game_ALSlots";
inline constexpr char Game_Baccarat[] = "Game_Baccarat";
inline constexpr char Game_BlackJack[] = "Game_BlackJack";
inline constexpr char Game_Bncf[] = "Game_Bncf";
inline constexpr char Game_CatchBird[] = "Game_CatchBird";
inline constexpr char Game_CatchFish[] = "Game_CatchFish";
inline constexpr char Game_CowBoy[] = "Game_CowBoy";
inline constexpr char Game_DragonTiger[] = "Game_DragonTiger";
inline constexpr char Game_FightLandlord[] = "Game_FightLandlord";
inline constexpr char Game_Fksg[] = "Game_Fksg";
inline constexpr char Game_Fqzs[] = "Game_Fqzs";
inline constexpr char Game_FSB[] = "Game_FSB";
inline constexpr char Game_GoldFlower[] = "Game_GoldFlower";
inline constexpr char Game_HHDZ[] = "Game_HHDZ";
inline constexpr char Game_HorseRacking[] = "Game_HorseRacking";
inline constexpr char Game_Jssk[] = "Game_Jssk";
inline constexpr char Game_Lhdb[] = "Game_Lhdb";
inline constexpr char Game_MFBS[] = "Game_MFBS";
inline constexpr char Game_NewJinChan[] = "Game_NewJinChan";
inline constexpr char Game_JinChan[] = "Game_JinChan";
inline constexpr char Game_NiuNiu[] = "Game_NiuNiu";
inline constexpr char Game_OLSlots[] = "Game_OLSlots";
inline constexpr char Game_SeaKing[] = "Game_SeaKing";
inline constexpr char Game_SgjU[] = "Game_SgjU";
inline constexpr char Game_SHZ[] = "Game_SHZ";
inline constexpr char Game_Slots[] = "Game_Slots";
inline constexpr char Game_VideoPoker[] = "Game_VideoPoker";
inline constexpr char Game_Wxhh[] = "Game_Wxhh";
inline constexpr char Game_Zwbs[] = "Game_Zwbs";

// Window keys.
inline constexpr char M_AchievementGet[] = "AchievementGet";
inline constexpr char M_ContinusLogIn[] = "ContinuslLog";
inline constexpr char M_FirstRecharge[] = "FirstRecharge";
inline constexpr char M_GetChips[] = "GetChip";
inline constexpr char M_PlayerInfo[] = "PlayerInfo";
inline constexpr char M_Recharge[] = "Recharge";
inline constexpr char M_RechargePayType[] = "RechargePayType";
inline constexpr char M_SevenDay[] = "SevenDay";
inline constexpr char M_SevenDayLoginWindow[] = "SevenDayLoginWindow";
inline constexpr char M_SystemSetting[] = "SystemSetting";
inline constexpr char M_Task[] = "Task";

enum class ECHANGE_SCENE_PATH {
  ECHANGE_SCENE_PATH_UPDATE2LOBBY,
  ECHANGE_SCENE_PATH_LOBBY2GAME,
  ECHANGE_SCENE_PATH_GAME2LOBBY,
  ECHANGE_SCENE_PATH_BACK2UPDATE,
};

}  // namespace hall::NotiConst
