// The widgets that show one ranked player as the server sent it: a row of the leaderboard's lists, of its
// own-standing row and of the VIP window's banker list; and a place on the win board's podium.
#pragma once

#include <cstdint>
#include <string>

#include "lobby/profile/ranks/rank_list_proxy.h"
#include "protocol/lobby/rank.pb.h"
#include "ui/effects/ui_fx.h"
#include "ui/lists/loop_scroll_view.h"

namespace hall {

class Label;
class RichTextContent;
class Sprite;

// One record of the recycling lists.
struct RankItemData : LoopItemData {
  explicit RankItemData(pb::RankinglistItem data) : data(std::move(data)) {}
  pb::RankinglistItem data;
};

// Every value of a row is written again on each fill, so a recycled row never keeps its previous player.
class RankItem : public Component {
 public:
  static void Describe(Type<RankItem>& type);

  void SetItemInfo(const pb::RankinglistItem& data, RankType type);
  // Empties the row and hides it.
  void Reset();

  const pb::RankinglistItem& ItemData() const { return itemdata; }
  RankType itemType() const { return itemtype; }
  int UserId() const { return itemdata.iusrid(); }

  void OnClickItem();
  void OnRechargeBtnClick();
  void onBtnQQClick();
  void onBtnWeChatClick();

 private:
  void OnCreate() override;
  void SetUserRankNumber(int rank);
  void SetUserRaiseNumber(int change);
  void SetUserIconName(const std::string& head);
  void SetUserNickName(const std::string& name);
  void SetUserDayIncome(int64_t amount);
  void Copy(const std::string& contact);

  Ref<Label> rankNumber, chipsSign, userIncome, riseNumber, riseSign;
  Ref<Sprite> vipIcon, userIcon, outRankSign, imgBG;
  Ref<RichTextContent> nickName;
  Ref<Object> chipsSprite, btnWeChat, btnQQ, rechargeBtn;

  pb::RankinglistItem itemdata;
  RankType itemtype = RankType::WEALTHRANK;
  int m_userId = 0;
  int m_userRankNumber = 0;
  int m_userRaiseNumber = 0;
  int64_t m_userDayIncome = 0;
  std::string m_userIconName, m_userNickName;
};

// One of the three places of the win board's podium. A tap opens that player's information.
class TopThreeItem : public Component {
 public:
  static void Describe(Type<TopThreeItem>& type);

  // `index` is the place, 1 to 3.
  void SetTopOneData(const pb::RankinglistItem& data, int type, int index);
  void Cleardata();
  void OnClickItem();

 private:
  void OnCreate() override;

  Ref<RichTextContent> nickName;
  Ref<Label> chipsName, chipsNum;
  Ref<Sprite> headIcon, VipIcon, itembg;
  int userId = 0;
  HeldEffect top3FX;
};

// The amount of a row: "0" for nothing, else the shown chips with separators.
std::string RankAmount(int64_t thousandths);

}  // namespace hall
