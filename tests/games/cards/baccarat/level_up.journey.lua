-- A payout that brings a level and two achievements: the level's pop-up, then each achievement's, and only
-- then the settlement; a round later, the next round starts while the pop-ups are still open, and the held
-- settlement is done before the table clears.
local steps = require "games.cards.baccarat.steps"
local card = steps.card
local NINE = { card(4), card(2, 2), card(5, 1), card(3, 3) }

local function achievements(...)
  in_client(("local store = Hall.AchievementDataMgr.getInstance(); for _, id in ipairs { %s } do store:AddPopWindowRecord(id) end")
              :format(table.concat({ ... }, ", ")))
end

steps.sit_down { cards = NINE }
steps.round(nil, { { steps.PLAYER, 2, 1 } })
sandbox.baccarat { level = 2 }
achievements(7, 10)
wait_for("LevelUp/Collect", 60)
-- Nothing is settled while the pop-ups show.
expect(steps.table_says "currentResult", { 2 })
wait_for_text("LevelUp/Reward", "100.00", 5)
shot "baccarat/level-up"
-- The table's cards, which a camera of their own draws over every window, give way to the pop-up.
expect(field("CardTable/CardCamera", "Camera", "enabled"), false)
tap "LevelUp/Collect"
wait_for_text_containing("AchievementGet/Line", "Winner", 10)
tap "AchievementGet/Anywhere"
wait_for_text_containing("AchievementGet/Line", "Companion", 10)
tap "AchievementGet/Anywhere"
wait_for_gone("AchievementGet/Line", 10)
wait(2)
expect(field("CardTable/CardCamera", "Camera", "enabled"), true)
steps.expect_chips_on_screen()

-- The next level comes with the next payout; the pop-ups stay open past the next round's start.
steps.wait_for_ready()
steps.round(NINE, { { steps.PLAYER, 2, 1 } })
sandbox.baccarat { level = 3 }
achievements(7, 10)
wait_for("LevelUp/Collect", 60)
steps.wait_for_ready()
steps.expect_chips_on_screen()
