/*
 * Cuts a catch into coins and plays them on a strip with a fixed number of places. `ShowAnim` adds
 * the coins of `JumpingCoins` to a waiting list, and `OnUpdate` hands them one by one to a free
 * place. The place plays the clip of the coin's kind; the clip's end shows the amount, and a timer
 * then resets the place. Whether a place is free is told only by its object being inactive, so
 * `ShowData` and `InitialData` must stay the ones that switch it.
 */
#include "games/fishing/newjinchan/coins.h"

#include "core/base/global_variable.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/widgets/label.h"

namespace hall {
namespace {

constexpr int kSixty = 4, kTwenty = 3, kRest = 1;
constexpr float kTitleSeconds = 2;
// Where the amount shows over a coin of each kind.
constexpr float kTitleOverRest = -12, kTitleOverTwenty = 75, kTitleOverSixty = 170;
// How far a coin and the plate of its amount reach from their middles.
constexpr float kCoinHalfHeight = 44, kTitleHalfHeight = 18;

float TitleOver(int kind) {
  switch (kind) {
    case kSixty: return kTitleOverSixty;
    case kTwenty: return kTitleOverTwenty;
    default: return kTitleOverRest;
  }
}

// The plate decides only where it stands above the coin: a twenty reaches 75 + 18 = 93 and a sixty
// 170 + 18 = 188, but the rest stays at the coin's own 44, as -12 + 18 is just 6.
float ReachOf(int kind) { return std::max(kCoinHalfHeight, TitleOver(kind) + kTitleHalfHeight); }

}  // namespace

std::vector<JumpingCoin> JumpingCoins(int64_t multiple, int64_t amount) {
  std::vector<JumpingCoin> coins;
  // Also keeps the division by `multiple` below from dividing by zero.
  if (multiple < 1) return coins;
  const auto scale = static_cast<int64_t>(GlobalVariable::ChipsScale);
  const int64_t whole = amount / scale;
  // What one multiple pays, in thousandths, so that a catch of fewer whole chips than its multiple still
  // shows what its coins are worth.
  const int64_t each = amount / multiple;
  // With a scale of 1000, a multiple of 150 paying 300000 gives 2 sixties of 120 chips, a twenty
  // of 40 and a rest of 20, together the whole 300.
  const int64_t sixties = multiple / 60, twenties = multiple % 60 / 20;
  const bool rest = multiple % 20 > 0;
  // There are at most 2 twenties and one rest, so at least 47 sixties have room. A multiple of
  // 3010 has 50 sixties and a rest, and 49 of the sixties jump.
  const auto room = static_cast<int64_t>(kMostJumpingCoins) - twenties - (rest ? 1 : 0);
  for (int64_t n = 0; n < std::min(sixties, room); ++n) coins.push_back({kSixty, each * 60 / scale});
  for (int64_t n = 0; n < twenties; ++n) coins.push_back({kTwenty, each * 20 / scale});
  // Takes what is left of the whole amount instead of multiplying, so the fractions lost in `each`
  // end up here. All sixties are subtracted, even those that found no room.
  if (rest) coins.push_back({kRest, whole - (sixties * 60 + twenties * 20) * each / scale});
  // A coin worth less than a whole chip does not jump.
  std::erase_if(coins, [](const JumpingCoin& coin) { return coin.chips <= 0; });
  return coins;
}

// The coins of a strip

void NewJinChanSkipChipItem::OnCreate() {
  // Parts that are already set are kept; only missing ones are looked up by name.
  if (!dbAnim_)
    dbAnim_ = object().FindDescendant("jinbi_die")
                  ? object().FindDescendant("jinbi_die")->GetComponent<ClipPlayer>()
                  : nullptr;
  if (!showTitle_) showTitle_ = object().FindDescendant("Image");
  if (!chipTxt_ && showTitle_) chipTxt_ = showTitle_->GetComponentInChildren<Label>();
  if (dbAnim_) dbAnim_->onFinish.Add(*this, [this](const std::string&) { AnimComplete(); });
}

void NewJinChanSkipChipItem::InitialData() {
  // Ends a reset still pending from `AnimComplete`, which would otherwise wipe the next coin shown
  // in this place.
  Tween::KillOwnedBy(*this);
  if (chipTxt_) chipTxt_->SetLiteral("");
  if (showTitle_) {
    showTitle_->SetActive(false);
    showTitle_->SetLocalXY({0, kTitleOverTwenty});
  }
  if (dbAnim_) dbAnim_->object().SetActive(false);
  // This is what makes `busy` false and the place free.
  object().SetActive(false);
}

void NewJinChanSkipChipItem::ShowData(int kind, int64_t chips) {
  // Changes only the order among the siblings; the strip searches `chipItems_`, whose order stays.
  object().SetSiblingIndex(0);
  object().SetActive(true);
  if (chipTxt_) chipTxt_->SetLiteral(std::to_string(chips));
  if (dbAnim_) {
    dbAnim_->object().SetActive(true);
    // Clips are named by the kind's number, so a sixty plays "4". Its end calls `AnimComplete`,
    // which shows the title and later frees the place.
    const std::string clip = std::to_string(kind);
    if (dbAnim_->HasClip(clip)) dbAnim_->PlayOnce(clip);
  }
  kind_ = kind;
  if (!showTitle_) return;
  if (kind == kRest || kind == kTwenty || kind == kSixty) showTitle_->SetLocalXY({0, TitleOver(kind)});
}

// `kind_` outlives a reset, so this means something only while the place is busy.
float NewJinChanSkipChipItem::Reach() const { return ReachOf(kind_); }

// The amount shows when the coin has landed, and the place is free again a little later.
void NewJinChanSkipChipItem::AnimComplete() {
  if (showTitle_) showTitle_->SetActive(true);
  Tween::After(*this, kTitleSeconds, [this] { InitialData(); });
}

void NewJinChanSkipChipItem::Describe(Type<NewJinChanSkipChipItem>& type) {
  using Self = NewJinChanSkipChipItem;
  type.Field("dbAnim", &Self::dbAnim_)
      .Field("chipTxt", &Self::chipTxt_)
      .Field("showTitle", &Self::showTitle_);
  type.Method("InitialData", &Self::InitialData).Method("ShowData", &Self::ShowData);
}

// The strip

void NewJinChanSkipChipAnimCtrl::OnCreate() {
  for (int n = 0; n < object().ChildCount(); ++n) {
    if (auto* item = object().Child(n).GetComponent<NewJinChanSkipChipItem>()) chipItems_.emplace_back(item);
  }
  for (const Ref<NewJinChanSkipChipItem>& item : chipItems_) item->InitialData();
}

void NewJinChanSkipChipAnimCtrl::ShowAnim(int64_t multiple, int64_t amount) {
  Log::Info("杀死鱼得倍率：{}    金额：{}", multiple, amount);
  // Added at the end and taken from the end, so a catch's rest jumps first and its sixties last,
  // and a newer catch goes before what is left of an older one.
  for (const JumpingCoin& coin : JumpingCoins(multiple, amount)) cacheData_.push_back(coin);
}

void NewJinChanSkipChipAnimCtrl::Clear() {
  cacheData_.clear();
  for (const Ref<NewJinChanSkipChipItem>& item : chipItems_) {
    if (item) item->InitialData();
  }
}

float NewJinChanSkipChipAnimCtrl::Reach() const {
  float reach = 0;
  // Waiting coins count as well, so the reach does not grow when one of them starts.
  for (const JumpingCoin& coin : cacheData_) reach = std::max(reach, ReachOf(coin.kind));
  for (const Ref<NewJinChanSkipChipItem>& item : chipItems_) {
    if (item && item->busy()) reach = std::max(reach, item->Reach());
  }
  return reach;
}

void NewJinChanSkipChipAnimCtrl::OnUpdate() {
  if (cacheData_.empty()) return;
  // Time counts only while coins wait. The timer starts out full, so the very first coin does not
  // wait.
  timer_ += Time::Delta();
  if (timer_ < interval_) return;
  // Reset to 0 even if no place is free: the coin then stays in the list and is tried again after
  // another interval. A long frame still starts just one coin.
  timer_ = 0;
  const auto free = std::ranges::find_if(
      chipItems_, [](const Ref<NewJinChanSkipChipItem>& item) { return item && !item->busy(); });
  if (free == chipItems_.end()) return;
  const JumpingCoin coin = cacheData_.back();
  cacheData_.pop_back();
  (*free)->ShowData(coin.kind, coin.chips);
}

void NewJinChanSkipChipAnimCtrl::Describe(Type<NewJinChanSkipChipAnimCtrl>& type) {
  using Self = NewJinChanSkipChipAnimCtrl;
  type.Method("ShowAnim", &Self::ShowAnim).Computed("waiting", [](const Self& self) {
    return static_cast<int>(self.waiting());
  });
}

}  // namespace hall
