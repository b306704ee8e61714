/*
 * Keeps the marquee records that the server pushes for each game and turns them into texts and
 * background paths. The setters find a game's list through GameOf, store cleaned copies and
 * publish a start event with the mode id. Top lists hold one record per marquee type, while bottom
 * lists are queues of limited length. The constant tables supply rates, offsets, backgrounds and
 * text ids, and the formatting methods read them by the record's type. Describe offers all this to
 * scripts, with extra properties named after each game.
 */
#include "lobby/mainpage/small_marquee_data_mgr.h"

#include <algorithm>

#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/text/markup.h"
#include "lobby/data/publish.h"
#include "protocol/lobby/marquee.pb.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/labels/rich_text_util.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

using Offsets = SmallMarqueeDataMgr::Offsets;

constexpr Offsets kTableOffsets{{7, 136, 0}, {0, 105, 0}, {5.4f, 108, 0}};
constexpr Offsets kFishingOffsets{{12, 113, 0}, {-9, 97, 0}, {5.4f, 108, 0}};

// One game's settings. The mode is compared with the table's szmodeid, and the prefix is both the
// key of the record lists and the start of the property names in Describe, so it has to be unique.
struct Game {
  std::string_view mode;
  const char* prefix;
  bool hasBottom;
  int topRate;
  int bottomRate;
  Offsets offsets;
};

constexpr Game kGames[] = {
    {"Baccarat", "baccarat", true, 5, 9, kTableOffsets},
    {"Slots", "slot", true, 4, 9, {{7, 121, 0}, {4, 101, 0}, {5.4f, 105, 0}}},
    {"VideoPoker", "videoPoker", true, 6, 9, {{7, 133, 0}, {4, 101, 0}, {5.4f, 105, 0}}},
    {"BlackJack", "blackjack", true, 7, 9, {{52, 121, 0}, {85, 101, 0}, {89, 105, 0}}},
    {"BaiRenNiuNiu", "niuniu", true, 6, 9, kTableOffsets},
    {"BaiRenHHDZ", "hhdz", false, 6, 0, kTableOffsets},
    {"CatchFish", "cf", true, 0, 0, kFishingOffsets},
    {"OneLineSlots", "olslot", true, 4, 9, {}},
    {"CowBoy", "cowboy", true, 6, 9, kTableOffsets},
    {"Arcade", "jssk", true, 6, 9, kTableOffsets},
    {"Fksg", "fksg", true, 6, 9, kTableOffsets},
    {"Mfbs", "mfbs", true, 6, 9, kTableOffsets},
    {"Wxhh", "wxhh", true, 6, 9, kTableOffsets},
    {"Fqzs", "fqzs", true, 6, 9, kTableOffsets},
    {"SeaKing", "seaking1", false, 6, 0, kFishingOffsets},
    {"SeaKing_2", "seaking2", false, 6, 0, kFishingOffsets},
    {"DragonTiger", "lh", true, 6, 9, kTableOffsets},
    {"CatchBird", "catchbird", false, 0, 0, kFishingOffsets},
};

// Which part of a record is put into its text: Amount, Count and Hand all come from iparam1, Name
// from szname.
enum class Figure { None, Amount, Count, Name, Hand };

struct TopType {
  const char* background;
  Figure figure;
};

constexpr TopType kBigWin{"frame_zmd_bc_1", Figure::Amount};
constexpr TopType kBigWinner{"frame_zmd_bc_2", Figure::Name};
constexpr TopType kSeaKingBosses{"frame_seaking_bosscaught", Figure::Count};

// From type 1 on; see pb::TopSmallMarqueeType.
// clang-format off
constexpr TopType kTopTypes[] = {
    kBigWin, kBigWinner,                                                                    // baccarat
    {"frame_zmd_slots_1", Figure::Name}, {"frame_zmd_slots_2", Figure::Count},              // slots
    {"frame_zmd_slots_3", Figure::Count},
    {"frame_zmd_vp_3", Figure::Amount}, {"frame_zmd_vp_1", Figure::Count},                  // video poker
    {"frame_zmd_vp_2", Figure::Count},
    {"frame_zmd_bj1", Figure::Count}, {"frame_zmd_bj2", Figure::Name},                      // blackjack
    kBigWin,                                                                                // niuniu
    kBigWin,                                                                                // red and black
    {"frame_cf_bosscaught", Figure::Count},                                                 // fishing
    kBigWin, kBigWinner,                                                                    // cowboy
    kBigWin, kBigWinner, kBigWin, kBigWinner, kBigWin, kBigWinner,                          // Jssk, Mfbs, Fksg
    kBigWin, kBigWinner, kBigWin, kBigWinner,                                               // Wxhh, Fqzs
    kSeaKingBosses, kSeaKingBosses,                                                         // both sea kings
    kBigWin, kBigWinner,                                                                    // dragon and tiger
    {"frame_catchbird_bosscaught", Figure::Count},                                          // birds
};
// clang-format on
static_assert(std::size(kTopTypes) == 30);

