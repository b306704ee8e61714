-- Drawings of the lobby's game tiles and room cards.
local art = {}
local gold = kit.gradient "gold"
local TIER_THEMES = { "emerald", "ocean", "rose", "amber", "ruby" }

function art.tier_theme(tier) return TIER_THEMES[(tier - 1) % #TIER_THEMES + 1] end

-- A Noto figure's name, or shapes drawn within 200 by 200 units.
local function emblem(figure, x, y, size)
  local shadow = { color = "#00000073", blur = 4, y = 6 }
  if type(figure) == "string" then return kit.art.noto { figure, at = { x, y }, size = size, shadow = shadow } end
  local placing = ("translate(%g %g) scale(%g)"):format(x - size / 2, y - size / 2, size / 200)
  return svg.group { shadow = shadow, svg.group { attrs = { transform = placing }, figure } }
end

-- What lies on a tile's card: the figure over the title.
function art.tile_face(figure, title)
  return { size = { 230, 230 },
    emblem(figure, 115, 94, 150),
    svg.text { title, at = { 115, 197 }, size = 33, fill = gold, outline = kit.colors.ink, outlineWidth = 3.6,
               fit = 212, shadow = { color = "#00000080", blur = 1.5, y = 2 } } }
end

-- Sliced, since tiles grow to fill the grid when there are few of them.
function art.tile_card(theme)
  theme = kit.theme(theme)
  return { size = { 200, 180 }, slice = 28,
    svg.rect { radius = 24, fill = gold },
    svg.rect { inset = 4, radius = 20,
               fill = svg.radial { theme.light, { 0.6, theme.base }, theme.dark, at = { 0.5, 0.42 }, radius = 0.8 } },
    svg.rect { inset = 4, radius = 20,
               fill = svg.linear { { 0.6, svg.alpha(theme.deep, 0) }, svg.alpha(theme.deep, 0.55) } },
    svg.rect { inset = 5, radius = 19, fill = "none", strokeWidth = 1.5,
               stroke = svg.linear { "#ffffff80", "#ffffff00" } } }
end

-- A room's picture is shown 512 units square; the card stands in its middle, with room for the item's labels.
-- A named card (a slot machine's, made once per language) carries its name in the band at its top.
function art.room_card(figure, theme, name)
  theme = kit.theme(theme)
  local function slab(inset, look)
    look.size, look.radius = { 276 - 2 * inset, 410 - 2 * inset }, 28 - inset
    return svg.rect(look)
  end
  return { size = { 512, 512 }, scale = 1,
    slab(0, { fill = gold, shadow = { color = "#00000099", blur = 10, y = 8 } }),
    slab(4, { fill = svg.radial { theme.light, { 0.55, theme.base }, theme.dark, at = { 0.5, 0.42 }, radius = 0.8 } }),
    svg.group { clip = slab(4, { fill = "#fff" }),
      svg.rays { at = { 256, 232 }, radius = 230, count = 14, fill = svg.radial { "#ffffff52", "#ffffff00" } },
      svg.rect { at = { 256, 88 }, size = { 276, 72 }, fill = svg.alpha(theme.deep, 0.45) },
      svg.rect { at = { 256, 400 }, size = { 276, 120 },
                 fill = svg.linear { svg.alpha(theme.deep, 0), svg.alpha(theme.deep, 0.8) } } },
    slab(5, { fill = "none", strokeWidth = 1.5, stroke = svg.linear { "#ffffff80", "#ffffff00" } }),
    emblem(figure, 256, 236, 184),
    name and svg.text { name, at = { 256, 100 }, size = 40, fill = gold, outline = kit.colors.ink, outlineWidth = 4,
                        fit = 250, shadow = { color = "#00000080", blur = 1.5, y = 2 } } or nil }
end

return art
