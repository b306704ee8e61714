-- The skeleton fishing game, which a new fishing game starts from: in as the lobby would take a player, a shot
-- and its price, a catch and its pay, the chips that the sandbox holds, and the way back.
local steps = require "games.fishing.steps" { window = "SkeletonFishWindow", control = "skeletonfish" }
local PUFFER = 5

sign_in_as_guest()
local port = sandbox.skeletonfish { calm = true, luck = 0 }.port
local opening = sandbox.account {}.chips
-- It seats the player in the cheapest room of the fish it borrows.
in_client "Hall.GlobalVariable.current_roomID = 60001"
enter_skeleton("Game_SkeletonFish", { "skeletonfishres", "catchfishres" }, port)
expect(wait_for_sent "MSGID_CATCHFISH_JOIN_ROOM_REQ", { iRoomTypeId = 60001 })
wait_for "SkeletonFishWindow/Seat0/CatchFishCannon"
wait(0.3)
steps.expect_chips_of_the_sandbox()

-- A shot costs its price.
local fish = steps.place(PUFFER, 400, 640)
tap_at(399, 600)
expect(wait_for_sent(steps.FIRE), { weaponID = 0, lockFishID = -1 })
wait_for_gone "Bullets/Bullets_*"
wait_for_text("Seat0/Player/Chips", tostring(opening - 100))
shot "fishing/skeleton-shot"

-- A catch pays the fish's multiple of the price, and its chips fly to the seat.
sandbox.skeletonfish { luck = 10000 }
steps.shoot(399, 600)
wait_for_gone(fish)
wait(0.3)
shot "fishing/skeleton-catch"
-- The puffer pays nine times the price of the second shot.
wait_for_text("Seat0/Player/Chips", tostring(opening - 200 + 900), 5)
steps.expect_chips_of_the_sandbox()

-- A bullet whose fish the server took first flies on; the way out opens once it lands on another, which
-- escapes.
sandbox.skeletonfish { luck = 0 }
steps.place(PUFFER, 400, 420)
wait_for_gone "Bullets/Bullets_*"
steps.expect_chips_of_the_sandbox()
tap "SkeletonFishWindow/Back"
wait_for_lobby()
