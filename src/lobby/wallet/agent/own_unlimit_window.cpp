/*
 * Runs the agent window: six pages, plus panels for cash-out, player search and a child's
 * commission share. Show registers the proxy and mediator and asks for the list; the mediator
 * delivers the reply to RefreshUI, which stores a copy that the other methods read, sort in place
 * and adjust after a cash-out or share change. Until that copy exists, the methods that need it
 * return early. User input is checked here before a request goes out through the proxy, and
 * results come back as notifications. The QR picture is drawn, saved and composed here too.
 */
#include "lobby/wallet/agent/own_unlimit_window.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/base/time_util.h"
#include "core/services/baccarat_util.h"
#include "core/services/sdk_common.h"
#include "engine/base/files.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/profile/pictures.h"
#include "lobby/wallet/agent/agent_rows.h"
#include "lobby/wallet/agent/own_unlimit_proxy.h"
#include "lobby/wallet/cashout/exchange_record_item.h"
#include "lobby/wallet/cashout/own_exchange_proxy.h"
#include "lobby/wallet/common/amount_field.h"
#include "protocol/lobby/agent.pb.h"
#include "protocol/lobby/cash_out.pb.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/effects/ui_fx.h"
#include "ui/language/lan_util.h"
#include "ui/pictures/qr_code.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace AgentNoti;
using Page = FunctionPage;

constexpr int kBackgroundEffect = 1057;
constexpr float kEffectScale = 1.13f;
const Vec3 kEffectAt{0, 4.6f, 0};
constexpr int kPages = 6;
constexpr int kNoAmountText = 2267, kNoSuchChildText = 2417, kShareTooHighText = 2412;
constexpr int kNotYet = 915302;
constexpr int kAboveNinety = 915303;
constexpr int kSaved = 915304;
const Color kChosen{1, 0.9019608f, 0.47843137f, 1}, kPlain{1, 1, 1, 1};
// The code itself is 216 - 2 * 12 = 192 pixels a side. Pasted at 32 + 12 = 44 on a white square of
// 280 it ends at 236, and the cut from 32 to 248 leaves 12 white pixels on each side.
constexpr int kQrSide = 280, kQrBorder = 32, kQrCode = 216, kQrQuiet = 12;
constexpr int kFileSide = 400;

class OwnUnlimitMediator : public WindowMediator {
 public:
  explicit OwnUnlimitMediator(OwnUnlimitWindow& window) : WindowMediator("OwnUnlimitMediator", window) {
    // Listen handlers get the raw value, Relay handlers the typed message. Both cash-out
    // notifications go to RefreshRecordList, which ignores a body that is not a record list.
    Listen(CashOutNoti::EXCHANGE_LSITINFO_RES, window, &OwnUnlimitWindow::RefreshRecordList);
    Listen(CashOutNoti::EXCHANGE_REQUEST_RES, window, &OwnUnlimitWindow::RefreshRecordList);
    Relay(UNLIMITE_PLAYERLIST_RES, window, &OwnUnlimitWindow::RefreshUI);
    Relay(UNLIMITE_EXCHAGERESULT_RES, window, &OwnUnlimitWindow::OnExchangeResult);
    Relay(UNLIMITE_SETPLAYERAWARD_RES, window, &OwnUnlimitWindow::OnSetPlayerAwardSuccess);
    Listen(UNLIMITE_TRADER_RES, window, &OwnUnlimitWindow::OnUnlimiteTrader);
    Listen(UNLIMITE_SETPLAYERAWARD_REQ, window, [&window](const Value& id) {
      if (id.IsNumber()) window.SetPlayerAward(id.Or<int>(0));
    });
  }
};

// Commissions, flows and cash-outs travel in thousandths; the player reads chips, as in the cash-out dialog.
std::string Chips(int64_t amount) { return BaccaratUtil::FormatNumsWithComma(amount); }

// Scale 1 reads plain numbers such as ids and percentages; amounts of money are parsed with
// kWholeChips instead, which gives them in protocol units.
std::optional<int64_t> Whole(std::string_view text) { return ParseAmount(text, 1); }

