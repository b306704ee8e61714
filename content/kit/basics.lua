-- Text, pictures and boxes.
local art = require "kit.art"
local core = require "kit.core"
local palette = require "kit.palette"

local kit = {}
local colors = palette.colors
local LINE_HEIGHT, NARROW_LETTER, WIDE_LETTER = 1.25, 0.58, 1 -- in ems

local TEXT_STYLES = {
  label = { fontSize = 24 },
  body = { fontSize = 24, bold = false, color = "#efe9ff", spacing = { 0, 4 } },
  caption = { fontSize = 20, color = colors.soft },
  hint = { fontSize = 20, bold = false, color = colors.muted },
  amount = { fontSize = 24, color = colors.gold },
  heading = { fontSize = 28, finish = "gold", shadowOffset = { 0, -2 } },
  outlined = { fontSize = 24, outline = true },
  title = { fontSize = 34, finish = "gold", outline = true },
  display = { fontSize = 64, finish = "gold", outline = true, shadowOffset = { 0, -5 } },
  win = { fontSize = 40, finish = "gold", outline = "#5a2200", shadowOffset = { 0, -3 } },
  lose = { fontSize = 40, finish = { "#ffffff", "#a9d4ff", "#4f8fe0" }, outline = "#0c1c4a", shadowOffset = { 0, -3 } },
}

local function text_look(spec)
  local style = core.choose(TEXT_STYLES, spec.style or "label", "text style")
  local size, finish = spec.fontSize or style.fontSize, spec.finish or not spec.color and style.finish
  local look = { fontSize = size, bold = style.bold ~= false, spacing = style.spacing,
                 shadowOffset = style.shadowOffset, color = palette.color(spec.color or style.color or "white") }
  if spec.bold ~= nil then look.bold = spec.bold end
  if finish then
    finish = palette.finish(finish)
    local letters = finish.letters or { finish[1], svg.mix(finish[2], finish[3], 0.5) }
    look.color, look.gradientTop, look.gradientBottom = "#ffffff", letters[1], letters[2]
  end
  local outline = spec.outline == nil and style.outline or spec.outline
  if outline then
    look.outlineColor = outline == true and colors.ink or palette.color(outline)
    look.outlineWidth = math.min(size * 0.115, 2.2 + size * 0.045)
  end
  return look
end

local function estimated_ems(words)
  local ems = 0
  for _, code in utf8.codes(words) do ems = ems + (code < 0x2000 and NARROW_LETTER or WIDE_LETTER) end
  return ems
end

-- Without a width a label grows with its text; rows and anchors then go by an estimate.
local function text_frame(spec, words, size)
  local lines = spec.lines or 1
  local width, height = core.size(spec, nil, math.ceil(size * (LINE_HEIGHT + (lines > 1 and 0.2 or 0)) * lines))
  if not width then return { overflow = "ResizeFreely", size = { size * estimated_ems(words), height } } end
  local overflow = spec.grow and "ResizeHeight" or spec.cut and "Clamp" or "Shrink"
  return { overflow = overflow, size = { width, height }, maxLines = spec.lines }
end

-- `at` is the point that `align` names, so left-aligned text begins there.
kit.Text = core.entry("Text", "first style fontSize color finish outline bold align size width height lines cut grow",
  function(spec)
    local given = kind_of(spec[1])
    local localised = given == "text" and is_component "CLabel"
    local words = given == "text" and spec[1].english or (given == "string" or given == "number") and spec[1] or ""
    local look = text_look(spec)
    local pivot = core.side(spec.align or spec.grow and "top-left" or spec.anchor or "center")
    local placing = { text = tostring(words), pivot = pivot, alignment = pivot }
    return node { Label(core.merge(look, text_frame(spec, placing.text, look.fontSize), placing)),
                  localised and CLabel { mType = "Normal", msgId = spec[1] } }
  end)

-- A picture's name, a picture, or a drawing of kit.art; without one, code gives it its picture.
kit.Image = core.entry("Image", "first size width height color alpha mode atlas flip additive pivot", function(spec)
  local source, given = spec[1], kind_of(spec[1])
  if given == "table" then source, given = picture(source), "picture" end
  local native = given == "picture" and source.size or {}
  local width, height = core.size(spec, native[1], native[2])
  local sliced = given == "picture" and math.max(table.unpack(source.border)) > 0
  return node { Sprite {
    picture = (given == "picture" or given == "string") and source or nil, size = width and { width, height or width },
    mode = spec.mode or sliced and "Sliced" or nil, color = spec.color and palette.color(spec.color),
    alpha = spec.alpha, atlas = spec.atlas, flip = spec.flip, additive = spec.additive,
    pivot = spec.pivot and (core.side(spec.pivot)) } }
end)

-- A Noto figure with a soft shadow: kit.Icon "fox".
kit.Icon = core.entry("Icon", "first size alpha", function(spec)
  local size = core.square(spec, 64)
  return kit.Image { art.figure(spec[1], math.ceil(size / 32) * 32), size = size, alpha = spec.alpha }
end)

kit.Glyph = core.entry("Glyph", "first size color", function(spec)
  local size = core.square(spec, 32)
  return kit.Image { art.glyph(spec[1], math.ceil(size / 16) * 16), size = size, color = spec.color }
end)

-- Boxes are translucent, so that they suit every theme.
local BOX_STYLES = {
  panel = { fill = "#0b05218c", stroke = "#d9a94880", radius = 22 },
  solid = { fill = svg.linear { "#33196ef5", "#190c3cf5" }, stroke = palette.gradient "gold", radius = 20 },
  card = { fill = svg.linear { "#ffffff1f", "#ffffff0f" }, stroke = "#ffffff14", strokeWidth = 1, radius = 14 },
  well = { fill = "#07021773", stroke = svg.linear { "#00000059", "#ffffff24" }, strokeWidth = 1.5, radius = 16 },
  pill = { fill = "#0b0521b8", stroke = "#d9a94880", radius = 999 },
  shade = { fill = "#0b05219e", radius = 999 },
  outline = { fill = "#00000024", stroke = "#ffe9a073", radius = 18 },
  highlight = { fill = svg.linear { "#ffd35e4d", "#ffb02e1f" }, stroke = palette.gradient "gold", strokeWidth = 3,
                radius = 14 },
}

kit.Box = core.entry("Box", "style size width height radius fill stroke strokeWidth alpha", function(spec)
  local width, height = core.size(spec, 300, 200)
  local look = core.merge(core.choose(BOX_STYLES, spec.style or "panel", "box style"), {
    radius = spec.radius, strokeWidth = spec.strokeWidth, fill = spec.fill and palette.color(spec.fill),
    stroke = spec.stroke and palette.color(spec.stroke) })
  look.radius = math.min(look.radius, width / 2)
  local drawing = 2 * look.radius + 2 >= height and art.pill(height, look) or art.box(look)
  return kit.Image { drawing, size = { width, height }, alpha = spec.alpha }
end)

-- A rectangle of one colour.
kit.Fill = core.entry("Fill", "size width height color", function(spec)
  return node { Sprite { plain = true, size = { core.size(spec, 100, 100) },
                         color = palette.color(spec.color or "#00000099") } }
end)

kit.Divider = core.entry("Divider", "width color", function(spec)
  local line = { size = { 128, 2 }, svg.rect { fill = svg.linear { "#ffffff00", "#fff", "#ffffff00", angle = 90 } } }
  return kit.Image { line, width = spec.width or 400, color = spec.color or "trim" }
end)

return kit
