/*
 * Runs the VIP window, from the level cells to the banker list. A tapped cell posts its level, the
 * mediator hands it to the window, and setVipData finds the level's table row and writes one label
 * for each privilege with the texts held by VipUtil. Bankers are asked for on each Show; VipProxy
 * takes the reply and posts it, and the mediator brings it to the window. Show therefore adds the
 * mediator and the proxy before it sends the request.
 */
#include "lobby/profile/ranks/vip_window.h"

#include <utility>

#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/profile/pictures.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/language/lan_util.h"
#include "ui/language/language_setting.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kKey[] = "VIP";
constexpr char kChangeLevel[] = "changeVipLevel";
constexpr char kBankerListRes[] = "BANKER_LIST_RES";
// A row's key in the VIP table is this base plus the level, so level 3 is row 10003.
constexpr int kVipKeyBase = 10000;
constexpr int kHighlightEffect = 1018;

class VipMediator : public WindowMediator {
 public:
  explicit VipMediator(VipWindow& window) : WindowMediator("VipMediator", window) {
    Listen(kChangeLevel, window, [&window](const Value& body) {
      // A body that is not a number is ignored, and the level on show stays.
      if (body.IsNumber()) window.setVipData(body.As<int>());
    });
    Relay(kBankerListRes, window, &VipWindow::GetBankersRes);
    Relay(RankNoti::SHOW_BANKER_INFO, window, &VipWindow::ShowBankerInfo);
  }
};

}  // namespace

std::map<std::string, std::string> VipUtil::Parse(const std::string& text) {
  std::map<std::string, std::string> parsed;
  const std::string whole = Replaced(Trimmed(text), "\r\n", "\n");
  for (std::string line : SplitText(whole, '\n')) {
    // Done after the split, so that a written "\n" breaks the text inside its entry and does not
    // start a new one.
    line = Replaced(line, "\\n", "\n");
    if (Trimmed(line).empty()) continue;
    const size_t equals = line.find('=');
    // A line without a key has nothing to give.
    if (equals == std::string::npos) continue;
    // The text ends at a second equals sign: "bonus=5=10" gives the key "bonus" the text "5".
    const size_t second = line.find('=', equals + 1);
    const std::string value =
        line.substr(equals + 1, second == std::string::npos ? std::string::npos : second - equals - 1);
    // Key and text are not trimmed here, so "gift =x" is stored under "gift " with its space.
    // emplace leaves a key that is already there untouched.
    parsed.emplace(line.substr(0, equals), value);
  }
  return parsed;
}

// Read once for each language, so that a player who changes it reads the privileges in the new one.
void VipUtil::InitData(const std::string& path) {
  VipUtil& util = The<VipUtil>();
  if (!util.keyValue.empty() && util.loadedPath == path) return;
  const auto text = SyncLoadManager::Ins().LoadStringFile(path, true);
  // A missing or blank file leaves the former table and its path in place, so the next call with
  // this path tries to read it again.
  if (!text || Trimmed(*text).empty()) return;
  util.keyValue = Parse(*text);
  util.loadedPath = path;
}

// The pointer leads into the shared table, which InitData replaces when the path changes. Use it
// at once and do not keep it.
const std::string* VipUtil::getData(const std::string& key) {
  const auto& table = The<VipUtil>().keyValue;
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

void VipUtil::Describe(Type<VipUtil>& type) {
  type.Static("InitData", &VipUtil::InitData);
  // The registered form hands out a copy, which outlives a change of the table.
  type.Static("getData", [](const std::string& key) -> std::optional<std::string> {
    const std::string* text = getData(key);
    return text ? std::optional(*text) : std::nullopt;
  });
}

VipProxy* VipProxy::instance() { return facade().RetrieveProxy<VipProxy>(); }

void VipProxy::Describe(Type<VipProxy>& type) {
  type.Static("instance", &VipProxy::instance).METHOD(VipProxy, sendRankListReq);
}

void VipProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_BJL_ROOM_RANKINGLIST_RES, &VipProxy::ReveiveRankList);
}

void VipProxy::sendRankListReq(const pb::BJL_RankinglistReq& request) {
  gate().SendMsg(MsgID::MSGID_BJL_ROOM_RANKINGLIST_REQ, request);
}

// Only the banker list is the window's: other boards belong to the leaderboard.
void VipProxy::ReveiveRankList(const pb::BJL_RankinglistRes* reply) {
  if (!reply) return Log::Error("data from servel is null!");
  if (reply->iranktype() != static_cast<int>(RankType::BANKERS)) return;
  // Comes after the board test, so a failed result for another board is not dealt with here.
  if (!CheckResult(reply->iresultid())) return;
  facade().SendNotification(kBankerListRes, *reply);
}

