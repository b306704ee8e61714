// The rows of the classic machine's seven rooms: five themes of thirty lines, and the lion and dragon
// machines, which play ways on the same window.
#include "games/slots/classic/sloto_window.h"
#include "games/slots/common/machine_setup.h"

namespace hall {
namespace {

using slots::RestRule;
using slots::SuspenseRule;

constexpr int kClassic = 1003;

PayTablePages Pages(const char* a, const char* b, const char* c, const char* d, const char* e,
                    const char* close, const char* arrows) {
  return {.count = 5, .prefixes = {a, b, c, d, e}, .closeSprite = close, .arrowSprite = arrows};
}

CounterDress Framed(const char* prefix, float x, float y, std::array<Vec2, 3> labels) {
  return {.kind = CounterDress::Framed,
          .framePrefix = prefix,
          .moves = true,
          .at = {Vec2{-x, y}, Vec2{0, y}, Vec2{x, y}},
          .labelAt = labels};
}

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

void RegisterClassicMachines() {
  MachineSetup fruit =
      Theme("SLOTO_FRUIT", "image/SlotoIcon/fruit/ft{}.png", "image/slots/bg_slots_furit_bg.jpg",
            "image/SlotoIcon/frame_slots_fruit_box.png");
  fruit.pages = Pages("image/slots/ico_slots_fruit_paytable1_", "image/slots/ico_slots_fruit_paytable2_",
                      "image/slots/ico_slots_fruit_paytable3_", "image/slots/ico_slots_fruit_paytable4_",
                      "image/slots/ico_slots_fruit_paytable5_", "ico_slots_fruit_backgame",
                      "ico_slots_fruit_backgame11");
  fruit.counters = Framed("frame_slots_fruit_", 227, 272, {Vec2{30, -35}, Vec2{0, -35}, Vec2{-16, -35}});
  MachineSetup::Register(fruit);

  MachineSetup croods =
      Theme("SLOTO_YSR", "image/SlotoIcon/yuanshiren/ico_slots_croods_{}.png",
            "image/slots/bg_slots_croods_bg.png", "image/SlotoIcon/frame_slots_croods_box.png");
  croods.pages = Pages("image/slots/ico_slots_croods_paytable1_", "image/slots/ico_slots_croods_paytable2_",
                       "image/slots/ico_slots_croods_paytable3_", "image/slots/ico_slots_croods_paytable4_",
                       "image/slots/ico_slots_croods_paytable5_", "ico_slots_croods_backgame",
                       "ico_slots_croods_backgame11");
  croods.counters = {.kind = CounterDress::Hidden};
  MachineSetup::Register(croods);

  MachineSetup beauty =
      Theme("SLOTO_JPM", "image/SlotoIcon/jinpingmei/ico_slots_jinpingmei_{}.png",
            "image/slots/bg_slots_jinpingmei_bg.png", "image/SlotoIcon/frame_slots_jinpingmei_box.png");
  beauty.pages =
      Pages("image/slots/frame_slots_jinpingmei_paytable1_", "image/slots/frame_slots_jinpingmei_paytable2_",
            "image/slots/frame_slots_jinpingmei_paytable3_", "image/slots/frame_slots_jinpingmei_paytable4_",
            "image/slots/frame_slots_jinpingmei_paytable5_", "but_slots_jinpingmei_backgame",
            "but_slots_jinpingmei_backgame11");
  beauty.counters = Framed("frame_slots_jpm_", 180, 265, {Vec2{0, -35}, Vec2{0, -35}, Vec2{16, -35}});
  MachineSetup::Register(beauty);

  MachineSetup charm =
      Theme("SLOTO_JS", "image/SlotoIcon/jiangshi/ico_slots_jiangshi_{}.png",
            "image/slots/bg_slots_js_bg.png", "image/SlotoIcon/frame_slots_jiangshi_box.png");
  charm.pages =
      Pages("image/slots/frame_slots_js_paytable1_", "image/slots/frame_slots_js_paytable2_",
            "image/slots/frame_slots_js_paytable3_", "image/slots/frame_slots_js_paytable4_",
            "image/slots/frame_slots_js_paytable5_", "ico_slots_js_backgame", "ico_slots_js_backgame11");
  charm.counters = {.kind = CounterDress::Hidden};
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
      Pages("image/slots/frame_slots_cs_paytable1_", "image/slots/frame_slots_cs_paytable2_",
            "image/slots/frame_slots_cs_paytable3_", "image/slots/frame_slots_cs_paytable4_",
            "image/slots/frame_slots_cs_paytable5_", "ico_slots_cs_backgame", "ico_slots_cs_backgame11");
  wealth.counters = Framed("frame_slots_jpm_", 180, 265, {Vec2{0, -35}, Vec2{0, -35}, Vec2{16, -35}});
  wealth.seatFrame = "image/slots/frame_duorendi_CS.png";
  MachineSetup::Register(wealth);

  MachineSetup lion =
      Theme("OLSLOTO_WSZB", "images/FiveLion_Symbol_Symbol_{}.png", "", "image/FiveLion_Plate_PlateBG.png");
  lion.windowKey = SlotoWindow::kLionDragonKey;
  lion.judge = SlotJudge::Ways;
  lion.specials = {.wild = 12, .scatter = 13, .jackpot = -1};
  lion.symbols = 13;
  lion.suspense = SuspenseRule::Lion;
  lion.rest = RestRule::Lion;
  lion.tileBundle = "wszbslotsres";
  lion.frameBundle = "wszbslotsres";
  MachineSetup::Register(lion);

  MachineSetup dragon =
      Theme("OLSLOTO_WLZB", "WLZBRes/art/WlzbSymbol_{}.png", "", "WLZBRes/art/wlzb_frame.png");
  dragon.windowKey = SlotoWindow::kLionDragonKey;
  dragon.judge = SlotJudge::Ways;
  dragon.lanes = 25;
  dragon.lanesWithOption = 30;
  dragon.specials = {.wild = 12, .scatter = -1, .jackpot = -1};
  dragon.symbols = 13;
  dragon.suspense = SuspenseRule::LionDragon;
  dragon.rest = RestRule::Dragon;
  dragon.pages = {.count = 3,
                  .prefixes = {"WLZBRes/art/wlHelp1_", "WLZBRes/art/wlHelp2_", "WLZBRes/art/wlHelp3_"},
                  .closeSprite = "ico_slots_cs_backgame",
                  .arrowSprite = "ico_slots_cs_backgame11",
                  .raiseHolder = true};
  MachineSetup::Register(dragon);
}

}  // namespace hall
