-- The red-black table: the black and the red hand of three cards at the head of the table with their figures,
-- the three areas (black, lucky, red), six seats, the strip of the record with the winning hands' types, and
-- the trend window.
local duel = require "games.cards.common.duel_parts"

local BUNDLE, IMAGES = "hhdzres:", "image/hhdz/"

duel.Table { key = "HHDZ", script = "HHDZWindow", bundle = BUNDLE, images = IMAGES, cards = 3,
             figures = { "man", "woman" }, colors = { [0] = "#ffd86b", [1] = "#e8ecf4", [2] = "#ff6a6a" },
             strip = { 20, 7 }, chips = { 1, 10, 50, 100, 500 }, bar = "ruby",
             theme = { panel = "#1c0609", plate = "#12060ad9", edge = "#f5c95a" } }

duel.TrendWindow { key = "HHDZTrand", script = "HHDZTrandWindow", cell = "HHDZRoadCell", bundle = BUNDLE,
                   images = IMAGES, first = text("Black next", "黑问路"), second = text("Red next", "红问路"),
                   records = text("Winning hands", "获胜牌型") }
