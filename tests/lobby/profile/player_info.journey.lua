-- The player's own profile: the card, a rename, a signature, avatars bought and worn, and titles; then another
-- player's profile.
local steps = require "lobby.profile.steps"

sign_in_with_account()
steps.open_own()
wait_for_text("PlayerInfo/Card/Level", "LV.1")
expect(shown "PlayerInfo/Main/Edit", true)
expect(shown "PlayerInfo/Main/Friend", false)
steps.look "player-info"
