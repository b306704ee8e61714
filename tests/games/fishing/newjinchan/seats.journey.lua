-- Every seat of the six: a player on the top edge sees the table turned, with their own seat at the bottom in
-- the place of the one opposite, and shoots from there; a press below the muzzle fires nothing anywhere.
local steps = require "games.fishing.newjinchan.steps"
local FIRE = steps.FIRE

sign_in_as_guest()
for seat = 0, 5 do
  local shown = steps.sit_at(seat)
  local turned = seat >= 1 and seat <= 3
  expect(in_client "return Hall.SeaKingPlayerSeat.Ins().IsReverse", turned)
  -- A fish in the server's orientation, which a turned table shows upside down.
  local fish, fish_gid = steps.place(steps.MOON_CARP, 667, 450)
  local fired = #sent(FIRE)
  steps.shoot(667, turned and 300 or 450)
  wait_until(function() return #sent(FIRE) > fired end, "a shot from seat " .. seat)
  -- The request is in the server's orientation: from the top edge it flies down.
  local angle = sent(FIRE)[#sent(FIRE)].angle
  assert(turned == (angle > math.pi), ("seat %d fired at %.2f"):format(seat, angle))
  steps.shoot(667, 20)
  wait(0.3)
  expect(#sent(FIRE), fired + 1)
  if seat == 3 or seat == 5 then shot(("newjinchan/seat-%d"):format(seat)) end
  wait_for_gone("Bullets/Bullets_*", 25)
  steps.expect_chips_of_the_sandbox(shown)
  sandbox.newjinchan_catch { gids = { fish_gid }, chips = 0 }
  wait_for_gone(fish)
  tap "NewJinChanWindow/Back"
  wait_for_sent(steps.QUIT)
  wait_for_lobby()
end
