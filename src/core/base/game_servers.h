// The game servers that the lobby data can name, and their addresses.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hall {

enum class GameServer {
  Baccarat,
  VideoPoker,
  BlackJack,
  Slots,
  CatchFish,
  NiuNiu,
  Hhdz,
  OneLineSlots,
  CowBoy,
  Arcade,
  Fksg,
  Mfbs,
  Wxhh,
  Fqzs,
  SeaKing,
  SeaKingTwo,
  Landlord,
  GoldFlower,
  DragonTiger,
  CatchBird,
  Bncf,
  NewJinChan,
  Lhdb,
  Sgju,
  HorseRacing,
  Zwbs,
  JinChan,
};
inline constexpr size_t kGameServerCount = static_cast<size_t>(GameServer::JinChan) + 1;

struct ServerAddress {
  std::string ip;
  int port = 8989;

  bool operator==(const ServerAddress&) const = default;
};

struct GameServerNames {
  GameServer server;
  std::string_view mode;    // The `szModeID` of its game's row.
  std::string_view prefix;  // Scripts know its address as this followed by "ip" and "port".
};

std::span<const GameServerNames> AllGameServers();
std::optional<GameServer> GameServerOfMode(std::string_view modeName);

}  // namespace hall
