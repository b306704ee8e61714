// Pieces from which a script may build a board of its own; the hall's two boards need none of them.
#pragma once

#include <string>

#include "engine/base/value.h"
#include "engine/scene/component.h"

namespace hall {

class Label;

struct NoticeDataMgr : Tracked {
  static NoticeDataMgr& getInstance();
  static void Describe(Type<NoticeDataMgr>& type);

  std::string config;
};

// A list item that shows the member "name" of a record.
class NoticeItem : public Component {
 public:
  static void Describe(Type<NoticeItem>& type);

  void SetData(const Value& data);
  const Value& GetData() const { return data_; }

 private:
  Ref<Label> name_;
  Value data_;
};

// Marks an object; it does nothing by itself.
class EventsCommand : public Component {};

}  // namespace hall
