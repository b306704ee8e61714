// The window "VIP": the VIP levels as a row of cells, the privileges of the level tapped, the player's chips,
// a way to the shop, and the banker list, whose rows copy a banker's contacts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lobby/profile/ranks/rank_item.h"
#include "lobby/social/listening_window.h"
#include "net/awaited.h"

namespace hall {

namespace rows {
class VipConfig;  // resources/tables/player_rows.pb.h
}
class Label;

// The privilege texts by key, from the current language's privilege file.
class VipUtil {
 public:
  static void InitData(const std::string& path);
  // Null when the key is absent.
  static const std::string* getData(const std::string& key);
  // Lines of "key=text"; the first line of a key wins, and "\n" in a text breaks it.
  static std::map<std::string, std::string> Parse(const std::string& text);

  static void Describe(Type<VipUtil>& type);

  std::map<std::string, std::string> keyValue;
  std::string loadedPath;  // of the file that `keyValue` comes from
};

class VipProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "VipProxy";

  VipProxy() : NetProxy(NAME) {}
  static VipProxy* instance();
  static void Describe(Type<VipProxy>& type);

  void sendRankListReq(const pb::BJL_RankinglistReq& request);
  void OnRegister() override;

 private:
  void ReveiveRankList(const pb::BJL_RankinglistRes* reply);
};

// "BANKER_LIST_REQ", which only scripts post.
inline constexpr char kBankerListReq[] = "BANKER_LIST_REQ";
class VipCommand : public Command {
 public:
  void Execute(const Notification& notification) override;
};

// One level's cell; a tap shows that level.
class VipCell : public Component {
 public:
  int currentVipLevel = 0;

  static void Describe(Type<VipCell>& type);
  void vipHandler();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  Ref<Sprite> vipTexture, baseBg;
  Ref<Object> vipBtn;
};

class VipWindow : public ListeningWindow {
 public:
  static void Describe(Type<VipWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void setVipData(int level);
  void GetBankersReq();
  void GetBankersRes(const pb::BJL_RankinglistRes& res);
  void UpdateList();
  void OnItemInit(LoopItemObject& item, LoopItemData& data);
  void showVipDesc();
  void closeHandler();
  void storeHandler();
  // Both leave everything as it is.
  void ShowBankerInfo(const pb::RankinglistItem&) {}
  void changeToSelect(int) {}

 private:
  void OnCreate() override;
  void createDescLab();

  std::vector<Ref<VipCell>> vipItemList;
  Ref<Label> currentVipLevel, vipStateLab, chipsLab;
  Ref<Object> descObj, descGrid, closeBtn, storeBtn;
  std::vector<Ref<Label>> descLabList;
  Ref<LoopScrollView> loopScrollView;
  Ref<Sprite> bg, vipIcon, vipBg1, vipBg2, storeIcon, mychipFrame;
  HeldEffect vipFX;

  int currentShowVip = -1;
  const rows::VipConfig* currentVipInfo = nullptr;
  LoopItems loopDatas;
  // The last banker list asked for: a copy of its answer lists nobody again.
  Awaited<> bankers_;
};

}  // namespace hall