// A text id and the figure that fills it; with None, the text receives an empty string in the
// figure's place.
struct BottomType {
  int textId;
  Figure figure = Figure::None;
};

// From type 1 on; see pb::BottomSmallMarqueeType.
constexpr BottomType kBottomTypes[] = {
    {21041},
    {21042},
    {21043, Figure::Amount},
    {21044},
    {21045},
    {21046},
    {21047},
    {21048, Figure::Count},
    {21049, Figure::Hand},
    {21050},
    {21051, Figure::Amount},
    {21056},
    {21057},
};

// Hand numbers 2 to 6 map to the texts 33014 to 33018, so hand 4 gives 33014 + 4 - 2 = 33016.
constexpr int kFirstHand = 2, kLastHand = 6, kFirstHandText = 33014;
// The `ioperate` of a bottom push that brings nothing to keep.
constexpr int kOnlyRestart = 1;

// Types count from 1 and the arrays from 0: type 1 is entries[0], and in the table of 30 top
// types, type 30 is entries[29]. Types 0 and 31 give null. Inserting an entry in the middle of a
// table therefore shifts the meaning of those after it.
template <class Entry, size_t N>
const Entry* OfType(const Entry (&entries)[N], int type) {
  return type >= 1 && type <= static_cast<int>(N) ? &entries[type - 1] : nullptr;
}

const Game* GameOf(int modeId) {
  const rows::GameModeInfo* row = tables().p_gameModeInfo.FindRecord(modeId);
  // A mode id without a table row is treated like a mode missing from kGames, so callers have one
  // null to check. The pointer leads into a constant array and stays valid.
  const Game* game = row ? std::ranges::find(kGames, row->szmodeid(), &Game::mode) : std::end(kGames);
  return game == std::end(kGames) ? nullptr : game;
}

// Removes the characters without putting a space in their place, so a name broken over two lines
// becomes one word.
std::string CleanName(std::string name) {
  std::erase_if(name, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
  return name;
}

// The lists own their copies, independent of the message that brought them, and the name is
// cleaned on the way in.
std::shared_ptr<pb::SmallMarquee> Kept(const pb::SmallMarquee& record) {
  auto kept = std::make_shared<pb::SmallMarquee>(record);
  kept->set_szname(CleanName(record.szname()));
  return kept;
}

std::string FigureOf(const pb::SmallMarquee& record, Figure figure) {
  const int number = record.iparam1();
  switch (figure) {
    case Figure::None: return "";
    case Figure::Amount: return BaccaratUtil::FormatNumsWithComma(number);
    case Figure::Count: return std::to_string(number);
    // Escaped because the caller wraps the figure in colour markup, where brackets in a player's
    // name would otherwise be read as tags.
    case Figure::Name: return EscapeMarkup(CleanName(record.szname()));
    case Figure::Hand:
      return LanUtil::getValue(
          number >= kFirstHand && number <= kLastHand ? kFirstHandText + number - kFirstHand : 0);
  }
  return "";
}

}  // namespace

SmallMarqueeDataMgr& SmallMarqueeDataMgr::getInstance() { return The<SmallMarqueeDataMgr>(); }

void SmallMarqueeDataMgr::SetTopMarqueeData(const pb::TopSmallMarqueeRes& res) {
  Records* list = GetTopSmallMarqueeList(res.imodeid());
  if (!list) return;
  for (const pb::SmallMarquee& record : res.astmarqueelist()) {
    // A record replaces the one of its type in place, and a new type goes to the end. With types 1
    // and 2 in the list, another 2 takes the second position and the length stays 2.
    const auto same = std::ranges::find(*list, record.imarqueetype(), &pb::SmallMarquee::imarqueetype);
    (same == list->end() ? list->emplace_back() : *same) = Kept(record);
  }
  // Published after storing, so listeners find the new records. It is sent even when the push held
  // none, but not for an unknown game.
  Publish("START_TOP_SMALL_MARQUEE", res.imodeid());
}

