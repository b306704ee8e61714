#include "games/common/back_in_lobby.h"

#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

constexpr int kBackgroundText = 38701;
constexpr int kCutText = 38702;
constexpr int kFishingBackgroundText = 38703;
// What the table saw last is why it left: back from the background, a table may rejoin and find it must go.
constexpr char kWhy[] = "SentBack";

}  // namespace

void SayInLobby(SentBack why) {
  const int text = why == SentBack::Background ? kBackgroundText
                   : why == SentBack::Cut      ? kCutText
                                               : kFishingBackgroundText;
  ToastInLobby(LanUtil::getValue(text), kWhy);
}

}  // namespace hall
