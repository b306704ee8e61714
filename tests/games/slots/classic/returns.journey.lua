-- The machines of the classic address after a cut and after 3 s in the background, while a spin rolls and as
-- it ends: the server's machine.
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
local function at(machine) return setmetatable({ server = "Slots" }, { __index = machine }) end
steps.sweep { at { room = steps.FRUIT, window = "SlotoGame", script = "SlotoWindow", scene = "Game_Slots" },
              at(steps.SHZ), at(steps.CSD), at(steps.FIVE) }
