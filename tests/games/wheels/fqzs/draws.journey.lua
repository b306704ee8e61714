-- The draws of birds and beasts on a 4:3 screen, each with the chips that the sandbox holds after it: the
-- silver shark with the animal after it, the gold shark with its multiple, the house taking all and paying
-- all, and the strip that keeps them, newest first.
local steps = require "games.wheels.steps"
local W = "FqzsWindow"

local function wait_for_betting(seconds)
  wait_for("PleaseBettingPanel/TableChipsPanel", seconds or 60)
  wait(1.2)
end

local function wait_for_result_panel()
  wait_until(function() local p = find("ShowResultPanel").position; return (p.y or p[2]) < 100 end, "the result panel", 50)
  wait(1.2)
end

screen(1024, 768)
sign_in_as_guest()
enter_game "Fqzs"
wait_for_betting()

-- The silver shark pays 24, and the monkey after it pays too.
tap "Chips/100"
tap "TableChipsPanel/8"
wait_for_text("MyBetPanel/8/Mynum", "100")
tap "TableChipsPanel/9"
wait_for_text("MyBetPanel/9/Mynum", "100")
sandbox.fqzs { results = { 8, 9, 3 }, multiple = 0 }
wait_for_result_panel()
expect(shown "ShowResultPanel/SharkLottery", true)
expect(shown "ShowResultPanel/SpecialLottery", false)
expect(text "SharkLottery/SharkType/Multiple", "x24")
expect(text "CommonLottery/Animal/Multiple", "x8")
expect(text "CommonLottery/Type/Multiple", "x2")
expect(text "ShowResultPanel/ResultNum/Num", "3200")
expect(text "ShowResultPanel/AllBetNum/Num", "200")
-- The bar is about the round whose result shows.
expect(text "TotalNum", "200")
expect(text "WinNum", "3200")
steps.expect_chips_of_the_sandbox(W)
shot "wheels/fqzs-silver-shark"

-- The gold shark pays the round's multiple, and its model is the one that stops.
wait_for_betting(30)
-- A new round: nothing staked, nothing won yet.
expect(text "TotalNum", "0")
expect(text "WinNum", "0")
-- Each round begins on the first chip again.
tap "Chips/100"
tap "TableChipsPanel/8"
wait_for_text("MyBetPanel/8/Mynum", "100")
sandbox.fqzs { results = { 8, 6, 3 }, multiple = 66 }
wait_until(function() return in_client "return Hall.FqzsMidRotaAnim.Instance().stopResult" == 88 end,
           "the ring told to stop on the gold shark", 40)
wait_for_result_panel()
expect(text "SharkLottery/SharkType/Multiple", "x66")
expect(text "ShowResultPanel/ResultNum/Num", "6600")
steps.expect_chips_of_the_sandbox(W)
shot "wheels/fqzs-gold-shark"

-- Scripts alone drive the lamp ring: on this round's result it runs to the gold shark's slot, then on to the
-- lion's, marks both and flies the shark's icon.
local panel = find("FqzsWindow"):Find("LampPanel")
panel:SetActive(true)
local lamps = panel:GetComponent("FqzsIsTheLotteryPanel")
lamps:Initial()
lamps:PlayAnim()
wait(1)
lamps:StopAnim()
wait_for_log("匹配结果：88", 5)
wait_for("LampPanel/Result/Marker1", 10)
wait_for_log("匹配结果：6", 10)
wait_for("LampPanel/Result/Marker2", 10)
shot "wheels/fqzs-lamp-ring"
-- Its shade covers the whole 4:3 screen and takes every tap, the way out at the top and the chips at the foot too.
for _, under in ipairs { "FqzsWindow/ExitBtn", "PleaseBettingPanel/BottomPanel/Chips/1", "PleaseBettingPanel/TableChipsPanel/0" } do
  local aim, why = touchable(under)
  if aim then error(under .. " can be touched through the lamp ring's shade") end
  expect(why:find "Shade" ~= nil, true)
end
wait_for_log("更新历史结果", 10)
-- A script that clears the flag ends the free run.
lamps:Initial()
lamps:PlayAnim()
wait(1)
lamps.iPlayAnim = false
frames(1)
local held = lamps.steps
wait(0.5)
expect(lamps.steps, held)
-- The light keeps to the clock whatever the frame rate: a stop of n moves shows its marker (n - 4) × 0.02 s
-- plus the slowing's 2 s after the call, within a frame.
for _, rate in ipairs { 30, 60, 144 } do
  local frame = 1 / rate
  lamps:Initial()
  lamps:PlayAnim()
  for _ = 1, rate do driver.step(frame) end
  local before, start = lamps.steps, now()
  lamps:StopAnim()
  while not shown "LampPanel/Result/Marker1" do
    driver.step(frame)
    assert(now() - start < 10, "the light stops")
  end
  local moves, took = lamps.steps - before, now() - start
  local due = math.max(moves - 4, 0) * 0.02 + 2
  assert(took >= due - 1e-3 and took < due + frame + 1e-3,
         ("%d moves at %d frames a second took %.3f s, not %.3f s"):format(moves, rate, took, due))
  local flown = #logged "更新历史结果"
  wait_until(function() return #logged "更新历史结果" > flown end, "the icon flown", 10)
end
panel:SetActive(false)

-- The house takes all: the special layout, and nothing won.
wait_for_betting(30)
tap "Chips/100"
tap "TableChipsPanel/5"
wait_for_text("MyBetPanel/5/Mynum", "100")
sandbox.fqzs { results = { 100 } }
wait_for_result_panel()
expect(shown "ShowResultPanel/SpecialLottery", true)
expect(shown "ShowResultPanel/CommonLottery", false)
expect(text "ShowResultPanel/ResultNum/Num", "0")
steps.expect_chips_of_the_sandbox(W)
shot "wheels/fqzs-house-takes-all"

-- The house pays all: every bet its multiple.
wait_for_betting(30)
tap "Chips/100"
tap "TableChipsPanel/5"
wait_for_text("MyBetPanel/5/Mynum", "100")
tap "TableChipsPanel/3"
wait_for_text("MyBetPanel/3/Mynum", "100")
sandbox.fqzs { results = { -100 } }
wait_for_result_panel()
expect(shown "ShowResultPanel/SpecialLottery", true)
expect(text "ShowResultPanel/ResultNum/Num", "1400")
steps.expect_chips_of_the_sandbox(W)
shot "wheels/fqzs-house-pays-all"

-- The strip, newest first: the house paying all, taking all, the gold shark and the silver one.
wait_for_betting(30)
shot "wheels/fqzs-strip"
tap "FqzsWindow/ExitBtn"
wait_for_lobby()