// VipWindow::Show adds the proxy, so a request posted before that may find none; it is then logged
// and dropped. A body of another type is passed over in silence.
void VipCommand::Execute(const Notification& notification) {
  VipProxy* const proxy = VipProxy::instance();
  if (!proxy) return Log::Warn("VipCommand.Execute, proxy is null:{}", VipProxy::NAME);
  if (const auto* request = notification.body.Get<pb::BJL_RankinglistReq>()) proxy->sendRankListReq(*request);
}

void VipCell::Describe(Type<VipCell>& type) {
  type.FIELD(VipCell, currentVipLevel)
      .FIELD(VipCell, vipTexture)
      .FIELD(VipCell, baseBg)
      .FIELD(VipCell, vipBtn);
  type.METHOD(VipCell, vipHandler);
}

void VipCell::OnCreate() {
  OnTap(*this, vipBtn, [this] { vipHandler(); });
}

void VipCell::OnStart() {
  // The level is part of the picture's name: level 3 shows "vip/ico_vip3_big".
  ShowPicture(*vipTexture, kLobbyBundle, "vip/ico_vip" + std::to_string(currentVipLevel) + "_big");
  // The native size is that of the picture, so the picture has to be set first.
  vipTexture->SetNativeSize();
  ShowPicture(*baseBg, kLobbyBundle, "vip/frame_vipbase");
}

void VipCell::OnDestroy() {
  if (vipTexture) vipTexture->SetPicture(nullptr);
}

void VipCell::vipHandler() { facade().SendNotification(kChangeLevel, currentVipLevel); }

void VipWindow::Describe(Type<VipWindow>& type) {
  using W = VipWindow;
  type.Base<ListeningWindow>().FIELD(W, vipItemList).FIELD(W, currentVipLevel).FIELD(W, vipStateLab);
  type.FIELD(W, chipsLab).FIELD(W, descObj).FIELD(W, descGrid).FIELD(W, closeBtn).FIELD(W, storeBtn);
  type.FIELD(W, loopScrollView).FIELD(W, bg).FIELD(W, vipIcon).FIELD(W, vipBg1).FIELD(W, vipBg2);
  type.FIELD(W, storeIcon).FIELD(W, mychipFrame).FIELD(W, currentShowVip);
  type.METHOD(W, setVipData).METHOD(W, GetBankersReq).METHOD(W, GetBankersRes).METHOD(W, UpdateList);
  type.METHOD(W, showVipDesc).METHOD(W, closeHandler).METHOD(W, storeHandler).METHOD(W, ShowBankerInfo);
  type.METHOD(W, changeToSelect);
}

void VipWindow::OnCreate() {
  OnTap(*this, closeBtn, [this] { closeHandler(); });
  OnTap(*this, storeBtn, [this] { storeHandler(); });
  ShowPicture(*bg, kLobbyBundle, "vip/bg_vip");
  ShowPicture(*vipIcon, kLobbyBundle, "recharge/vip");
  ShowPicture(*vipBg1, kLobbyBundle, "store&vip_backgruond_001.png");
  ShowPicture(*vipBg2, kLobbyBundle, "store&vip_backgruond_002.png");
  ShowPicture(*storeIcon, kLobbyBundle, "ico_store_small.png");
  ShowPicture(*mychipFrame, kLobbyBundle, "frame_mybetchips.png");
}

void VipWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  roles().AddMediator<VipMediator>(*this);
  roles().AddProxy<VipProxy>();
  const int language = LanUtil::CurrentLanguage();
  // Folder and file name both follow the language, so a new language gives a new path, and that is
  // what makes InitData read again.
  VipUtil::InitData(
      fmt::format("lanPackage/{}/{}_vipPrivilege.txt", LanguageSetting::Ins().LanguageSelect(), language));
  chipsLab->SetText(BaccaratUtil::FormatRealNums(AccountUtil::PlayerChips()));
  facade().SendNotification("MSGID_COMMON_POPUP_OPEN_EVENT");
  GetBankersReq();
}

// A fresh list each time, so that showing the window again lists each banker once.
void VipWindow::GetBankersReq() {
  loopDatas.clear();
  bankers_.SentInstead();
  pb::BJL_RankinglistReq request;
  request.set_iranktype(static_cast<int>(RankType::BANKERS));
  request.set_ipage(1);
  // The request leaves through the leaderboard's proxy, but the answer for this window comes in
  // through VipProxy::ReveiveRankList.
  RankListProxy::Ins().sendRankListReq(request);
}

