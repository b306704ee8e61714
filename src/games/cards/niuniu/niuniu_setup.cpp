/*
 * Fills the constant record that NiuniuWindow hands to the banker core. Areas and players' seats
 * count from 1, which leaves seat 0 for the banker; the window sends that 0 to ask for the bank.
 */
#include "games/cards/niuniu/niuniu_setup.h"

namespace hall {

const BankerSetup kNiuniuSetup{
    .window = "Niuniu",
    .mediator = "NiuniuMediator",
    .rulesSeen = "NiuniuDesc",
    .chipPreference = "Niu_SelectedChips",
    .bundle = "niuniures",
    .layout = {.firstArea = 1,
               .areas = 4,
               .firstSeat = 1,
               .lastSeat = 8,
               .bankerSeat = 0,
               .dealerOwner = 1,
               .scatter = {},
               .standing = {-460, 250},
               .ownHome = {-55, -308}},
    .texts = {},
    .sounds = {.music = "music_niuniu", .won = "niu_win", .lost = "niu_lose"},
};

}  // namespace hall
