// A deal that the player left while it played: the server plays the seat on by its timer, and the game
// connection stays open until the deal's end comes. Then the lobby says what the deal brought (at once while
// it shows, else once its page shows) and the connection closes. Another game's connection ends the wait
// without a word; the loss of this one ends it with the lobby saying that the deal plays on, and the lobby
// asks for the player's figures now and then until the server's chips change, which the deal's end does.
#pragma once

#include <optional>

#include "engine/facade/facade.h"
#include "net/net_proxy.h"
#include "protocol/games/landlord.pb.h"

namespace hall {

class LandlordDealPlaysOn : public NetProxy {
 public:
  static constexpr char NAME[] = "LandlordDealPlaysOn";
  // Told in the lobby: what the deal won or lost, or that its end did not come.
  static constexpr int kWonText = 210103, kLostText = 210104, kUnansweredText = 210105;

  LandlordDealPlaysOn() : NetProxy(NAME) {}

  // The player has left the deal in play: the wait begins, and the game connection stays.
  static void Start();
  // Whether a left deal's end is awaited.
  static bool Waiting();

  void OnRegister() override;
  void OnRemove() override { UnhandleAll(); }

 private:
  friend class LandlordDealPlaysOnMediator;
  void Over(Received<pb::LandlordsGameOverS2C> over);
  // The wait ends with these words for the lobby (none for 0); `close` ends the game connection too.
  void End(int textId, int64_t amount, bool close);
  void WatchChips();
  void AskChips();

  bool waiting_ = false;
  std::optional<int64_t> chipsAfterLoss_;  // The server's chips at the first answer after the loss.
  int chipTimer_ = 0;
};

}  // namespace hall
