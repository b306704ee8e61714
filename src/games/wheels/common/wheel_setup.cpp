#include "games/wheels/common/wheel_setup.h"

namespace hall {

const WheelNames kAreaWheelNames = {.roomData = "JSSK_RoomData",
                                    .gameStart = "Jssk_GameStart",
                                    .ownBet = "Jssk_OWN_Bet",
                                    .allBet = "JSSK_ALL_BET",
                                    .lottery = "JsskIsTheLottery",
                                    .result = "JsskLotteryResult",
                                    .resultShow = "Jssk_ResultPanel_Show",
                                    .autoBet = "JsskAutoBetShow",
                                    .exitRoom = "JSSK_EXIT_ROOM",
                                    .clearBet = "JSSK_CLEAR_BET",
                                    .rotateIcon = ""};

const WheelTexts kChineseWheelTexts = {
    .cannotOperate = "当前无法进行该操作",
    .tooPoor = "金币不足,请充值",
    .overLimit = "超过当前区域下注限制",
    .doubleOverLimit = "下注已达上限",
    .repeatClosed = "当前无法进行该操作",
    .autoNoRepeat = "自动下注状态无法续押",
    .betNoRepeat = "已下注，无法续押",
    .nothingToRepeat = "无法续押",
    .cannotLeave = "游戏中，无法退出游戏",
    .clearFailed = "清零失败",
};

const WheelTexts kEnglishWheelTexts = {
    .cannotOperate = "Cannot operate at this time",
    .tooPoor = "Insufficient chips,please recharge",
    .overLimit = "The current regional betting limit has been exceeded",
    .doubleOverLimit = "The current regional betting limit has been exceeded",
    .repeatClosed = "The operation cannot be performed currently",
    .autoNoRepeat = "Automatic betting status cannot be renewed",
    .betNoRepeat = "Bet has been placed and cannot be renewed",
    .nothingToRepeat = "Unable to renew",
    .cannotLeave = "Unable to exit the game during the game",
    .clearFailed = "Unable to clear the bets",
};

}  // namespace hall
