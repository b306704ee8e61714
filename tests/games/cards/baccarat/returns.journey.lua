-- The table after a cut and after 3 s in the background, at each phase of a round (betting, the deal, the
-- squeeze of the first cards and of a third, the pay-out): the own stake and the chips are the server's, nothing
-- of the phase left outlasts it, and the next round plays and pays as the server counts it. From the round's
-- pay-out on, the player's area is tapped at every moment until the server takes a stake, which shows once and
-- is the next case's. Back in the same round, every area's total (the crowd's made-up bets among them) is what
-- it read before, all five in one form of whole chips; and after each case the table has a way on.
local steps = require "games.cards.baccarat.steps"
local common = require "games.cards.common.steps"
local card = steps.card
-- The player's 2 and 3 draw a 4 to nine against the banker's standing seven.
local THIRD = { card(2), card(3, 1), card(3, 2), card(4, 3), card(4, 1) }
local WAYS = { cut = function() cut "Baccarat" end, background = function() background(3) end }

local function cards_shown() return count "Baccarat/Cards/CardTable/Player*" + count "Baccarat/Cards/CardTable/Banker*" end
local function dealt() return (steps.table_says "zhuangPokerCounts" or 0) + (steps.table_says "xianPokerCounts" or 0) end
local function results() return #(steps.table_says "currentResult" or {}) end
-- The areas' totals as they read, and as numbers of whole chips.
local function totals()
  local read, chips = {}, {}
  for area = 1, 5 do
    local label = "Baccarat/Figures" .. area .. "/Total"
    read[area] = shown(label) and text(label) or "0"
    chips[area] = tonumber((read[area]:gsub(",", ""))) or -1
  end
  return read, chips
end
local function expect_totals(case, before, grows)
  local read, chips = totals()
  for area = 1, 5 do
    if not read[area]:match "^%d[%d,]*$" then
      error(("%s: area %d's total reads %q, not in whole chips"):format(case, area, read[area]), 2)
    end
    if (grows and chips[area] < before[area]) or (not grows and chips[area] ~= before[area]) then
      error(("%s: area %d's total reads %s, where it read %s before"):format(case, area, read[area], before[area]), 2)
    end
  end
end
local PHASES = {
  { name = "betting", reached = function() return steps.table_says "isCanChipin" end },
  { name = "the deal", reached = function() return dealt() >= 1 and steps.table_says "curGameStateType" == 0 end },
  { name = "the squeeze", reached = function() return steps.table_says "curGameStateType" == 1 end },
  { name = "the third card's squeeze", reached = function() return steps.table_says "curGameStateType" == 4 end },
  { name = "the pay-out", reached = function() return results() > 0 end },
}

-- Taps the player's area every quarter of a second until the server has taken a stake, and sees it shown; the
-- round's cards are stacked first. Returns the chips before the stake.
local function stake_at_every_moment(case)
  sandbox.baccarat { cards = THIRD }
  local before = common.tap_until_staked("Baccarat/" .. steps.AREAS[steps.PLAYER], 60)
  expect(steps.chips_of_the_sandbox(), before - 10000, case .. ": one stake taken")
  wait_for_text("Baccarat/Figures2/Own", "10.0", 5)
  return before
end

-- Once the next round's betting opens, with the stake that was taken: no card, no sign of a win, no other
-- stake of the player's, no squeeze's veil, and the chips are the server's.
local function expect_fresh_round(case)
  expect(cards_shown(), 0, case .. ": the last round's cards")
  expect(count "Baccarat/Table/Figures*/Win", 0, case .. ": the last round's win")
  expect({ count "Baccarat/Table/Figures*/Mine/Own", text "Baccarat/Figures2/Own" }, { 1, "10.0" },
         case .. ": the last round's stakes")
  expect(shown "Baccarat/Squeeze/Mask", false, case .. ": the squeeze's veil")
  expect(shown "Baccarat/AutoOpen", false, case .. ": the squeeze's button")
  expect(shown "GetChip", false, case .. ": the amount won")
  steps.expect_chips_on_screen()
end

steps.sit_down {}
steps.round(THIRD)
local before = steps.chips_of_the_sandbox()
steps.bet(steps.PLAYER, 2, 1, true)
for _, phase in ipairs(PHASES) do
  for _, way in ipairs { "cut", "background" } do
    local case = ("left by %s during %s"):format(way, phase.name)
    wait_for_text("Baccarat/Figures2/Own", "10.0")
    wait_until(phase.reached, case, 60)
    local _, before_totals = totals()
    local joins = #sent(steps.JOIN)
    WAYS[way]()
    wait_until(function() return #sent(steps.JOIN) > joins end, case .. ": the join again", 20)
    wait(1)
    if phase.name ~= "the pay-out" then
      -- While betting is open the crowd may bet on.
      expect_totals(case, before_totals, phase.name == "betting")
      -- The round goes on with the player's stake in it, and pays it.
      wait_for_text("Baccarat/Figures2/Own", "10.0", 5)
      steps.expect_chips_on_screen()
      steps.expect_seats_as_the_sandbox(case)
      wait_until(function() return results() > 0 end, case .. ": the results", 60)
      wait_until(function() return steps.chips_of_the_sandbox() == before + 10000 end, case .. ": the pay-out", 10)
      steps.expect_chips_on_screen()
    else
      expect(steps.chips_of_the_sandbox(), before + 10000, case .. ": paid")
      steps.expect_chips_on_screen()
      expect(cards_shown(), 0, case .. ": the paid round's cards")
    end
    before = stake_at_every_moment(case)
    expect_fresh_round(case)
    steps.expect_way_on(case)
  end
end
-- The last stake plays and pays, on the server's chips.
steps.wait_for_result()
expect(steps.chips_of_the_sandbox(), before + 10000)
steps.expect_chips_on_screen()