void VipWindow::GetBankersRes(const pb::BJL_RankinglistRes& res) {
  // The rows are appended to loopDatas, so the same answer taken twice would list each banker
  // twice.
  if (!bankers_.Answered()) return;
  for (const pb::RankinglistItem& row : res.astrankinglist())
    loopDatas.push_back(std::make_shared<RankItemData>(row));
  UpdateList();
}

void VipWindow::UpdateList() {
  Log::Error("Vip Update List");
  loopScrollView->Clear();
  loopScrollView->Init(loopDatas, {*this, &VipWindow::OnItemInit});
}

void VipWindow::OnItemInit(LoopItemObject& item, LoopItemData& data) {
  item.Get<RankItem>().SetItemInfo(data.As<RankItemData>().data, RankType::BANKERS);
}

void VipWindow::setVipData(int level) {
  // Tapping the level already on show does nothing. Hide sets currentShowVip back to -1, so the
  // first level chosen after reopening is drawn in full.
  if (level == currentShowVip) return;
  currentShowVip = level;
  currentVipLevel->SetText(std::to_string(level));
  currentVipInfo = tables().vipInfo.FindRecord(kVipKeyBase + level);
  // showVipDesc reads the row without testing it, so here it runs only when one was found.
  if (currentVipInfo) showVipDesc();
  vipStateLab->SetText("");
  // Cancelled before the range test, so that a level without a cell does not leave the former cell
  // highlighted.
  vipFX.Cancel();
  // Levels count from 1 and the list from 0: level 3 lights vipItemList[2]. Level 0, or one beyond
  // the last cell, gets no highlight.
  if (level < 1 || level > std::ssize(vipItemList)) return;
  if (Object* effect = vipFX.Play(kHighlightEffect, vipItemList[level - 1]->object())) {
    effect->SetUniformScale(1);
    effect->SetLocalPosition({0, -128, 0});
  }
}

// Needs currentVipInfo to be set. The row names its privileges as keys parted by '/', and the
// labels made for earlier levels are used again.
void VipWindow::showVipDesc() {
  const std::vector<std::string> keys = SplitText(currentVipInfo->szvipdesc(), '/');
  // The loop covers the longer of the two lists. With 5 labels and 3 keys, the first three are
  // rewritten and the last two hidden; with 7 keys, two more labels are made.
  const size_t lines = std::max(keys.size(), descLabList.size());
  for (size_t i = 0; i < lines; ++i) {
    if (i >= keys.size()) {
      descLabList[i]->object().SetActive(false);
      continue;
    }
    if (i >= descLabList.size()) createDescLab();
    descLabList[i]->object().SetActive(true);
    const std::string* privilege = VipUtil::getData(keys[i]);
    // A key without a text still takes a line, left empty.
    descLabList[i]->SetText(privilege ? *privilege : "");
  }
  // Laid out again once all the lines are switched on or off, so that the grid matches those now
  // visible.
  if (Layout* grid = descGrid->GetComponent<Layout>()) grid->Reposition();
}

// Clones the template line into the grid and appends exactly one label. showVipDesc relies on
// that: it calls this when its index equals the size of the list, and then uses the label at that
// index.
void VipWindow::createDescLab() {
  Object& line = descObj->Clone(descGrid.get());
  line.SetLocalPosition({0, 0, 0});
  line.SetUniformScale(1);
  line.SetActive(true);
  descLabList.push_back(Ref(&line.Get<Label>()));
  if (Layout* grid = descGrid->GetComponent<Layout>()) grid->Reposition();
}

void VipWindow::closeHandler() {
  vipFX.Cancel();
  UIManager::Ins().Hide(kKey, true);
  // The notice goes out twice, once to listeners on the facade and once to the Lua scripts.
  facade().SendNotification(RankNoti::REOPEN_MAIN_PAGE);
  LuaMgr::SendNotification(RankNoti::REOPEN_MAIN_PAGE);
}

// Posts no REOPEN_MAIN_PAGE, unlike closeHandler: one of the two shop windows opens next, chosen
// by the isrechargeweixin flag.
void VipWindow::storeHandler() {
  UIManager::Ins().Hide(kKey, true);
  UIManager::Ins().Show(globals().isrechargeweixin ? "weixinRecharge" : "Recharge");
}

void VipWindow::Hide(bool isDestroy, const Action& callBack) {
  currentShowVip = -1;
  ListeningWindow::Hide(isDestroy, callBack);
  // Answers the open event that Show posts.
  facade().SendNotification("MSGID_COMMON_POPUP_CLOSE_EVENT");
}

}  // namespace hall
