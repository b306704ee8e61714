/*
 * Runs the client side of the skeleton table: it joins, sends a bet when the deal button is
 * tapped, and shows the cards and the result. Requests leave as notifications that kRequests ties
 * to message ids; replies pass through the proxy and are routed by ListenTo to the window's
 * methods. The window keeps the last balance in chips_, and dealing_ holds back a second bet while
 * one is unanswered.
 */
#include "tests/games/cards/skeleton/src/table.h"

#include <vector>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/common/table_requests.h"
#include "lobby/data/account_util.h"
#include "protocol/games/video_poker.pb.h"
#include "protocol/lobby/player.pb.h"
#include "tests/games/cards/skeleton/src/rules.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace CardSkeletonNoti;

constexpr char kWindowKey[] = "CardSkeleton";
constexpr int kPlace = 1;
constexpr int kDealTip = 39001, kWonTip = 39002, kLostTip = 39003;
constexpr char kFace[] = "POKER", kBack[] = "BackImage";

constexpr TableRequest kRequests[] = {
    {JOIN_REQ, MsgID::MSGID_VP_JOIN_REQ},
    {BET_REQ, MsgID::MSGID_VP_BET_REQ},
};

constexpr CardTableSetup kSetup{.mediator = "CardSkeletonMediator"};

}  // namespace

void CardSkeletonGame::OnCreate() { UIManager::Ins().Show(kWindowKey); }

// The ground

void CardSkeletonBG::ShowChips(int64_t count) {
  if (chips) chips->SetText(BaccaratUtil::FormatNumsWithComma(count));
}

void CardSkeletonBG::Describe(Type<CardSkeletonBG>& type) {
  type.FIELD(CardSkeletonBG, chips).Static("Instance", &CardSkeletonBG::Instance);
}

// The wire

void CardSkeletonProxy::RegisterRequests() { RegisterTableRequests(NAME, kRequests); }

// The reply type given here must match the parameter of the window method that ListenTo routes the
// same notification to.
void CardSkeletonProxy::Listen() {
  using Self = CardSkeletonProxy;
  Handle(game(), MsgID::MSGID_VP_JOIN_RES, &Self::Checked<pb::VP_JoinRes, JOIN_RES>);
  Handle(game(), MsgID::MSGID_VP_BET_RES, &Self::Checked<pb::VP_ChipsRes, BET_RES>);
}

// The table

CardSkeletonWindow::CardSkeletonWindow() : CardTable(kSetup) {}

void CardSkeletonWindow::OnCreate() {
  OnTap(*this, returnBtn, [this] { LeaveTable(); });
  OnTap(*this, btnSetting, [] { UIManager::Ins().Show("SystemSetting"); });
  OnTap(*this, dealBtn, [this] { OnClickDeal(); });
}

void CardSkeletonWindow::OnStart() {
  Tell(LanUtil::getValue(kDealTip));
  RequestJoinGame();
}

void CardSkeletonWindow::AddProxies() { roles().AddProxy<CardSkeletonProxy>(); }

void CardSkeletonWindow::ListenTo(CardMediator& mediator) {
  using W = CardSkeletonWindow;
  RouteMessage(mediator, JOIN_RES, *this, &W::JoinGameSuccess);
  RouteMessage(mediator, BET_RES, *this, &W::BetSuccess);
}

void CardSkeletonWindow::SendJoinRequest() {
  pb::VP_JoinReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_sztoken(AccountUtil::ServerToken());
  request.set_iroomtypeid(globals().current_roomID);
  facade().SendNotification(JOIN_REQ, Value(request));
}

void CardSkeletonWindow::JoinGameSuccess(const pb::VP_JoinRes* reply) {
  // Without a reply the join is not marked as answered and the table stays as it is.
  if (!reply) return;
  JoinAnswered();
  // A bet left unanswered before this join must not keep the deal button blocked.
  dealing_ = false;
  ShowChips(reply->stplayer().stchips().ilongvalue());
  for (Sprite* card : cards) {
    if (card) card->SetSpriteName(kBack);
  }
}

void CardSkeletonWindow::OnClickDeal() {
  if (dealing_) return;
  // This compares with the last balance shown; the server still does its own check when it takes
  // the stake.
  if (chips_ < kBet) return ShowToast(LanUtil::getValue(kDealTip));
  dealing_ = true;
  pb::VP_ChipsReq request;
  request.set_iplayerid(AccountUtil::UserID());
  // The sandbox room accepts only a stake of 10000 with operation 1, so the values sent here and
  // those in the room must change together.
  request.mutable_stchips()->set_ilongvalue(kBet);
  request.set_ioper(kPlace);
  facade().SendNotification(BET_REQ, Value(request));
}

// A short reply leaves the cards as they were.
void CardSkeletonWindow::BetSuccess(const pb::VP_ChipsRes* reply) {
  // Cleared before the reply is checked, so that a missing or wrong-sized deal still lets the
  // player try again.
  dealing_ = false;
  if (!reply || reply->astcard_size() != skeleton::kHand) return Log::Warn("a deal of the wrong size");
  std::vector<int> faces;
  for (const pb::VP_CardItem& card : reply->astcard()) faces.push_back(card.ipaimian());
  // The faces are known to number five by now, so there must be no more card sprites than that.
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i]) cards[i]->SetSpriteName(kFace + std::to_string(faces[i]));
  }
  // The win is worked out here by the rule the server also pays by, from the stake in the reply.
  // It includes the stake, so 10000 with an ace shows 20000. The balance is left alone, as it
  // arrives separately through ShowUserData.
  const int64_t win = skeleton::Payout(faces, reply->stchips().ilongvalue());
  Tell(win > 0 ? LanUtil::getValue(kWonTip, BaccaratUtil::FormatNumsWithComma(win))
               : LanUtil::getValue(kLostTip));
}

// The balance after the hand, the win included, which the lobby's server sends; it may come before the deal.
void CardSkeletonWindow::ShowUserData(const pb::CGameShortDataRes& data) {
  if (data.iuserid() == AccountUtil::UserID()) ShowChips(data.stuserchips().ilongvalue());
}

void CardSkeletonWindow::ShowChips(int64_t chips) {
  // Stored before the ground is looked up, so the check in OnClickDeal has the balance even when
  // no ground exists to show it.
  chips_ = chips;
  if (CardSkeletonBG* ground = CardSkeletonBG::Instance()) ground->ShowChips(chips);
}

void CardSkeletonWindow::Tell(const std::string& text) {
  if (tip) tip->SetText(text);
}

void CardSkeletonWindow::Describe(Type<CardSkeletonWindow>& type) {
  using Self = CardSkeletonWindow;
  type.Base<CardTable>().FIELD(Self, returnBtn).FIELD(Self, btnSetting).FIELD(Self, dealBtn);
  type.FIELD(Self, cards).FIELD(Self, tip).Method("OnClickDeal", &Self::OnClickDeal);
}

}  // namespace hall
