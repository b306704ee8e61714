// The account-security tab of the profile: from one overview the player binds a phone, changes the account
// and safe-box passwords, sets the safe code, the nickname and, once, the legal name, copies the promotion
// code and the service number, and opens the bag. Secrets are only ever shown masked.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class PlayerInfoModifyS2C;
class PlayerInfoS2C;
}  // namespace pb
class BagPanel;
class Label;
class MyUIInput;

class TabFight : public Component {
 public:
  static void Describe(Type<TabFight>& type);

  // The tab made last, while it lasts.
  static TabFight* Instance();

  void refreshUI();
  void ShowPlayerInfo(const pb::PlayerInfoS2C& info);
  void ShowPlayerModifyInfo(const pb::PlayerInfoModifyS2C& reply);
  void updatePlayerPW();
  void UpdateMyBag();
  void OnGetCodeSuc();

  void OpenBindHandler();
  void GetCodeForBindHandler();
  void DoBindHandler();
  void OpenMAPWHandler();
  void OpenMBPWHandler();
  void OpendModifySCHandler();
  void OpendModifyNameHandler();
  void OpendModifyRealNameHandler();
  void OpenFindAPWHandler() { OpenFindPassword(true); }
  void OpenFindBPWHandler() { OpenFindPassword(false); }
  void OClickModifyAPW();
  void OnClickModifyBPW();
  void OnClickModifySC();
  void OnClickModifyName();
  void OnClickModifyRealName();
  void BagBtnOnClick();
  void Btn_PromotionNumCopyHandler() { Copy(popularTxt); }
  void WeChatServiceNumCopyHandler() { Copy(wechatTxt); }

  // Run as their fields change.
  void OnAPWValueChange();
  void OnReAPWValueChange();
  void OnBPWValueChange();
  void OnReBPWValueChange();
  void OnSCValueChange();

 private:
  void OnCreate() override;
  void OnStart() override { refreshUI(); }
  void OnUpdate() override;
  void BindInputs();
  static void ShowTip(const MyUIInput& input, Object& tip, bool (*breaks)(const std::string&));
  void ShowOnly(Object* panel, bool hideBase);
  void OpenFindPassword(bool account);
  void Copy(const std::string& text);
  void SendModify(int tag, const std::string& content);
  void RequestCode(std::string phone);

  Ref<Object> baseInfoPanel;
  Ref<Label> nameLabel, scLabel, bpwLabel, realNameLabel, popularLabel, wechatLabel;
  Ref<Object> btn_OpenBind, btn_ModifyAPW_Open, btn_ModifyBPW_Open, btn_ModifySC_Open, btn_ModifyName_Open;
  Ref<Object> btn_ModifyRealName_Open, btn_OpenFindAPW, btn_OpenFindBPW, bagBtn;
  Ref<Object> Btn_PromotionNumCopy, Btn_WeChatServiceNumCopy;
  Ref<Label> txt_btn_safeCode, txt_btn_bank, txt_safeCodeVal, txt_bankVal;
  std::string popularTxt, wechatTxt;

  Ref<Object> panel_Bind, panel_Binded;
  Ref<MyUIInput> ipt_phone, ipt_code;
  Ref<Object> btn_GetCodeForBind, btn_DoBind, btn_backTounBind, tickObj;
  Ref<Label> txt_tick, txt_bindPhone;
  float tickTime = 0;

  Ref<Object> panel_MAPW;
  Ref<MyUIInput> ipt_old_APW, ipt_new_APW, ipt_Confirm_APW;
  Ref<Object> tips_APW, tips_ReAPW, btn_ModifyAPW, btn_back_MAPW;

  Ref<Object> panel_MBPW;
  Ref<MyUIInput> ipt_old_BPW, ipt_new_BPW, ipt_Confirm_BPW;
  Ref<Object> tips_BPW, tips_ReBPW, btn_ModifyBPW, btn_back_MBPW;

  Ref<Object> panel_SafeCode;
  Ref<MyUIInput> ipt_SafeCode;
  Ref<Object> tips_SC, btn_modify_safeCode, btn_back_safeCode;

  Ref<Object> panel_Name;
  Ref<MyUIInput> ipt_Name;
  Ref<Object> btn_modify_Name, btn_back_Name;

  Ref<Object> panel_RealName;
  Ref<MyUIInput> ipt_RealName;
  Ref<Object> btn_modify_realName, btn_back_realName;

  Ref<BagPanel> bagPanel;
  // The masked form of the safe-box password that awaits the server's word.
  std::string pendingBankPassword_;
  Tracked codeRequest_;
};

}  // namespace hall
