/*
 * Holds the constant settings that fit the shared banker and two-hand tables to dragon-tiger. The
 * table's constructor takes both, while the trend window takes the trend part of the second.
 */
#include "games/cards/dragon_tiger/dragon_tiger_setup.h"

namespace hall {

// Designated initialisers must keep the order in which the fields are declared; a field left out
// takes its default.
const BankerSetup kDragonTigerSetup{
    .window = "DragonTigerWindow",
    .mediator = "DragonTigerMediator",
    .rulesSeen = "DragonTigerDesc",
    .chipPreference = "DragonTiger_SelectedChips",
    .bundle = "dragontigerres",
    .layout = kDuelLayout,
    .poorRepeatGuides = true,
    .texts = {.ownReason = kDuelShortOfChips, .ownReasonText = kDuelShortOfChipsText, .rules = 10007},
    .sounds = {.music = "BJ",
               .won = "compare_victory",
               .lost = "compare_failure",
               .chipOut = "Btn",
               .bettingOpens = nullptr},
    .times = DuelTimes(),
};

const DuelSetup kDragonTigerDuel{
    .trend = {.key = "DragonTigerTrandWindow",
              .ties = true,
              .images = "",
              .firstCount = 80011,
              .secondCount = 80012},
    .celebrateReturn = false,
    .multipleInfo = false,
    .leaveOnReturn = false,
    .sounds = {.won = {"HeWin", "Lwin", "Hwin"}},
};

}  // namespace hall
