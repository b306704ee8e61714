-- Every picture that the code names by number: the cards and their backs, the suits of the areas and of the
-- board, and the countdown's digits.
local THEMES = { "ruby", "violet", "midnight", "ocean", "teal", "emerald", "lime", "amber", "copper", "rose" }
local SUIT_COLOURS = { "#1d1d3a", "#e0283c", "#1d1d3a", "#e0283c" }

picture("wxhh_bg2", kit.art.background("midnight", {
  svg.star { at = { 667, 300 }, radius = 260, inner = 110, points = 5, fill = "#ffdf7e14" } }))

for face = 1, 54 do picture("images/Spirit_PuKe_0_" .. face, kit.art.card(face)) end
for back = 1, 25 do picture("images/backcard" .. back, kit.art.card_back(THEMES[(back - 1) % #THEMES + 1])) end

local function suit_disc(area, lit)
  local shapes = { svg.circle { inset = 4, fill = lit and svg.radial { "#fffdf4", "#e8e1f5" } or "#5a5070",
                                stroke = lit and kit.gradient "gold" or "#8a80a0", strokeWidth = 5 } }
  if area < 4 then
    table.insert(shapes, kit.art.suit(area + 1, { 50, 50 }, 56, lit and SUIT_COLOURS[area + 1] or "#2a2440"))
  else
    table.insert(shapes, svg.figure { "joker", at = { 50, 50 }, size = 58, saturate = lit and 1 or 0 })
  end
  return { size = { 100, 100 }, table.unpack(shapes) }
end
for area = 0, 4 do
  picture(("images/score%d_enable"):format(area), suit_disc(area, true))
  picture(("images/score%d_enable2"):format(area), suit_disc(area, false))
end

for suit = 0, 3 do
  picture("images/Spirit_" .. suit, { size = { 40, 40 }, kit.art.suit(suit + 1, { 20, 20 }, 32, SUIT_COLOURS[suit + 1] == "#1d1d3a" and "#f4f0ff" or "#ff5060") })
end
picture("images/Spirit_41", { size = { 44, 44 }, svg.figure { "joker", at = { 22, 22 }, size = 40, saturate = 0 } })
picture("images/Spirit_42", { size = { 44, 44 }, svg.figure { "joker", at = { 22, 22 }, size = 40 } })

for digit = 0, 9 do picture("images/" .. digit, kit.art.digit(digit, 56, "gold")) end
picture("images/frame_countdown_3", { size = { 120, 120 },
  svg.circle { inset = 6, fill = "none", stroke = "#ff5a4a", strokeWidth = 8, glow = "#ff5a4a" } })
