// The prize lottery's record views: the player's own wins or exchanges in a list, a row of it, a line of the
// winners' list that scrolls upwards, and the record part of the exchange panel.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

class AScrollWrapper;
class Label;
class Sprite;

class RecordItems : public Component {
 public:
  static void Describe(Type<RecordItems>& type);
  void setData(const std::string& time, const std::string& path, const std::string& name, int num);

 private:
  Ref<Label> timeLabel_, itemNameLabe_, numberLabe_;
  Ref<Sprite> itemTex_;
};

class MyRecordPanel : public Component {
 public:
  static void Describe(Type<MyRecordPanel>& type);

  void ShowLotteryRecord();
  void ShowExchangeRecord();
  void Close() { object().SetActive(false); }

 private:
  void UpdateMyLotteryRecord(Object& row, int index);
  void UpdateMyExchangeRecord(Object& row, int index);

  Ref<Label> m_recordLabel_;
  Ref<AScrollWrapper> myrecordWrapper_;
  std::string path_;
  int num_ = 0;
};

class RecordItem : public Component {
 public:
  static constexpr int kScrolling = 1;
  static void Describe(Type<RecordItem>& type);

  void SetData();
  void SetContent(const std::string& cont, int index);

  int recordListIndex = 0;
  int type = 0;
  int Index = 0;
  std::string content;

 protected:
  void OnUpdate() override;

 private:
  Ref<Label> RecordContent_;
};

class ExchangePanel : public Component {
 public:
  static void Describe(Type<ExchangePanel>& type);

  void ShowRecords();
  void CloseExchange();
  void UpdateMyRecordInfo(Object& row, int index);

 private:
  Ref<Object> myExchangePane_, noRecord_;
  Ref<MyRecordPanel> myrecord_;
};

}  // namespace hall
