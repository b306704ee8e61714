/*
 * Fills the shop's purchase entries from the server's RechargeData and opens the payment window
 * for the chosen one. RechargeItem::SetData keeps a copy of the data, which buyHandler later turns
 * into a ShouQianItem. The picture does not come from that data but from the recharge table,
 * looked up by the item's id. NewRechargeItem is a price tile that can be switched on and off, and
 * GlodenItem releases its pictures on Dispose.
 */
#include "lobby/wallet/shop/recharge_item.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/profile/pictures.h"
#include "lobby/wallet/shop/recharge_proxy.h"
#include "lobby/wallet/shop/shou_qian_window.h"
#include "protocol/lobby/recharge.pb.h"
#include "resources/tables/wallet_rows.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kBundle[] = "gamelobbyres";
constexpr char kConfigBundle[] = "configimgres";
constexpr int kExtraText = 2934;
// Counted from zero, so this is the fourth piece of a dotted id.
constexpr size_t kKeyPart = 3;

enum Badge { kBestValue = 1, kFirstOnly = 2 };
constexpr int kBestValueText = 915309, kFirstOnlyText = 915310;

// Matched by the whole name, so the order of the pairs does not matter. The size is fixed: an
// extra pair does not compile until it is raised, and a missing one leaves an empty pair at the
// end.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kPackPictures{{
    {"chippack1", "ico_chips_1"},
    {"chippack2", "ico_chips_1"},
    {"chippack11", "ico_chips_1"},
    {"chippack21", "ico_chips_2"},
    {"chippack22", "ico_chips_2"},
    {"chippack23", "ico_chips_2"},
    {"chippack24", "ico_chips_3"},
    {"chippack25", "ico_chips_3"},
    {"chippack4", "ico_chips_3"},
    {"chippack41", "ico_chips_4"},
    {"chippack5", "ico_chips_4"},
    {"chippack51", "ico_chips_5"},
    {"chippack6", "ico_chips_5"},
    {"chippack61", "ico_chips_6"},
    {"chippack7", "ico_chips_6"},
}};

// The value stays a float so that the shortest form is printed: 4.99 gives "4.99", while widened
// to double it would give "4.989999771118164".
std::string Price(float dollor) { return fmt::format("{}", dollor); }

// Null when the id is unknown or its entry has no table row; callers have to check.
std::shared_ptr<const rows::Recharge> RowOf(int id) {
  const auto item = RechargeDataMgr::getInstance().GetDataById(id);
  return item ? item->data : nullptr;
}

}  // namespace

void RechargeItem::Describe(Type<RechargeItem>& type) {
  using I = RechargeItem;
  type.Field("oldchipsLab", &I::oldchipsLab_)
      .Field("newchipsLab", &I::newchipsLab_)
      .Field("extraLab", &I::extraLab_);
  type.Field("extraLottery", &I::extraLottery_)
      .Field("sellLab", &I::sellLab_)
      .Field("priceLab", &I::priceLab_);
  type.Field("itemBG", &I::itemBG_)
      .Field("chipTexture", &I::chipTexture_)
      .Field("BestValueGo", &I::BestValueGo_)
      .Field("badgeWord", &I::badgeWord_);
  type.Field("disCount", &I::disCount_).Field("buyGo", &I::buyGo_).Field("data", &I::data_);
  type.Field("tempUrl", &I::tempUrl_).METHOD(I, SetData).METHOD(I, buyHandler).METHOD(I, Dispose);
  type.Static("getRechargeShowImage",
              [](const std::string& id) { return getRechargeShowImage(id).value_or(""); });
  type.Method("getRechargeShowImageById", &I::getRechargeShowImageById);
}

// Takes the fourth dotted piece as the key, or the whole id if there are fewer: "a.b.c.chippack21"
// and plain "chippack21" both give "ico_chips_2". An unknown pack gives nullopt, which the static
// offered in Describe turns into an empty string.
std::optional<std::string> RechargeItem::getRechargeShowImage(std::string_view itemID) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t dot = itemID.find('.', start);
    parts.push_back(
        itemID.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  const std::string_view key = parts.size() > kKeyPart ? parts[kKeyPart] : itemID;
  for (const auto& [pack, picture] : kPackPictures) {
    if (pack == key) return std::string(picture);
  }
  return std::nullopt;
}

void RechargeItem::OnCreate() {
  disCount_->SetActive(false);
  BestValueGo_->object().SetActive(false);
  if (itemBG_) ShowPicture(*itemBG_, kBundle, "recharge/frame_box");
}

