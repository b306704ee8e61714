-- One model serves all the levels: each tier's clips show that tier's parts.
bundle "builtin"

require("games.fishing.common.gear_templates").cannon("BncfCannon", require("games.fishing.bncf.gear").tiers)
