#include "games/cards/red_black/red_black_setup.h"

namespace hall {

const BankerSetup kRedBlackSetup{
    .window = "HHDZ",
    .mediator = "HHDZMediator",
    .rulesSeen = "HHDZDesc",
    .chipPreference = "HHDZ_SelectedChips",
    .bundle = "hhdzres",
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
    .seatCards = false,
    .texts = {.rules = 10006},
    .sounds = {.music = "hhdzbg", .won = "compare_victory", .lost = "compare_failure"},
    .times = {.firstTurn = 0.6f,
              .turnStep = 0.9f,
              .collect = 2.4f,
              .balance = 2.4f,
              .settling = 8,
              .leave = 0,
              .ownLeft = 0},
};

const DuelSetup kRedBlackDuel{
    .ties = false,
    .trendWindow = "HHDZTrand",
    .celebrateReturn = true,
    .multipleInfo = true,
    .leaveOnReturn = true,
    .repeatCopies = 5,
    .firstGround = "image/hhdz/hjk_bar_landi.png",
    .secondGround = "image/hhdz/hjk_bar_hongdi.png",
    .sounds = {.won = {nullptr, "hh_heiWin", "hh_hongWin"}},
};

const DuelTrendSetup kRedBlackTrend{
    .key = "HHDZTrand",
    .ties = false,
    .images = "image/hhdz/",
    .firstCount = 80007,
    .secondCount = 80008,
    .firstGround = "image/hhdz/hjk_bar_landi.png",
    .secondGround = "image/hhdz/hjk_bar_hongdi.png",
};

}  // namespace hall
