-- The night theme's charm bonus: the charms turn face down and shuffle, and whichever charms the player
-- picks, the multiples of the server's list come in its order; the reward is the list's sum times the stake.
-- A list longer than the five charms is revealed to its end with the last pick.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.WINDOW
local BONUS = grid({ 12, 3, 4, 5, 6 }, { 2, 2, 2, 2, 8 }, { 3, 4, 5, 6, 7 })
local PANEL = W .. "/Charm/Panel"

local function charm(k) return PANEL .. "/Charm" .. k end
local function pick(k)
  tap(charm(k))
  wait(0.3)
end

sandbox.slots_house { quiet = true }
steps.sit_down(steps.NIGHT)
-- The machine's seats have no frame of their own: each stands on a plate of its charm frames.
for i = 1, 6 do
  local seat = layout_box(W, find(W .. "/Seat" .. i))
  local plate = find(("%s/CharmFx%d/Seat%d/Plate"):format(W, i <= 3 and 1 or 2, (i - 1) % 3 + 1))
  assert(plate, "no plate under seat " .. i)
  local under = layout_box(W, plate)
  expect(under[1] <= seat[1] and under[2] <= seat[2] and under[3] >= seat[3] and under[4] >= seat[4], true)
end
shot "slots/night-ready"
sandbox.slots { room = "SLOTO_JS", grid = BONUS, lucky = { 50, 5, 500 } }
steps.spin()
steps.wait_past_level_up(PANEL, 15)
wait(0.8)
shot "slots/night-charms"
-- At every shape of screen the bonus's ground covers the screen and the machine under it, its balance plate
-- and its buttons, and the count of picks lies inside the screen.
for _, shape in ipairs(require("app.shapes").SHAPES) do
  screen(shape[1], shape[2])
  frames(2)
  local ground, picks = screen_extent(PANEL .. "/Bg"), screen_extent(PANEL .. "/Picks")
  local why = shape.name .. ": "
  assert(ground[1] < 0.5 and ground[2] < 0.5 and ground[3] > shape[1] - 0.5 and ground[4] > shape[2] - 0.5,
         why .. "the charms' ground lies at " .. describe(ground))
  assert(picks[1] >= 0 and picks[2] >= 0 and picks[3] <= shape[1] and picks[4] <= shape[2], why .. "the picks lie at " .. describe(picks))
  for _, part in ipairs { "Top/Me", "Top/Settings", "Top/Back" } do
    if shown(W .. "/" .. part) then assert(drawn_above(PANEL .. "/Bg", W .. "/" .. part), why .. part .. " shows over the charms") end
  end
  if shape.name == "20x9" then shot "slots/night-charms-20x9" end
end
screen(1334, 750)
frames(2)
wait_for(PANEL .. "/Tip", 8)
local bonus = find(W .. "/Charm"):GetComponent "SlotCharm"
expect(bonus:FaceDown(0), true)
expect(text(PANEL .. "/Picks/Times"), "3")
shot "slots/night-face-down"
-- The fourth, the first and the fourth again: the list comes in order, and a revealed charm stays as it is.
pick(4)
expect(text(charm(4) .. "/Multiple"), "X50")
pick(4)
expect(text(PANEL .. "/Picks/Times"), "2")
pick(1)
expect(text(charm(1) .. "/Multiple"), "X5")
pick(5)
expect(text(charm(5) .. "/Multiple"), "X500")
expect(text(PANEL .. "/Picks/Times"), "0")
-- The charms fly to points picked at random: the picture waits until all three have hit and the boss rests.
wait_until(function() return field(W .. "/Charm", "SlotCharm", "curHitBossTimes") == 3 end, "the charms' hits")
wait(0.7)
shot "slots/night-picked"
wait_for(PANEL .. "/Reward", 6)
wait(2.2)
shot "slots/night-reward"
-- 555 times the bet of 30 lines at 0.10: 1,665.00.
expect(text(PANEL .. "/Reward/Amount"), "1,665.00")
-- At 4:3 the ground reaches the foot of the screen as a graveyard's, under the reward.
screen(1000, 750)
frames(2)
shot "slots/night-reward-4x3"
-- What the machine says in passing meanwhile lies on nothing of the bonus: not on its reward, nor its charms.
in_client 'Hall.OperaAlert.Ins():show("That spin could not be played.")'
toast_covers_nothing("That spin could not be played.", PANEL)
screen(1334, 750)
frames(2)
wait_for_gone(PANEL, 8)
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- Seven multiples on five charms: the fifth pick shows the last three.
sandbox.slots { room = "SLOTO_JS", grid = BONUS, lucky = { 5, 15, 5, 15, 5, 50, 150 } }
steps.spin()
steps.wait_past_level_up(PANEL .. "/Tip", 20)
for k = 1, 5 do pick(k) end
expect(text(charm(5) .. "/Multiple"), "X5 X50 X150")
expect(text(PANEL .. "/Picks/Times"), "0")
wait_for(PANEL .. "/Reward", 8)
wait_for_gone(PANEL, 10)
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