void RechargeItem::SetData(const pb::RechargeData& data) {
  data_ = std::make_shared<pb::RechargeData>(data);
  oldchipsLab_->SetText(BaccaratUtil::FormatNumsWithComma(data.ichipsbase()));
  newchipsLab_->SetText(BaccaratUtil::FormatNumsWithComma(data.ichipscount()));
  // With no bonus the old and new amounts are equal, and showing both would repeat the figure.
  if (data.ichipsbase() == data.ichipscount()) oldchipsLab_->object().SetActive(false);
  newchipsLab_->object().SetActive(data.ichipscount() > 0);
  extraLab_->SetText(data.iextrachip() >= 1 ? LanUtil::getValue(kExtraText, data.iextrachip()) : "");
  // The discount is a fraction and is shown as a whole percentage. Rounding matters: 0.29 as a
  // float times 100 is about 28.9999992, which a bare cast would cut to 28 instead of 29.
  sellLab_->SetText(std::to_string(static_cast<int64_t>(std::nearbyint(double{data.fsellcount()} * 100))));
  priceLab_->SetText("¥" + Price(data.fdollor()));
  disCount_->SetActive(data.fsellcount() > 0);
  // Values other than these two hide the badge.
  const bool badged = data.ibestvalue() == kBestValue || data.ibestvalue() == kFirstOnly;
  BestValueGo_->object().SetActive(badged);
  if (badged) {
    const bool best = data.ibestvalue() == kBestValue;
    ShowPicture(*BestValueGo_, kBundle, best ? "ico_bestvalue" : "ico_firstonly");
    if (badgeWord_) badgeWord_->SetText(LanUtil::getValue(best ? kBestValueText : kFirstOnlyText));
  }
  const auto row = RowOf(data.iid());
  // The table row decides only the picture, so without one the texts set above still stand.
  if (!row) return;
  // This path only marks which icon was shown last, to skip loading the same one again; the
  // picture itself is asked for by the bare icon name.
  const std::string key = "image/recharge/" + row->szicon() + ".png";
  if (key == tempUrl_) return;
  tempUrl_ = key;
  ShowPicture(*chipTexture_, kBundle, row->szicon());
}

// Gives an empty string until SetData has run, even though the lookup uses the id passed in.
std::string RechargeItem::getRechargeShowImageById(int itemID) const {
  if (!data_) return "";
  const auto row = RowOf(itemID);
  return row ? row->szicon() : "";
}

void RechargeItem::buyHandler() {
  if (!data_) return;
  // Price and chips are handed over as finished text, the type and the id as they came from the
  // server.
  UIManager::Ins().Show(ShouQianWindow::kKey,
                        ShouQianItem{.price = "￥" + Price(data_->fdollor()),
                                     .chips = BaccaratUtil::FormatNumsWithComma(data_->ichipscount()),
                                     .payType = data_->iitemtype(),
                                     .id = data_->iid()});
}

void RechargeItem::Dispose() { chipTexture_->SetPicture(nullptr); }

void NewRechargeItem::Describe(Type<NewRechargeItem>& type) {
  using I = NewRechargeItem;
  type.Field("fg", &I::fg_).Field("bg", &I::bg_).Field("mLabel", &I::mLabel_).METHOD(I, SetBgAndOffset);
  type.Method("SetData", &I::SetData).Property("IsOn", &I::IsOn, &I::SetIsOn);
}

void NewRechargeItem::SetData(const pb::RechargeData& data) {
  // Stored first because SetBgAndOffset reads the price from data_ and returns at once without it.
  data_ = std::make_shared<pb::RechargeData>(data);
  SetBgAndOffset(data.fdollor());
  SetIsOn(false);
}

// Every price band looks the same.
void NewRechargeItem::SetBgAndOffset(float dollor) {
  if (!data_) return;
  mLabel_->SetText(Price(data_->fdollor()));
  mLabel_->object().SetLocalPosition(Vec3(0));
  ShowPicture(*bg_, kConfigBundle, "recharge/dikuang");
}

// Exactly one of the two backgrounds is active at a time, and a newly filled tile starts switched
// off.
void NewRechargeItem::SetIsOn(bool on) {
  isOn_ = on;
  fg_->SetActive(on);
  bg_->object().SetActive(!on);
}

void GlodenItem::Describe(Type<GlodenItem>& type) {
  using I = GlodenItem;
  type.Field("diamondLab", &I::diamondLab_).Field("priceLab", &I::priceLab_).Field("name", &I::name_);
  type.Field("bg", &I::bg_).Field("ad", &I::ad_).FIELD(I, currentIndex).METHOD(I, SetData).METHOD(I, Dispose);
}

// Dropping the references after releasing the pictures makes a second call harmless.
void GlodenItem::Dispose() {
  for (Ref<Sprite>* picture : {&bg_, &ad_}) {
    if (*picture) (*picture)->SetPicture(nullptr);
    *picture = nullptr;
  }
}

}  // namespace hall
