/*
 * Serves the player's profile: security data, name, picture and signature, bought pictures,
 * achievements and titles, and the bag of belongings. Lasting details sit in the lobby record that
 * Players holds, the name and picture on the account, and the rest in maps here by player id.
 * Uploaded pictures arrive and leave over two web routes, and MayWear consults them when a picture
 * is chosen. A control can set one pending refusal, which the next request to change something in
 * the profile consumes. Handlers answer first and then send the short data again where others need
 * to see the change.
 */
#include "sandbox/lobby/profile/profiles.h"

#include <algorithm>

#include <optional>

#include "engine/base/text.h"
#include "protocol/lobby/profile.pb.h"
#include "protocol/lobby/rank.pb.h"
#include "protocol/lobby/shop.pb.h"
#include "protocol/lobby/task.pb.h"
#include "protocol/result_code.h"
#include "resources/tables/player_rows.pb.h"
#include "sandbox/lobby/signin/players.h"
#include "sandbox/lobby/wallet/safe_box.h"
#include "sandbox/tables.h"

namespace hall::sandbox {
namespace {

// The request's tag says which field the new content is for.
constexpr int kNicknameTag = 1, kSafeCodeTag = 2, kLegalNameTag = 5;
// Also the code that the profile_refusal control uses when none is given.
constexpr int kRefused = 10001;
constexpr int kTooPoor = 10002;
// Charged from the second change of name on; the first is free.
constexpr int kRenamePrice = 200 * kChip;
constexpr char kServiceNumber[] = "hall-service-01";
// The routes need the leading slash; the avatarFolder setting is given without it.
constexpr char kAvatarFolder[] = "/vostrima";
// Every new player holds a few things: two cars and a house.
const std::map<int32_t, int32_t> kFirstBag = {{1, 1}, {2, 2}, {6, 1}};
// And has reached the first tier of a few achievements.
constexpr int32_t kFirstReached[] = {1, 4, 7};

// A table picture is named by its number as text. Text that is no number, such as a web address,
// gives null, as does a number without a row.
const rows::PlayerHead* FindHead(Tables& tables, const std::string& head) {
  const std::optional<int> id = ParseInt(head);
  if (!id) return nullptr;
  for (const auto* row : tables.Rows<rows::PlayerHead>()) {
    if (row->iid() == *id) return row;
  }
  return nullptr;
}

// "/vostrima/Avatar/12.png" gives "12.png". Without a slash rfind returns npos, which wraps to 0
// on adding 1, so the whole path is the name.
std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

Profiles::Profiles(Sandbox& sandbox)
    : Feature(sandbox, "profiles"), players_(sandbox.Get<Players>()), safeBox_(sandbox.Get<SafeBox>()) {
  Handle(gate(), MsgID::MSGID_PLAYER_INFO_DATA, &Profiles::OnSecurity);
  Handle(gate(), MsgID::MSGID_PLAYER_INFO_MODIFY, &Profiles::OnSecurityChange);
  Handle(gate(), MsgID::MSGID_MODIFYUSERDATA_REQ, &Profiles::OnModify);
  Handle(gate(), MsgID::MSGID_FIGHTINFO_REQ, &Profiles::OnFightInfo);
  Handle(gate(), MsgID::MSGID_BUYHEADWITHCHIPS_REQ, &Profiles::OnBuyHead);
  Handle(gate(), MsgID::MSGID_CHANGENAME_PRICE, &Profiles::OnRenamePrice);
  Handle(gate(), MsgID::MSGID_ACHIEVEMENTDATA_REQ, &Profiles::OnAchievements);
  Handle(gate(), MsgID::MSGID_CHANGEACHIEVEMENT_REQ, &Profiles::OnWearTitle);
  Handle(gate(), MsgID::MSGID_MY_PROPERTY_REQ, &Profiles::OnBag);
  Handle(gate(), MsgID::MSGID_USE_PROPERTY, &Profiles::OnUse);

  // The avatar server: pictures go up as a form, and come back as files.
  const std::string folder = kAvatarFolder;
  Route(folder + "/upload", [this](const WebRequest& request) {
    const std::optional<int> id = ParseInt(request.field("userid"));
    const std::string picture = request.field("file1");
    // Both a numeric user id and a picture with some content are needed; otherwise nothing is
    // stored.
    if (!id || picture.empty()) return WebAnswer{"no picture", 400};
    // A later upload replaces the earlier picture.
    uploads_[*id] = picture;
    return WebAnswer{"ok"};
  });
  Route(folder + "/Avatar/", [this](const WebRequest& request) {
    const std::string name = FileName(request.path);
    // The id is the part before the first dot: "12.png" gives 12. Without a dot the whole name is
    // tried.
    const std::optional<int> id = ParseInt(name.substr(0, name.find('.')));
    const std::string* picture = id ? UploadedAvatar(*id) : nullptr;
    return picture ? WebAnswer{*picture, 200, "image/png"} : WebAnswer{"no such avatar", 404};
  });
  std::string server = web().Url();
  // The closing slash is removed so that the server and the folder can be joined with just one.
  if (server.ends_with('/')) server.pop_back();
  sandbox.settings()["avatarServer"] = server;
  sandbox.settings()["avatarFolder"] = folder.substr(1);

  // A house player shows some progress within their level.
  players_.OnRecord([this](const Account&, pb::CGameUserLobbyData& record) {
    // A record that already has experience is left as it is.
    if (record.iuserexp() > 0) return;
    for (const auto* row : tables().Rows<rows::PlayerExpInfo>()) {
      // Takes the total of the row one level below and adds a remainder that is steady for a
      // player: level 5 with id 200 gets the total of row 4 plus 6.
      if (row->keyid() == record.iusergrade() - 1)
        record.set_iuserexp(row->itotaleexp() + record.iuserid() % 97);
    }
  });
  // sandbox.profile_refusal{ code = 10001 } has the next change of a profile refused with that code.
  Control("profile_refusal",
          [this](const Value& arguments) { next_refusal_ = arguments["code"].Or(kRefused); });
  // sandbox.security{ safeCode =, legalName = } sets what the account-security tab shows.
  Control("security", [this](const Value& arguments) {
    Security& security = security_[this->sandbox().player().id];
    if (arguments["safeCode"].IsText()) security.safeCode = arguments["safeCode"].AsText();
    if (arguments["legalName"].IsText()) {
      security.legalName = arguments["legalName"].AsText();
      // An empty name clears the mark, so the player may enter a legal name again.
      security.legalNameSet = !security.legalName.empty();
    }
  });
}

// Null if this player has uploaded nothing. The pointer leads into uploads_, so a later upload
// changes what it shows.
const std::string* Profiles::UploadedAvatar(int32_t id) const {
  const auto found = uploads_.find(id);
  return found == uploads_.end() ? nullptr : &found->second;
}

void Profiles::OnSecurity(Client& client) {
  const Account& account = client.account();
  const Security& security = security_[account.id];
  const std::string* bankPassword = safeBox_.Password(account);
  pb::PlayerInfoS2C reply;
  reply.set_nickname(account.name);
  reply.set_realname(security.legalName);
  reply.set_safecode(security.safeCode);
  reply.set_popularizecode(players_.Details(account).merchant_code());
  // No bank password is sent as empty text.
  reply.set_bankpsw(bankPassword ? *bankPassword : "");
  reply.set_areawechatcode(kServiceNumber);
  reply.set_imodify(security.legalNameSet);
  client.Send(MsgID::MSGID_PLAYER_INFO_DATA, reply);
}

// `done` starts as true if nothing speaks against the change, and each tag's own rule may still
// turn it false. The reply repeats the tag and the content in both cases.
void Profiles::OnSecurityChange(Client& client, const pb::PlayerInfoModifyC2S& request) {
  Account& account = client.account();
  Security& security = security_[account.id];
  const size_t length = CharacterCount(request.content());
  // The exchange stands first so that a pending refusal is used up even when the content is empty.
  // Empty content is refused whatever the tag.
  bool done = std::exchange(next_refusal_, 0) == 0 && length > 0;
  if (done && request.tag() == kNicknameTag) account.name = request.content();
  if (done && request.tag() == kSafeCodeTag) {
    // The code is exactly six digits: "012345" passes, while "12345" and "12345a" do not.
    done = length == 6 && std::ranges::all_of(request.content(), [](char c) { return c >= '0' && c <= '9'; });
    if (done) security.safeCode = request.content();
  }
  if (done && request.tag() == kLegalNameTag) {
    // The legal name can be entered once; afterwards a change is refused until the security
    // control clears it.
    done = !security.legalNameSet;
    if (done) security.legalName = request.content(), security.legalNameSet = true;
  }
  pb::PlayerInfoModifyS2C reply;
  reply.set_issuccess(done ? pb::SUCCESS_GENERAL : pb::FAILURE_GENERAL);
  reply.set_tag(request.tag());
  reply.set_content(request.content());
  client.Send(MsgID::MSGID_PLAYER_INFO_MODIFY, reply);
  // Sent after the reply, and only for a new nickname, as the other two fields are not part of
  // this push.
  if (done && request.tag() == kNicknameTag) players_.SendShortData(account);
}

// A web address is accepted once this player has uploaded a picture. Otherwise the head must be a
// number in the table, and either free or among those the player owns.
bool Profiles::MayWear(const Account& account, const std::string& head) {
  if (head.starts_with("http://") || head.starts_with("https://"))
    return UploadedAvatar(account.id) != nullptr;
  const auto* row = FindHead(tables(), head);
  if (!row) return false;
  const auto& owned = players_.Details(account).userheadlist();
  // A price below 1 means free, so such a picture need not be owned.
  return row->iprice() < 1 || std::ranges::find(owned, row->iid()) != owned.end();
}

// Applies the fields present in the request in turn, picture, name and then signature, and returns
// at the first that is refused.
int Profiles::ModifyResult(Account& account, const pb::ModifyUserDataReq& request) {
  // Reading the refusal also clears it, so it affects one request.
  if (const int refusal = std::exchange(next_refusal_, 0)) return refusal;
  pb::CGameUserLobbyData& details = players_.Details(account);
  if (request.has_szuserhead()) {
    if (!MayWear(account, request.szuserhead())) return kRefused;
    account.head = request.szuserhead();
  }
  if (request.has_sznickname()) {
    // Trimmed first, so a name of nothing but spaces counts as empty and is refused.
    const std::string name(Trimmed(request.sznickname()));
    if (name.empty()) return kRefused;
    // With a count of 0 the && stops before Take, which makes the first change free. When Take
    // fails, the old name and the count stay.
    if (details.ichangenamenum() > 0 && !wallet().Take(account, kRenamePrice)) return kTooPoor;
    account.name = name;
    details.set_ichangenamenum(details.ichangenamenum() + 1);
  }
  if (request.has_szsign()) details.set_stsign(request.szsign());
  return kResultSuccess;
}

void Profiles::OnModify(Client& client, const pb::ModifyUserDataReq& request) {
  Account& account = client.account();
  pb::ModifyUserDataRes reply;
  // A request for another player's id is refused before ModifyResult runs, so it changes nothing
  // and leaves a pending refusal waiting.
  reply.set_iresultid(request.iuserid() == account.id ? ModifyResult(account, request) : kRefused);
  client.Send(MsgID::MSGID_MODIFYUSERDATA_RES, reply);
}

void Profiles::OnFightInfo(Client& client, const pb::FightInfoReq& request) {
  pb::FightInfoRes reply;
  reply.set_iresultid(kResultSuccess);
  // A made-up figure that stays the same for a player: id 100 gives 3.
  reply.set_ibettimesinbac(request.iuserid() % 97);
  client.Send(MsgID::MSGID_FIGHTINFO_RES, reply);
}

// Settles the result in steps: a pending refusal, then an unknown or already owned picture, then
// the price. Chips are taken only when the earlier steps have passed.
void Profiles::OnBuyHead(Client& client, const pb::BuyHeadWithChipsReq& request) {
  Account& account = client.account();
  const auto* row = FindHead(tables(), request.szuserhead());
  // A reference into the player's record, so that the Add below is kept there.
  auto& owned = *players_.Details(account).mutable_userheadlist();
  int result = std::exchange(next_refusal_, 0);
  if (result == 0)
    result = !row || std::ranges::find(owned, row->iid()) != owned.end() ? kRefused : kResultSuccess;
  if (result == kResultSuccess && !wallet().Take(account, row->iprice())) result = kTooPoor;
  // Added after the price is paid, so an unaffordable picture does not become owned.
  if (result == kResultSuccess) owned.Add(row->iid());
  pb::BuyHeadWithChipsRes reply;
  reply.set_iresultid(result);
  reply.set_iuserid(account.id);
  reply.set_szuserhead(request.szuserhead());
  client.Send(MsgID::MSGID_BUYHEADWITHCHIPS_RES, reply);
  if (result == kResultSuccess) players_.SendShortData(account);
}

void Profiles::OnRenamePrice(Client& client) {
  pb::SAChangeNamePrice reply;
  // The fixed price is sent whether or not the free first change has been used.
  reply.set_chipnum(kRenamePrice);
  client.Send(MsgID::MSGID_CHANGENAME_PRICE, reply);
}

void Profiles::OnAchievements(Client& client, const pb::AchievementDataReq& request) {
  // Goes by the id in the request, so one player can look at another's achievements.
  auto& reached = reached_[request.iuserid()];
  // An empty set gets the first tiers here.
  if (reached.empty()) reached.insert(std::begin(kFirstReached), std::end(kFirstReached));
  pb::AchievementDataRes reply;
  reply.set_iresultid(kResultSuccess);
  for (const auto* row : tables().Rows<rows::Achievement>()) {
    pb::AchievementItem& item = *reply.add_astachievementlist();
    const bool done = reached.contains(row->iid());
    item.set_iachievementid(row->iid());
    item.set_iisdone(done ? 1 : 0);
    // An achievement not yet reached shows a third of its goal, rounded down: 33 of 100.
    item.mutable_stcurvalue()->set_ilongvalue(done ? row->iparam1() : row->iparam1() / 3);
  }
  client.Send(MsgID::MSGID_ACHIEVEMENTDATA_RES, reply);
}

void Profiles::OnWearTitle(Client& client, const pb::ChangeAchievementReq& request) {
  Account& account = client.account();
  const int id = request.iachievementid();
  int result = std::exchange(next_refusal_, 0);
  // Id 0 takes the title off and is open to everyone. Other ids must be in reached_, which
  // OnAchievements fills; a set still empty holds no title to wear.
  if (result == 0) result = id == 0 || reached_[account.id].contains(id) ? kResultSuccess : kRefused;
  if (result == kResultSuccess) players_.Details(account).set_iuserachievementid(id);
  pb::ChangeAchievementRes reply;
  reply.set_iresultid(result);
  reply.set_iachievementid(id);
  client.Send(MsgID::MSGID_CHANGEACHIEVEMENT_RES, reply);
}

Profiles::Bag& Profiles::BagOf(const Account& account) {
  // kFirstBag is copied only when the account has no bag yet; later calls return the same bag with
  // its used-up items.
  const auto [found, fresh] = bags_.try_emplace(account.id, kFirstBag);
  return found->second;
}

void Profiles::OnBag(Client& client) {
  pb::MyPropertyS2C reply;
  for (const auto& [id, count] : BagOf(client.account())) {
    // Items used up stay in the bag with a count of 0 and are left out of the reply.
    if (count <= 0) continue;
    pb::MyPropertyData& item = *reply.add_data();
    item.set_iid(id);
    item.set_num(count);
    item.set_chips(0);
  }
  client.Send(MsgID::MSGID_MY_PROPERTY_RES, reply);
}

void Profiles::OnUse(Client& client, const pb::UsePropertyC2S& request) {
  Bag& bag = BagOf(client.account());
  const auto found = bag.find(request.giftid());
  // The test against end() guards the count, and a count of 0 is refused, so it does not go
  // negative.
  const bool used = found != bag.end() && found->second > 0;
  if (used) --found->second;
  pb::UsePropertyS2C reply;
  reply.set_iret(used ? kResultSuccess : kRefused);
  client.Send(MsgID::MSGID_USE_PROPERTY, reply);
}

}  // namespace hall::sandbox
