/*
 * Puts card pictures on the two materials of a mesh. The usual and the CowBoy number are stored
 * apart but share one front, so whichever was set or redrawn last is the one seen.
 */
#include "ui/table/niu_poker.h"

#include "engine/base/type.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr size_t kFront = 0, kBack = 1;

PicturePtr CardPicture(std::string_view name) {
  return SyncLoadManager::Ins().FindImage("pokercardsres", fmt::format("image/papercard/{}.png", name));
}

// A null picture turns into the back image; when that cannot be found either, the material keeps
// what it has.
void Show(MeshRenderer* card, size_t side, PicturePtr picture) {
  if (!picture) picture = CardPicture("BackImage");
  if (card && picture) card->MaterialFor(side).picture = std::move(picture);
}

}  // namespace

void Niu_Poker::SetPokerInfo(int card) {
  SetSerialNum(card);
  SetBackPic();
}

void Niu_Poker::SetCowPokerInfo(int card) {
  SetCowSerialNum(card);
  SetBackPic();
  // Only hides the mask: for a card from 1 up it stays as it was.
  if (card < 1) SetMask(false);
}

void Niu_Poker::SetSerialNum(int card) {
  serialnum_ = card;
  SetSigns();
}

void Niu_Poker::SetCowSerialNum(int card) {
  cowserialnum_ = card;
  SetCowSigns();
}

void Niu_Poker::SetBackPic() { Show(pokerimage, kBack, nullptr); }

void Niu_Poker::SetMask(bool shown) {
  if (pokerMask) pokerMask->SetActive(shown);
}

// Card 7 with the prefix "POKER" looks for image/papercard/POKER7.png. Card 0 skips the lookup and
// shows the back, as does a number that has no picture.
void Niu_Poker::ShowFront(std::string_view prefix, int card) {
  Show(pokerimage, kFront, card != 0 ? CardPicture(fmt::format("{}{}", prefix, card)) : nullptr);
}

void Niu_Poker::Describe(Type<Niu_Poker>& type) {
  using Self = Niu_Poker;
  type.Field("pokerimage", &Self::pokerimage).Field("pokerMask", &Self::pokerMask);
  type.Computed("serialNum", &Self::serialNum, &Self::SetSerialNum);
  type.Computed("cowserialNum", &Self::cowserialNum, &Self::SetCowSerialNum);
  type.Method("SetPokerInfo", &Self::SetPokerInfo).Method("SetCowPokerInfo", &Self::SetCowPokerInfo);
  type.Method("SetSigns", &Self::SetSigns).Method("SetCowSigns", &Self::SetCowSigns);
  type.Method("SetBackPic", &Self::SetBackPic).Method("SetMask", &Self::SetMask);
}

}  // namespace hall
