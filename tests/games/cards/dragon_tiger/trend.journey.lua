-- The trend window over a whole record of 60 rounds with ties counted on the big road, and after one more
-- round: the oldest round leaves, the record still holds 60.
local steps = require "games.cards.dragon_tiger.steps"
local card = steps.card

-- 60 rounds of dragons, tigers and ties; the oldest is a tiger.
local record = {}
for _, run in ipairs { 2, 1, 3, 2, 1, 4, 2, 2, 1, 3, 5, 1, 2, 3, 1, 2, 6, 1, 2, 3, 1, 1, 2, 3, 4, 2 } do
  local side = #record % 3 == 0 and 2 or 1
  for _ = 1, run do
    if #record < 60 then record[#record + 1] = side end
  end
  if #record < 60 and #record % 7 == 0 then record[#record + 1] = 0 end
end
while #record < 60 do record[#record + 1] = 1 end
local dragons, tigers = 0, 0
for _, result in ipairs(record) do
  if result == 1 then dragons = dragons + 1 end
  if result == 2 then tigers = tigers + 1 end
end

steps.enter { dragon = card(13), tiger = card(2, 1), record = record }
tap "DragonTigerWindow/Rail/OpenTrend"
wait_for_text("DragonTigerTrandWindow/FirstCount", "Dragon " .. dragons)
wait_for_text("DragonTigerTrandWindow/SecondCount", "Tiger " .. tigers)
expect(count "DragonTigerTrandWindow/Beads/Color*", 60)
wait(0.5)
shot "cards/dragon_tiger/trend-60"
tap "DragonTigerTrandWindow/Close"
wait_for_gone "DragonTigerTrandWindow"

-- The dragon's king wins: the oldest tiger leaves, the newest dragon comes, the strip shows it last.
steps.wait_for_settled()
tap "DragonTigerWindow/Rail/OpenTrend"
wait_for_text("DragonTigerTrandWindow/FirstCount", "Dragon " .. (dragons + 1))
wait_for_text("DragonTigerTrandWindow/SecondCount", "Tiger " .. (tigers - 1))
expect(count "DragonTigerTrandWindow/Beads/Color*", 60)
wait(0.5)
shot "cards/dragon_tiger/trend-slid"
