-- Leaving: refused while an own chip lies on the table, and allowed once the payout has settled it, in the
-- rest before the next round; the lobby's kick leaves at once; the server's auto-kick leaves even with a chip
-- down.
local steps = require "games.cards.baccarat.steps"
local card = steps.card

steps.sit_down { cards = { card(3), card(3, 1), card(4, 2), card(5, 3) } }
steps.round(nil, { { steps.TIE, 1, 1 } })
tap "Baccarat/Return"
wait_for_text_containing("OperaAlert", "cannot leave")
shot "baccarat/leave-refused"
-- The refusal stands clear of the stakes and areas it is about.
tap "Baccarat/Return"
toast_covers_nothing("cannot leave", "Baccarat")
expect(scene(), "Game_Baccarat")
steps.wait_for_result()
expect(#steps.table_says "currentResult" > 0, true, "still resting after the round")
tap "Baccarat/Return"
wait_for_scene "Lobby_Scene"

-- The lobby's kick, while betting.
enter_game "Baccarat"
steps.wait_for_bets()
push("Baccarat", "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
wait_for_scene "Lobby_Scene"

-- The server's auto-kick, with a chip down.
enter_game "Baccarat"
steps.round(nil, { { steps.PLAYER, 1, 1 } })
wait_for_text_containing("Baccarat/Figures2/Own", "1")
push("Baccarat", "MSGID_AUTO_KICK_S2C", {})
wait_for_scene "Lobby_Scene"
