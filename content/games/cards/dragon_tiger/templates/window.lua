-- The dragon-tiger table: a card for the dragon and one for the tiger at the head of the table with their
-- figures, the three areas (dragon, tie, tiger), six seats, the strip of the newest twelve results, and the
-- trend window.
local duel = require "games.cards.common.duel_parts"

local BUNDLE, IMAGES = "dragontigerres:", ""

duel.Table { key = "DragonTigerWindow", script = "DragonTigerWindow", bundle = BUNDLE, images = IMAGES, cards = 1,
             figures = { "dragon", "tiger" }, colors = { [0] = "#d8b0ff", [1] = "#9affd0", [2] = "#ffd27a" },
             strip = { 0, 12, { 28, 28 } }, chips = { 1, 10, 50, 100, 500 }, bar = "emerald",
             -- The dragon's and the tiger's panels either side, the tie's seal between them.
             areas = { [0] = { at = { 0, -20 }, size = { 300, 210 } }, [1] = { at = { -350, -30 }, size = { 320, 270 } },
                       [2] = { at = { 350, -30 }, size = { 320, 270 } } },
             theme = { panel = "#062416", plate = "#04140cd9", edge = "#f5c95a" } }

duel.TrendWindow { key = "DragonTigerTrandWindow", script = "DragonTigerTrandWindow", cell = "DragonRoadCell",
                   bundle = BUNDLE, images = IMAGES, ties = true, first = text("Dragon next", "龙问路"),
                   second = text("Tiger next", "虎问路"), records = text("Results", "开奖结果"),
                   itemSize = { 30, 30 }, bar = "gold" }
