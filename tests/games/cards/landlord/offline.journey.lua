-- With the offline switch on, the simulator stands in for the server: it seats two computer players, deals
-- seventeen cards, makes the first of them the landlord after any bid, mirrors each play, and settles once the
-- own hand is played out; its settlement leaves for the lobby at once.
local steps = require "games.cards.landlord.steps"

sign_in_as_guest()
in_client "Hall.GlobalVariable.LandlordTestCode = true"
enter_game "FightLandlord"
wait_for("Seat0/Info/Plate/Name", 20)
steps.wait_for_bid()
expect(count "Seat0/Hand/*", 17)
expect(#sent "MSGID_LANDLORDS_JOIN_ROOM", 0)
tap "BidBar/Bid1"
steps.wait_for_play()
shot "landlord/offline"
wait_until(function()
  if scene() == "Lobby_Scene" then return true end
  if touchable "PlayBar/Hint" then
    tap "PlayBar/Hint"
    wait(0.1)
    if touchable "PlayBar/Play" then tap "PlayBar/Play" end
    wait(0.3)
  end
  return false
end, "the lobby", 120)
in_client "Hall.GlobalVariable.LandlordTestCode = false"
