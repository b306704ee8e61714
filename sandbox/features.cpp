/*
 * Fills one sandbox with the servers' side of the lobby and the games. Each `Add` builds a
 * feature, whose constructor registers its request handlers and controls, and the sandbox then
 * owns it, so nothing has to be kept here. The order of the lines is the order of construction.
 */
#include "sandbox/features.h"

#include "sandbox/games/arcade/fruit_machine/fruit_machine.h"
#include "sandbox/games/arcade/horse_racing/horse_room.h"
#include "sandbox/games/arcade/lhdb/lhdb_room.h"
#include "sandbox/games/cards/baccarat/baccarat.h"
#include "sandbox/games/cards/blackjack/blackjack.h"
#include "sandbox/games/cards/cowboy/cowboy_room.h"
#include "sandbox/games/cards/dragon_tiger/dragon_tiger_room.h"
#include "sandbox/games/cards/gold_flower/gold_flower.h"
#include "sandbox/games/cards/landlord/landlord.h"
#include "sandbox/games/cards/niuniu/niuniu_room.h"
#include "sandbox/games/cards/red_black/red_black_room.h"
#include "sandbox/games/cards/videopoker/video_poker.h"
#include "sandbox/games/fishing/bncf/bncf.h"
#include "sandbox/games/fishing/catchbird/catch_bird.h"
#include "sandbox/games/fishing/catchfish/catch_fish.h"
#include "sandbox/games/fishing/jinchan/jin_chan.h"
#include "sandbox/games/fishing/newjinchan/newjinchan.h"
#include "sandbox/games/fishing/seaking/sea_king.h"
#include "sandbox/games/slots/classic/classic_room.h"
#include "sandbox/games/slots/one_line/one_line_room.h"
#include "sandbox/games/wheels/fksg/fksg_room.h"
#include "sandbox/games/wheels/fqzs/fqzs_room.h"
#include "sandbox/games/wheels/jssk/jssk_room.h"
#include "sandbox/games/wheels/mfbs/mfbs_room.h"
#include "sandbox/games/wheels/wxhh/wxhh_room.h"
#include "sandbox/games/wheels/zwbs/zwbs_room.h"
#include "sandbox/general_controls.h"
#include "sandbox/lobby/mainpage/main_page.h"
#include "sandbox/lobby/profile/profiles.h"
#include "sandbox/lobby/profile/progression.h"
#include "sandbox/lobby/signin/identities.h"
#include "sandbox/lobby/signin/players.h"
#include "sandbox/lobby/signin/web_services.h"
#include "sandbox/lobby/social/social.h"
#include "sandbox/lobby/wallet/wallet_features.h"
#include "sandbox/sandbox.h"

namespace hall::sandbox {

void AddFeatures(Sandbox& sandbox) {
  // One line for each feature. One that others Get in their constructors comes before them.
  sandbox.Add<GeneralControls>();
  sandbox.Add<Players>();
  sandbox.Add<Identities>();
  sandbox.Add<SignInWebServices>();
  sandbox.Add<MainPage>();
  // This call and the next two take the sandbox itself and may add more than one class. Their
  // place in the list counts like any other: what they add exists before `Profiles` is built.
  AddSocial(sandbox);
  AddWallet(sandbox);
  AddProgression(sandbox);
  sandbox.Add<Profiles>();
  // The games start here, after the lobby's features, so a game's constructor can rely on those
  // being present.
  sandbox.Add<CatchFish>();
  sandbox.Add<SeaKing>();
  sandbox.Add<JinChan>();
  sandbox.Add<CatchBird>();
  sandbox.Add<Bncf>();
  sandbox.Add<NewJinChan>();
  sandbox.Add<JsskRoom>();
  sandbox.Add<CowBoyRoom>();
  sandbox.Add<NiuniuRoom>();
  sandbox.Add<RedBlackRoom>();
  sandbox.Add<DragonTigerRoom>();
  sandbox.Add<MfbsRoom>();
  sandbox.Add<FksgRoom>();
  sandbox.Add<ZwbsRoom>();
  sandbox.Add<FqzsRoom>();
  sandbox.Add<Baccarat>();
  sandbox.Add<BlackJack>();
  sandbox.Add<WxhhRoom>();
  sandbox.Add<VideoPoker>();
  sandbox.Add<ClassicSlotRoom>();
  // Its constructor asks for no other feature, so this line could move without harm to it.
  sandbox.Add<FruitMachine>();
  sandbox.Add<OneLineSlotRoom>();
  // The past races it makes up while being built come from its own stream of chance, so its place
  // in the list does not change them.
  sandbox.Add<HorseRoom>();
  sandbox.Add<LhdbRoom>();
  sandbox.Add<FightLandlord>();
  sandbox.Add<GoldFlower>();
}

}  // namespace hall::sandbox
