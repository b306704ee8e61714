// A round that the player's seat left while it played: the server plays the seat on. What the lobby says of
// money is what the game's server said of the round, or nothing. Two ways: where the game connection stays
// open, the round's end is heard on it (`Await`), and the lobby says what the server's end message gave the
// seat (at once while it shows, else once its page shows) and takes the server's figures; another game's
// connection ends that wait without a word. Where the end cannot be heard (the connection was lost, or the
// table had to leave with it), the lobby says that the round plays on (`Unheard`), names no amount, and asks
// for the player's figures now and then while it shows, so that the server's chips show once the round has
// ended there, however else they moved meanwhile. The watch is the player's: a sign-out, which closes the
// game connection, leaves the round unheard, and signed in again the player hears that it plays on while the
// lobby asks on for his figures; it asks nothing while nobody is signed in, nor for another account.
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
  RoundPlaysOn(std::string_view name, PlaysOnTexts texts);

  void OnRemove() override;

 protected:
  // Registers the table's watch, in place of any earlier one of that table.
  template <class Watch>
  static Watch& Registered() {
    return facade().RegisterProxy<Watch>();
  }

  // The round plays on with the game connection kept: the wait for its end begins.
  void Await();
  // The round plays on where its end cannot be heard, and the table closes the game connection itself.
  void Unheard();
  // The awaited end: the own result as the server's end message names it, or nothing where it names no own
  // entry.
  void Ended(std::optional<int64_t> result);

 private:
  friend class RoundPlaysOnMediator;
  // Nothing more is awaited or asked.
  void Stop();
  void Begin();
  // The wait ends with these words for the lobby (none for 0); `close` ends the game connection too.
  void End(int textId, int64_t amount, bool close);
  void Say(int textId, int64_t amount) const;
  void WatchChips();
  void StartAsking();
  void AskChips();
  void SignedOut();

  PlaysOnTexts texts_;
  bool waiting_ = false;
  bool mediated_ = false;
  bool away_ = false;  // Signed out while the round played on, and not yet back as its player.
  int player_ = 0;     // Whose round it is.
  int chipTimer_ = 0;
};

}  // namespace hall
