/*
 * Connects the social features to the rest of the program at registration: their types, the
 * commands that answer their request notifications, and a cleanup for the return to start-up.
 * RegisterSocial runs the three steps in turn. After that, control comes back here only through
 * the hook, which calls ForgetAccount to empty what the singletons hold for the account.
 */
#include "lobby/social/register.h"

#include "core/base/lobby_hooks.h"
#include "engine/base/type.h"
#include "lobby/data/account_util.h"
#include "lobby/data/casino_chat_util.h"
#include "lobby/data/friend_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/rate_app_condition.h"
#include "lobby/data/red_point_util.h"
#include "lobby/social/boards/board_window.h"
#include "lobby/social/boards/notice_parts.h"
#include "lobby/social/chat/baccaret_chat_item.h"
#include "lobby/social/chat/chat_item_cell.h"
#include "lobby/social/chat/chat_word_item.h"
#include "lobby/social/chat/chat_world_window.h"
#include "lobby/social/chat/emotion_fly_window.h"
#include "lobby/social/chat/interaction_moji.h"
#include "lobby/social/friends/friend_item_ui.h"
#include "lobby/social/friends/friend_proxy.h"
#include "lobby/social/friends/gift_window.h"
#include "lobby/social/mail/email_proxy.h"
#include "lobby/social/mail/email_window.h"
#include "lobby/social/mail/mail.h"
#include "lobby/social/service/customer_service_proxy.h"
#include "lobby/social/service/customer_service_window.h"
#include "lobby/social/service/service_rows.h"
#include "lobby/social/share/outside_links.h"
#include "lobby/social/share/qr_code_windows.h"
#include "lobby/social/share/share_window.h"
#include "protocol/lobby/chat.pb.h"

namespace hall {
namespace {

// Windows, their rows and the data classes behind them are added together, feature by feature.
// Nested types such as FriendWindow::Tab need an entry of their own.
void AddTypes(Types& types) {
  types.Add<RedPointUtil, FriendUtil, FriendInfo, FriendTradeInfo, FriendDataMgr>();
  types.Add<FriendProxy, FriendWindow::Tab, FriendWindow, FriendItemUI, GiftWindow>();
  types.Add<EmailProxy, EmailWindow, Mail, SendEmailWindow>();
  types.Add<sitePeople, SeatedPlayer, ChatWordItemData, CasinoChatUtil, BaccaretChatItem, ChatItemCell>();
  types.Add<InteractionMoji, EmotionFlyWindow, ChatWordItem, ChatWordProxy, ChatWorldWindow>();
  types.Add<CustomerServiceProxy, CustomerServiceWindow, AutoCustomerServiceWindow, RecentReplyItem,
            LeaveWordCell>();
  types.Add<NoticeWindow, EventsWindow, NoticeDataMgr, NoticeItem, EventsCommand>();
  types.Add<ShareWindow, ShareBaccaratWindow, QRCodeWindows>();
  types.Add<RateAppCondition, RateAppWindow, WebViewWindow, LitterChicken>();
}

void AddCommands() {
  using namespace FriendNoti;
  using namespace EmailNoti;
  using namespace ServiceNoti;
  // Several notification names lead to one command class, which has to tell them apart by the name
  // it receives.
  facade().registerMultiCommand<FriendCommand>(
      {FRIEND_CHANGE_PERMISSION, FRIEND_MYFRIENDLIST_REQ, FRIEND_SEARCHBYID_REQ, FRIEND_FRIENDMSGLIST_REQ});
  facade().registerMultiCommand<GiftCommand>({"MSGID_GIFT_LIST_REQ"});
  facade().registerMultiCommand<EmailCommand>({MSGID_EMAIL_LIST_REQ, EMAIL_OPERATEEMAIL_REQ});
  // CustomerServiceCommand compares just the list and superior names. Another name added here
  // would fall through to its last branch and go out as a question to the platform.
  facade().registerMultiCommand<CustomerServiceCommand>(
      {MSGID_SEND_SERVICEMESSAGE_REQ, MSGID_SEND_LASTMESSAGE_REQ, MSGID_SERVICEMESSAGELIST_REQ});
}

// These objects outlive a sign-in, so whatever stays in them would be shown to the next account.
// Social data newly kept per account needs a line here as well.
void ForgetAccount() {
  FriendDataMgr::getInstance().Clear();
  FriendUtil::Ins().Clear();
  RedPointUtil::Ins().Clear();
  CasinoChatUtil::dispose();
  // The next sign-in fetches the history again.
  HallData::Ins().chatWorldList.clear();
  // The QR window shows both on the sign-in screen too.
  AccountUtil::Ins().qrcodeUrl.clear();
  // An empty code also makes the QR window's copy button answer that there is nothing to copy.
  AccountUtil::Ins().merchantCode.clear();
}

}  // namespace

void RegisterSocial(Types& types) {
  AddTypes(types);
  AddCommands();
  // Here the function is only stored; nothing is cleared during registration.
  lobbyHooks().returningToStartUp.Add(lobbyHooks(), ForgetAccount);
}

}  // namespace hall
