// The agent system, "UnlimitWindow": the player's place in the agent tree, the players below, the daily
// performance and commission, commission cash-outs and their records, and the invitation QR code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/time/routine.h"
#include "lobby/social/listening_window.h"
#include "lobby/wallet/common/record_pages.h"

namespace hall {

namespace pb {
class UnlimitePlayerData;
class SAUnlimitePlayerList;
class SAGetExchangeData;
class SARequestPay;
class SAUnlimitePlayerReward;
}  // namespace pb

class InputField;
class Label;
class Sprite;
class UnlimitDayRecordItem;
class UnlimitExchangeRecordItem;
class UnlimitPlayerItem;

enum class FunctionPage {
  Page_MyTuiguang,
  Page_MyPlayer,
  Page_Myyeji,
  Page_Myaward,
  Page_Myexchange,
  Page_MyHelp
};
enum class Unlimited_Exchange_Type { Type_BinkCard, Type_InGame };

class OwnUnlimitWindow : public ListeningWindow {
 public:
  static constexpr char kKey[] = "UnlimitWindow";
  static void Describe(Type<OwnUnlimitWindow>& type);
  // A 400 × 400 picture of the file, or none when there is no such file.
  static PicturePtr getImageiOSAndPC(const std::string& path);
  // The QR picture and its share picture are kept in these files of the data folder.
  static std::string QrFileName(int userId);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void RefreshUI(const pb::SAUnlimitePlayerList& list);
  void SwichFunctionPage(int page);
  void OnTab(int page);
  void RefreshRecordList(const Value& body);
  void OnExchangeResult(const pb::SARequestPay& reply);
  void OnSetPlayerAwardSuccess(const pb::SAUnlimitePlayerReward& reply);
  void OnUnlimiteTrader();
  void SetPlayerAward(int usrid);
  void OnSetPlayerAward();
  void refreshUnlimitBaseData() { ShowQRCode(); }
  void StartShare() {}

  void OnApplyExchange();
  void OnClickExchangeHandler();
  void OnExchangeSubmit();
  void CloseExchange();
  void OnTypeCard();
  void OnTypeIngame();
  void OnSearchPlayer();
  void CloseSearch();
  void OnSendSetPlayerAward();
  void CloseAward();
  void OnTrader();
  void OnShare();
  void OnClip();
  void OnLastPage(), OnNextPage(), OnYejiLastPage(), OnYejiNextPage(), OnPlayerLastPage(), OnPlayerNextPage();
  void CloseWindow();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void RefreshExchange();
  void RefreshMyYeJi();
  void RefreshMyUnlimitInfo();
  void RefreshPlayerRecordList();
  void RefreshYeJiRecordList();
  void RefreshAwardRecordList();
  void DrawRecords();
  void ShowQRCode();
  Routine SaveMaPicture(PicturePtr picture);
  void StartSaveToLocal(const std::string& background, int width, int height);
  void ChooseType(Unlimited_Exchange_Type type);
  pb::UnlimitePlayerData* Child(int usrid);

  std::shared_ptr<pb::SAUnlimitePlayerList> UnlimitePlayerListData_;
  std::shared_ptr<pb::SAGetExchangeData> exchangeDataList_;
  RecordPages pages_{4}, yejiPages_{6}, playerPages_{7};
  int seletedPlayerid_ = 0;
  int page_ = -1;
  Unlimited_Exchange_Type exchagetype_ = Unlimited_Exchange_Type::Type_InGame;
  std::string imageUrl_;
  PicturePtr qrPicture_;
  Ref<Object> fx_;

  std::vector<Ref<Object>> panle_Page_;
  std::vector<Ref<Sprite>> btn_MyFunction_;
  std::vector<Ref<UnlimitPlayerItem>> playerItems_;
  std::vector<Ref<UnlimitDayRecordItem>> yejiItems_, awardItems_;
  std::vector<Ref<UnlimitExchangeRecordItem>> recordItems_;
  Ref<Object> fxRoot_, panel_exhangeConfirm_, selectMyPlayerData_, panel_SetAward_, obj_Baseinfo_,
      btn_Trader_;
  Ref<Object> select_TypeCard_, select_TypeIngame_;
  Ref<Sprite> imgQRCode_, btn_TypeCard_, btn_TypeIngame_;
  Ref<UnlimitPlayerItem> searchedPlayer_;
  Ref<InputField> ipt_Money_Set_, ipt_searchplayer_, ipt_setAward_;
  Ref<Label> txt_curPage_, txt_yejiCurPage_, txt_playerCurPage_, txt_TotolMoney_;
  Ref<Label> txt_parentid_, txt_myid_, txt_mylevel_, txt_myteamnum_, txt_mychildnum_, txt_todayadd_,
      txt_todayactive_;
  Ref<Label> txt_link_, txt_shareid_, txt_playerid_, txt_totalexchange_, txt_hasexchange_, txt_canexchahge_;
  Ref<Label> txt_weakmoney_, txt_weakteamflow_, txt_weakownflow_, txt_weaktotalflow_, txt_ChildID_,
      txt_ChildName_;
};

}  // namespace hall