template <class Records, class Compare>
void SortDescending(Records& records, Compare compare) {
  // The Compare functions return a negative number for the record that goes first, so testing
  // below zero gives std::sort its strict order. Records with equal keys may come out in either
  // order. The sort moves records within the stored message, so a pointer to one may refer to
  // another afterwards.
  std::sort(records.begin(), records.end(),
            [compare](const auto& x, const auto& y) { return compare(&x, &y) < 0; });
}

}  // namespace

void OwnUnlimitWindow::Describe(Type<OwnUnlimitWindow>& type) {
  using W = OwnUnlimitWindow;
  type.Base<ListeningWindow>()
      .Field("panle_Page", &W::panle_Page_)
      .Field("btn_MyFunction", &W::btn_MyFunction_);
  type.Field("playerItems", &W::playerItems_)
      .Field("yejiItems", &W::yejiItems_)
      .Field("awardItems", &W::awardItems_);
  type.Field("recordItems", &W::recordItems_).Field("fxRoot", &W::fxRoot_);
  type.Field("panel_exhangeConfirm", &W::panel_exhangeConfirm_)
      .Field("selectMyPlayerData", &W::selectMyPlayerData_);
  type.Field("panel_SetAward", &W::panel_SetAward_).Field("obj_Baseinfo", &W::obj_Baseinfo_);
  type.Field("btn_Trader", &W::btn_Trader_).Field("select_TypeCard", &W::select_TypeCard_);
  type.Field("select_TypeIngame", &W::select_TypeIngame_).Field("imgQRCode", &W::imgQRCode_);
  type.Field("btn_TypeCard", &W::btn_TypeCard_).Field("btn_TypeIngame", &W::btn_TypeIngame_);
  type.Field("searchedPlayer", &W::searchedPlayer_).Field("ipt_Money_Set", &W::ipt_Money_Set_);
  type.Field("ipt_searchplayer", &W::ipt_searchplayer_).Field("ipt_setAward", &W::ipt_setAward_);
  type.Field("txt_curPage", &W::txt_curPage_).Field("txt_yejiCurPage", &W::txt_yejiCurPage_);
  type.Field("txt_playerCurPage", &W::txt_playerCurPage_).Field("txt_TotolMoney", &W::txt_TotolMoney_);
  type.Field("txt_parentid", &W::txt_parentid_)
      .Field("txt_myid", &W::txt_myid_)
      .Field("txt_mylevel", &W::txt_mylevel_);
  type.Field("txt_myteamnum", &W::txt_myteamnum_).Field("txt_mychildnum", &W::txt_mychildnum_);
  type.Field("txt_todayadd", &W::txt_todayadd_).Field("txt_todayactive", &W::txt_todayactive_);
  type.Field("txt_link", &W::txt_link_)
      .Field("txt_shareid", &W::txt_shareid_)
      .Field("txt_playerid", &W::txt_playerid_);
  type.Field("txt_totalexchange", &W::txt_totalexchange_).Field("txt_hasexchange", &W::txt_hasexchange_);
  type.Field("txt_canexchahge", &W::txt_canexchahge_).Field("txt_weakmoney", &W::txt_weakmoney_);
  type.Field("txt_weakteamflow", &W::txt_weakteamflow_).Field("txt_weakownflow", &W::txt_weakownflow_);
  type.Field("txt_weaktotalflow", &W::txt_weaktotalflow_).Field("txt_ChildID", &W::txt_ChildID_);
  type.Field("txt_ChildName", &W::txt_ChildName_).Field("imageUrl", &W::imageUrl_);
  type.METHOD(W, RefreshUI).METHOD(W, SwichFunctionPage).METHOD(W, OnTab).METHOD(W, SetPlayerAward);
  type.METHOD(W, refreshUnlimitBaseData).METHOD(W, StartShare).METHOD(W, OnApplyExchange);
  type.METHOD(W, OnClickExchangeHandler)
      .METHOD(W, OnExchangeSubmit)
      .METHOD(W, CloseExchange)
      .METHOD(W, OnTypeCard);
  type.METHOD(W, OnTypeIngame)
      .METHOD(W, OnSearchPlayer)
      .METHOD(W, CloseSearch)
      .METHOD(W, OnSendSetPlayerAward);
  type.METHOD(W, CloseAward).METHOD(W, OnTrader).METHOD(W, OnShare).METHOD(W, OnClip).METHOD(W, CloseWindow);
  type.METHOD(W, OnLastPage).METHOD(W, OnNextPage).METHOD(W, OnYejiLastPage).METHOD(W, OnYejiNextPage);
  type.METHOD(W, OnPlayerLastPage)
      .METHOD(W, OnPlayerNextPage)
      .Static("getImageiOSAndPC", &W::getImageiOSAndPC);
  type.Computed("curPage", [](const W& window) { return window.pages_.page(); });
  type.Computed("curyejiPage", [](const W& window) { return window.yejiPages_.page(); });
  type.Computed("curplayeriPage", [](const W& window) { return window.playerPages_.page(); });
}

