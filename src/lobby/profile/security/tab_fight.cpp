#include "lobby/profile/security/tab_fight.h"

#include <utility>

#include "core/base/deployment.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/base/string_util.h"
#include "engine/base/text.h"
#include "engine/input/pointer_listener.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/window_params.h"
#include "lobby/profile/heads/bag_panel.h"
#include "lobby/profile/info/player_info_proxy.h"
#include "lobby/profile/info/player_util.h"
#include "lobby/signin/prompts.h"
#include "lobby/signin/public_proxy.h"
#include "net/net_proxy.h"
#include "protocol/lobby/bank.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/profile.pb.h"
#include "protocol/lobby/signin.pb.h"
#include "ui/controls/my_ui_input.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kNicknameTag = 1;
constexpr int kSafeCodeTag = 2;
constexpr int kBankPasswordTag = 3;
constexpr int kLegalNameTag = 5;

constexpr int kNoPasswordText = 2204;
constexpr int kNoConfirmationText = 906001;
constexpr int kNoPhoneText = 2233;
constexpr int kCodeSentText = 2234;
constexpr int kNoCodeText = 2235;
constexpr int kBankRuleText = 2244;
constexpr int kEmptyText = 2248;
constexpr int kNoBoundPhoneText = 2249;
constexpr int kPasswordsDifferText = 2252;
constexpr int kSecondsLeftText = 2256;
constexpr int kEasySafeCodeText = 2292;
constexpr int kCodeFailedText = 906002;
constexpr int kNameTooLongText = 906003;
constexpr int kLegalNameTooLongText = 906004;
constexpr int kAccountRuleText = 915213;
constexpr int kSafeCodeRuleText = 915214;
constexpr int kSetCaption = 906006;
constexpr int kChangeCaption = 906007;
constexpr int kCopiedText = 915211;
constexpr char kEasySafeCode[] = "123456";

constexpr int kAccountPasswordMin = 6, kAccountPasswordMax = 12;
constexpr int kBankPasswordMin = 6, kBankPasswordMax = 9;
constexpr int kSafeCodeLength = 6;
constexpr int kLongestName = 5;
constexpr int kLongestLegalName = 12;
constexpr float kCodeSeconds = 60;

struct LastTabSlot {
  Ref<TabFight> tab;
};

Ref<TabFight>& LastTab() { return The<LastTabSlot>().tab; }

bool BreaksAccountRule(const std::string& password) {
  return !StringUtil::IsAlphanumeric(password, kAccountPasswordMin, kAccountPasswordMax);
}

bool BreaksBankRule(const std::string& password) {
  return !StringUtil::IsAlphanumeric(password, kBankPasswordMin, kBankPasswordMax);
}

bool HasBoundPhone() { return !HallData::Player().bindphone().empty(); }

}  // namespace

TabFight* TabFight::Instance() { return LastTab() ? &*LastTab() : nullptr; }

