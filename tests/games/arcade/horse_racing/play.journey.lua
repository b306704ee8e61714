-- A race from the waiting screen: the chips cycled, stakes on two pairs, the race to its end with the winning
-- pair blinking, the win, the history and the detail of a race; the chips are the sandbox's after each round.
local steps = require "games.arcade.horse_racing.steps"

steps.enter(20000)
wait_for "WaitPanel"
expect(shown "MidPanel/Image", false)
expect(text "CurBetText", "0")
expect(text "CurWinText", "0")
-- The horses stand at their gates between the banner and the bar.
expect(#find_all "WaitPanel/Gates/Horse*", 6)
local gates = screen_extent "WaitPanel/Gates"
for _, part in ipairs { "BottomPanel/Me", "BottomPanel/CurBetTextPlate", "BottomPanel/TabChipButton" } do
  expect(boxes_meet(gates, screen_extent(part)), false)
end
shot "horse/waiting"

steps.wait_for_betting()
expect(shown "WaitPanel", false)
expect(text(steps.area(4, "Multip")), "10")
expect(text "CurChipText", "1")
-- The chip selector runs through the room's chips and back to the first.
local seen = {}
for _ = 1, 4 do
  tap "TabChipButton"
  table.insert(seen, text "CurChipText")
end
expect(seen, { "5", "10", "50", "1" })

steps.stake(4, 3)
steps.chip(5)
steps.stake(9)
wait_until(function() return text(steps.area(9, "AllArea")) == "5" end, "the stake on 2-3", 3)
expect(text(steps.area(4, "AllArea")), "3")
expect(text "CurBetText", "8")
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, (20000 - 8) * 1000)
shot "horse/betting"

-- Horses 1 and 3 home first: area 4 ("1-3") pays its stake ten times.
sandbox.horse { pair = 4 }
wait_until(function() return shown "RacetrackPanel" end, "the race", 30)
expect(shown "Door_Open", false)
wait(1.5)
expect(shown "Door_Open", true)
shot "horse/gates-open"
wait(6)
shot "horse/top-stretch"
wait(6)
shot "horse/bend"
wait_until(function() return text "ResultTxt" ~= "" end, "the first horse home", 20)
expect(text "ResultTxt", "1-3  10")
expect(text "CurWinText", "30")
shot "horse/finish"
expect(sandbox.account {}.chips, (20000 - 8 + 30) * 1000)
steps.wait_for_board()
expect(shown "MidPanel/Image", true)
expect(text "Histroy/Place1/Result", "1-3")
expect(text "Histroy/Place1/Multiple", "10")
expect(shown(steps.area(4, "Lit")), true)
expect(shown(steps.area(9, "Lit")), false)
wait(0.3)
shot "horse/winner-blinks"

-- The detail of a race asked for after the race stays blank; in the next betting it shows the stakes.
tap "Histroy/Place1/Button"
expect(wait_for_sent "MSGID_HORSE_HISTROY_DETAIL", {})
wait_for "DetailPanel"
wait(0.5)
expect(text "DetailPanel/Row4/Multip", "")
tap "DetailPanel/ReturnButton"
wait_for_gone "DetailPanel"

-- The settings opened over the board after the race stay open as the next round's board slides in.
tap "SettingButton"
wait_for "SystemSetting"
steps.wait_for_betting()
expect(shown "SystemSetting", true)
shot "horse/settings-over-betting"
tap "SystemSetting/Main/Close"
wait_for_gone "SystemSetting"
steps.expect_chips_of_the_sandbox()
expect(text(steps.area(4, "AllArea")), "0")
expect(shown(steps.area(4, "Lit")), false)
expect(text "CurWinText", "0")
tap "Histroy/Place1/Button"
wait_for_text("DetailPanel/Row4/AllArea", "3")
expect(text "DetailPanel/Row4/Multip", "10")
expect(text "DetailPanel/Row9/AllArea", "5")
shot "horse/detail"
tap "DetailPanel/ReturnButton"
wait_for_gone "DetailPanel"
