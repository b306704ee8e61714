/*
 * Offers scripts a shared store for one configuration string, and a list item that keeps the whole
 * record it was given while showing only its name.
 */
#include "lobby/social/boards/notice_parts.h"

#include "core/base/offer.h"
#include "engine/widgets/label.h"

namespace hall {

NoticeDataMgr& NoticeDataMgr::getInstance() { return The<NoticeDataMgr>(); }

void NoticeDataMgr::Describe(Type<NoticeDataMgr>& type) {
  type.Single().OFFER(NoticeDataMgr, getInstance).FIELD(NoticeDataMgr, config);
}

void NoticeItem::Describe(Type<NoticeItem>& type) {
  type.Field("name", &NoticeItem::name_).METHOD(NoticeItem, SetData).METHOD(NoticeItem, GetData);
}

void NoticeItem::SetData(const Value& data) {
  data_ = data;
  // A record without a name gives an empty label.
  name_->SetLiteral(data["name"].Or<std::string>({}));
}

}  // namespace hall