void TabFight::Describe(Type<TabFight>& type) {
  using T = TabFight;
  type.FIELD(T, baseInfoPanel)
      .FIELD(T, nameLabel)
      .FIELD(T, scLabel)
      .FIELD(T, bpwLabel)
      .FIELD(T, realNameLabel);
  type.FIELD(T, popularLabel).FIELD(T, wechatLabel).FIELD(T, btn_OpenBind).FIELD(T, btn_ModifyAPW_Open);
  type.FIELD(T, btn_ModifyBPW_Open).FIELD(T, btn_ModifySC_Open).FIELD(T, btn_ModifyName_Open);
  type.FIELD(T, btn_ModifyRealName_Open).FIELD(T, btn_OpenFindAPW).FIELD(T, btn_OpenFindBPW).FIELD(T, bagBtn);
  type.FIELD(T, Btn_PromotionNumCopy).FIELD(T, Btn_WeChatServiceNumCopy).FIELD(T, txt_btn_safeCode);
  type.FIELD(T, txt_btn_bank).FIELD(T, txt_safeCodeVal).FIELD(T, txt_bankVal).FIELD(T, popularTxt);
  type.FIELD(T, wechatTxt).FIELD(T, panel_Bind).FIELD(T, panel_Binded).FIELD(T, ipt_phone).FIELD(T, ipt_code);
  type.FIELD(T, btn_GetCodeForBind).FIELD(T, btn_DoBind).FIELD(T, btn_backTounBind).FIELD(T, tickObj);
  type.FIELD(T, txt_tick)
      .FIELD(T, txt_bindPhone)
      .FIELD(T, tickTime)
      .FIELD(T, panel_MAPW)
      .FIELD(T, ipt_old_APW);
  type.FIELD(T, ipt_new_APW).FIELD(T, ipt_Confirm_APW).FIELD(T, tips_APW).FIELD(T, tips_ReAPW);
  type.FIELD(T, btn_ModifyAPW).FIELD(T, btn_back_MAPW).FIELD(T, panel_MBPW).FIELD(T, ipt_old_BPW);
  type.FIELD(T, ipt_new_BPW).FIELD(T, ipt_Confirm_BPW).FIELD(T, tips_BPW).FIELD(T, tips_ReBPW);
  type.FIELD(T, btn_ModifyBPW).FIELD(T, btn_back_MBPW).FIELD(T, panel_SafeCode).FIELD(T, ipt_SafeCode);
  type.FIELD(T, tips_SC).FIELD(T, btn_modify_safeCode).FIELD(T, btn_back_safeCode).FIELD(T, panel_Name);
  type.FIELD(T, ipt_Name).FIELD(T, btn_modify_Name).FIELD(T, btn_back_Name).FIELD(T, panel_RealName);
  type.FIELD(T, ipt_RealName).FIELD(T, btn_modify_realName).FIELD(T, btn_back_realName).FIELD(T, bagPanel);
  type.OFFER(T, Instance).METHOD(T, refreshUI).METHOD(T, ShowPlayerInfo).METHOD(T, ShowPlayerModifyInfo);
  type.METHOD(T, updatePlayerPW).METHOD(T, UpdateMyBag).METHOD(T, OnGetCodeSuc).METHOD(T, OpenBindHandler);
  type.METHOD(T, GetCodeForBindHandler).METHOD(T, DoBindHandler).METHOD(T, OpenMAPWHandler);
  type.METHOD(T, OpenMBPWHandler).METHOD(T, OpendModifySCHandler).METHOD(T, OpendModifyNameHandler);
  type.METHOD(T, OpendModifyRealNameHandler).METHOD(T, OpenFindAPWHandler).METHOD(T, OpenFindBPWHandler);
  type.METHOD(T, OClickModifyAPW).METHOD(T, OnClickModifyBPW).METHOD(T, OnClickModifySC);
  type.METHOD(T, OnClickModifyName).METHOD(T, OnClickModifyRealName).METHOD(T, BagBtnOnClick);
  type.METHOD(T, Btn_PromotionNumCopyHandler).METHOD(T, WeChatServiceNumCopyHandler);
  type.METHOD(T, OnAPWValueChange).METHOD(T, OnReAPWValueChange).METHOD(T, OnBPWValueChange);
  type.METHOD(T, OnReBPWValueChange).METHOD(T, OnSCValueChange);
  type.Method("BackToUnbindHandler", &T::refreshUI);
}

void TabFight::OnCreate() {
  LastTab() = *this;
  const std::pair<Ref<Object>&, void (TabFight::*)()> buttons[] = {
      {btn_OpenBind, &TabFight::OpenBindHandler},
      {btn_GetCodeForBind, &TabFight::GetCodeForBindHandler},
      {btn_DoBind, &TabFight::DoBindHandler},
      {btn_ModifyAPW_Open, &TabFight::OpenMAPWHandler},
      {btn_ModifyBPW_Open, &TabFight::OpenMBPWHandler},
      {btn_ModifySC_Open, &TabFight::OpendModifySCHandler},
      {btn_ModifyName_Open, &TabFight::OpendModifyNameHandler},
      {btn_ModifyRealName_Open, &TabFight::OpendModifyRealNameHandler},
      {btn_OpenFindAPW, &TabFight::OpenFindAPWHandler},
      {btn_OpenFindBPW, &TabFight::OpenFindBPWHandler},
      {btn_ModifyAPW, &TabFight::OClickModifyAPW},
      {btn_ModifyBPW, &TabFight::OnClickModifyBPW},
      {btn_modify_safeCode, &TabFight::OnClickModifySC},
      {btn_modify_Name, &TabFight::OnClickModifyName},
      {btn_modify_realName, &TabFight::OnClickModifyRealName},
      {btn_backTounBind, &TabFight::refreshUI},
      {btn_back_MAPW, &TabFight::refreshUI},
      {btn_back_MBPW, &TabFight::refreshUI},
      {btn_back_safeCode, &TabFight::refreshUI},
      {btn_back_Name, &TabFight::refreshUI},
      {btn_back_realName, &TabFight::refreshUI},
      {bagBtn, &TabFight::BagBtnOnClick},
      {Btn_PromotionNumCopy, &TabFight::Btn_PromotionNumCopyHandler},
      {Btn_WeChatServiceNumCopy, &TabFight::WeChatServiceNumCopyHandler},
  };
  for (const auto& [button, handler] : buttons) OnTap(*this, button, [this, handler] { (this->*handler)(); });
  BindInputs();
}

