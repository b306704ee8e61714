// A round that the player's seat left while it played: the server plays the seat on, and the lobby says what
// the round brought and takes the server's figures. Two ways: where the game connection stays open, the
// round's end is heard on it (`Await`), and the lobby says what it brought (at once while it shows, else once
// its page shows) before the connection closes; another game's connection ends that wait without a word.
// Where the end cannot be heard (the connection was lost, or the table had to leave with it), the lobby says
// that the round plays on (`Unheard`) and asks for the player's figures now and then until the server's chips
// change, which the round's end does; where the table knows the chips before the round and as it last saw
// them, it then says what the round brought too.
//
// A table derives one under a `NAME` of its own, with its texts; one that awaits the end hears its own end
// message:
//   void OnRegister() override { Handle(game(), MsgID::MSGID_X_GAME_OVER, &Self::Over); }
//   void Over(Received<pb::XGameOver> over) { if (over) Ended(own result, or nothing); }
#pragma once

#include <cstdint>
#include <optional>

#include "engine/facade/facade.h"
#include "net/net_proxy.h"

namespace hall {

struct PlaysOnTexts {
  int won = 0, lost = 0;  // {0} what the round won or lost
  int playsOn = 0;        // that its end did not come to the table
};

class RoundPlaysOn : public NetProxy {
 public:
  RoundPlaysOn(std::string_view name, PlaysOnTexts texts) : NetProxy(name), texts_(texts) {}

  void OnRemove() override { UnhandleAll(); }

 protected:
  // Registers the table's watch.
  template <class Watch>
  static Watch& Registered() {
    Watch& watch = facade().RegisterProxy<Watch>();
    watch.Reset();
    return watch;
  }

  // The round plays on with the game connection kept: the wait for its end begins.
  void Await();
  // The round plays on where its end cannot be heard, and the table closes the game connection itself;
  // `before` and `last` are the own chips before the round and as the table last saw them, in thousandths,
  // where it knows them.
  void Unheard(std::optional<int64_t> before = {}, std::optional<int64_t> last = {});
  // The awaited end: the own result, or nothing where the end names no own entry.
  void Ended(std::optional<int64_t> result);

 private:
  friend class RoundPlaysOnMediator;
  void Reset();
  // The wait ends with these words for the lobby (none for 0); `close` ends the game connection too.
  void End(int textId, int64_t amount, bool close);
  void Say(int textId, int64_t amount) const;
  void WatchChips();
  void AskChips();
  void Told(int64_t chips);

  PlaysOnTexts texts_;
  bool waiting_ = false;
  std::optional<int64_t> before_, last_;
  std::optional<int64_t> chipsAfterLoss_;  // The server's chips at the first answer after the loss.
  int chipTimer_ = 0;
};

}  // namespace hall