// Gives null for a file that cannot be read and for bytes that are not a picture, so callers must
// check. ImageError is caught here and does not reach them.
PicturePtr OwnUnlimitWindow::getImageiOSAndPC(const std::string& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return nullptr;
  try {
    return Picture::Of(Image::Decode(*bytes).Resized(kFileSide, kFileSide));
  } catch (const ImageError& error) {
    Log::Error("{} is no picture: {}", path, error.what());
    return nullptr;
  }
}

std::string OwnUnlimitWindow::QrFileName(int userId) { return fmt::format("UnlimitMaCode{}.jpg", userId); }

void OwnUnlimitWindow::OnCreate() {
  if (!fxRoot_) return;
  if (Object* effect = AUIFxManager::PlayUIFx(kBackgroundEffect, fxRoot_.get(), false, "")) {
    effect->SetUniformScale(kEffectScale);
    effect->SetLocalPosition(kEffectAt);
    fx_ = *effect;
  }
}

// The lists stay empty, rather than show blank rows, until the agent data has come.
void OwnUnlimitWindow::OnStart() {
  for (const auto& row : playerItems_) row->object().SetActive(false);
  for (const auto& row : yejiItems_) row->object().SetActive(false);
  for (const auto& row : awardItems_) row->object().SetActive(false);
  for (const auto& row : recordItems_) row->object().SetActive(false);
  // Switches the panels without OnTab, as there is nothing to draw yet; RefreshUI fills this page
  // when the list arrives.
  SwichFunctionPage(static_cast<int>(Page::Page_MyPlayer));
  for (const Ref<Object>& part : {panel_exhangeConfirm_, selectMyPlayerData_, panel_SetAward_})
    part->SetActive(false);
}

void OwnUnlimitWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  ListeningWindow::Show(key, openParam, callBack);
  // The proxy is registered first because the request goes through it, and later calls find it
  // with instances(). The mediator brings the answers back to this window. The open event below is
  // paired with the close event in Hide.
  roles().AddProxy<OwnUnlimitProxy>().reqGetUnlimiteLis();
  roles().AddMediator<OwnUnlimitMediator>(*this);
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_OPEN_EVENT);
}

void OwnUnlimitWindow::Hide(bool isDestroy, const Action& callBack) {
  // Cancelled before the base class hides the window, which may destroy it. Clearing fx_ makes a
  // repeated Hide skip this step.
  if (fx_) AUIFxManager::CancelUIFx(fx_.get());
  fx_ = nullptr;
  ListeningWindow::Hide(isDestroy, callBack);
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_CLOSE_EVENT);
}

void OwnUnlimitWindow::CloseWindow() { UIManager::Ins().Hide(kKey, true); }

void OwnUnlimitWindow::RefreshUI(const pb::SAUnlimitePlayerList& list) {
  // A copy, since the reply is a const reference and this list is later sorted and changed. Each
  // new reply replaces it whole, so pointers from Child must not be kept.
  UnlimitePlayerListData_ = std::make_shared<pb::SAUnlimitePlayerList>(list);
  RefreshExchange();
  RefreshMyYeJi();
  RefreshMyUnlimitInfo();
  // The page that the window opens on shows its players as soon as they are known.
  if (page_ == static_cast<int>(Page::Page_MyPlayer)) RefreshPlayerRecordList();
}

