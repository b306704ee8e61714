/*
 * Describes the red-black table in two records: one for the banker core and one for what a table
 * of two sides adds to it. HHDZWindow hands both to its base, while the trend window takes just
 * the trend part of the second.
 */
#include "games/cards/red_black/red_black_setup.h"

namespace hall {

// Named fields must keep the order in which the struct declares them, and those left out take
// their defaults.
const BankerSetup kRedBlackSetup{
    .window = "HHDZ",
    .mediator = "HHDZMediator",
    .rulesSeen = "HHDZDesc",
    .chipPreference = "HHDZ_SelectedChips",
    .bundle = "hhdzres",
    .layout = kDuelLayout,
    .seatCards = false,
    .poorRepeatGuides = true,
    .texts = {.ownReason = kDuelShortOfChips, .ownReasonText = kDuelShortOfChipsText, .rules = 10006},
    .sounds = {.music = "hhdzbg",
               .won = "compare_victory",
               .lost = "compare_failure",
               .bettingOpens = nullptr},
    // The player goes back to the lobby as soon as he leaves.
    .times = DuelTimes({.leave = 0, .ownLeft = 0}),
};

// The null entry in the winning sounds holds place 0, so the two sides' sounds stand at 1 and 2.
const DuelSetup kRedBlackDuel{
    .trend = {.key = "HHDZTrand",
              .ties = false,
              .images = "image/hhdz/",
              .firstCount = 80007,
              .secondCount = 80008,
              .firstGround = "image/hhdz/hjk_bar_landi.png",
              .secondGround = "image/hhdz/hjk_bar_hongdi.png"},
    .celebrateReturn = true,
    .multipleInfo = true,
    .leaveOnReturn = true,
    .repeatCopies = 5,
    .sounds = {.won = {nullptr, "hh_heiWin", "hh_hongWin"}},
};

}  // namespace hall