void TabFight::BindInputs() {
  const auto limit = [](MyUIInput& input, int characters) { input.m_Input->limit = characters; };
  for (MyUIInput* input : {&*ipt_old_APW, &*ipt_new_APW, &*ipt_Confirm_APW})
    limit(*input, kAccountPasswordMax);
  for (MyUIInput* input : {&*ipt_old_BPW, &*ipt_new_BPW, &*ipt_Confirm_BPW}) limit(*input, kBankPasswordMax);
  limit(*ipt_SafeCode, kSafeCodeLength);
  limit(*ipt_Name, kLongestName);
  limit(*ipt_RealName, kLongestLegalName);

  const std::pair<Ref<MyUIInput>&, void (TabFight::*)()> watched[] = {
      {ipt_new_APW, &TabFight::OnAPWValueChange}, {ipt_Confirm_APW, &TabFight::OnReAPWValueChange},
      {ipt_new_BPW, &TabFight::OnBPWValueChange}, {ipt_Confirm_BPW, &TabFight::OnReBPWValueChange},
      {ipt_SafeCode, &TabFight::OnSCValueChange},
  };
  for (const auto& [input, handler] : watched) {
    input->m_Input->onChange.Add(*this, [this, handler] { (this->*handler)(); });
  }
}

// A tip stays while its field does not yet hold a good password.
void TabFight::ShowTip(const MyUIInput& input, Object& tip, bool (*breaks)(const std::string&)) {
  tip.SetActive(input.value().empty() || breaks(input.value()));
}

void TabFight::OnAPWValueChange() { ShowTip(*ipt_new_APW, *tips_APW, BreaksAccountRule); }
void TabFight::OnReAPWValueChange() { ShowTip(*ipt_Confirm_APW, *tips_ReAPW, BreaksAccountRule); }
void TabFight::OnBPWValueChange() { ShowTip(*ipt_new_BPW, *tips_BPW, BreaksBankRule); }
void TabFight::OnReBPWValueChange() { ShowTip(*ipt_Confirm_BPW, *tips_ReBPW, BreaksBankRule); }
void TabFight::OnSCValueChange() {
  tips_SC->SetActive(CharacterCount(ipt_SafeCode->value()) != kSafeCodeLength);
}

void TabFight::OnUpdate() {
  if (tickTime <= 0) return;
  tickTime -= Time::Delta();
  txt_tick->SetText(LanUtil::getValue(kSecondsLeftText, static_cast<int>(std::max(tickTime, 0.0f))));
  if (tickTime <= 0) tickObj->SetActive(false);
}

void TabFight::refreshUI() {
  baseInfoPanel->SetActive(true);
  btn_ModifyAPW_Open->SetActive(true);
  btn_ModifySC_Open->SetActive(true);
  // The safe-box button comes back with the overview, or there would be no way to its form.
  btn_ModifyBPW_Open->SetActive(true);
  for (Ref<Object>* panel : {&panel_MAPW, &panel_MBPW, &panel_SafeCode, &panel_Name, &panel_RealName}) {
    (*panel)->SetActive(false);
  }
  bagPanel->object().SetActive(false);
  // Every way back closes the binding form, whether or not a phone is bound already.
  panel_Bind->SetActive(false);
  if (!HasBoundPhone()) panel_Binded->SetActive(false);
  txt_bindPhone->SetLiteral(HallData::Player().bindphone());
  const auto caption = [](const Label& value) {
    return LanUtil::getValue(StringUtil::isNullOrEmpty(value.text()) ? kSetCaption : kChangeCaption);
  };
  txt_btn_safeCode->SetText(caption(*txt_safeCodeVal));
  txt_btn_bank->SetText(caption(*txt_bankVal));
}