// Shows one panel and hides the rest; a number without a panel hides them all. There may be fewer
// tab buttons than panels, so they are bounded separately. Drawing the data is left to the caller.
void OwnUnlimitWindow::SwichFunctionPage(int page) {
  page_ = page;
  for (int index = 0; index < static_cast<int>(panle_Page_.size()); ++index) {
    panle_Page_[index]->SetActive(index == page);
    if (index < static_cast<int>(btn_MyFunction_.size())) {
      ShowPicture(*btn_MyFunction_[index], "configimgres",
                  index == page ? "image/unlimit/img_select" : "image/unlimit/image_unselect");
    }
  }
}

void OwnUnlimitWindow::OnTab(int page) {
  if (page < 0 || page >= kPages) return;
  SwichFunctionPage(page);
  // Paged lists go back to their first page before they are drawn. The commission page has no
  // pager, and the remaining pages are only switched to.
  switch (static_cast<Page>(page)) {
    case Page::Page_MyPlayer: playerPages_.Reset(0); return RefreshPlayerRecordList();
    case Page::Page_Myyeji: yejiPages_.Reset(0); return RefreshYeJiRecordList();
    case Page::Page_Myaward: return RefreshAwardRecordList();
    case Page::Page_Myexchange:
      // New records are only asked for here. Meanwhile DrawRecords shows the first page of those
      // from an earlier answer, if any, and RefreshRecordList draws again when the reply comes.
      if (auto* proxy = OwnUnlimitProxy::instances()) proxy->reqGetExchageList();
      pages_.Reset(0);
      return DrawRecords();
    default: return;
  }
}

void OwnUnlimitWindow::RefreshExchange() {
  if (!UnlimitePlayerListData_) return;
  const auto& mine = UnlimitePlayerListData_->myunlimitedata();
  txt_playerid_->SetText(std::to_string(AccountUtil::UserID()));
  txt_totalexchange_->SetText(Chips(mine.allrewardmoney()));
  txt_hasexchange_->SetText(Chips(mine.completerewardmoney()));
  txt_canexchahge_->SetText(Chips(mine.canrewardmoney()));
}

void OwnUnlimitWindow::RefreshMyYeJi() {
  if (!UnlimitePlayerListData_) return;
  const auto& mine = UnlimitePlayerListData_->myunlimitedata();
  txt_weakmoney_->SetText(Chips(mine.weakrewardmoney()));
  // The team figure takes in the player flow and the total adds the own flow, the same sums as in
  // UnlimitDayRecordItem::SetData, so a change to one belongs in both.
  txt_weakteamflow_->SetText(Chips(mine.teamflow() + mine.playerflow()));
  txt_weakownflow_->SetText(Chips(mine.ownflow()));
  txt_weaktotalflow_->SetText(Chips(mine.teamflow() + mine.playerflow() + mine.ownflow()));
}

void OwnUnlimitWindow::RefreshMyUnlimitInfo() {
  Log::Error("我的推广:RefreshMyUnlimitInfo");
  if (!UnlimitePlayerListData_) return;
  const auto& mine = UnlimitePlayerListData_->myunlimitedata();
  txt_parentid_->SetText(std::to_string(mine.parentid()));
  txt_myid_->SetText(std::to_string(HallData::Player().iuserid()));
  txt_mylevel_->SetText(std::to_string(mine.curmylevel()));
  txt_myteamnum_->SetText(std::to_string(mine.teamnum()));
  txt_mychildnum_->SetText(std::to_string(mine.childnum()));
  txt_todayadd_->SetText(std::to_string(mine.todaychild()));
  txt_todayactive_->SetText(std::to_string(mine.activechildnum()));
  // Any type but REWARD_PLAYER counts as an agent and gets the information panel and the QR code.
  // Others get btn_Trader_ instead; while no code has been drawn, OnShare has no picture and does
  // nothing.
  const bool agent = mine.awardtype() != pb::REWARD_PLAYER;
  obj_Baseinfo_->SetActive(agent);
  btn_Trader_->SetActive(!agent);
  if (agent) ShowQRCode();
  txt_link_->SetText(std::to_string(AccountUtil::UserID()));
}

