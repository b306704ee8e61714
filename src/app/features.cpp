/*
 * Registers the engine and then the features, layer by layer, in one fixed sequence. The type
 * table is fetched from the registry once and handed to the later functions, apart from the one
 * for the resources. Core, network and widgets go before the lobby's screens, and those before the
 * games. The order matters wherever two features bind the same notification name, since a binding
 * can take the name from an earlier one.
 */
#include "app/features.h"

#include "core/base/register.h"
#include "core/flow/register.h"
#include "core/services/register.h"
#include "engine/base/type.h"
#include "engine/engine.h"
#include "games/arcade/fruit_machine/register.h"
#include "games/arcade/horse_racing/register.h"
#include "games/arcade/lhdb/register.h"
#include "games/cards/baccarat/cards_register.h"
#include "games/cards/baccarat/register.h"
#include "games/cards/blackjack/register.h"
#include "games/cards/cowboy/cowboy_window.h"
#include "games/cards/dragon_tiger/dragon_tiger_window.h"
#include "games/cards/gold_flower/register.h"
#include "games/cards/landlord/register.h"
#include "games/cards/niuniu/niuniu_window.h"
#include "games/cards/red_black/red_black_window.h"
#include "games/cards/videopoker/register.h"
#include "games/fishing/bncf/register.h"
#include "games/fishing/catchbird/register.h"
#include "games/fishing/catchfish/register.h"
#include "games/fishing/common/register.h"
#include "games/fishing/jinchan/register.h"
#include "games/fishing/newjinchan/register.h"
#include "games/fishing/seaking/register.h"
#include "games/slots/classic/register.h"
#include "games/slots/common/register.h"
#include "games/slots/csd/register.h"
#include "games/slots/elimination/register.h"
#include "games/slots/five_elements/register.h"
#include "games/slots/nine_line/register.h"
#include "games/slots/one_line/register.h"
#include "games/slots/shz/register.h"
#include "games/wheels/fksg/register.h"
#include "games/wheels/fqzs/register.h"
#include "games/wheels/jssk/register.h"
#include "games/wheels/mfbs/register.h"
#include "games/wheels/wxhh/register.h"
#include "games/wheels/zwbs/register.h"
#include "lobby/mainpage/register.h"
#include "lobby/profile/register.h"
#include "lobby/profile/rewards/register.h"
#include "lobby/signin/register.h"
#include "lobby/social/register.h"
#include "lobby/wallet/register.h"
#include "net/register.h"
#include "resources/register.h"
#include "ui/register.h"
#include "ui/register_widgets.h"

namespace hall {

// Needs a current registry, because The<Types>() looks the table up there. Main calls it directly
// for "--describe", with no settings read and no data folder set, so a registering function must
// not depend on either. In play the Client constructor calls it after both are in place.
void RegisterFeatures() {
  RegisterEngine();
  Types& types = The<Types>();
  RegisterCoreBase(types);
  RegisterNet(types);
  RegisterResources();
  RegisterCoreServices(types);
  RegisterUi(types);
  RegisterWidgets(types);
  RegisterCoreFlow(types);
  // Commands are bound through the facade: registerMultiCommand takes a name from whichever
  // command holds it, so the later feature wins, while offerMultiCommand leaves a bound name
  // alone, so the earlier one wins. Look up which of the two a feature uses before moving its
  // line.
  RegisterSignIn(types);
  RegisterMainPage(types);
  RegisterSocial(types);
  RegisterProfile(types);
  RegisterRewards(types);
  // After the profile, whose command for the two transfer requests it replaces.
  RegisterWallet(types);
  RegisterFishing(types);
  RegisterCatchFish(types);
  RegisterSeaKing(types);
  RegisterJinChan(types);
  RegisterCatchBird(types);
  RegisterBncf(types);
  RegisterNewJinChan(types);
  RegisterJssk(types);
  RegisterMfbs(types);
  RegisterFksg(types);
  RegisterZwbs(types);
  RegisterFqzs(types);
  RegisterBaccaratCards(types);
  RegisterBaccarat(types);
  RegisterBlackJack(types);
  RegisterCowBoy(types);
  RegisterNiuniu(types);
  RegisterRedBlack(types);
  RegisterDragonTiger(types);
  RegisterFightLandlord(types);
  RegisterGoldFlower(types);
  RegisterWxhh(types);
  RegisterVideoPoker(types);
  RegisterSlots(types);
  RegisterClassicSlots(types);
  RegisterFruitMachine(types);
  RegisterLhdb(types);
  RegisterNineLineSlots(types);
  RegisterOneLineSlots(types);
  RegisterEliminationSlots(types);
  RegisterCsdSlots(types);
  RegisterShzSlots(types);
  RegisterFiveElementsSlots(types);
  RegisterHorseRacing(types);
}

}  // namespace hall
