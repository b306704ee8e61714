// The rows of the classic machine's seven rooms: five themes of thirty lines, and the lion and dragon
// machines, which play ways on the same window.
#include "games/slots/classic/sloto_window.h"
#include "games/slots/common/machine_setup.h"

namespace hall {
namespace {

using slots::RestRule;
using slots::SuspenseRule;

// The five themes and the two ways machines all carry this same game mode; the room type tells
// them apart.
constexpr int kClassic = 1003;

// Fits the machines with five pages and names only the fields they share. The dragon fills its own
// PayTablePages, since it has three pages and also sets raiseHolder.
PayTablePages Pages(const char* pattern, const char* close, const char* arrows) {
  return {.count = 5, .pattern = pattern, .closeSprite = close, .arrowSprite = arrows};
}

// The garden's and wealth's labels stand apart from their frames' middles.
constexpr std::array<Vec2, 3> kJpmLabels{Vec2{0, -35}, Vec2{0, -35}, Vec2{16, -35}};

// Gives the common start of a row: judged by lines, with the classic suspense and window. Fields
// not named here keep the defaults of MachineSetup, and the callers then overwrite what differs,
// as the lion and the dragon do with the judge and the window.
MachineSetup Theme(const char* room, const char* tiles, const char* background, const char* frame) {
  return {.roomType = room,
          .gameMode = kClassic,
          .windowKey = SlotoWindow::kKey,
          .judge = SlotJudge::Lines,
          .suspense = SuspenseRule::Classic,
          .tilePicture = tiles,
          .background = background,
          .frame = frame};
}

}  // namespace

// Each row is built in a local, adjusted, and handed to Register last, when all its fields are
// set. The rows do not depend on each other, so a change to one room stays within its block,
// except where two share kJpmLabels or a sprite prefix.
void RegisterClassicMachines() {
  MachineSetup fruit =
      Theme("SLOTO_FRUIT", "image/SlotoIcon/fruit/ft{}.png", "image/slots/bg_slots_furit_bg.jpg",
            "image/SlotoIcon/frame_slots_fruit_box.png");
  fruit.pages = Pages("image/slots/ico_slots_fruit_paytable{}_", "ico_slots_fruit_backgame",
                      "ico_slots_fruit_backgame11");
  // The three offsets place the labels one by one; the outer two are shifted sideways by 30 and
  // -16, and all three are lowered by 35.
  fruit.counters =
      CounterDress::Row("frame_slots_fruit_", 227, 272, {Vec2{30, -35}, Vec2{0, -35}, Vec2{-16, -35}});
  MachineSetup::Register(fruit);

  MachineSetup croods =
      Theme("SLOTO_YSR", "image/SlotoIcon/yuanshiren/ico_slots_croods_{}.png",
            "image/slots/bg_slots_croods_bg.png", "image/SlotoIcon/frame_slots_croods_box.png");
  croods.pages = Pages("image/slots/ico_slots_croods_paytable{}_", "ico_slots_croods_backgame",
                       "ico_slots_croods_backgame11");
  // This room shows no counters, so only the kind is set and no sprites or offsets are given.
  croods.counters = {.kind = CounterDress::Hidden};
  MachineSetup::Register(croods);

  MachineSetup beauty =
      Theme("SLOTO_JPM", "image/SlotoIcon/jinpingmei/ico_slots_jinpingmei_{}.png",
            "image/slots/bg_slots_jinpingmei_bg.png", "image/SlotoIcon/frame_slots_jinpingmei_box.png");
  beauty.pages = Pages("image/slots/frame_slots_jinpingmei_paytable{}_", "but_slots_jinpingmei_backgame",
                       "but_slots_jinpingmei_backgame11");
  // The same prefix, sizes and offsets serve the wealth room below, so new art under this prefix
  // changes both rooms.
  beauty.counters = CounterDress::Row("frame_slots_jpm_", 180, 265, kJpmLabels);
  MachineSetup::Register(beauty);

  MachineSetup charm =
      Theme("SLOTO_JS", "image/SlotoIcon/jiangshi/ico_slots_jiangshi_{}.png",
            "image/slots/bg_slots_js_bg.png", "image/SlotoIcon/frame_slots_jiangshi_box.png");
  charm.pages =
      Pages("image/slots/frame_slots_js_paytable{}_", "ico_slots_js_backgame", "ico_slots_js_backgame11");
  charm.counters = {.kind = CounterDress::Hidden};
  // Only this room replaces the pictures of the spin controls; the other rows leave spinPictures
  // at its default.
  charm.spinPictures = {.autoButtons = "slotsAutoBtn_js",
                        .spin = "but_spin_js",
                        .free = "btn_freespin_js",
                        .betPanel = "but_totlebet_js",
                        .addSub = "but_paytable_js",
                        .max = "but_maxbet_js"};
  MachineSetup::Register(charm);

  MachineSetup wealth =
      Theme("SLOTO_CS", "image/SlotoIcon/caishen/ico_slots_caishen_{}.png",
            "image/slots/bg_slots_caishen_bg.png", "image/SlotoIcon/frame_slots_caishen_box.png");
  wealth.pages =
      Pages("image/slots/frame_slots_cs_paytable{}_", "ico_slots_cs_backgame", "ico_slots_cs_backgame11");
  wealth.counters = CounterDress::Row("frame_slots_jpm_", 180, 265, kJpmLabels);
  // The one row with a seat frame of its own.
  wealth.seatFrame = "image/slots/frame_duorendi_CS.png";
  MachineSetup::Register(wealth);

  // The background is passed empty, and the judge, suspense and window that Theme sets are
  // replaced below.
  MachineSetup lion =
      Theme("OLSLOTO_WSZB", "images/FiveLion_Symbol_Symbol_{}.png", "", "image/FiveLion_Plate_PlateBG.png");
  lion.windowKey = SlotoWindow::kLionDragonKey;
  lion.judge = SlotJudge::Ways;
  // The wild and the scatter are the two highest of the 13 symbols. The jackpot's -1 lies outside
  // the symbol numbers, so no symbol matches it.
  lion.specials = {.wild = 12, .scatter = 13, .jackpot = -1};
  lion.symbols = 13;
  lion.suspense = SuspenseRule::Lion;
  lion.rest = RestRule::Lion;
  // Tiles and frame both come from the lion's own bundle, so the two names must change together if
  // the art moves.
  lion.tileBundle = "wszbslotsres";
  lion.frameBundle = "wszbslotsres";
  // No offsets are passed, so the labels take the default places of Row.
  lion.counters = CounterDress::Row("frame_slots_wszb_", 227, 272);
  MachineSetup::Register(lion);

  MachineSetup dragon =
      Theme("OLSLOTO_WLZB", "WLZBRes/art/WlzbSymbol_{}.png", "", "WLZBRes/art/wlzb_frame.png");
  dragon.windowKey = SlotoWindow::kLionDragonKey;
  dragon.judge = SlotJudge::Ways;
  // Sets both lane counts, 25 and the 30 that go with the option; the other rows leave them at
  // their defaults.
  dragon.lanes = 25;
  dragon.lanesWithOption = 30;
  dragon.specials = {.wild = 12, .scatter = 13, .jackpot = -1};
  dragon.symbols = 13;
  // The suspense and rest rules are chosen separately: this machine shares the lion's window and
  // judge but neither of these rules.
  dragon.suspense = SuspenseRule::LionDragon;
  dragon.rest = RestRule::Dragon;
  dragon.counters = CounterDress::Row("frame_slots_wlzb_", 227, 272);
  // The close and arrow sprites are the wealth room's, while the page pictures are the dragon's
  // own.
  dragon.pages = {.count = 3,
                  .pattern = "WLZBRes/art/wlHelp{}_",
                  .closeSprite = "ico_slots_cs_backgame",
                  .arrowSprite = "ico_slots_cs_backgame11",
                  .raiseHolder = true};
  MachineSetup::Register(dragon);
}

}  // namespace hall
