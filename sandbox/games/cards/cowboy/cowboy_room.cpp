/*
 * Runs the cowboy table on top of BankerRoom: it supplies the betting rules, the cards and the
 * extra fields of the table's messages. The start message fixes next_, Deal settles on the final
 * nine cards and judges them into round_, and the snapshot and result messages read both. Deal
 * also calls Record, which adds the round to the lists that OnTrend sends. next_ keeps one layout
 * throughout: the cowboy's two cards at 0, the bull's two at 2, the board from 4.
 */
#include "sandbox/games/cards/cowboy/cowboy_room.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>

namespace hall::sandbox {
namespace {

constexpr size_t kResults = 40, kRecords = 10;
constexpr int kCowboyWon = 1, kBullWon = 2, kDraw = 3;
constexpr int64_t kAreaLimit = 2000000, kSideLimit = 10000000, kTieLimit = 1000000, kLongShotLimit = 100000;

// The seven cards a side plays: its two, then the board.
Cards SevenOf(std::span<const int> cards, size_t side) {
  // Side 0 takes cards 0 and 1, side 1 takes 2 and 3. The board is counted from the end, so the
  // span must hold the full nine cards.
  Cards seven(cards.begin() + static_cast<std::ptrdiff_t>(side * cowboy::kHoleCards),
              cards.begin() + static_cast<std::ptrdiff_t>((side + 1) * cowboy::kHoleCards));
  seven.insert(seven.end(), cards.end() - cowboy::kPublicCards, cards.end());
  return seven;
}

BankerRules CowBoyRules() {
  std::map<int, int64_t> limits;
  // All areas start from the common limit, then the exceptions overwrite it. The areas that pay
  // most take the smallest stakes: area 12 pays 240 times, so a full stake of 100000 wins
  // 24000000.
  for (int area = 0; area < cowboy::kAreas; ++area) limits[area] = kAreaLimit;
  limits[cowboy::kTie] = kTieLimit;
  limits[cowboy::kCowboy] = limits[cowboy::kBull] = kSideLimit;
  limits[7] = limits[12] = kLongShotLimit;
  return {
      .mode = CowBoyRoom::kMode,
      .control = "cowboy",
      .firstArea = 0,
      .areas = cowboy::kAreas,
      .firstSeat = 0,
      .lastSeat = 7,
      .chips = {10000, 50000, 100000, 500000, 1000000},
      .areaLimit = kAreaLimit,
      .areaLimits = limits,
      .multiple = 0,
      .hasBanker = false,
      .betSeconds = 15,
      .restSeconds = 9,
      .handSize = cowboy::kPublicCards,
      .handEntries = {cowboy::kCowboy, cowboy::kBull},
      .handNames = {"cowboy", "bull", "board"},
      .type =
          [](std::span<const int> seven) {
            // The split relies on the layout SevenOf builds, hole cards first and the board after
            // them.
            return cowboy::BestOf(seven.first(cowboy::kHoleCards), seven.subspan(cowboy::kHoleCards)).type;
          },
      .judge =
          [](const std::vector<Cards>& hands, const std::vector<int>&) {
            // Both hands carry the same board. Two cards of the first hand and all seven of the
            // second rebuild the nine in the order Judge expects.
            Cards cards(hands[0].begin(), hands[0].begin() + cowboy::kHoleCards);
            cards.insert(cards.end(), hands[1].begin(), hands[1].end());
            const cowboy::Round round = cowboy::Judge(cards);
            std::vector<int> multiples;
            // One multiple for each area, in area order: what it pays if it won, -1 if its stake
            // is lost.
            for (int area = 0; area < cowboy::kAreas; ++area)
              multiples.push_back(
                  round.won[static_cast<size_t>(area)] ? cowboy::kPays[static_cast<size_t>(area)] : -1);
            return multiples;
          }};
}

}  // namespace

CowBoyRoom::CowBoyRoom(Sandbox& sandbox) : BankerRoom(sandbox, CowBoyRules()) {}

Cards CowBoyRoom::Draw() {
  Cards deck(52);
  for (int card = 1; card <= 52; ++card) deck[static_cast<size_t>(card - 1)] = card;
  // Shuffling a full deck and keeping its first nine cards means no card can appear twice in a
  // round.
  chance().Shuffle(deck);
  deck.resize(2 * cowboy::kHoleCards + cowboy::kPublicCards);
  return deck;
}

// A journey's cards for the next round, in the table's order; the cards it did not name come from the deck.
static Cards Joined(const std::vector<Cards>& named) {
  Cards cards;
  const size_t sizes[] = {cowboy::kHoleCards, cowboy::kHoleCards, cowboy::kPublicCards};
  // Cards beyond a hand's size are dropped. A hand named short is not padded, so the total falls
  // under nine, and callers check the size before they rely on the layout.
  for (size_t i = 0; i < 3 && i < named.size(); ++i)
    cards.insert(cards.end(), named[i].begin(), named[i].begin() + std::min(sizes[i], named[i].size()));
  return cards;
}

void CowBoyRoom::Decorate(pb::SQStartCowBoyGame& start) {
  // The exchange empties stacked_, so laid cards serve one round only. If they come to fewer than
  // nine, no board card is announced here and Deal draws a whole new set.
  next_ = stacked_.empty() ? Draw() : Joined(std::exchange(stacked_, {}));
  if (next_.size() == 2 * cowboy::kHoleCards + cowboy::kPublicCards) start.add_pubiccarddata(next_[4]);
}

// The hands come from the cards drawn at the start, or from a journey's laid since; each side's are its
// hole cards with the board.
std::vector<Cards> CowBoyRoom::Deal() {
  Cards cards = stacked_.empty() ? next_ : Joined(std::exchange(stacked_, {}));
  if (cards.size() != 2 * cowboy::kHoleCards + cowboy::kPublicCards) cards = Draw();
  // This has to come before Record, which reads the winning side's hole cards from next_; the
  // later messages read them there too.
  next_ = cards;
  round_ = cowboy::Judge(cards);
  Record(round_);
  return {SevenOf(cards, 0), SevenOf(cards, 1)};
}

// A snapshot tells the board so far, and once the round settles both sides' cards, their hands' types and
// which areas won.
void CowBoyRoom::Decorate(pb::SACowBoyGetRoomData& room) {
  // Before the first draw next_ is empty, and there is nothing to tell.
  if (next_.size() != 2 * cowboy::kHoleCards + cowboy::kPublicCards) return;
  const bool dealt = phase_ == Phase::Settling;
  // Until the round settles a snapshot shows just the first board card, the same one the start
  // message carries, and stops before the hole cards.
  const size_t shown = dealt ? cowboy::kPublicCards : 1;
  for (size_t i = 0; i < shown; ++i) room.add_pubilccards(next_[2 * cowboy::kHoleCards + i]);
  if (!dealt) return;
  for (const int side : {cowboy::kCowboy, cowboy::kBull}) {
    // Entries are indexed by area, and those of areas 1 and 2 also carry the two sides' cards. A
    // message with too few entries is left as it is.
    if (room.posdata_size() <= side) continue;
    pb::PosData& position = *room.mutable_posdata(side);
    position.clear_handcardid();
    for (size_t i = 0; i < cowboy::kHoleCards; ++i)
      position.add_handcardid(next_[static_cast<size_t>(side - 1) * cowboy::kHoleCards + i]);
    position.set_cardtype(side == cowboy::kCowboy ? round_.cowboy.type : round_.bull.type);
  }
  for (int area = 0; area < room.posdata_size() && area < cowboy::kAreas; ++area)
    room.mutable_posdata(area)->set_winindexmoney(round_.won[static_cast<size_t>(area)] ? 1 : -1);
}

// The result names the board, each side's hole cards and best five, and which areas won, whether or not
// anybody bet on them.
void CowBoyRoom::Decorate(pb::SQCowBoyOverGame& over) {
  for (size_t i = 0; i < cowboy::kPublicCards && next_.size() == 9; ++i) over.add_pubiccarddata(next_[4 + i]);
  for (const int side : {cowboy::kCowboy, cowboy::kBull}) {
    if (over.posdata_size() <= side) continue;
    pb::PosData& position = *over.mutable_posdata(side);
    const cowboy::Best& best = side == cowboy::kCowboy ? round_.cowboy : round_.bull;
    position.clear_cardid();
    for (const int card : best.cards) position.add_cardid(card);
    position.set_cardtype(best.type);
    position.clear_handcardid();
    for (size_t i = 0; i < cowboy::kHoleCards; ++i)
      position.add_handcardid(next_[static_cast<size_t>(side - 1) * cowboy::kHoleCards + i]);
    position.set_handcardtype(side == cowboy::kCowboy ? round_.cowboyHole : round_.bullHole);
  }
  for (int area = 0; area < over.posdata_size() && area < cowboy::kAreas; ++area) {
    pb::PosData& position = *over.mutable_posdata(area);
    const bool won = round_.won[static_cast<size_t>(area)];
    // The sign tells whether the area won, so it must be right even where no money moved: 0
    // becomes 1 on a won area and -1 on a lost one, while 500 on a won area stays 500.
    position.set_winindexmoney(won ? std::max<int64_t>(position.winindexmoney(), 1)
                                   : std::min<int64_t>(position.winindexmoney(), -1));
  }
}

// The round joins the record, with the players who won most on the hole cards and on the winning hand.
void CowBoyRoom::Record(const cowboy::Round& round) {
  // The trend has its own codes: a tie is 3 here, though Round keeps it as 0.
  const int result = round.winner == cowboy::kCowboy ? kCowboyWon
                     : round.winner == cowboy::kBull ? kBullWon
                                                     : kDraw;
  const cowboy::Best& best = round.winner == cowboy::kBull ? round.bull : round.cowboy;
  // The three lists grow together, so the same position in each means the same round. The hole
  // list takes the higher type of the two sides, whichever side won.
  for (auto [list, value] : {std::pair{&results_, result},
                             {&types_, best.type},
                             {&holes_, std::max(round.cowboyHole, round.bullHole)}}) {
    list->push_back(value);
    if (list->size() > kResults) list->pop_front();
  }
  pb::CowBoyCompleteTrend record;
  for (const int card : best.cards) record.add_cardid(card);
  record.set_cardtype(best.type);
  // A tie counts as the cowboy's here, as it does for the best hand above.
  const size_t holeSide = round.winner == cowboy::kBull ? 1 : 0;
  for (size_t i = 0; i < cowboy::kHoleCards; ++i)
    record.add_handcardid(next_[holeSide * cowboy::kHoleCards + i]);
  record.set_handcardtype(holeSide == 1 ? round.bullHole : round.cowboyHole);
  const std::time_t seconds = static_cast<std::time_t>(sandbox().UnixMilliseconds() / 1000);
  // The time is written in UTC, without the year.
  record.set_sztimestamp(fmt::format("{:%m-%d %H:%M:%S}", fmt::gmtime(seconds)));
  // Each player's win on the winning hand's areas and on the hole cards' areas.
  int64_t most = 0, mostOnHoles = 0;
  for (const auto& [id, player] : players_) {
    int64_t won = 0, wonOnHoles = 0;
    for (const auto& [area, amount] : player.bets) {
      // Stakes on lost areas, and on numbers outside the table, add nothing.
      if (area < 0 || area >= cowboy::kAreas || !round.won[static_cast<size_t>(area)]) continue;
      // The win leaves out the stake itself: 10000 on area 11, which pays 18, counts as 180000.
      // Wins on areas 0 to 2 go into neither sum.
      const int64_t win = amount * cowboy::kPays[static_cast<size_t>(area)];
      if (area >= cowboy::kFirstClass) won += win;
      if (area >= cowboy::kFirstHole && area < cowboy::kFirstClass) wonOnHoles += win;
    }
    const Account* account = wallet().Find(id);
    if (!account) continue;
    // The comparison is strict and starts from 0, so of two equal wins the first met stays, and a
    // round without such a win names no player.
    if (won > most) {
      most = won;
      Describe(*record.mutable_winplayer(), *account, SeatOf(id));
    }
    if (wonOnHoles > mostOnHoles) {
      mostOnHoles = wonOnHoles;
      Describe(*record.mutable_winhandplayer(), *account, SeatOf(id));
    }
  }
  record.set_maxchips(most);
  record.set_handmaxchips(mostOnHoles);
  records_.push_back(record);
  if (records_.size() > kRecords) records_.pop_front();
}

// Sends the lists whole, oldest round first, as Record appends at the back and drops from the
// front.
void CowBoyRoom::OnTrend(Client& client) {
  pb::SAGetCowBoyCompleteTrend reply;
  for (const pb::CowBoyCompleteTrend& record : records_) *reply.add_cowboycompletetrend() = record;
  for (const int result : results_) reply.add_cowboytrend(result);
  for (const int type : types_) reply.add_cowboytypetrend(type);
  for (const int hole : holes_) reply.add_cowboyhandtypetrend(hole);
  client.Send(CowBoyWire::kTrend, reply);
}

}  // namespace hall::sandbox
