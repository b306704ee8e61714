// The hundred-player Niuniu table: the banker core with Niuniu's messages, and the scene's opener and
// background.
#pragma once

#include "games/cards/common/banker/banker_table.h"

namespace hall {

namespace pb {
class SANiuNiuJoinRoom;
}  // namespace pb

// Opens the table when its scene starts.
class NiuniuGame : public Component {
 protected:
  void OnCreate() override;
};

class NiuniuBg : public CardBackground<NiuniuBg> {
 public:
  static void Describe(Type<NiuniuBg>& type);
};

class NiuniuWindow : public BankerTable {
 public:
  NiuniuWindow();

  static void Describe(Type<NiuniuWindow>& type);

 protected:
  void SendJoinRequest() override;
  void AddProxies() override;
  void ListenTo(CardMediator& mediator) override;
  void SendBets(const std::vector<banker::Bet>& bets, bool repeat) override;
  void SendExit() override;
  void SendSit(int seat) override;
  void SendStandingList() override;
};

void RegisterNiuniu(Types& types);

}  // namespace hall
