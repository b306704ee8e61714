-- One model serves all weapons: each tier's clips show that tier's parts.
local gear = require "games.fishing.catchfish.gear"

bundle "builtin"

require("games.fishing.common.gear_templates").cannon("CatchFishCannon", gear.tiers)
