/*
 * Answers the main page's request for the richest accounts and its request for relief chips. The
 * ranking is worked out afresh from the wallet at each request, and its reply is followed by a
 * greeting the first time an account asks. Relief is counted in the player's lobby record, which
 * comes from Players, while the chips go through the wallet.
 */
#include "sandbox/lobby/mainpage/main_page.h"

#include <algorithm>

#include "protocol/lobby/notice.pb.h"
#include "protocol/lobby/rank.pb.h"
#include "protocol/lobby/reward.pb.h"
#include "protocol/result_code.h"
#include "resources/tables/room_rows.pb.h"
#include "sandbox/lobby/signin/players.h"

namespace hall::sandbox {
namespace {

constexpr size_t kPlaces = 3;

// A balance must be below this, not equal to it, for relief to be due.
constexpr int64_t kReliefBelow = 2 * kChip;
constexpr int64_t kRelief = 2000 * kChip;
constexpr int kReliefsADay = 3;
constexpr int kReliefRefused = 1;

}  // namespace

MainPage::MainPage(Sandbox& sandbox) : Feature(sandbox, "main page") {
  for (const auto* row : tables().Rows<rows::GameModeInfo>()) sandbox.Get<Players>().AddGame(row->szmodeid());
  sandbox.settings()["officialSite"] = "www.hall.example";
  Handle(gate(), MsgID::MSGID_MINRANKLIST_REQ, &MainPage::OnMiniRank);
  Handle(gate(), MsgID::MSGID_RELIEF_CHIP, &MainPage::OnRelief);
}

void MainPage::OnMiniRank(Client& client) {
  std::vector<const Account*> richest;
  for (const Account& account : wallet().accounts()) richest.push_back(&account);
  // Negated chips put the largest balance first and the id settles ties: 900 chips with id 9, then
  // 500 with id 3, then 500 with id 7.
  std::ranges::sort(richest, {},
                    [](const Account* account) { return std::pair(-account->chips(), account->id); });
  // With fewer than three accounts, the min keeps resize from padding the list with null pointers.
  richest.resize(std::min(richest.size(), kPlaces));

  pb::MinRankInfoRes reply;
  reply.set_iresultid(kResultSuccess);
  for (const Account* account : richest) {
    pb::RankinglistItem& entry = *reply.add_astrankinglist();
    // The entry has already been added, so the size gives places counted from 1.
    entry.set_iranking(reply.astrankinglist_size());
    entry.set_iusrid(account->id);
    entry.set_sznickname(account->name);
    entry.set_szuserhead(account->head);
    entry.set_iuserviplevel(account->vip);
    entry.mutable_stuserchips()->set_ilongvalue(account->chips());
    entry.mutable_stprofits()->set_ilongvalue(account->chips());
  }
  client.Send(MsgID::MSGID_MINRANKLIST_RES, reply);
  // Only the main page asks for this, so the player is looking at it now.
  Welcome(client);
}

void MainPage::Welcome(Client& client) {
  // insert reports false for an id already held, so an account is greeted once in this object's
  // lifetime.
  if (!welcomed_.insert(client.account().id).second) return;
  pb::CSBroadcastRes broadcast;
  broadcast.set_szmsg("Welcome to the hall, and good luck!");
  client.Send(MsgID::MSGID_BROADCAST_RES, broadcast);
}

void MainPage::OnRelief(Client& client) {
  Account& account = client.account();
  pb::CGameUserLobbyData& details = sandbox().Get<Players>().Details(account);
  // Counts 0, 1 and 2 pass; the third gift brings the count to 3, and the next request is refused.
  const bool due = account.chips() < kReliefBelow && details.ireliefchipcount() < kReliefsADay;
  if (due) {
    details.set_ireliefchipcount(details.ireliefchipcount() + 1);
    wallet().Give(account, kRelief);
  }
  pb::SAReliefChip reply;
  reply.set_ret(due ? 0 : kReliefRefused);
  client.Send(MsgID::MSGID_RELIEF_CHIP, reply);
}

}  // namespace hall::sandbox
