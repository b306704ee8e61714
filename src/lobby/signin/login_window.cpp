#include "lobby/signin/login_window.h"

#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/services/audio_item.h"
#include "core/services/mem_pool.h"
#include "core/services/sdk_common.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/window_params.h"
#include "lobby/signin/login.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kBackgroundEffect = 1076;
constexpr int kSoundSources = 10;

}  // namespace

void LoginWindow::OnCreate() {
  AMemPool::CreatePrefabPool(AudioUtil::SourceTemplate(), EMemPoolType::AudioSource, kSoundSources, true,
                             kSoundSources, true);
  bgFX.Play(kBackgroundEffect, loadBG->object());
  Ipt_ip->SetText(globals().lanIP);
  Ipt_ip->object().SetActive(globals().debugMode);
  // Only now, so that showing the address does not replace the deployment's servers.
  Ipt_ip->onChange.Add(*this, &LoginWindow::OnIpChange);
}

void LoginWindow::OnStart() {
  globals().CurrentScene = NotiConst::Update_Scene;
  StopPendingWork();
  AccountUtil::InitAccount();
  Login::EndSession();
  HallData::Ins().marqueeMsgList.clear();
  if (!AccountUtil::LoginAccount().empty()) ipt_account_login->SetText(AccountUtil::LoginAccount());
}

void LoginWindow::OnDestroy() { AUIFxManager::DestroyUIFX(bgFX.get()); }

void LoginWindow::StopPendingWork() {
  CancelCalls();
  StopAllRoutines();
}

void LoginWindow::OnIpChange() { globals().loginIP = globals().gateIP = Ipt_ip->text(); }

void LoginWindow::OpenFindUI() { UIManager::Ins().Show(findPWData::kWindow, findPWData{true, "AutoUpdate"}); }

void LoginWindow::LoginByGuest() {
  AccountUtil::SetLoginType(ELoginType::guest);
  AccountUtil::SetDeviceID(SdkCommon::GetDeviceId());
  enterGame();
}

void LoginWindow::enterGame() {
  globals().pigBankSaveChips = 0;
  Login::Ins().ConnectLogin();
  StopPendingWork();
}

void LoginWindow::Describe(Type<LoginWindow>& type) {
  using W = LoginWindow;
  type.Base<BaseWindow>().FIELD(W, loadBG).FIELD(W, ipt_account_login).FIELD(W, Ipt_ip);
  type.METHOD(W, LoginByGuest).METHOD(W, enterGame).METHOD(W, OpenFindUI);
}

}  // namespace hall
