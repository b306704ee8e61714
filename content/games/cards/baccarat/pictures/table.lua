-- The baccarat table: an emerald felt in a wooden rail, its five areas with what each pays, the win frames,
-- the squeezers' signs, the points, the repeat and double button, and the plates of the player's own bets.
-- The "BJL_VIST" room has a sapphire ground of its own.
local layout = require "games.cards.baccarat.layout"

local W, H = 1334, 750
local gold = kit.gradient "gold"
local emerald = kit.theme "emerald"

-- y down from the top left, as SVG has it.
local function svgAt(point) return { W / 2 + point[1], H / 2 - point[2] } end

local GROUNDS = {
  { "image/baccarat/bg_baijiale_1", "#123a2a", "#06140e" },
  { "image/baccarat/bg_baijiale_2", "#14244a", "#060a18" },
}
for _, ground in ipairs(GROUNDS) do
  picture(ground[1], { size = { W, H },
    svg.rect { fill = svg.radial { ground[2], { 0.6, "#0a140f" }, ground[3], at = { 0.5, 0.35 }, radius = 0.9 } } })
end

-- The desk: a wide rounded table whose head lies under the top of the screen. It is sliced so that it
-- deepens with a taller screen, its rail's corners kept; the print of the five areas lies over it unstretched.
local FELTS = {
  { "image/baccarat/baccaratDesk", svg.mix(emerald.base, emerald.light, 0.3), emerald.dark, emerald.deep },
  { "image/baccarat/baccaratDesk_2", "#2a56b0", "#13306e", "#081536" },
}
-- Across the rail's straight sides: the corners above and below them keep their size.
local DESK_SLICE = { 280, 212, 280, 367 }
for _, felt in ipairs(FELTS) do
  picture(felt[1], { size = { W, H }, slice = DESK_SLICE,
    svg.rect { at = { W / 2, 300 }, size = { 1290, 700 }, radius = 260, fill = "#00000080", blur = 8, move = { 0, 10 } },
    svg.rect { at = { W / 2, 290 }, size = { 1280, 690 }, radius = 250,
               fill = svg.linear { "#a5652f", "#6e3817", "#3f1d0a" }, stroke = "#2a1205", strokeWidth = 3 },
    svg.rect { at = { W / 2, 290 }, size = { 1220, 634 }, radius = 222, stroke = gold, strokeWidth = 4,
               fill = svg.radial { felt[2], { 0.6, felt[3] }, felt[4], at = { 0.5, 0.35 }, radius = 0.75 } },
    svg.rect { at = { W / 2, 290 }, size = { 1192, 606 }, radius = 208, fill = "none", stroke = "#ffe9a030", strokeWidth = 2 } })
end

local NAMES = {
  { text("BANKER", "庄"), "1 : 1" }, { text("PLAYER", "闲"), "1 : 1" }, { text("TIE", "和"), "1 : 11" },
  { text("B PAIR", "庄对"), "1 : 8" }, { text("P PAIR", "闲对"), "1 : 8" },
}
local COLORS = { "#ff6b5e", "#5fb8ff", "#7ef0a0", "#ff9a8e", "#8fd0ff" }
local function areaPrint(number)
  local area = layout.areas[number]
  local at, size = svgAt(area.at), area.size
  return svg.group {
    svg.rect { at = at, size = size, radius = 18, fill = "#00000030", stroke = COLORS[number], strokeWidth = 3 },
    svg.rect { at = at, size = { size[1] - 12, size[2] - 12 }, radius = 13, fill = "none", stroke = "#ffffff20",
               strokeWidth = 2 } }
end
-- An area's name at its top and its odds at its foot, which lie over the chips laid and flying.
local function areaWords(number)
  local area = layout.areas[number]
  local at, size = svgAt(area.at), area.size
  return svg.group {
    svg.text { NAMES[number][1], at = { at[1], at[2] - size[2] / 2 + 30 }, size = 22, fill = COLORS[number] .. "c0",
               weight = "bold", fit = size[1] - 16 },
    svg.text { NAMES[number][2], at = { at[1], at[2] + size[2] / 2 - 14 }, size = 16, fill = "#ffe9a088" } }
