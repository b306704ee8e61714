#include "sandbox/lobby/profile/ranks.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "protocol/lobby/rank.pb.h"
#include "protocol/result_code.h"

namespace hall::sandbox {
namespace {

constexpr int kPageRows = 50;
constexpr int kWinners = 64;  // so that the board has a second page
constexpr int kRichest = 30;
constexpr int kHeads = 16;

enum Board { kWinBoard = 1, kWealthBoard = 2, kBankers = 4 };

constexpr std::array kNames = {"Jade Fox", "Bruno",  "Iris", "阿强", "Sakura", "小雨", "Diego", "Nora",
                               "King Leo", "金多多", "Ava",  "Tom",  "发财猫", "Mila", "Zed",   "美美"};

struct Ranked {
  int32_t id;
  std::string name, head;
  int32_t vip;
  int64_t chips, figure;
  int32_t change;
};

// Made-up players who fill a board beyond the sandbox's own, each with a place of their own.
std::vector<Ranked> Invented(int count, int64_t top, int64_t step) {
  std::vector<Ranked> players;
  for (int i = 0; i < count; ++i) {
    const std::string name =
        std::string(kNames[i % kNames.size()]) + (i < std::ssize(kNames) ? "" : std::to_string(i));
    players.push_back({.id = 700001 + i,
                       .name = name,
                       .head = std::to_string(i % kHeads + 1),
                       .vip = (15 - i % 16) % 8,
                       .chips = top - i * step / 2,
                       .figure = top - i * step,
                       .change = (i * 7) % 11 - 5});
  }
  return players;
}

void Add(pb::BJL_RankinglistRes& reply, const Ranked& player, int place) {
  pb::RankinglistItem& row = *reply.add_astrankinglist();
  row.set_iranking(place);
  row.set_iusrid(player.id);
  row.set_sznickname(player.name);
  row.set_szuserhead(player.head);
  row.set_iuserviplevel(player.vip);
  row.mutable_stuserchips()->set_ilongvalue(player.chips);
  row.mutable_stprofits()->set_ilongvalue(player.figure);
  row.set_irankchange(player.change);
}

}  // namespace

Ranks::Ranks(Sandbox& sandbox) : Feature(sandbox, "ranks") {
  Handle(gate(), MsgID::MSGID_BJL_ROOM_RANKINGLIST_REQ, &Ranks::OnList);
  Handle(gate(), MsgID::MSGID_MY_RANKINGDATA_REQ, &Ranks::OnMine);
}

void Ranks::OnList(Client& client, const pb::BJL_RankinglistReq& request) {
  pb::BJL_RankinglistRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iranktype(request.iranktype());
  reply.set_ipage(request.ipage());
  std::vector<Ranked> board;
  switch (request.iranktype()) {
    case kWinBoard: {
      board = Invented(kWinners, 2'400'000 * kChip, 36'000 * kChip);
      // The house players win the most, so that a tap on the podium finds a profile.
      const auto& house = wallet().house_players();
      for (size_t i = 0; i < house.size() && i < board.size(); ++i) {
        board[i].id = house[i]->id;
        board[i].name = house[i]->name;
        board[i].head = house[i]->head;
        board[i].vip = house[i]->vip;
      }
      break;
    }
    case kWealthBoard: {
      for (const Account& account : wallet().accounts()) {
        board.push_back(
            {account.id, account.name, account.head, account.vip, account.chips(), account.chips(), 0});
      }
      for (const Ranked& invented : Invented(kRichest, 9'000'000 * kChip, 250'000 * kChip))
        board.push_back(invented);
      std::ranges::sort(board, std::greater(), &Ranked::figure);
      board.resize(std::min<size_t>(board.size(), kRichest));
      break;
    }
    case kBankers: board = Invented(4, 0, 0); break;
    default: break;
  }
  const int first = (std::max(request.ipage(), 1) - 1) * kPageRows;
  for (int i = first; i < std::ssize(board) && i < first + kPageRows; ++i) Add(reply, board[i], i + 1);
  if (request.iranktype() == kBankers) {
    for (pb::RankinglistItem& row : *reply.mutable_astrankinglist()) {
      row.set_wechat("wx_bank_" + std::to_string(row.iusrid()));
      row.set_alipay(std::to_string(row.iusrid() * 7));
    }
  }
  client.Send(MsgID::MSGID_BJL_ROOM_RANKINGLIST_RES, reply);
}

void Ranks::OnMine(Client& client, const pb::MyRankDataReq& request) {
  pb::MyRankDataRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.mutable_stprofits()->set_ilongvalue(1'250 * kChip);
  reply.mutable_sttotalchips()->set_ilongvalue(client.account().chips());
  client.Send(MsgID::MSGID_MY_RANKINGDATA_RES, reply);
}

}  // namespace hall::sandbox