void OwnUnlimitWindow::RefreshPlayerRecordList() {
  if (!UnlimitePlayerListData_) return;
  // Sorted before paging, because a page is a slice of the list in its current order. The sort is
  // repeated at each draw and works on the stored reply itself.
  auto& children = *UnlimitePlayerListData_->mutable_childunlimiteddata();
  SortDescending(children, ComparUnlimitePlayerData::Compare);
  ShowPage(playerPages_, children, playerItems_, *txt_playerCurPage_);
}

void OwnUnlimitWindow::RefreshYeJiRecordList() {
  if (!UnlimitePlayerListData_) return;
  auto& days = *UnlimitePlayerListData_->mutable_myunlimitedata()->mutable_daydata();
  SortDescending(days, CompareUnlimitAwardRecord::Compare);
  ShowPage(yejiPages_, days, yejiItems_, *txt_yejiCurPage_);
}

void OwnUnlimitWindow::RefreshAwardRecordList() {
  if (!UnlimitePlayerListData_) return;
  auto& days = *UnlimitePlayerListData_->mutable_myunlimitedata()->mutable_daydata();
  SortDescending(days, CompareUnlimitAwardRecord::Compare);
  // No pager here: with 5 rows and 3 days, rows 0 to 2 are filled and the last two hidden; with 10
  // days, the 5 with the largest ids are shown.
  for (int row = 0; row < static_cast<int>(awardItems_.size()); ++row) {
    awardItems_[row]->object().SetActive(row < days.size());
    if (row < days.size()) awardItems_[row]->SetData(days[row]);
  }
}

void OwnUnlimitWindow::RefreshRecordList(const Value& body) {
  const auto* reply = body.Get<pb::SAGetExchangeData>();
  if (!reply) return;
  exchangeDataList_ = std::make_shared<pb::SAGetExchangeData>(*reply);
  DrawRecords();
}

void OwnUnlimitWindow::DrawRecords() {
  if (!exchangeDataList_) return;
  auto& records = *exchangeDataList_->mutable_saexchangedata();
  SortDescending(records, CompareExchangeRecord::Compare);
  ShowPage(pages_, records, recordItems_, *txt_curPage_);
}

// Previous and Next tell whether the page changed, and the list is redrawn only then. The other
// two pairs of arrows work the same way on their own pagers.
void OwnUnlimitWindow::OnLastPage() {
  if (pages_.Previous()) DrawRecords();
}
void OwnUnlimitWindow::OnNextPage() {
  if (pages_.Next()) DrawRecords();
}
void OwnUnlimitWindow::OnYejiLastPage() {
  if (yejiPages_.Previous()) RefreshYeJiRecordList();
}
void OwnUnlimitWindow::OnYejiNextPage() {
  if (yejiPages_.Next()) RefreshYeJiRecordList();
}
void OwnUnlimitWindow::OnPlayerLastPage() {
  if (playerPages_.Previous()) RefreshPlayerRecordList();
}
void OwnUnlimitWindow::OnPlayerNextPage() {
  if (playerPages_.Next()) RefreshPlayerRecordList();
}

// Colours, marks and exchagetype_ change together, so that the type sent by OnClickExchangeHandler
// is the one shown as chosen.
void OwnUnlimitWindow::ChooseType(Unlimited_Exchange_Type type) {
  const bool inGame = type == Unlimited_Exchange_Type::Type_InGame;
  btn_TypeCard_->SetColor(inGame ? kPlain : kChosen);
  btn_TypeIngame_->SetColor(inGame ? kChosen : kPlain);
  select_TypeCard_->SetActive(!inGame);
  select_TypeIngame_->SetActive(inGame);
  exchagetype_ = type;
}