end
-- The arc runs between the pairs' areas and over the odds' line, through none of the words.
local areaPrints = { size = { W, H },
  svg.path { "M404 300 Q667 344 930 300", fill = "none", stroke = "#f5c95a40", strokeWidth = 3 },
  svg.text { text("BANKER PAYS 1 TO 1  ·  TIE PAYS 11 TO 1  ·  PAIRS PAY 8 TO 1", "庄赔1比1  ·  和赔11比1  ·  对子赔8比1"), at = { W / 2, 342 }, size = 15,
             fill = "#f5c95a60", weight = "bold" } }
local words = { size = { W, H } }
for number = 1, 5 do
  table.insert(areaPrints, areaPrint(number))
  table.insert(words, areaWords(number))
end
picture("image/baccarat/desk_print", areaPrints)
picture("image/baccarat/desk_words", words)

-- The frames that light an area that won.
local function frame(name, size, color)
  picture("image/baccarat/" .. name, { size = { size[1] + 24, size[2] + 24 },
    svg.rect { at = { (size[1] + 24) / 2, (size[2] + 24) / 2 }, size = size, radius = 18, fill = color .. "22",
               stroke = color, strokeWidth = 5, glow = color } })
end
frame("frame_baccarat_bankermask", layout.areas[1].size, "#ffd24a")
frame("frame_baccarat_playermask", layout.areas[2].size, "#ffd24a")
frame("frame_baccarat_tiemask", layout.areas[3].size, "#ffd24a")
frame("frame_baccarat_pairmask", layout.areas[4].size, "#ffd24a")

-- The signs on the seats of the two squeezers.
local function sign(name, letter, fill)
  picture("image/baccarat/" .. name, { size = 44,
    svg.circle { inset = 2, fill = fill, stroke = "#fff3c8", strokeWidth = 3, shadow = true },
    svg.text { letter, at = { 22, 31 }, size = 26, fill = "#ffffff", weight = "bold" } })
end
sign("ico_head_banker", text("B", "庄"), svg.linear { "#ff6b5e", "#b81e1e" })
sign("ico_head_player", text("P", "闲"), svg.linear { "#5fb8ff", "#1b5fc0" })

-- The points of each side, by the table's own digits.
for points = 0, 9 do
  picture("text_banker_" .. points, kit.art.lettering(text("BANKER " .. points, "庄 " .. points .. "点"),
                                                      { size = { 150, 40 }, finish = "red" }))
  picture("text_player_" .. points, kit.art.lettering(text("PLAYER " .. points, "闲 " .. points .. "点"),
                                                      { size = { 150, 40 }, finish = "blue" }))
end

local function button(name, words, finish)
  picture("image/baccarat/" .. name, { size = { 150, 62 },
    svg.rect { inset = 3, radius = 28, fill = kit.gradient(finish), stroke = "#fff3c8", strokeWidth = 2.5, shadow = true },
    svg.text { words, at = { 75, 40 }, size = 26, fill = "#ffffff", weight = "bold", fit = 130, outline = "#00000060" } })
end
button("but_repeat", text("REPEAT", "续押"), "green")
button("but_double", text("DOUBLE", "加倍"), "orange")

-- The plates under the player's own bet of an area.
picture("bg_playerbets_01", { size = { 120, 30 }, slice = 15,
  svg.rect { inset = 1, radius = 14, fill = "#062218d8", stroke = "#f5c95a", strokeWidth = 1.5 } })
picture("bg_playerbets_02", { size = { 120, 30 }, slice = 15,
  svg.rect { inset = 1, radius = 14, fill = "#0a1838d8", stroke = "#9fc2ff", strokeWidth = 1.5 } })

-- The rooms' limit signs.
picture("image/baccarat/ico_limit_1", kit.art.figure("money-bag", 40))
picture("image/baccarat/ico_limit_2", kit.art.figure("gem-stone", 40))
