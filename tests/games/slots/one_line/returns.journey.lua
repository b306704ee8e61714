-- The machines of the one-line address after a cut and after 3 s in the background, while a spin rolls and as
-- it ends: the server's machine.
local steps = require "games.slots.steps"
sandbox.olslots_house { quiet = true }
local function at(machine) return setmetatable({ server = "OneLineSlots" }, { __index = machine }) end
steps.sweep { at(steps.NINE_LINE), at(steps.ONE_LINE), at(steps.ELIMINATION) }
