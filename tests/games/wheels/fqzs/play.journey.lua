-- Birds and beasts from the way in to the way out: the chip row, bets on an animal, a kind and the shark, the
-- other kind refused, an ordinary round on the ring, repeat, a chip the player cannot afford, auto on and off,
-- and the chips that the sandbox holds after each round.
local steps = require "games.wheels.steps"
local BET = "MSGID_FQZS_OWN_BET"
local W = "FqzsWindow"
local before

local function wait_for_betting(seconds)
  wait_for("PleaseBettingPanel/TableChipsPanel", seconds or 60)
  wait(1.2)
end

local function panel_box(object) return layout_box("PleaseBettingPanel", object) end

-- As betting opens, frame by frame while "Place your bets!" pops in and fades: it meets none of the areas,
-- the countdown's plate, the ring's models between them or the chip bar.
-- `during`, if given, plays once the banner shows.
local function expect_start_banner_clear(during)
  wait_for("PleaseBettingPanel/TextPanel/StartBet/Box", 60)
  local parts = { find "PleaseBettingPanel/TopDetailPanel/Plate", find "PleaseBettingPanel/BottomPanel/Bar" }
  for _, area in ipairs(find_all "PleaseBettingPanel/MyBetPanel/*") do
    if area.parent.name == "MyBetPanel" then parts[#parts + 1] = area end
  end
  -- The ring's models show between the countdown's plate and the upper row of areas.
  local top_row = -math.huge
  for k = 3, #parts do top_row = math.max(top_row, panel_box(parts[k])[4]) end
  local ring = { -1000, top_row, 1000, panel_box(parts[1])[2], name = "the ring's models" }
  local frames_seen = 0
  while shown "PleaseBettingPanel/TextPanel/StartBet/Box" do
    local banner = panel_box(find "PleaseBettingPanel/TextPanel/StartBet/Box")
    for _, part in ipairs(parts) do
      if boxes_meet(banner, panel_box(part)) then
        error(("the start banner %s meets %s %s"):format(describe(banner), part.name, describe(panel_box(part))), 2)
      end
    end
    if boxes_meet(banner, ring) then error(("the start banner %s stands over %s"):format(describe(banner), ring.name), 2) end
    frames_seen = frames_seen + 1
    if during then
      during()
      during, frames_seen = nil, 31
    end
    frames(1)
  end
  expect(frames_seen > 30, true, "the start banner watched while it showed")
end

local function wait_for_result_panel()
  wait_until(function() local p = find("ShowResultPanel").position; return (p.y or p[2]) < 100 end, "the result panel", 50)
  wait(1.2)
end

sign_in_as_guest()
enter_game "Fqzs"
expect(wait_for_sent "MSGID_FQZS_JOIN_ROOM", { iRoomTypeId = 200006 })
expect_start_banner_clear()
wait(1.5)
steps.expect_chips_of_the_sandbox(W)
shot "wheels/fqzs-betting"
-- At every shape of screen the chip bar stands at the screen's foot, with no band of ground under it.
for _, shape in ipairs(require("app.shapes").SHAPES) do
  local width, height = shape[1], shape[2]
  screen(width, height)
  frames(2)
  local foot = -(width * 750 >= height * 1334 and 750 or 1334 * height / width) / 2
  local bar = layout_box(W, find "PleaseBettingPanel/BottomPanel/Bar")
  if bar[2] < foot or bar[2] - foot > 12 then
    error(("at %dx%d the chip bar %s stands %.0f above the screen's foot"):format(width, height, describe(bar), bar[2] - foot))
  end
end
screen(1334, 750)
frames(2)

-- The first chip is chosen; another is lifted when tapped, and each tap on an area stakes it at once.
tap "Chips/100"
tap "TableChipsPanel/5"
wait_for_text("MyBetPanel/5/Mynum", "100")
expect(sent(BET)[#sent(BET)].betData, { { areaId = 5, data = "100000" } })
tap "TableChipsPanel/2"
wait_for_text("MyBetPanel/2/Mynum", "100")
tap "TableChipsPanel/8"
wait_for_text("MyBetPanel/8/Mynum", "100")
steps.wait_for_toast "Bet placed"
-- Birds and beasts are not both bet in a round.
before = #sent(BET)
tap "TableChipsPanel/3"
steps.wait_for_toast "Birds and beasts cannot both be bet in one round"
expect(#sent(BET), before)
-- The table's toasts stand in one place under its areas, the newest in place of the one before.
expect({ count "OperaAlert", text "OperaAlert/Label" }, { 1, "Birds and beasts cannot both be bet in one round" })
local function expect_toast_in_place()
  local function at(path) local p = find(path).position; return p.x or p[1], p.y or p[2] end
  local x, y = at "OperaAlert"
  local px, py = at "ToastPlace"
  assert(math.abs(x - px) < 0.01 and math.abs(y - py) < 0.01,
         ("the toast stands at %g, %g rather than at %g, %g"):format(x, y, px, py))
end
expect_toast_in_place()
expect(text "FqzsWindow/TotalNum", "300")
steps.expect_chips_of_the_sandbox(W)
shot "wheels/fqzs-bets"

-- An ordinary round: the ring spins, parks the eagle in front and lifts it, and the result panel follows.
sandbox.fqzs { results = { 5, 2 } }
wait_for_text("TimeTitle", "Drawing", 30)
wait(2)
shot "wheels/fqzs-ring"
wait_for_log("最终计算值", 20)
expect(in_client "return Hall.FqzsMidRotaAnim.Instance().stopResult", 5)
wait(1)
shot "wheels/fqzs-parked"
-- Each model stands where the ring's placement puts it: five spacings on from its index, counted with 3.14
-- for pi, then turned with the ring.
do
  local ring = Hall.FqzsMidRotaAnim.Instance()
  local turn, r, zero = ring.turn, ring.r, ring.zeroPos
  for i, model in ipairs(ring.modelObj) do
    local a = (i - 1 + 5) * ring.angle * -3.14 / 180 - turn * math.pi / 180
    local at = model.localPosition
    local x, z = (zero.x or zero[1]) + r * math.cos(a), (zero.y or zero[2]) + r * math.sin(a)
    local ax, az = at.x or at[1], at.z or at[3]
    assert(math.abs(ax - x) < 0.05 and math.abs(az - z) < 0.05,
           ("model %d stands at %g, %g rather than %g, %g"):format(i - 1, ax, az, x, z))
  end
end
-- The player's chips fall to 800 before the panel asks for them.
sandbox.account { chips = 800 * 1000 }
wait_for_result_panel()
-- The eagle pays 12 times 100 and the birds twice 100; the shark nothing.
expect(text "ShowResultPanel/ResultNum/Num", "1400")
expect(text "ShowResultPanel/AllBetNum/Num", "300")
expect(text "CommonLottery/Animal/Multiple", "x12")
expect(text "CommonLottery/Type/Multiple", "x2")
shot "wheels/fqzs-result"
steps.expect_chips_of_the_sandbox(W)

-- Repeat places the last round's bets again; a chip beyond the chips is not taken and turns grey.
wait_for_betting(30)
before = #sent(BET)
tap "ContinueBtn"
wait_until(function() return #sent(BET) > before end, "the repeated bets")
expect(sent(BET)[#sent(BET)], { iContinue = true })
wait_for_text("MyBetPanel/8/Mynum", "100")
tap "Chips/1000"
wait_for_log("钱不够，不给点", 3)
tap "ContinueBtn"
steps.wait_for_toast "Bet has been placed and cannot be renewed"
steps.expect_chips_of_the_sandbox(W)
shot "wheels/fqzs-chips-grey"

-- Auto: the next round start places the same bets by itself, until the button turns it off.
tap "AutoBtn/BG"
wait_for "AutoBtn/FG"
sandbox.fqzs { results = { 6, 3 } }
wait_for_result_panel()
steps.expect_chips_of_the_sandbox(W)
before = #sent(BET)
wait_for_betting(30)
wait_until(function() return #sent(BET) > before end, "the automatic bets")
expect(sent(BET)[#sent(BET)].iContinue, nil)
wait_for_text("MyBetPanel/5/Mynum", "100")
tap "AutoBtn/FG"
wait_for "AutoBtn/BG"
tap "ContinueBtn"
steps.wait_for_toast "Bet has been placed and cannot be renewed"
sandbox.fqzs { results = { 1, 2 } }
wait_for_result_panel()
steps.expect_chips_of_the_sandbox(W)

-- On a 4:3 tablet the place keeps between the areas and the chips, which stand nearer the middle.
screen(1024, 768)
expect_start_banner_clear()
tap "Chips/100"
tap "TableChipsPanel/2"
wait_for_text("MyBetPanel/2/Mynum", "100")
tap "TableChipsPanel/3"
steps.wait_for_toast "Birds and beasts cannot both be bet in one round"
expect_toast_in_place()
shot "wheels/fqzs-toast-4x3"
sandbox.fqzs { results = { 1, 2 } }
wait_for_result_panel()
-- And on a 20:9 phone, where a toast that comes while it shows puts it away.
screen(1600, 720)
expect_start_banner_clear(function()
  tap "Chips/100"
  tap "TableChipsPanel/2"
  wait_for_text("MyBetPanel/2/Mynum", "100")
  tap "TableChipsPanel/3"
  steps.wait_for_toast "Birds and beasts cannot both be bet in one round"
  expect(shown "PleaseBettingPanel/TextPanel/StartBet", false, "the start banner under a toast")
end)
sandbox.fqzs { results = { 1, 2 } }
wait_for_result_panel()
screen(1334, 750)

tap "FqzsWindow/ExitBtn"
wait_for_lobby()
