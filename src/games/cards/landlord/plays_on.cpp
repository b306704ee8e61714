/*
 * Waits for the deal's end and hands the own result to Ended: the entry's amount, 0 if that cannot
 * be read, or nothing when no entry is the player's.
 */
#include "games/cards/landlord/plays_on.h"

#include "games/cards/common/seated/account.h"
#include "lobby/data/account_util.h"

namespace hall {

void LandlordDealPlaysOn::OnRegister() {
  Handle(game(), MsgID::MSGID_LANDLORDS_GAME_OVER, &LandlordDealPlaysOn::Over);
}

void LandlordDealPlaysOn::Over(Received<pb::LandlordsGameOverS2C> over) {
  if (!over) return;
  for (const pb::LandlordsAccount& entry : over->accountdata()) {
    if (entry.userid() == AccountUtil::UserID())
      return Ended(AccountThousandths(entry.account()).value_or(0));
  }
  Ended({});
}

}  // namespace hall
