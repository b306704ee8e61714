#include "lobby/mainpage/ranking_button.h"

#include "core/services/baccarat_util.h"
#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "protocol/lobby/rank.pb.h"
#include "ui/avatars/avatar_view.h"

namespace hall {

void RankingButton::SetData(const pb::MinRankInfoRes& ranks) {
  for (int place = 0; place < std::ssize(heads_); ++place) {
    const bool taken = place < ranks.astrankinglist_size();
    const pb::RankinglistItem& entry =
        taken ? ranks.astrankinglist(place) : pb::RankinglistItem::default_instance();
    names_.at(place)->SetLiteral(entry.sznickname());
    profits_.at(place)->SetText(taken ? BaccaratUtil::FormatNumsWithComma(entry.stprofits().ilongvalue())
                                      : "");
    AvatarView& avatar = AvatarView::Of(heads_[place]);
    taken ? avatar.Show(entry.szuserhead()) : avatar.Clear();
  }
}

void RankingButton::Describe(Type<RankingButton>& type) {
  type.Field("heads", &RankingButton::heads_).Field("names", &RankingButton::names_);
  type.Field("profits", &RankingButton::profits_).Method("SetData", &RankingButton::SetData);
}

}  // namespace hall
