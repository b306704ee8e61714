// The transfer window, "NewSendChips": the player names a receiver by id and an amount in wire units, picks
// a preset or a sum in yuan, checks the receiver's profile, confirms the server's terms in a box, and pages
// through the local transfer history.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lobby/social/listening_window.h"
#include "lobby/wallet/common/record_pages.h"

namespace hall {

namespace pb {
class CGameUserLobbyData;
class TradeBaseInfoRes;
class ChipsTradeRes;
}  // namespace pb

struct SCRecordItemData;
class InputField;
class Label;

// One row of the transfer history.
class SendChipRecordItem : public Component {
 public:
  static void Describe(Type<SendChipRecordItem>& type);
  void SetData(const SCRecordItemData& record);

 private:
  Ref<Label> txt_time_, txt_sendId_, txt_tarId_, txt_Num_;
};

class SendChipsNewWindow : public ListeningWindow {
 public:
  static void Describe(Type<SendChipsNewWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void BaseInfoReq();
  void RecieveBaseInfo(const pb::TradeBaseInfoRes& reply);
  void TradeChipsHandle();
  void TradeSuccess();
  void CancelBox();
  void AskForPassword();
  void ChooseChipHandle(const std::string& button);
  void ChooseRmbHandle(const std::string& button);
  void ClearChips();
  void CheckId();
  void OnLobbyDataRes(const Value& body);
  void refreshIptNum(int number);
  void OpenRecord();
  void CloseRecord();
  void OnLastPage();
  void OnNextPage();
  void CloseWindow() { Close(); }

  int curPage() const { return pages_.page(); }

 protected:
  void OnCreate() override;

 private:
  struct Terms {
    int32_t receiver = 0;
    int64_t amount = 0;
  };

  void OnChipNumChange();
  void OnRmbChange();
  void showBox();
  void DrawRecords();
  void MarkChosen(const std::vector<Ref<Object>>& marks, int chosen);
  bool MaySendBelowMinimum() const;

  int MinCouts_ = 0;
  bool tIsManager_ = false;
  int rmb_ = 0;
  int rmbchooseIndex_ = -1;
  int chooseIndex_ = -1;
  int64_t chip_ = 0;
  bool editing_ = false;
  // What the box stands for, so that a later edit of the fields cannot change the transfer.
  std::optional<Terms> asked_;
  std::optional<int32_t> checking_;
  RecordPages pages_;

  Ref<InputField> ipt_id_, ipt_ChipNum_, ipt_RMBNum_, ipt_Password_;
  Ref<Label> txt_ChipNumW_, text1_, text_id_, text_name_, text_num_, text_sendNum_, txt_curPage_;
  Ref<Object> panel_Box_, btnSend_, recordPanel_;
  std::vector<Ref<Label>> chipLabels_;
  std::vector<Ref<Object>> chipMarks_, rmbMarks_;
  std::vector<Ref<SendChipRecordItem>> recordItems_;
};

}  // namespace hall
