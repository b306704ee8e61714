#include "core/base/game_servers.h"

#include <algorithm>

namespace hall {
namespace {

constexpr GameServerNames kServers[kGameServerCount] = {
    {GameServer::Baccarat, "Baccarat", "game_baccarat_"},
    {GameServer::VideoPoker, "VideoPoker", "game_videopoker_"},
    {GameServer::BlackJack, "BlackJack", "game_blackjack_"},
    {GameServer::Slots, "Slots", "game_slots_"},
    {GameServer::CatchFish, "CatchFish", "game_catchfish_"},
    {GameServer::NiuNiu, "BaiRenNiuNiu", "game_niuniu_"},
    {GameServer::Hhdz, "BaiRenHHDZ", "game_hhdz_"},
    {GameServer::OneLineSlots, "OneLineSlots", "game_olslot_"},
    {GameServer::CowBoy, "CowBoy", "game_cowboy_"},
    {GameServer::Arcade, "Arcade", "game_Arcade_"},
    {GameServer::Fksg, "Fksg", "game_Fksg_"},
    {GameServer::Mfbs, "Mfbs", "game_Mfbs_"},
    {GameServer::Wxhh, "Wxhh", "game_Wxhh_"},
    {GameServer::Fqzs, "Fqzs", "game_Fqzs_"},
    {GameServer::SeaKing, "SeaKing", "game_seaking_"},
    {GameServer::SeaKingTwo, "SeaKing_2", "game_seaking_Two_"},
    {GameServer::Landlord, "FightLandlord", "game_landlord_"},
    {GameServer::GoldFlower, "GoldFlower", "game_goldflower_"},
    {GameServer::DragonTiger, "DragonTiger", "game_dragonTiger_"},
    {GameServer::CatchBird, "CatchBird", "game_catchBird_"},
    {GameServer::Bncf, "Bncf", "game_bncf_"},
    {GameServer::NewJinChan, "NewJinChan", "game_newjinchan_"},
    {GameServer::Lhdb, "Lhdb", "game_lhdb_"},
    {GameServer::Sgju, "Sgju", "game_sgju_"},
    {GameServer::HorseRacing, "HorseRacing", "game_sm_"},
    {GameServer::Zwbs, "Zwbs", "game_Zwbs_"},
    {GameServer::JinChan, "JinChan", "game_jinchan_"},
};

}  // namespace

std::span<const GameServerNames> AllGameServers() { return kServers; }

std::optional<GameServer> GameServerOfMode(std::string_view modeName) {
  const auto* found = std::ranges::find(kServers, modeName, &GameServerNames::mode);
  if (found == std::end(kServers)) return std::nullopt;
  return found->server;
}

}  // namespace hall