void TabFight::ShowPlayerInfo(const pb::PlayerInfoS2C& info) {
  nameLabel->SetText(Underlined(info.nickname()));
  scLabel->SetText(MaskedSecret(info.safecode()));
  bpwLabel->SetText(MaskedSecret(info.bankpsw()));
  realNameLabel->SetText(Underlined(info.realname()));
  popularTxt = info.popularizecode();
  popularLabel->SetText(Underlined(popularTxt));
  wechatTxt = info.areawechatcode();
  wechatLabel->SetText(Underlined(wechatTxt));
  refreshUI();
  btn_ModifyRealName_Open->SetActive(!info.imodify());
}

void TabFight::ShowPlayerModifyInfo(const pb::PlayerInfoModifyS2C& reply) {
  if (reply.tag() == kNicknameTag) nameLabel->SetText(Underlined(reply.content()));
  if (reply.tag() == kSafeCodeTag) scLabel->SetText(MaskedSecret(reply.content()));
  if (reply.tag() == kBankPasswordTag) bpwLabel->SetText(MaskedSecret(reply.content()));
  if (reply.tag() == kLegalNameTag) {
    realNameLabel->SetText(Underlined(reply.content()));
    btn_ModifyRealName_Open->SetActive(false);
  }
  refreshUI();
}

void TabFight::updatePlayerPW() {
  if (pendingBankPassword_.empty()) return;
  bpwLabel->SetText(std::exchange(pendingBankPassword_, {}));
  refreshUI();
}

void TabFight::UpdateMyBag() { bagPanel->UpdateBag(); }

void TabFight::OnGetCodeSuc() { ShowToast(kCodeSentText); }

void TabFight::ShowOnly(Object* panel, bool hideBase) {
  for (Ref<Object>* other : {&panel_Bind, &panel_Binded, &panel_MAPW, &panel_MBPW, &panel_SafeCode,
                             &panel_Name, &panel_RealName}) {
    if (&**other != panel) (*other)->SetActive(false);
  }
  btn_ModifyAPW_Open->SetActive(false);
  btn_ModifyBPW_Open->SetActive(false);
  if (hideBase) baseInfoPanel->SetActive(false);
  panel->SetActive(true);
}

void TabFight::OpenBindHandler() {
  if (AccountUtil::LoginType() == ELoginType::guest) return ShowToast(2036);
  ShowOnly(&*panel_Bind, false);
  tickTime = 0;
  tickObj->SetActive(false);
}

void TabFight::OpenMAPWHandler() {
  ShowOnly(&*panel_MAPW, true);
  tips_APW->SetActive(false);
  tips_ReAPW->SetActive(false);
}

void TabFight::OpenMBPWHandler() {
  ShowOnly(&*panel_MBPW, true);
  tips_BPW->SetActive(false);
  tips_ReBPW->SetActive(false);
}

void TabFight::OpendModifySCHandler() {
  ShowOnly(&*panel_SafeCode, true);
  tips_SC->SetActive(false);
}

void TabFight::OpendModifyNameHandler() { ShowOnly(&*panel_Name, true); }

void TabFight::OpendModifyRealNameHandler() { ShowOnly(&*panel_RealName, true); }

void TabFight::GetCodeForBindHandler() {
  const std::string phone = ipt_phone->value();
  if (phone.empty()) return ShowToast(kNoPhoneText);
  tickTime = kCodeSeconds;
  tickObj->SetActive(true);
  RequestCode(phone);
}

void TabFight::RequestCode(std::string phone) {
  GlobalVariable& state = globals();
  const bool second = std::exchange(state.VCodeUrlIsTab, !state.VCodeUrlIsTab);
  const std::string& url = second ? state.RequestVCodeUrlTwo : state.RequestVCodeUrlOne;
  // The reply may carry the code itself, so only its outcome is logged.
  The<Http>().Send(codeRequest_, HttpRequest::PostForm(url, {{"phone", std::move(phone)}}),
                   [](const HttpReply& reply) {
                     if (reply.Ok()) return Log::Info("请求验证码成功");
                     Log::Error("请求验证码错误：{}", reply.error);
                     ShowToast(kCodeFailedText);
                   });
}

