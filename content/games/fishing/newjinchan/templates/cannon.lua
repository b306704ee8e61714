-- One model serves all the levels: each tier's clips show that tier's parts.
bundle "builtin"

require("games.fishing.common.gear_templates").cannon("NewJinChanCannon", require("games.fishing.newjinchan.gear").tiers)