void SmallMarqueeDataMgr::SetBottomMarqueeData(const pb::BottomSmallMarqueeRes& res) {
  Records* list = GetBottomSmallMarqueeList(res.imodeid());
  if (!list) return;
  if (res.ioperate() != kOnlyRestart) {
    for (const pb::SmallMarquee& record : res.astmarqueelist()) {
      // The oldest record makes way before a new one is added, so the list doesn't grow past
      // maxMessageCount.
      if (list->size() >= maxMessageCount) list->erase(list->begin());
      list->push_back(Kept(record));
    }
  }
  Publish("START_BOTTOM_SMALL_MARQUEE", res.imodeid());
}

// Empties the lists but leaves their map entries, so pointers handed out by the list getters stay
// usable.
void SmallMarqueeDataMgr::ClearAll() {
  for (auto& [game, list] : top_) list.clear();
  for (auto& [game, list] : bottom_) list.clear();
}

SmallMarqueeDataMgr::Records* SmallMarqueeDataMgr::GetTopSmallMarqueeList(int modeId) {
  const Game* game = GameOf(modeId);
  // Asking creates the list if it isn't there yet. Null therefore means an unknown game, not an
  // empty list.
  return game ? &top_[game->prefix] : nullptr;
}

SmallMarqueeDataMgr::Records* SmallMarqueeDataMgr::GetBottomSmallMarqueeList(int modeId) {
  const Game* game = GameOf(modeId);
  // Null also for a game without a bottom marquee, which makes SetBottomMarqueeData drop its
  // pushes.
  return game && game->hasBottom ? &bottom_[game->prefix] : nullptr;
}

bool SmallMarqueeDataMgr::IsHasTopMarqueeRecord(int modeId) {
  const Records* list = GetTopSmallMarqueeList(modeId);
  return list && !list->empty();
}

bool SmallMarqueeDataMgr::IsHasBottomMarqueeRecord(int modeId) {
  const Records* list = GetBottomSmallMarqueeList(modeId);
  return list && !list->empty();
}

int SmallMarqueeDataMgr::GetTopSmallMarqueePlayRate(int modeId) const {
  const Game* game = GameOf(modeId);
  // An unknown game gives 0, the same as a known one whose row says 0, such as "CatchFish".
  return game ? game->topRate : 0;
}

int SmallMarqueeDataMgr::GetBottomSmallMarqueePlayRate(int modeId) const {
  const Game* game = GameOf(modeId);
  return game ? game->bottomRate : 0;
}

Offsets SmallMarqueeDataMgr::GetTopMarqueeOffsets(int modeId) const {
  const Game* game = GameOf(modeId);
  return game ? game->offsets : Offsets{};
}

std::string SmallMarqueeDataMgr::getTopMarqueeBgPath(int type, bool state) const {
  const TopType* top = OfType(kTopTypes, type);
  // Type 1 gives bgPath followed by "frame_zmd_bc_1", with "_a" added when state is false. An
  // unknown type leaves the background name out.
  return fmt::format("{}{}{}", bgPath, top ? top->background : "", state ? "" : "_a");
}

std::string SmallMarqueeDataMgr::GetTopSmallMarqueeParam(const pb::SmallMarquee& marquee, bool state) const {
  const TopType* top = OfType(kTopTypes, marquee.imarqueetype());
  if (!top) return "";
  // The state decides first: when false, one dark colour serves all figures. When true, names are
  // white and other figures yellow, so type 4 with iparam1 12 gives "[fffb59]12[-]".
  const char* colour = !state ? "240c23" : top->figure == Figure::Name ? "ffffff" : "fffb59";
  return fmt::format("[{}]{}[-]", colour, FigureOf(marquee, top->figure));
}

