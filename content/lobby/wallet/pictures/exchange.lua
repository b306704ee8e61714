-- What the shop and the diamond exchange ask for by name.
local art = kit.art

-- The badges carry no word: the offer writes it over them in the player's language.
local function badge(finish)
  return { size = { 96, 48 },
    svg.rect { inset = 2, radius = 20, fill = kit.gradient(finish), stroke = "#fff8d8", strokeWidth = 2, shadow = true } }
end
picture("ico_bestvalue", badge("red"))
picture("ico_firstonly", badge("green"))

-- The diamond offers, by the server's item ids, and the shop's chip packs.
local function pile(figures)
  local shapes = { size = { 150, 120 } }
  for index, figure in ipairs(figures) do
    table.insert(shapes, svg.figure { figure, size = 84 - index * 6, at = { 40 + index * 22, 70 - index * 8 } })
  end
  return shapes
end
for level = 1, 6 do
  local figures = {}
  for index = 1, math.min(level, 3) do figures[index] = level > 3 and "money-bag" or "coin" end
  picture("diamond_offer_" .. level, pile(figures))
  picture("ico_chips_" .. level, pile(figures))
end

picture("recharge/frame_box", { size = { 120, 120 }, slice = 30,
  svg.rect { inset = 3, radius = 24, fill = svg.linear { "#4b2a8c", "#241047" }, stroke = "#d9a948", strokeWidth = 3 } })

-- The piggy bank, whole, and the bubble under the main page's pig (its word is a text over it).
picture("ico_pig_1", { size = { 240, 240 }, svg.figure { "pig-face", size = 200, at = { 120, 130 }, glow = "#ffb0d0" },
  svg.figure { "coin", size = 70, at = { 120, 40 } } })
picture("frame_pig_2", { size = { 96, 60 },
  svg.path { "M16 12H38L48 2L58 12H80A14 14 0 0 1 94 26V44A14 14 0 0 1 80 58H16A14 14 0 0 1 2 44V26A14 14 0 0 1 16 12Z",
             fill = svg.linear { "#ffffff", "#f1eaff" }, stroke = "#d9a948", strokeWidth = 2 } })

-- The first purchase's pop-up asks for its picture among the lobby's configured art.
bundle "configimgres"
picture("first", { size = { 400, 220 }, svg.figure { "wrapped-gift", size = 170, at = { 140, 115 }, glow = "#ffd860" },
  svg.figure { "money-bag", size = 130, at = { 280, 130 } } })
