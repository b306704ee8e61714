#include "games/cards/dragon_tiger/dragon_tiger_setup.h"

namespace hall {

const BankerSetup kDragonTigerSetup{
    .window = "DragonTigerWindow",
    .mediator = "DragonTigerMediator",
    .rulesSeen = "DragonTigerDesc",
    .chipPreference = "DragonTiger_SelectedChips",
    .bundle = "dragontigerres",
    .firstArea = 0,
    .areas = 3,
    .firstSeat = 0,
    .lastSeat = 5,
    .bankerSeat = -1,
    .dealerOwner = -1,
    .scatter = {.min = {-140, -50}, .limit = {140, 30}, .seeds = 50},
    .standing = {-540, 250},
    .ownHome = {-55, -308},
    .collect = {0, 270},
    .texts = {.rules = 10007},
    .sounds = {.music = "BJ", .won = "compare_victory", .lost = "compare_failure", .chipOut = "Btn"},
    .times = {.firstTurn = 0.6f, .turnStep = 0.9f, .collect = 2.4f, .balance = 2.4f, .settling = 8},
};

const DuelSetup kDragonTigerDuel{
    .ties = true,
    .trendWindow = "DragonTigerTrandWindow",
    .celebrateReturn = false,
    .multipleInfo = false,
    .leaveOnReturn = false,
    .sounds = {.won = {"HeWin", "Lwin", "Hwin"}},
};

const DuelTrendSetup kDragonTigerTrend{
    .key = "DragonTigerTrandWindow",
    .ties = true,
    .images = "",
    .firstCount = 80011,
    .secondCount = 80012,
};

}  // namespace hall