// The record keeps its plain name, so that showing it again does not colour the colour.
std::string SmallMarqueeDataMgr::GetBottomSmallMarqueeInfo(const pb::SmallMarquee& marquee) const {
  const BottomType* bottom = OfType(kBottomTypes, marquee.imarqueetype());
  if (!bottom) return "";
  // The colour goes on afterwards, because a rich name is never read as markup.
  const std::string name = CleanName(marquee.szname()), shown = RichTextUtil::Escaped(name);
  std::string richName = RichTextUtil::GetRichTextName(name, marquee.ivip(), marquee.stchips().ilongvalue());
  // Searches from the end, since a short name could also occur in what stands before it in the
  // rich text. If the escaped name isn't found, the text goes on without the colour.
  if (const size_t at = richName.rfind(shown); at != std::string::npos) {
    richName.replace(at, shown.size(), fmt::format("[53d4ff]{}[-]", shown));
  }
  return LanUtil::getValue(bottom->textId, richName, FigureOf(marquee, bottom->figure));
}

// Appends three sample records straight to the video poker list. It doesn't replace records by
// type as SetTopMarqueeData does, so a second call adds three more, and it publishes no event.
void SmallMarqueeDataMgr::MakeFakeData() {
  Records& list = top_["videoPoker"];
  for (const auto& [type, figure] :
       {std::pair(pb::VIDEOPOKER_ABOVEFIVESTARCOUNT, 5), std::pair(pb::VIDEOPOKER_ABOVESITIAOCOUNT, 3),
        std::pair(pb::VIDEOPOKER_MAXWIN, 0)}) {
    pb::SmallMarquee& record = *list.emplace_back(std::make_shared<pb::SmallMarquee>());
    record.set_imarqueetype(type);
    record.set_iparam1(figure);
  }
  list.back()->set_szparam2("测试玩家");
}

void SmallMarqueeDataMgr::Describe(Type<SmallMarqueeDataMgr>& type) {
  using Self = SmallMarqueeDataMgr;
  // Turns a null list into an empty Value, so a script can tell a game without a list from one
  // whose list is empty.
  static constexpr auto kListOrNil = [](const Records* list) { return list ? Value(*list) : Value(); };
  type.Single().Static("getInstance", [] { return &getInstance(); });
  type.Computed("bgPath", [](const Self&) { return std::string(bgPath); });
  type.Computed("maxMessageCount", [](const Self&) { return static_cast<int>(maxMessageCount); });
  type.METHOD(Self, SetTopMarqueeData).METHOD(Self, SetBottomMarqueeData).METHOD(Self, ClearAll);
  type.Method("GetTopSmallMarqueeList",
              [](Self& self, int id) { return kListOrNil(self.GetTopSmallMarqueeList(id)); });
  type.Method("GetBottomSmallMarqueeList",
              [](Self& self, int id) { return kListOrNil(self.GetBottomSmallMarqueeList(id)); });
  type.METHOD(Self, IsHasTopMarqueeRecord).METHOD(Self, IsHasBottomMarqueeRecord);
  type.METHOD(Self, GetTopSmallMarqueePlayRate).METHOD(Self, GetBottomSmallMarqueePlayRate);
  type.METHOD(Self, getTopMarqueeBgPath).METHOD(Self, GetTopSmallMarqueeParam);
  type.METHOD(Self, GetBottomSmallMarqueeInfo).METHOD(Self, MakeFakeData);
  type.Method("GetTopMarqueeOffsets", [](Self& self, int id) {
    const Offsets offsets = self.GetTopMarqueeOffsets(id);
    return Value(Value::Map{{"background", offsets.background},
                            {"normalLabel", offsets.normalLabel},
                            {"bitmapLabel", offsets.bitmapLabel}});
  });
  // Gives scripts a property per game and setting: for "baccarat", baccarat_PlayRate is 5 and
  // baccarat_bottom_PlayRate is 9. Games without a bottom marquee get the bottom rate too, as 0.
  for (const Game& game : kGames) {
    const auto offer = [&](const char* suffix, auto constant) {
      // The constant is captured by value, because the getter runs long after this parameter is
      // gone.
      type.Computed(game.prefix + std::string(suffix), [constant](const Self&) { return constant; });
    };
    offer("_PlayRate", game.topRate);
    offer("_bottom_PlayRate", game.bottomRate);
    offer("_topMarqueeBg_Offset", game.offsets.background);
    offer("_topMarqueeNormalLabel_Offset", game.offsets.normalLabel);
    offer("_topMarqueeBitmapLabel_Offset", game.offsets.bitmapLabel);
  }
}

}  // namespace hall