void OwnUnlimitWindow::OnApplyExchange() {
  if (!UnlimitePlayerListData_) return;
  panel_exhangeConfirm_->SetActive(true);
  txt_TotolMoney_->SetText(
      BaccaratUtil::FormatNumsWithComma(UnlimitePlayerListData_->myunlimitedata().canrewardmoney()));
  ipt_Money_Set_->SetText("");
  ChooseType(Unlimited_Exchange_Type::Type_InGame);
}

void OwnUnlimitWindow::OnTypeCard() { ShowToast(kNotYet); }
void OwnUnlimitWindow::OnTypeIngame() { ChooseType(Unlimited_Exchange_Type::Type_InGame); }
void OwnUnlimitWindow::CloseExchange() { panel_exhangeConfirm_->SetActive(false); }

// In checked integers: a share of nine tenths that single precision would round up is not offered.
void OwnUnlimitWindow::OnClickExchangeHandler() {
  if (!UnlimitePlayerListData_) return;
  if (ipt_Money_Set_->text().empty()) return ShowToast(kNoAmountText);
  const std::optional<int64_t> amount = ParseAmount(ipt_Money_Set_->text(), AmountField::kWholeChips);
  if (!amount) return;
  const int64_t can = UnlimitePlayerListData_->myunlimitedata().canrewardmoney();
  // Compares amount * 10 with available * 9, so nothing is lost to division. Of 10000 available,
  // 9000 passes, as 90000 is not above 90000, and 9001 is refused. The 128-bit type keeps the
  // products from overflowing, and a negative balance counts as 0, which refuses any positive
  // amount. An amount of 0 passes here and is caught by the next check.
  if (static_cast<__int128>(*amount) * 10 > static_cast<__int128>(std::max<int64_t>(can, 0)) * 9)
    return ShowToast(kAboveNinety);
  if (*amount == 0) return ShowToast(kNoAmountText);
  pb::SQRequestPay request;
  request.set_exchangetype(exchagetype_ == Unlimited_Exchange_Type::Type_InGame ? pb::INGAME : pb::CARD);
  request.set_moneynum(*amount);
  if (auto* proxy = OwnUnlimitProxy::instances()) proxy->reqExchangePay(request);
  // Closed at once, without waiting for the answer. The stored totals are left for
  // OnExchangeResult to change, so a refused cash-out leaves them as they were.
  panel_exhangeConfirm_->SetActive(false);
}

// The field keeps whole chips, so that it can be read back.
void OwnUnlimitWindow::OnExchangeSubmit() {
  if (!UnlimitePlayerListData_) return;
  const std::optional<int64_t> amount = ParseAmount(ipt_Money_Set_->text(), AmountField::kWholeChips);
  const int64_t can = UnlimitePlayerListData_->myunlimitedata().canrewardmoney();
  // Caps the amount at all that is available; the limit of nine tenths is checked on the click.
  // The division drops any part of a chip: at 1000 units a chip, 12500 available writes 12. A
  // negative balance writes 0.
  if (amount && *amount > can)
    ipt_Money_Set_->SetText(std::to_string(std::max<int64_t>(can, 0) / AmountField::kWholeChips));
}

void OwnUnlimitWindow::OnExchangeResult(const pb::SARequestPay& reply) {
  if (!UnlimitePlayerListData_) return;
  auto& mine = *UnlimitePlayerListData_->mutable_myunlimitedata();
  // Moves the amount between the stored totals instead of asking for the whole list again: 10000
  // available and 3000 completed become 6000 and 7000 after a cash-out of 4000. The proxy drops
  // repeated answers, which would otherwise be subtracted twice.
  mine.set_canrewardmoney(mine.canrewardmoney() - reply.moneynum());
  mine.set_completerewardmoney(mine.completerewardmoney() + reply.moneynum());
  RefreshExchange();
  if (auto* proxy = OwnUnlimitProxy::instances()) proxy->reqGetExchageList();
}

// Null before the first reply or for an unknown id. The pointer leads into the stored list and is
// for use at once: a sort or a new reply makes it stale, while an id stays good.
pb::UnlimitePlayerData* OwnUnlimitWindow::Child(int usrid) {
  if (!UnlimitePlayerListData_) return nullptr;
  for (auto& child : *UnlimitePlayerListData_->mutable_childunlimiteddata()) {
    if (child.usrid() == usrid) return &child;
  }
  return nullptr;
}

