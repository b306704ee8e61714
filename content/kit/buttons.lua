-- Things to tap. Each dips while it is pressed, and turns grey when code makes it not interactable.
local art = require "kit.art"
local basics = require "kit.basics"
local core = require "kit.core"
local palette = require "kit.palette"

local kit = {}
local Glyph, Icon, Image, Text = basics.Glyph, basics.Icon, basics.Image, basics.Text
local glyph_paths = require("kit.art.glyphs").paths
local TAPPING = " sound silent disabled"
local SMALLEST_TARGET = 60

local function button(spec)
  return Button { sound = spec.sound, silent = spec.silent, interactable = not spec.disabled }
end

-- A glyph where there is one of that name, else a Noto figure.
local function sign(name, size, color, at)
  if glyph_paths[name] then return Glyph { name, name = "Icon", size = size * 0.72, color = color, at = at } end
  return Icon { name, size = size, at = at }
end

-- The label of a glossy surface.
local function caption(words, finish, options)
  local shadow = finish.text and "#ffffff66" or svg.alpha(svg.darken(finish[3], 0.55), 0.75)
  return Text(core.merge({ words, name = "Label", color = finish.text,
                           with = { shadowOffset = { 0, finish.text and -1 or -2 }, shadowColor = shadow } }, options))
end

-- Parts: Label, and Icon with an `icon`.
kit.Button = core.entry("Button", "first label style icon fontSize radius size width height" .. TAPPING, function(spec)
  local width, height = core.size(spec, 220, 68)
  local finish, words, lift = palette.finish(spec.style), spec.label or spec[1], height * 0.05
  local icon_room = spec.icon and height * 0.68 or 0
  return Image { art.button(finish, height, spec.radius or width < height * 1.2 and height / 4 or nil), width = width,
    button(spec),
    spec.icon and sign(spec.icon, icon_room, finish.text, { words and (height * 1.12 - width) / 2 or 0, lift }),
    caption(words, finish, { fontSize = spec.fontSize or math.min(34, 10 + height * 0.25), at = { icon_room / 2, lift },
                             size = { width - math.min(height * 0.5, width * 0.16) - icon_room, height * 0.64 } }) }
end)

-- Shows a glyph or a Noto figure (part Icon), or a `label` (part Label).
kit.RoundButton = core.entry("RoundButton", "first label style size" .. TAPPING, function(spec)
  local size, style = core.square(spec, 64), spec.style or "dark"
  local finish, at = palette.finish(style), { 0, size * 0.02 }
  local ink = style == "dark" and "gold" or finish.text
  return Image { art.disc(style, size), button(spec),
    BoxCollider { padding = { core.pair(math.max(0, SMALLEST_TARGET - size) / 2) } },
    spec[1] and sign(spec[1], size * (glyph_paths[spec[1]] and 0.74 or 0.62), ink, at),
    spec.label and caption(spec.label, finish, { fontSize = size * 0.28, size = size * 0.72, color = ink, at = at }) }
end)

-- A bare Noto figure, with a `label` under it if one is given. Parts: Icon, Label.
kit.IconButton = core.entry("IconButton", "first label size width" .. TAPPING, function(spec)
  local size, below = core.square(spec, 56), spec.label and 24 or 0
  local width = spec.width or (spec.label and size + 64 or size + 8)
  local icon = Icon { spec[1], size = size, at = { 0, below / 2 } }
  return node { Widget { size = { width, size + below } }, button(spec), icon,
    spec.label and Text { spec.label, name = "Label", style = "outlined", color = "#efe9ff", fontSize = 18,
                          width = width, at = { 0, -size / 2 } } }
end)

-- Words alone. Part: Label.
kit.TextButton = core.entry("TextButton", "first color fontSize size width height" .. TAPPING, function(spec)
  local width, height = core.size(spec, 220, 48)
  return node { Widget { size = { width, height } }, button(spec),
    Text { spec[1], name = "Label", color = spec.color or "blue", fontSize = spec.fontSize or 22, width = width } }
end)

-- Any picture as a button.
kit.ImageButton = core.entry("ImageButton", "first mode atlas size width height" .. TAPPING, function(spec)
  return Image { spec[1], size = spec.size, width = spec.width, height = spec.height, mode = spec.mode,
                 atlas = spec.atlas, button(spec) }
end)

-- Takes taps and shows nothing.
kit.HitArea = core.entry("HitArea", "size width height" .. TAPPING, function(spec)
  local tap = button(spec)
  tap.fields.pressedScale = 1
  return node { Widget { size = { core.size(spec, 100, 100) } }, tap }
end)

-- A card with a big Noto figure, for a game, a room or an offer. Parts: Icon, Label.
kit.Tile = core.entry("Tile", "first label theme size width height" .. TAPPING, function(spec)
  local width, height = core.size(spec, 240, 236)
  local side = math.min(width, height)
  return Image { art.tile(spec.theme, { width, height }), button(spec),
    spec[1] and Icon { spec[1], size = side * 0.64, at = { 0, height * 0.085 } },
    Text { spec.label, name = "Label", style = "title", fontSize = math.max(20, side * 0.128), width = width - 26,
           at = { 0, side * 0.145 - height / 2 } } }
end)

return kit
