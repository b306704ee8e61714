/*
 * Fills a rules panel from table rows and toggles it. Both buttons and the automatic first opening
 * go through closeHandler, which keeps isShow_, the notification and the panel object in step. The
 * preferences remember which games have been visited, so the automatic opening happens at most
 * once for each key.
 */
#include "ui/help/explanation.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/resource_rows.pb.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/language/lan_util.h"

namespace hall {

void Explanation::OnCreate() {
  // Matches the initial isShow_ of false; closeHandler relies on the two agreeing.
  descObj_->SetActive(false);
  OnTap(*this, closeBtn_, [this] { closeHandler(); });
  OnTap(*this, descBtn_, [this] { closeHandler(); });
}

void Explanation::isFirstTimeOpen(const std::string& showStr, int id, bool isfirst) {
  // Comes before the check for earlier visits, so that later calls still refresh the text, for
  // example in a new language.
  Fill(id);
  Preferences& visits = The<Preferences>();
  if (visits.HasKey(showStr)) return;
  // Recorded whatever `isfirst` says: a first call with false uses up the automatic opening.
  visits.SetInt(showStr, 1);
  // closeHandler toggles, so calling it on an open panel would close it.
  if (isfirst && !isShow_) closeHandler();
}

void Explanation::Fill(int id) {
  const rows::PlayExplanation* rules = tables().playExplanation.FindRecord(id);
  // An unknown id leaves the earlier text and picture in place.
  if (!rules) return;
  descLab_->SetText(LanUtil::IsChinese() ? rules->szdesc() : rules->szenglish());

  // The picture lies in the bundle of the current room, so without a room row only the text
  // changes.
  const rows::RoomModeInfo* room = tables().p_gameRoomInfo.FindRecord(globals().current_roomID);
  if (!descTex_ || rules->szimageurl().empty() || !room) return;
  if (auto picture = SyncLoadManager::Ins().LoadImage(room->szresbundlename(), rules->szimageurl())) {
    descTex_->SetPicture(std::move(picture));
    descTex_->SetNativeSize();
  }
}

void Explanation::closeHandler() {
  isShow_ = !isShow_;
  // Sent after the flag flips but before the panel object changes, so a listener that asks isShow
  // gets the new state.
  facade().SendNotification(isShow_ ? std::string_view(NotiConst::MSGID_COMMON_POPUP_OPEN_EVENT)
                                    : std::string_view(NotiConst::MSGID_COMMON_POPUP_CLOSE_EVENT));
  descObj_->SetActive(isShow_);
}

void Explanation::Describe(Type<Explanation>& type) {
  type.Field("descBtn", &Explanation::descBtn_)
      .Field("descObj", &Explanation::descObj_)
      .Field("closeBtn", &Explanation::closeBtn_)
      .Field("descTex", &Explanation::descTex_)
      .Field("descLab", &Explanation::descLab_)
      .Computed("isShow", &Explanation::isShow)
      .Method("isFirstTimeOpen", &Explanation::isFirstTimeOpen)
      .Method("closeHandler", &Explanation::closeHandler);
}

}  // namespace hall