void OwnUnlimitWindow::OnSearchPlayer() {
  if (!UnlimitePlayerListData_) return;
  const std::optional<int64_t> id = Whole(ipt_searchplayer_->text());
  if (!id) return;
  // Bounded before the cast, which would otherwise wrap: 4294967301 would become 5 and could find
  // the wrong child.
  const pb::UnlimitePlayerData* child = *id <= INT32_MAX ? Child(static_cast<int>(*id)) : nullptr;
  if (!child) return ShowToast(kNoSuchChildText);
  seletedPlayerid_ = child->usrid();
  selectMyPlayerData_->SetActive(true);
  searchedPlayer_->object().SetActive(true);
  searchedPlayer_->SetData(*child);
}

void OwnUnlimitWindow::CloseSearch() { selectMyPlayerData_->SetActive(false); }

void OwnUnlimitWindow::SetPlayerAward(int usrid) {
  seletedPlayerid_ = usrid;
  OnSetPlayerAward();
}

// Works on seletedPlayerid_, so SetPlayerAward stores the id before calling it. The present
// percentage appears only as the placeholder; the field itself stays empty, and sending it
// unedited does nothing.
void OwnUnlimitWindow::OnSetPlayerAward() {
  const pb::UnlimitePlayerData* child = Child(seletedPlayerid_);
  if (!child) return;
  panel_SetAward_->SetActive(true);
  txt_ChildID_->SetText(std::to_string(child->usrid()));
  txt_ChildName_->SetLiteral(child->nickname());
  ipt_setAward_->SetText("");
  if (auto* placeholder = ipt_setAward_->placeholder.get())
    placeholder->SetText(std::to_string(child->awardpercent()));
}

void OwnUnlimitWindow::OnSendSetPlayerAward() {
  if (!UnlimitePlayerListData_ || ipt_setAward_->text().empty()) return;
  const std::optional<int64_t> share = Whole(ipt_setAward_->text());
  if (!share) return;
  // A child's share may equal the agent's own but not exceed it: with 40, a share of 40 is sent
  // and 41 gets the toast. The panel stays open after sending; success closes it, and a failure
  // leaves it open for another try.
  if (UnlimitePlayerListData_->myunlimitedata().awardpercent() < *share) return ShowToast(kShareTooHighText);
  pb::SQUnlimitePlayerReward request;
  request.set_usrid(seletedPlayerid_);
  request.set_rewardpercent(*share);
  if (auto* proxy = OwnUnlimitProxy::instances()) proxy->reqSetPlayerAward(request);
}

void OwnUnlimitWindow::OnSetPlayerAwardSuccess(const pb::SAUnlimitePlayerReward& reply) {
  if (!UnlimitePlayerListData_) return;
  if (pb::UnlimitePlayerData* child = Child(reply.childid())) {
    child->set_awardtype(pb::REWARD_BUSSINESS);
    // Hidden rows may still carry the id of a player they showed earlier, so a row must be active
    // as well as match. The list is not sorted again, and the rows keep their places.
    for (const Ref<UnlimitPlayerItem>& row : playerItems_) {
      if (row->object().activeSelf() && row->usrid == child->usrid()) row->SetData(*child);
    }
  }
  panel_SetAward_->SetActive(false);
}

void OwnUnlimitWindow::CloseAward() { panel_SetAward_->SetActive(false); }

void OwnUnlimitWindow::OnTrader() {
  if (auto* proxy = OwnUnlimitProxy::instances()) proxy->reqUnlimitTrader();
}

void OwnUnlimitWindow::OnUnlimiteTrader() {
  obj_Baseinfo_->SetActive(true);
  btn_Trader_->SetActive(false);
  ShowQRCode();
}

