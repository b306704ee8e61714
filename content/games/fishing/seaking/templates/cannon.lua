-- One model serves all the levels and the storm cannon: each tier's clips show that tier's parts.
local gear = require "games.fishing.seaking.gear"

bundle "builtin"

require("games.fishing.common.gear_templates").cannon("SeaKingCannon", gear.tiers)
