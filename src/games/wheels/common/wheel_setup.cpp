/*
 * Fills in one set of notification names and one set of refusal text ids as constants, with no
 * logic of its own.
 */
#include "games/wheels/common/wheel_setup.h"

namespace hall {

// Designated initializers have to follow the order in which the struct declares its fields.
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

// The fields left out here, betAccepted and chooseChip, keep their default of 0, which means that
// no toast is shown for them.
const WheelTexts kWheelTexts = {
    .cannotOperate = 60101,
    .tooPoor = 60102,
    .overLimit = 60103,
    .doubleOverLimit = 60104,
    .repeatClosed = 60105,
    .autoNoRepeat = 60106,
    .betNoRepeat = 60107,
    .nothingToRepeat = 60108,
    .cannotLeave = 60109,
    .clearFailed = 60110,
};

}  // namespace hall
