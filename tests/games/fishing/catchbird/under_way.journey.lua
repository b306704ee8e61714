-- A sky under way: its birds and house bullets at once, a boss already there with its storm, one sky after a
-- cut connection, a player at the top who sees the table turned, other screens, and the ways out: the
-- background and a kick.
local steps = require "games.fishing.catchbird.steps"

sign_in_as_guest()
sandbox.catchbird { calm = true, luck = 0, seat = 1 }
enter_game "CatchBird"
-- The server's seat 1, at the top left, is shown at the bottom right.
wait_for "CatchBirdWindow/Seat3/CatchBirdCannon"
wait(0.3)
steps.taps_hit_on_other_screens(steps.SPARROW, { 900, 500 }, "catchbird/", 3)

steps.place(steps.SEAGULL, 400, 640)
steps.boss(steps.THUNDERBIRD, 420)
wait_for "Fishes/Thunderbird_*"
sandbox.catchbird { calm = false }
wait(3)
shot "catchbird/top-seat"
-- A shot from the bottom right flies in the server's orientation: from the top left, downwards.
tap_at(934, 160)
local shot_sent = wait_for_sent(steps.FIRE)
assert(shot_sent.bulletPointY > 600 and shot_sent.bulletPointX < 700, "the muzzle is the server's")
assert(shot_sent.angle > math.pi and shot_sent.angle < 2 * math.pi, "the shot goes down the server's sky")

steps.rejoin_after_cut("Fishes/Thunderbird_*", "Sky/Storm", 3)
shot "catchbird/rejoined"

-- The background leaves the table at once, without a quit request.
local quits = #sent(steps.QUIT)
background(2)
wait_for_lobby()
expect(#sent(steps.QUIT), quits)

-- A kick to the lobby leaves too.
enter_game "CatchBird"
wait_for "CatchBirdWindow/Seat3/CatchBirdCannon"
push("CatchBird", "MSGID_KICKOUTPLAYER_TO_LOBBY")
wait_for_lobby()
