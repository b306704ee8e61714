/*
 * Keeps a circle for each player (friends, applicants, waiting gifts, gifts given) and answers the
 * gate's friend messages from it. Apply records an application, which OnAnswer settles, or a timer
 * if the target is a house player; acceptance ends in Befriend, which writes the friendship on
 * both sides. Gift only leaves the giver's id with the receiver and lights the dot, and chips move
 * when OnCollectGifts pays out. Circles hold ids, and accounts are looked up in the wallet when
 * needed.
 */
#include "sandbox/lobby/social/friends.h"

#include <algorithm>
#include <limits>

#include "protocol/lobby/result.pb.h"
#include "protocol/lobby/trade.pb.h"
#include "protocol/result_code.h"
#include "sandbox/lobby/signin/players.h"
#include "sandbox/lobby/social/red_dots.h"

namespace hall::sandbox {
namespace {

constexpr int kFirstFriends = 3;
constexpr double kHouseAnswerSeconds = 3;
// The answer to an application reports success so, unlike every other.
constexpr int kApplicationSent = 0;
constexpr pb::FriendState kHouseStates[] = {pb::INBLACKJACK, pb::OFFLINE, pb::ONLINE, pb::INVIDEOPOKER};

pb::ApplyUsrData Application(const Account& applicant) {
  pb::ApplyUsrData application;
  application.set_applyusrid(applicant.id);
  application.set_applyusrname(applicant.name);
  return application;
}

// Caps at the largest int32_t, where the bare cast would wrap: 3,000,000,000 becomes
// 2,147,483,647. Only the upper end is limited.
int32_t Clipped(int64_t amount) {
  return static_cast<int32_t>(std::min<int64_t>(amount, std::numeric_limits<int32_t>::max()));
}

}  // namespace

Friends::Friends(Sandbox& sandbox) : Feature(sandbox, "friends") {
  Players& players = sandbox.Get<Players>();
  players.OnArrival([this](Client& client) { Introduce(client); });
  // Works from the viewer's friends as they are when the record is made. Indexing `circles_`
  // creates an empty, open circle for a viewer who has none yet.
  players.OnRecord([this](const Account& viewer, pb::CGameUserLobbyData& record) {
    record.set_iismyfriend(circles_[viewer.id].friends.contains(record.iuserid()));
  });
  Handle(gate(), MsgID::MSGID_FRIENDLIST_REQ, &Friends::OnList);
  Handle(gate(), MsgID::MSGID_FRIEND_MSG_LIST_REQ, &Friends::OnGiftList);
  Handle(gate(), MsgID::MSGID_GET_FRIEND_ACCPET_LIST, &Friends::OnApplicationList);
  Handle(gate(), MsgID::MSGID_SEARCHFRIEND_REQ, &Friends::OnSearch);
  Handle(gate(), MsgID::MSGID_SEARCH_USER, &Friends::OnUserSearch);
  Handle(gate(), MsgID::MSGID_FRIENDPERMISSION_REQ, &Friends::OnPermission);
  Handle(gate(), MsgID::MSGID_ADD_FRIEND_ACCPET, &Friends::OnApply);
  Handle(gate(), MsgID::MSGID_ADDFRIEND_REQ, &Friends::OnAnswer);
  Handle(gate(), MsgID::MSGID_DELETEFRIEND_REQ, &Friends::OnDelete);
  Handle(gate(), MsgID::MSGID_FRIEND_SENDCHIPS_REQ, &Friends::OnSendGifts);
  Handle(gate(), MsgID::MSGID_FRIEND_RECIEVECHIPS_REQ, &Friends::OnCollectGifts);
  // Both controls act on the sandbox's own player and call Apply and Gift directly, without the
  // conditions of OnApply and OnSendGifts.
  Control("friend_applies", [this](const Value& who) { Apply(Named(who["id"]), this->sandbox().player()); });
  Control("friend_gives", [this](const Value& who) { Gift(Named(who["id"]), this->sandbox().player()); });
}

void Friends::Introduce(Client& client) {
  const Account& player = client.account();
  // Sets the mark and reads its old value in one step, so a reconnection, which also counts as an
  // arrival, does not repeat the introduction.
  if (std::exchange(circles_[player.id].introduced, true)) return;
  // At least four house players are needed: indexes 0 to 2 become friends and index 3 applies.
  // That application is inserted directly, so no push goes out and it waits for the player's
  // answer.
  const std::vector<Account*>& house = wallet().house_players();
  for (int i = 0; i < kFirstFriends; ++i) Befriend(player.id, house[i]->id);
  circles_[player.id].applicants.insert(house[kFirstFriends]->id);
  Gift(*house.front(), player);
}

void Friends::OnList(Client& client) {
  const Circle& circle = circles_[client.account().id];
  pb::FriendListRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_icurpermisstate(circle.open ? pb::OPEN : pb::CLOSE);
  // Ids enter a circle only from existing accounts, which is why Find is dereferenced unchecked
  // here and in the other lists.
  for (const int32_t id : circle.friends)
    *reply.add_astfriendlist() = Item(*wallet().Find(id), client.account());
  client.Send(MsgID::MSGID_FRIENDLIST_RES, reply);
}

void Friends::OnGiftList(Client& client) {
  const Account& player = client.account();
  pb::FriendMessageRes reply;
  reply.set_iresultid(kResultSuccess);
  for (const int32_t id : circles_[player.id].givers)
    *reply.add_astfriendmsglist() = Item(*wallet().Find(id), player);
  client.Send(MsgID::MSGID_FRIEND_MSG_LIST_RES, reply);
  // Seeing the list is enough to put the dot out, even with gifts still uncollected.
  sandbox().Get<RedDots>().Light(player, Dot::Friend, false);
}

void Friends::OnApplicationList(Client& client) {
  pb::SAGetApplyList reply;
  for (const int32_t id : circles_[client.account().id].applicants) {
    *reply.add_applyusrdata() = Application(*wallet().Find(id));
  }
  client.Send(MsgID::MSGID_GET_FRIEND_ACCPET_LIST, reply);
}

void Friends::OnSearch(Client& client, const pb::FriendSearchReq& request) {
  const Account* const found = wallet().Find(request.isearchid());
  pb::FriendSearchRes reply;
  reply.set_iresultid(found ? kResultSuccess : pb::ERR_FRIEND_NOTFOUND);
  if (found) *reply.mutable_stfrienddata() = Item(*found, client.account());
  client.Send(MsgID::MSGID_SEARCHFRIEND_RES, reply);
}

void Friends::OnUserSearch(Client& client, const pb::SearchUserC2S& request) {
  const auto found = std::ranges::find_if(wallet().accounts(), [&](const Account& account) {
    return account.name == request.search() || std::to_string(account.id) == request.search();
  });
  pb::SearchUserS2C reply;
  reply.set_iret(pb::ERR_FRIEND_NOTFOUND);
  if (found != wallet().accounts().end()) {
    reply.set_iret(kResultSuccess);
    reply.set_usrid(found->id);
    reply.set_nickname(found->name);
    reply.set_headurl(found->head);
    reply.set_level(found->level);
    reply.set_vip(found->vip);
    reply.set_chips(Clipped(found->chips()));
    reply.set_diamond(Clipped(found->diamonds()));
  }
  client.Send(MsgID::MSGID_SEARCH_USER, reply);
}

void Friends::OnPermission(Client& client, const pb::FriendPermissionReq& request) {
  // Any state other than OPEN closes the circle. That turns away new applications in OnApply but
  // leaves friends and pending applicants as they are.
  const bool open = circles_[client.account().id].open = request.ipermissionstate() == pb::OPEN;
  pb::FriendPermissionRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_icurpermisstate(open ? pb::OPEN : pb::CLOSE);
  client.Send(MsgID::MSGID_FRIENDPERMISSION_RES, reply);
}

void Friends::OnApply(Client& client, const pb::SQAccpetAddFriend& request) {
  const Account& player = client.account();
  const Account* const target = wallet().Find(request.friendid());
  pb::SANotifyAccpetAddFriend reply;
  // The order of the tests decides which error is reported: a pending application comes before a
  // closed circle or an existing friendship. The test for applying to oneself compares addresses,
  // so it relies on the wallet and the client sharing one Account object.
  if (!target) {
    reply.set_ret(pb::ERR_FRIEND_NOTFOUND);
  } else if (const Circle& theirs = circles_[target->id]; theirs.applicants.contains(player.id)) {
    reply.set_ret(pb::ERR_APPLIED_FALL);
  } else if (target == &player || !theirs.open || theirs.friends.contains(player.id)) {
    reply.set_ret(pb::ERR_FRIEND_ADD);
  } else {
    reply.set_ret(kApplicationSent);
    Apply(player, *target);
  }
  client.Send(MsgID::MSGID_ADD_FRIEND_ACCPET, reply);
}

void Friends::OnAnswer(Client& client, const pb::FriendAddReq& request) {
  const Account& player = client.account();
  // Erasing doubles as the check that an application exists, so a second answer to it fails. Any
  // action but 1 declines, and still reports success.
  const bool pending = circles_[player.id].applicants.erase(request.ifriendid()) > 0;
  pb::FriendAddRes reply;
  reply.set_iresultid(pending ? kResultSuccess : pb::ERR_FRIEND_ADD);
  if (pending && request.action() == 1) Befriend(player.id, request.ifriendid());
  // Built after Befriend, so that its friend flag shows the outcome.
  if (pending) *reply.mutable_stfrienddata() = Item(*wallet().Find(request.ifriendid()), player);
  client.Send(MsgID::MSGID_ADDFRIEND_RES, reply);
}

void Friends::OnDelete(Client& client, const pb::FriendDeleteReq& request) {
  const int32_t id = client.account().id;
  const bool known = circles_[id].friends.erase(request.ifriendid()) > 0;
  // Friendship is stored on both sides, so both entries must go. Gifts already waiting stay
  // collectable.
  if (known) circles_[request.ifriendid()].friends.erase(id);
  pb::FriendDeleteRes reply;
  reply.set_iresultid(known ? kResultSuccess : pb::ERR_FRIEND_NOTFOUND);
  reply.set_ifriendid(request.ifriendid());
  client.Send(MsgID::MSGID_DELETEFRIEND_RES, reply);
}

void Friends::OnSendGifts(Client& client, const pb::FriendSendChipsReq& request) {
  // This reference stays valid when Gift adds a circle for someone else, because a std::map does
  // not move its elements.
  Circle& circle = circles_[client.account().id];
  pb::FriendSendChipsRes reply;
  for (const int32_t id : request.astfriendid()) {
    // Inserting into `given` is test and record at once, so an id listed twice counts once. Of
    // three friends, one of whom has had the gift, two are sent one and the count is 2 * kGift.
    if (!circle.friends.contains(id) || !circle.given.insert(id).second) continue;
    Gift(client.account(), *wallet().Find(id));
    reply.add_astfriendid(id);
  }
  reply.set_iresultid(reply.astfriendid().empty() ? pb::ERR_FRIEND_HAVESEND : kResultSuccess);
  reply.set_ichipscount(kGift * reply.astfriendid_size());
  client.Send(MsgID::MSGID_FRIEND_SENDCHIPS_RES, reply);
}

void Friends::OnCollectGifts(Client& client, const pb::GetFriendsChipsReq& request) {
  Account& player = client.account();
  pb::GetFriendsChipsRes reply;
  for (const int32_t id : request.astfriendid()) {
    // Erasing the giver makes a waiting gift pay once, even if the request repeats the id.
    if (circles_[player.id].givers.erase(id) > 0) reply.add_astfriendid(id);
  }
  reply.set_iresultid(reply.astfriendid().empty() ? pb::ERR_RECIEVECOUNTS_OVERLIMIT : kResultSuccess);
  reply.set_ichipscount(kGift * reply.astfriendid_size());
  // Paid before the balance is read, so the total in the reply includes the gifts.
  wallet().Give(player, reply.ichipscount());
  reply.set_imytotalchips(player.chips());
  client.Send(MsgID::MSGID_FRIEND_RECIEVECHIPS_RES, reply);
}

void Friends::Apply(const Account& applicant, const Account& target) {
  circles_[target.id].applicants.insert(applicant.id);
  pb::SANotifyAccpetAddFriend push;
  push.set_ret(kApplicationSent);
  *push.mutable_applyusrdata() = Application(applicant);
  gate().SendTo(target, MsgID::MSGID_ADD_FRIEND_ACCPET, push);
  // Other players answer through OnAnswer. For a house player the application stays pending until
  // the timer fires, and OnApply reports a repeat meanwhile. Both accounts are captured by
  // reference and must outlive the delay.
  if (!target.house) return;
  After(kHouseAnswerSeconds, [this, &applicant, &target] {
    circles_[target.id].applicants.erase(applicant.id);
    Befriend(applicant.id, target.id);
    Gift(target, applicant);
  });
}

void Friends::Befriend(int32_t one, int32_t other) {
  circles_[one].friends.insert(other);
  circles_[other].friends.insert(one);
}

void Friends::Gift(const Account& giver, const Account& receiver) {
  // Being a set, this keeps one gift per giver: another from the same giver before collection adds
  // nothing.
  circles_[receiver.id].givers.insert(giver.id);
  sandbox().Get<RedDots>().Light(receiver, Dot::Friend);
}

pb::FriendItem Friends::Item(const Account& player, const Account& viewer) {
  const Circle& circle = circles_[viewer.id];
  // The id fixes a house player's state: id 6 gives (6 - 1) % 4 = 1, which is OFFLINE. This needs
  // ids from 1 up. Anyone else is online exactly while the gate has a client for them.
  const pb::FriendState state = player.house ? kHouseStates[(player.id - 1) % std::size(kHouseStates)]
                                : gate().ClientOf(player) ? pb::ONLINE
                                                          : pb::OFFLINE;
  pb::FriendItem item;
  item.set_iusrid(player.id);
  item.set_sznickname(player.name);
  item.set_szhead(player.head);
  item.set_iviplevel(player.vip);
  item.mutable_stchips()->set_ilongvalue(player.chips());
  item.set_istate(state);
  item.set_iisfriend(circle.friends.contains(player.id));
  // This flag and the next read the friend flag back from the item, so it has to be set before
  // them.
  item.set_iiscansendchips(item.iisfriend() > 0 && !circle.given.contains(player.id));
  item.set_iiscanfollow(item.iisfriend() > 0 && state <= pb::ONLINE);
  return item;
}

Account& Friends::Named(const Value& id) {
  Account* const account = wallet().Find(id.As<int32_t>());
  // Refuse must not return here, as a null account would be dereferenced next.
  if (!account) id.Refuse("a player's id");
  return *account;
}

}  // namespace hall::sandbox
