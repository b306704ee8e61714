-- A cut connection: the client joins again, the sea comes back once, and the seats show at once the chips that
-- the server counted while the connection was down, the own cannon keeping its weapon; then a trip to the
-- background.
local steps = require "games.fishing.catchfish.steps"

sandbox.catchfish { calm = true, luck = 0, seat = 0 }
steps.sit_down(1)
local fish = steps.place(steps.PUFFER, 400, 640)
steps.shoot(399, 600)
wait_for_gone "Bullets/Bullets_*"
tap "Seat0/Cannon/Stronger"
wait(0.3)
local price = text "Seat0/Cannon/Price/Value"
-- Someone else at the table, by the name on the seat.
local other
for seat = 1, 3 do
  for _, player in ipairs(sandbox.house_players()) do
    if shown("CatchFish/Seat" .. seat .. "/Player/Name/=" .. player.name) then other = { seat = seat, id = player.id } end
  end
end
assert(other, "a house player at the table")

local joins = #sent "MSGID_CATCHFISH_JOIN_ROOM_REQ"
cut "CatchFish"
local own = sandbox.account { chips = sandbox.account {}.chips + 4321000 }.chips
local theirs = sandbox.account { id = other.id, chips = 2468000 }.chips
wait_until(function() return #sent "MSGID_CATCHFISH_JOIN_ROOM_REQ" > joins end, "a second join", 15)
frames(2)
wait_for_text("Seat0/Player/Chips", tostring(own), 1)
wait_for_text("CatchFish/Seat" .. other.seat .. "/Player/Chips", tostring(theirs), 1)
expect(text "Seat0/Cannon/Price/Value", price)
wait(1)
expect(count "Fishes/*_*", 1)
expect(count "CatchFish/Seat*/Player", 3)
-- The joins carry the player's token, and no line of the log shows it, masked or not.
local joins_logged = logged "协议号：60001，"
expect(#joins_logged >= 2, true, "the joins in the log")
for _, line in ipairs(joins_logged) do expect(line:find("szToken", 1, true), nil, line) end
sandbox.catchfish { luck = 10000 }
steps.shoot(399, 600)
wait_for_gone(fish, 3)
steps.expect_chips_of_the_sandbox()
shot "fishing/after-cut"

-- Sent to the background, the player is back in the lobby without asking the table.
local quits = #sent "MSGID_CATCHFISH_QUIT_ROOM_REQ"
background(2)
wait_for_lobby()
expect(#sent "MSGID_CATCHFISH_QUIT_ROOM_REQ", quits)
