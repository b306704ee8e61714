-- Every picture that the code and the templates name: the park, the chips, the animals' badges for the
-- table, the strip and the result panel, the kinds, the sharks and the house's two results, the models'
-- standing pictures, the result panel's frames and the lamp ring's slots.
local art = require "games.wheels.common.art"
local looks = require "games.wheels.fqzs.looks"

local gold = kit.gradient "gold"
local W, H = 1334, 750

-- The park: a bright sky over green hills, trees along them, flowers in the grass and a fountain behind the
-- ring of models.
local function park()
  local shapes = {
    svg.rect { fill = svg.linear { "#7fd3ff", "#c9f0ff", { 0.62, "#e9fbff" } } },
    svg.circle { at = { 1130, 110 }, radius = 180, fill = svg.radial { "#fff6c0cc", "#fff6c000" } },
    svg.figure { "sun", at = { 1130, 110 }, size = 120 },
    svg.figure { "cloud", at = { 230, 90 }, size = 130 },
    svg.figure { "cloud", at = { 520, 60 }, size = 90 },
    svg.figure { "cloud", at = { 860, 120 }, size = 110 },
    svg.ellipse { at = { 220, 470 }, size = { 900, 320 }, fill = svg.linear { "#8fe06a", "#5cb848" } },
    svg.ellipse { at = { 1120, 480 }, size = { 980, 340 }, fill = svg.linear { "#9be874", "#62bf4c" } },
    svg.rect { at = { W / 2, 640 }, size = { W, 260 }, fill = svg.linear { "#6fcf55", "#3f9a3a" } },
    svg.ellipse { at = { W / 2, 470 }, size = { 1100, 330 }, fill = svg.radial { "#c9f59a", "#7fd35c" } },
  }
  for i, tree in ipairs { { 330, 310, 90 }, { 1010, 310, 95 } } do
    table.insert(shapes, svg.figure { i % 2 == 0 and "deciduous-tree" or "evergreen-tree", at = { tree[1], tree[2] },
                                      size = tree[3] })
  end
  for i, flower in ipairs { { 90, 620 }, { 210, 700 }, { 330, 650 }, { 1010, 690 }, { 1130, 630 }, { 1250, 700 },
                            { 470, 720 }, { 860, 725 } } do
    local names = { "tulip", "sunflower", "blossom", "hibiscus" }
    table.insert(shapes, svg.figure { names[i % #names + 1], at = flower, size = 46 })
  end
  return { size = { W, H }, table.unpack(shapes) }
end
picture("gamebg", park())

-- The trees along the park's two sides.
local function tree(i, at, size)
  return svg.figure { i % 2 == 0 and "evergreen-tree" or "deciduous-tree", at = at, size = size }
end
art.side_pictures("ground", { tree(1, { 60, 360 }, 150), tree(2, { 170, 330 }, 120) },
                  { tree(3, { 1190, 350 }, 150), tree(4, { 1290, 380 }, 120) })

-- The chips a room may offer, the thousands in the player's language; a value without a chip of its own shows the
-- plain one.
for _, chip in ipairs { { 1, "1", "#6f7f9c" }, { 2, "2", "#c9679a" }, { 5, "5", "#d8343f" }, { 10, "10", "#2472dc" },
                        { 20, "20", "#12a0a6" }, { 50, "50", "#ec7a1c" }, { 100, "100", "#1f9e4c" },
                        { 200, "200", "#8a9a1e" }, { 500, "500", "#8440d6" }, { 1000, text("1K", "1千"), "#c81e46" },
                        { 2000, text("2K", "2千"), "#a45c2c" }, { 5000, text("5K", "5千"), "#2456cf" },
                        { 10000, text("10K", "1万"), "#b22cae" } } do
  picture("chip_" .. chip[1], kit.art.chip(chip[2], chip[3]))
end
picture("chip_other", kit.art.chip("•", "#8d8d99"))

-- Badges of every result id: the table's areas, the strip's entries and the result panel's icons.
for _, id in ipairs(looks.ids) do
  picture("area_" .. id, looks.badge(id, 112))
  picture("images/Animal_" .. id, looks.badge(id, 64))
  picture("Animal_" .. id, looks.badge(id, 120))
  picture("model_" .. id, looks.standee(id, 200))
end
-- The plinth under a model, seen from a little above: its top in the model's colours over a darker side.
for _, id in ipairs(looks.ids) do picture("plinth_" .. id, looks.plinth(id)) end
for _, kind in ipairs { 2, 3, 100, -100 } do picture("ResultType" .. kind, looks.badge(kind, 120)) end

-- The result panel's frames round the shark: gold for the gold shark, silver for the silver one.
local function frame(finish)
  return { size = { 200, 200 },
    svg.rect { inset = 4, radius = 36, fill = svg.radial { "#ffffff22", "#00000055" }, stroke = finish, strokeWidth = 8 },
    svg.rect { inset = 16, radius = 26, fill = "none", stroke = "#ffffff66", strokeWidth = 2 } }
end
picture("k_bg-5", frame(gold))
picture("k_bg-6", frame(svg.linear { "#ffffff", "#9aa6b8", "#e8eef6" }))

-- The lamp ring's slot, its lamp and the marker of a stop.
picture("lamp_slot", { size = { 80, 80 },
  svg.rect { inset = 3, radius = 16, fill = svg.linear { "#1d5a2a", "#0e3318" }, stroke = "#ffdf7e", strokeWidth = 3 } })
picture("lamp_light", { size = { 96, 96 },
  svg.rect { inset = 4, radius = 20, fill = "#fff3b022", stroke = "#fff3b0", strokeWidth = 6 } })
picture("lamp_marker", { size = { 96, 96 },
  svg.rect { inset = 2, radius = 22, fill = "#ffd25a55", stroke = gold, strokeWidth = 8 } })
