#include "games/cards/cowboy/cowboy_setup.h"

namespace hall {

const BankerSetup kCowBoySetup{
    .window = "CowBoy",
    .mediator = "CowBoyMediator",
    .rulesSeen = "CowBoyDesc",
    .chipPreference = "CowBoy_SelectedChips",
    .bundle = "cowboyres",
    .layout = {.firstArea = 0,
               .areas = 13,
               .firstSeat = 0,
               .lastSeat = 7,
               .bankerSeat = -1,
               // The dealer's payout is nobody's: its chips go to the players without a seat with the rest.
               .dealerOwner = -1,
               .scatter = {.min = {-56, -12}, .limit = {56, 12}, .seeds = 50},
               .standing = {503, -308},
               .ownHome = {-373, -329},
               .collect = {0, 270}},
    .bettingBadge = "image/cowboy/tips_djs",
    .settlingBadge = "image/cowboy/tips_jiesuan",
    .seatCards = false,
    .rowLimitBoundsRepeat = true,
    .countSnapshotOwn = true,
    .snapshotCountdownAfter = 2,
    .poorRepeatGuides = true,
    // The start banner says that betting opens.
    .sounds = {.music = "bgm_cowboy", .won = "niu_win", .lost = "niu_lose", .bettingOpens = nullptr},
    .times = {.collect = 3.1f, .balance = 6.1f, .settling = 0, .leave = 0, .ownLeft = 1},
};

}  // namespace hall
