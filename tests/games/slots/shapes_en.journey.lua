-- Every slot table in English as it opens, on a 4:3 tablet, a 16:9 phone and a 20:9 phone, its top bar clear of
-- its jackpot counters.
require("app.shapes").tour("shapes", { "Slots", "OneLineSlots" }, 10, require("games.slots.steps").expect_top_clear)
