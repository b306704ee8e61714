-- Playing cards and chips.
local palette = require "kit.palette"

local art = {}
local RED, BLACK = "#d41f3c", "#1b1a30"

-- In the order of the face numbers; each outline fills a square of 100 around the origin.
local SUITS = {
  { color = BLACK, path = "M0-50C14-28 46-12 46 12C46 34 18 40 5 22C6 36 11 44 19 50H-19C-11 44-6 36-5 22"
      .. "C-18 40-46 34-46 12C-46-12-14-28 0-50Z" },
  { color = RED, path = "M0 48C-12 28-48 6-48-20C-48-50-10-54 0-24C10-54 48-50 48-20C48 6 12 28 0 48Z" },
  { color = BLACK, path = "M-13-8A23 23 0 1 1 13-8A23 23 0 1 1 5 21C6 36 11 44 19 50H-19C-11 44-6 36-5 21"
      .. "A23 23 0 1 1-13-8Z" },
  { color = RED, path = "M0-50Q17-22 40 0Q17 22 0 50Q-17 22-40 0Q-17-22 0-50Z" },
}
local RANKS = { "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K" }
local COURT = { J = "prince-light-skin-tone", Q = "princess-light-skin-tone", K = "crown" }
local CARD = { 120, 168 }

-- A shape, not a picture: suit 1 to 4 (spades, hearts, clubs, diamonds) for use inside other art.
function art.suit(suit, at, size, color)
  local shape = '<path d="%s" transform="translate(%g %g) scale(%g)" fill="%s"/>'
  return svg.group { shape:format(SUITS[suit].path, at[1], at[2], size / 100, color or SUITS[suit].color) }
end

local function stock()
  return svg.rect { inset = 1, radius = 11, fill = svg.linear { "#ffffff", "#fbf9f4", "#e9e5ee" },
                    stroke = "#a9a3bb", strokeWidth = 1.2 }
end

local function joker(color)
  return { size = CARD, stock(),
    each({ "J", "O", "K", "E", "R" }, function(letter)
      return svg.text { letter, at = { 19, 24 * ("JOKER"):find(letter) - 2 }, size = 25, fill = color }
    end),
    svg.figure { "clown-face", at = { 73, 112 }, size = 76, saturate = color == BLACK and 0 or nil },
    svg.star { at = { 88, 36 }, radius = 16, inner = 7, points = 5, fill = color } }
end

-- Faces 1 to 52 run through the suits from ace to king; 53 and 54 are the small and the big joker.
-- The corner alone tells the card, so a hand may overlap closely. `bare` leaves the corner out.
function art.card(face, bare)
  if face > 52 then return joker(face == 53 and BLACK or RED) end
  local suit, rank = (face - 1) // 13 + 1, RANKS[(face - 1) % 13 + 1]
  local color = SUITS[suit].color
  return { size = CARD, stock(),
    not bare and {
      svg.text { rank, at = { rank == "10" and 28 or 24, 28 }, size = 42, fill = color, fit = 44 },
      art.suit(suit, { 24, 68 }, 28) },
    COURT[rank] and {
      svg.rect { at = { 76, 116 }, size = { 70, 86 }, radius = 9, stroke = palette.colors.trim, strokeWidth = 1.5,
                 fill = svg.linear { "#fff7dc", color == RED and "#ffc9c0" or "#c5d2f5" } },
      svg.figure { COURT[rank], at = { 76, 117 }, size = 64 },
    } or art.suit(suit, { 74, 119 }, 68) }
end

-- `hint` adds the sign that a tap turns the card.
function art.card_back(theme, hint)
  theme = palette.theme(theme or "ruby")
  local field = svg.rect { inset = 7, radius = 7, fill = svg.linear { theme.light, theme.base, theme.dark } }
  local lattice = each(22, function(n)
    local x = n * 14 - 182
    return svg.path { ("M%d 0l168 168M%d 0l-168 168"):format(x, x + 174), fill = "none", stroke = "#ffffff26",
                      strokeWidth = 1.2 }
  end)
  return { size = CARD, stock(), field, svg.group { clip = field, lattice },
    svg.rect { inset = 12, radius = 4, fill = "none", stroke = "#ffe39ab3", strokeWidth = 1.5 },
    svg.ellipse { size = { 66, 82 }, fill = theme.dark, stroke = palette.gradient "gold", strokeWidth = 2.5 },
    svg.figure { "fleur-de-lis", size = 54 },
    hint and {
      svg.circle { at = { 92, 140 }, radius = 20, fill = "#fff6dc", stroke = palette.gradient "gold", strokeWidth = 2.5 },
      svg.figure { "anticlockwise-arrows-button", at = { 92, 140 }, size = 30 } } or nil }
end

local function chip_value(label, color, at, room)
  local words = type(label) == "string" and label or label.english
  return svg.text { label, at = at, size = utf8.len(words) <= 2 and 27 or 23, fill = "#ffffff", fit = room,
                    outline = svg.darken(color, 0.55), outlineWidth = 1.6 }
end

function art.chip(label, color)
  local centre, spots = { 42, 40.5 }, 2 * math.pi * 34 / 16
  return { size = { 84, 84 },
    svg.circle { at = { 42, 43.5 }, radius = 39, fill = svg.darken(color, 0.6), blur = 0.5 },
    svg.circle { at = centre, radius = 39, fill = svg.linear { svg.lighten(color, 0.16), svg.darken(color, 0.14) } },
    svg.circle { at = centre, radius = 34, fill = "none", stroke = "#fffaf0", strokeWidth = 9.5,
                 dash = { spots * 0.78, spots * 1.22 } },
    svg.circle { at = centre, radius = 26, stroke = "#ffffffcc", strokeWidth = 1.5,
                 fill = svg.linear { svg.darken(color, 0.22), svg.lighten(color, 0.08) } },
    svg.circle { at = centre, radius = 38.4, fill = "none", stroke = svg.linear { "#ffffff99", "#00000040" },
                 strokeWidth = 1.2 },
    chip_value(label, color, centre, 45) }
end

-- The square chip of the highest stakes.
function art.plaque(label, color)
  local centre = { 42, 40.5 }
  return { size = { 84, 84 },
    svg.rect { at = { 42, 44 }, size = { 80, 60 }, radius = 10, fill = svg.darken(color, 0.6) },
    svg.rect { at = centre, size = { 78, 58 }, radius = 9, fill = palette.gradient(color),
               stroke = palette.gradient "gold", strokeWidth = 3 },
    svg.rect { at = centre, size = { 64, 44 }, radius = 5, fill = "#00000033", stroke = "#ffe9a8", dash = { 4, 3 } },
    chip_value(label, color, centre, 56) }
end

return art
