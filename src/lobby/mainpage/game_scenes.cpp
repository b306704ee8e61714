/*
 * Finds the scene that belongs to the chosen game by walking a table of rules from top to bottom.
 * The globals supply the address, room id and room type, and the caller supplies the mode name, so
 * all of them must be set before SceneOfCurrentGame is called. The order of the table is part of
 * its meaning: a rule for one room type has to stand above the general rule of the same server.
 */
#include "lobby/mainpage/game_scenes.h"

#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "engine/base/log.h"

namespace hall {
namespace {

// What a rule compares: the server's address alone, the mode's server as well as the address, or
// the mode's server and the room id without the address.
enum class By { Address, ModeAndAddress, ModeAndRoom };

// For example, with a Slots mode at the Slots address, the room type "SLOTO_FSZ" passes over the
// "OLSLOTO_SHZ" rule and gives Game_FSB, while a type that neither rule names falls through to
// Game_Slots. This holds as long as no earlier rule shares the address.
struct SceneRule {
  By by;
  GameServer server;
  std::string_view scene;
  // Read only by rules of the kind ModeAndRoom; elsewhere the zero has no effect.
  int room = 0;
  std::string_view roomType{};  // Empty for any.
};

// The first that holds wins, so of two games at one address the earlier is entered.
constexpr SceneRule kRules[] = {
    {By::Address, GameServer::Baccarat, NotiConst::Game_Baccarat},
    {By::ModeAndAddress, GameServer::Slots, NotiConst::Game_SHZ, 0, "OLSLOTO_SHZ"},
    {By::ModeAndAddress, GameServer::Slots, NotiConst::Game_FSB, 0, "SLOTO_FSZ"},
    {By::ModeAndAddress, GameServer::Slots, NotiConst::Game_Slots},
    {By::Address, GameServer::VideoPoker, NotiConst::Game_VideoPoker},
    {By::Address, GameServer::BlackJack, NotiConst::Game_BlackJack},
    {By::Address, GameServer::CatchFish, NotiConst::Game_CatchFish},
    {By::Address, GameServer::NiuNiu, NotiConst::Game_NiuNiu},
    {By::Address, GameServer::Hhdz, NotiConst::Game_HHDZ},
    {By::Address, GameServer::CowBoy, NotiConst::Game_CowBoy},
    {By::Address, GameServer::SeaKing, NotiConst::Game_SeaKing},
    {By::Address, GameServer::SeaKingTwo, NotiConst::Game_SeaKing},
    {By::ModeAndAddress, GameServer::OneLineSlots, NotiConst::Game_ALSlots, 0, "OLSLOTO_ELM"},
    {By::ModeAndAddress, GameServer::OneLineSlots, NotiConst::Game_OLSlots},
    {By::ModeAndRoom, GameServer::Arcade, NotiConst::Game_Jssk, 200002},
    {By::ModeAndRoom, GameServer::Fksg, NotiConst::Game_Fksg, 200001},
    {By::ModeAndRoom, GameServer::Mfbs, NotiConst::Game_MFBS, 200003},
    {By::ModeAndRoom, GameServer::Wxhh, NotiConst::Game_Wxhh, 200005},
    {By::ModeAndRoom, GameServer::Fqzs, NotiConst::Game_Fqzs, 200006},
    {By::ModeAndRoom, GameServer::Zwbs, NotiConst::Game_Zwbs, 200004},
    {By::Address, GameServer::Landlord, NotiConst::Game_FightLandlord},
    {By::Address, GameServer::GoldFlower, NotiConst::Game_GoldFlower},
    {By::Address, GameServer::DragonTiger, NotiConst::Game_DragonTiger},
    {By::Address, GameServer::CatchBird, NotiConst::Game_CatchBird},
    {By::Address, GameServer::Bncf, NotiConst::Game_Bncf},
    {By::Address, GameServer::NewJinChan, NotiConst::Game_NewJinChan},
    {By::Address, GameServer::JinChan, NotiConst::Game_JinChan},
    {By::Address, GameServer::Lhdb, NotiConst::Game_Lhdb},
    {By::Address, GameServer::Sgju, NotiConst::Game_SgjU},
    {By::Address, GameServer::HorseRacing, NotiConst::Game_HorseRacking},
};

bool Holds(const SceneRule& rule, GlobalVariable& state, std::string_view modeName) {
  // A mode name without a server gives an empty optional, which is unequal to every server, so
  // such a mode can match rules by address only.
  if (rule.by != By::Address && GameServerOfMode(modeName) != rule.server) return false;
  // Returns before the room type and the address are looked at. An Arcade mode with room 200002
  // gives Game_Jssk whatever gameIP holds, and with another room id the rule fails.
  if (rule.by == By::ModeAndRoom) return state.current_roomID == rule.room;
  if (!rule.roomType.empty() && rule.roomType != state.current_roomType) return false;
  // Both IP and port take part in the comparison, so servers that share a host are told apart by
  // their ports.
  return state.GameAddress(rule.server) == ServerAddress{state.gameIP, state.gamePort};
}

}  // namespace

std::string_view SceneOfCurrentGame(GlobalVariable& state, std::string_view modeName) {
  for (const SceneRule& rule : kRules) {
    if (!Holds(rule, state, modeName)) continue;
    if (rule.server == GameServer::Slots) Log::Info("跳转场景：{}", state.current_roomType);
    // The view points at a constant named in the table, so it stays valid after the call.
    return rule.scene;
  }
  // An empty view tells the caller that no rule held.
  return {};
}

}  // namespace hall