void TabFight::DoBindHandler() {
  if (!prompts::Passes(
          {{ipt_code->value().empty(), kNoCodeText}, {ipt_phone->value().empty(), kNoPhoneText}}))
    return;
  pb::SQBindPhone request;
  request.set_appkey(deployment().appKey);
  request.set_code(ipt_code->value());
  request.set_newphone(ipt_phone->value());
  PublicProxy::Ins().BindPhone(request);
}

void TabFight::OClickModifyAPW() {
  const std::string& newPassword = ipt_new_APW->value();
  if (!prompts::Passes({{ipt_old_APW->value().empty(), kEmptyText},
                        {newPassword.empty(), kNoPasswordText},
                        {ipt_Confirm_APW->value().empty(), kNoConfirmationText},
                        {newPassword != ipt_Confirm_APW->value(), kPasswordsDifferText},
                        {BreaksAccountRule(newPassword), kAccountRuleText}})) {
    return;
  }
  pb::SQModifyPassword request;
  request.set_account(AccountUtil::LoginAccount());
  request.set_oldpassword(ipt_old_APW->value());
  request.set_newpassword(newPassword);
  PublicProxy::Ins().ReqModifyAPW(request);
}

void TabFight::OnClickModifyBPW() {
  const std::string& newPassword = ipt_new_BPW->value();
  const bool remembered = !globals().BankWord.empty();
  if (!prompts::Passes({{remembered && ipt_old_BPW->value().empty(), kEmptyText},
                        {newPassword.empty(), kNoPasswordText},
                        {ipt_Confirm_BPW->value().empty(), kNoConfirmationText},
                        {newPassword != ipt_Confirm_BPW->value(), kPasswordsDifferText},
                        {BreaksBankRule(newPassword), kBankRuleText}})) {
    return;
  }
  pendingBankPassword_ = MaskedSecret(newPassword);
  pb::SQSetbankPassword request;
  request.set_newpassword(newPassword);
  request.set_oldpassword(ipt_old_BPW->value());
  if (PlayerInfoProxy* proxy = PlayerInfoProxy::instances()) proxy->ReqModifyBPW(request);
}

void TabFight::OnClickModifySC() {
  const std::string code = ipt_SafeCode->value();
  if (code.empty()) return ShowToast(kEmptyText);
  if (!StringUtil::AllNumber(code) || CharacterCount(code) != kSafeCodeLength)
    return ShowToast(kSafeCodeRuleText);
  if (code == kEasySafeCode) {
    ipt_SafeCode->SetValue("");
    return ShowToast(kEasySafeCodeText);
  }
  SendModify(kSafeCodeTag, code);
}

void TabFight::OnClickModifyName() {
  const std::string& name = ipt_Name->value();
  if (!prompts::Passes({{name.empty(), kEmptyText}, {CharacterCount(name) > kLongestName, kNameTooLongText}}))
    return;
  SendModify(kNicknameTag, name);
}

void TabFight::OnClickModifyRealName() {
  const std::string& name = ipt_RealName->value();
  if (!prompts::Passes(
          {{name.empty(), kEmptyText}, {CharacterCount(name) > kLongestLegalName, kLegalNameTooLongText}})) {
    return;
  }
  SendModify(kLegalNameTag, name);
}

void TabFight::SendModify(int tag, const std::string& content) {
  pb::PlayerInfoModifyC2S request;
  request.set_tag(tag);
  request.set_content(content);
  NetProxy::gate().SendMsg(MsgID::MSGID_PLAYER_INFO_MODIFY, request);
}

void TabFight::OpenFindPassword(bool account) {
  if (!HasBoundPhone()) return ShowToast(kNoBoundPhoneText);
  findPWData purpose;
  purpose.isAccount = account;
  purpose.FromUIName = "PlayerInfoWindow";
  UIManager::Ins().Show(findPWData::kWindow, purpose);
}

void TabFight::Copy(const std::string& text) {
  The<Device>().SetClipboard(text);
  ShowToast(kCopiedText);
}

void TabFight::BagBtnOnClick() {
  baseInfoPanel->SetActive(false);
  bagPanel->object().SetActive(true);
  PublicProxy::Ins().GetMyPropertyReq();
}

}  // namespace hall