// The code is drawn inside a border wide enough that cutting 32 pixels away leaves it a quiet zone.
void OwnUnlimitWindow::ShowQRCode() {
  const int id = AccountUtil::UserID();
  const std::string text = globals().webRegisterUrl + std::to_string(id);
  Log::Error("{}", text);
  const PicturePtr code = QrPicture(text, kQrCode - 2 * kQrQuiet);
  if (!code) return;
  Image whole(kQrSide, kQrSide, {255, 255, 255, 255});
  whole.Paste(code->ToImage(), kQrBorder + kQrQuiet, kQrBorder + kQrQuiet);
  qrPicture_ =
      Picture::Of(Texture::FromImage(whole.Crop({kQrBorder, kQrBorder, kQrCode, kQrCode})), kQrPictureName);
  imgQRCode_->SetPicture(qrPicture_);
  StartRoutine(SaveMaPicture(qrPicture_), "save");
  txt_shareid_->SetText(fmt::format("id:{}", id));
}

// The picture is taken by value, so the coroutine holds it across its waits even if qrPicture_ is
// replaced meanwhile. imageUrl_ carries the path while the file is being saved and is cleared once
// the file is there.
Routine OwnUnlimitWindow::SaveMaPicture(PicturePtr picture) {
  co_await EndOfFrame();
  const std::string bytes = picture->ToImage().EncodeJpeg();
  const std::filesystem::path file =
      std::filesystem::path(globals().PersistentDataPath) / QrFileName(AccountUtil::UserID());
  imageUrl_ = file.string();
  if (!ReplaceFile(file, bytes)) Log::Error("the QR picture could not be saved");
  while (!std::filesystem::exists(file)) co_await EndOfFrame();
  imageUrl_.clear();
}

void OwnUnlimitWindow::OnShare() { StartSaveToLocal("codeBGTwo", 144, 144); }

void OwnUnlimitWindow::StartSaveToLocal(const std::string& background, int width, int height) {
  if (!qrPicture_) return;
  const PicturePtr ground = SyncLoadManager::Ins().LoadImage("Image/" + background, false);
  if (!ground) return;
  const Image code = qrPicture_->ToImage().Resized(width, height);
  Image composed = ground->ToImage();
  // The centre of the code, as fractions of the background's size. For codeBGTwo on a ground of
  // 500 by 900, 91.5 - 72 gives left 19 and 805.5 - 72 gives top 733, as the cast cuts off the
  // fraction.
  const float u = background == "codeBGTwo" ? 0.183f : 0.883f,
              v = background == "codeBGTwo" ? 0.895f : 0.935f;
  const int left = static_cast<int>(u * static_cast<float>(composed.width()) - static_cast<float>(width / 2));
  const int top =
      static_cast<int>(v * static_cast<float>(composed.height()) - static_cast<float>(height / 2));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int tx = x + left, ty = y + top;
      if (tx < 0 || ty < 0 || tx >= composed.width() || ty >= composed.height()) continue;
      Color32& pixel = composed.At(tx, ty);
      const Color32& ink = code.At(x, y);
      // Multiplying keeps the background where the code is white (200 * 255 / 255 = 200) and turns
      // it black where the code is black. The products are computed as int, so they do not
      // overflow a byte.
      pixel = {static_cast<uint8_t>(pixel.r * ink.r / 255), static_cast<uint8_t>(pixel.g * ink.g / 255),
               static_cast<uint8_t>(pixel.b * ink.b / 255), static_cast<uint8_t>(pixel.a * ink.a / 255)};
    }
  }
  const std::filesystem::path folder = std::filesystem::path(globals().PersistentDataPath) / "ShareTextures";
  std::error_code error;
  // With an error code the call reports a failure instead of throwing. The outcome is judged by
  // ReplaceFile below, and the toast comes only after a successful save.
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file =
      folder / fmt::format("{}_{}.jpg", AccountUtil::UserID(), LocalTime::Now().Format("yyyyMMddHHmmss"));
  Log::Info("{}", file.string());
  if (!ReplaceFile(file, composed.EncodeJpeg())) return Log::Error("the share picture could not be saved");
  ShowToast(kSaved);
}

// Copies what the label shows, which RefreshMyUnlimitInfo sets to the player's id.
void OwnUnlimitWindow::OnClip() { SdkCommon::CopyContent(txt_link_->text()); }

}  // namespace hall
