-- Helpers that describe shapes and paints, and `render`, which writes them as an SVG document.
local problems = require "problems"
local util = require "util"

local svg = {}

local FONTS = "Noto Sans, WenQuanYi Micro Hei"
local CAPITAL_HEIGHT, NARROW_LETTER, WIDE_LETTER = 0.72, 0.62, 1.0 -- in ems
local COMMON = util.set [[at fill stroke strokeWidth dash opacity rotate scale move clip blur hue saturate tint shadow
                          glow attrs]]

local new_shape, new_paint = util.kind "shape", util.kind "paint"

-- Colours

local function channels(color)
  local digits = type(color) == "string" and color:match("^#(%x+)$") or ""
  if #digits == 3 then digits = digits:gsub(".", "%0%0") end
  if #digits == 6 then digits = digits .. "ff" end
  if #digits ~= 8 then problems.refuse("'%s' is no colour", color) end
  return util.each(4, function(i) return tonumber(digits:sub(2 * i - 1, 2 * i), 16) end)
end

local function color_of(values)
  local bytes = util.each(values, function(value) return math.floor(math.max(0, math.min(255, value)) + 0.5) end)
  return ("#%02x%02x%02x%02x"):format(table.unpack(bytes)):sub(1, bytes[4] == 255 and 7 or 9)
end

function svg.mix(a, b, t)
  local to = channels(b)
  return color_of(util.each(channels(a), function(from, i) return from + (to[i] - from) * t end))
end

function svg.alpha(color, alpha)
  local values = channels(color)
  values[4] = 255 * alpha
  return color_of(values)
end

function svg.lighten(color, t) return svg.mix(color, svg.alpha("#fff", channels(color)[4] / 255), t) end
function svg.darken(color, t) return svg.mix(color, svg.alpha("#000", channels(color)[4] / 255), t) end

-- Writing

local ESCAPES = { ["&"] = "&amp;", ["<"] = "&lt;", [">"] = "&gt;", ['"'] = "&quot;" }

local function plain(value)
  if type(value) == "number" then return ("%.6g"):format(value) end
  if type(value) == "table" then return table.concat(util.each(util.flatten(value), plain), " ") end
  return (value:gsub('[&<>"]', ESCAPES))
end

local function tag(name, attributes, content)
  local written = {}
  for key, value in next, attributes do
    if value then written[#written + 1] = " " .. key .. '="' .. plain(value) .. '"' end
  end
  table.sort(written)
  return "<" .. name .. table.concat(written) .. (content and ">" .. content .. "</" .. name .. ">" or "/>")
end

-- Adds a definition to the canvas, once, and gives the reference to it.
local function define(canvas, name, attributes, content)
  local key = tag(name, attributes, content)
  if not canvas.ids[key] then
    canvas.ids[key] = "d" .. #canvas.definitions
    table.insert(canvas.definitions, tag(name, util.merged(attributes, { id = canvas.ids[key] }), content))
  end
  return "url(#" .. canvas.ids[key] .. ")"
end

-- Paints

local function gradient(name, spec, attributes)
  local stops = util.each(spec, function(stop, i)
    if type(stop) == "string" then stop = { (i - 1) / math.max(1, #spec - 1), stop } end
    return tag("stop", { offset = stop[1], ["stop-color"] = stop[2] })
  end)
  return new_paint { name = name, attributes = attributes, stops = table.concat(stops) }
end

function svg.linear(spec)
  problems.check_keys("svg.linear", spec, { angle = true })
  local x, y = math.sin(math.rad(spec.angle or 0)) / 2, math.cos(math.rad(spec.angle or 0)) / 2
  return gradient("linearGradient", spec, { x1 = 0.5 - x, y1 = 0.5 - y, x2 = 0.5 + x, y2 = 0.5 + y })
end

function svg.radial(spec)
  problems.check_keys("svg.radial", spec, { at = true, radius = true })
  local at = spec.at or { 0.5, 0.5 }
  return gradient("radialGradient", spec, { cx = at[1], cy = at[2], r = spec.radius or 0.5 })
end

local function paint(canvas, value)
  if util.kind_of(value) ~= "paint" then return value end
  return define(canvas, value.name, value.attributes, value.stops)
end

-- Effects. Halos are put together from blur, offset and merge, which every renderer draws.

local function halo(name, color, blur, x, y)
  return tag("feGaussianBlur", { ["in"] = "SourceAlpha", stdDeviation = blur })
    .. tag("feOffset", { dx = x, dy = y, result = "outline" })
    .. tag("feFlood", { ["flood-color"] = color })
    .. tag("feComposite", { in2 = "outline", operator = "in", result = name })
end

local function tint_matrix(color)
  local rows = util.each(3, function(i)
    local strength = channels(color)[i] / 255 * 1.4
    return { 0.3 * strength, 0.59 * strength, 0.11 * strength, 0, 0 }
  end)
  return { rows, 0, 0, 0, 1, 0 }
end

local function filter(canvas, spec)
  if not (spec.shadow or spec.glow or spec.blur or spec.hue or spec.saturate or spec.tint) then return nil end
  local steps, layers = {}, {}
  if spec.shadow then
    local shadow = type(spec.shadow) == "table" and spec.shadow or {}
    local color = shadow.color or shadow[1] or "#00000080"
    steps[#steps + 1] = halo("shadow", color, shadow.blur or 3, shadow.x or 0, shadow.y or 3)
    layers = { "shadow" }
  end
  if spec.glow then
    local glow = util.as_list(spec.glow)
    steps[#steps + 1] = halo("glow", glow.color or glow[1], glow.blur or 6, 0, 0)
    layers = { layers, "glow", "glow" }
  end
  local merged = util.each(util.flatten { layers, "body" }, function(name)
    return tag("feMergeNode", { ["in"] = name })
  end)
  steps = util.flatten { steps,
    tag("feOffset", { ["in"] = "SourceGraphic" }),
    spec.hue and tag("feColorMatrix", { type = "hueRotate", values = spec.hue }),
    spec.saturate and tag("feColorMatrix", { type = "saturate", values = spec.saturate }),
    spec.tint and tag("feColorMatrix", { type = "matrix", values = tint_matrix(spec.tint) }),
    spec.blur and tag("feGaussianBlur", { stdDeviation = spec.blur }),
    tag("feOffset", { result = "body" }),
    tag("feMerge", {}, table.concat(merged)),
  }
  local reach = 2 * math.max(canvas.width, canvas.height)
  local area = { filterUnits = "userSpaceOnUse", x = -reach, y = -reach, width = 3 * reach, height = 3 * reach }
  area["color-interpolation-filters"] = "sRGB"
  return define(canvas, "filter", area, table.concat(steps))
end

-- Shapes

local function pair(value)
  if type(value) == "number" then return value, value end
  return value[1], value[2]
end

local function transform(spec, x, y)
  if not (spec.move or spec.rotate or spec.scale) then return nil end
  local dx, dy = pair(spec.move or 0)
  return ("translate(%s) rotate(%s) scale(%s) translate(%s)"):format(plain { x + dx, y + dy },
    plain(spec.rotate or 0), plain { pair(spec.scale or 1) }, plain { -x, -y })
end

-- Each outline gives a tag's name, its attributes and its content. `box` has the shape's centre, its size, and
-- the radius of the circle that fits in it.
local OUTLINES = {}

local function draw(canvas, shape)
  if type(shape) == "string" then return shape end
  if util.kind_of(shape) ~= "shape" then problems.refuse("a picture cannot hold a %s", util.kind_of(shape)) end
  local spec, box = shape.spec, {}
  box.x, box.y = pair(spec.at or { canvas.width / 2, canvas.height / 2 })
  local inset_x, inset_y = pair(spec.inset or 0)
  box.width, box.height = pair(spec.size or { canvas.width - 2 * inset_x, canvas.height - 2 * inset_y })
  box.radius = spec.radius or math.min(box.width, box.height) / 2

  local name, attributes, content = OUTLINES[shape.outline](spec, box, canvas)
  local unfilled = spec.stroke and name ~= "text" and name ~= "g" and "none"
  local element = tag(name, util.merged(util.merged(attributes, {
    fill = paint(canvas, spec.fill) or unfilled or nil,
    stroke = paint(canvas, spec.stroke),
    ["stroke-width"] = spec.strokeWidth,
    ["stroke-dasharray"] = spec.dash,
    transform = transform(spec, box.x, box.y),
  }), spec.attrs), content)
  if spec.clip then
    element = tag("g", { ["clip-path"] = define(canvas, "clipPath", {}, draw(canvas, spec.clip)) }, element)
  end
  local effects = filter(canvas, spec)
  return (effects or spec.opacity) and tag("g", { filter = effects, opacity = spec.opacity }, element) or element
end

local function draw_all(canvas, parts)
  return table.concat(util.each(util.flatten(parts), function(part) return draw(canvas, part) end))
end

local function shape(name, keys, outline)
  local allowed = util.set(keys)
  OUTLINES[name] = outline
  svg[name] = function(spec)
    if util.kind_of(spec) ~= "table" then spec = { spec } end
    problems.check_keys("svg." .. name, spec, COMMON, allowed)
    return new_shape { outline = name, spec = spec }
  end
end

local function polar(box, radius, degrees)
  return { box.x + radius * math.sin(math.rad(degrees)), box.y - radius * math.cos(math.rad(degrees)) }
end

local function sector(box, inner, from, to)
  to = math.min(to, from + 359.99) -- an arc that ends where it began is not drawn
  local outer, long = box.radius, to - from > 180 and 1 or 0
  return { "M", polar(box, outer, from), "A", outer, outer, 0, long, 1, polar(box, outer, to),
           "L", polar(box, inner, to), "A", inner, inner, 0, long, 0, polar(box, inner, from), "Z" }
end

local function ems(text)
  local width = 0
  for _, code in utf8.codes(text) do width = width + (code < 0x2000 and NARROW_LETTER or WIDE_LETTER) end
  return width
end

shape("rect", "size inset radius", function(spec, box)
  return "rect", { x = box.x - box.width / 2, y = box.y - box.height / 2, width = box.width, height = box.height,
                   rx = spec.radius and math.min(spec.radius, box.width / 2, box.height / 2) }
end)
shape("ellipse", "size inset", function(_, box)
  return "ellipse", { cx = box.x, cy = box.y, rx = box.width / 2, ry = box.height / 2 }
end)
shape("circle", "size inset radius", function(_, box) return "circle", { cx = box.x, cy = box.y, r = box.radius } end)
shape("path", "", function(spec) return "path", { d = util.flatten(spec) } end)
shape("polygon", "", function(spec) return "polygon", { points = util.flatten(spec) } end)
shape("line", "", function(spec) return "polyline", { points = util.flatten(spec), ["stroke-linecap"] = "round" } end)
shape("group", "", function(spec, _, canvas) return "g", {}, draw_all(canvas, spec) end)

shape("star", "size inset radius inner points", function(spec, box)
  local corners = 2 * (spec.points or 5)
  return "polygon", { points = util.each(corners, function(i)
    return polar(box, i % 2 == 0 and box.radius or spec.inner or 0.45 * box.radius, 360 * i / corners)
  end) }
end)

shape("sector", "size inset radius inner from to", function(spec, box)
  return "path", { d = sector(box, spec.inner or 0, spec.from or 0, spec.to or 360) }
end)

shape("rays", "size inset radius inner count", function(spec, box)
  local step = 360 / (spec.count or 12)
  return "path", { d = util.each(spec.count or 12, function(i)
    return sector(box, spec.inner or 0, (i - 0.25) * step, (i + 0.25) * step)
  end) }
end)

-- The rasteriser adds the symbol that this refers to.
shape("figure", "size inset", function(spec, box)
  return "use", { href = "#noto-" .. spec[1], x = box.x - box.width / 2, y = box.y - box.height / 2,
                  width = box.width, height = box.height }
end)

local ANCHORS = { left = "start", center = "middle", right = "end" }

-- Letters that make words: two Latin ones in a row, or one of the scripts of East Asia. Digits, signs, a single
-- letter ("x2", "K") and figures are read alike in every language.
local function holds_words(text)
  if text:find("%a%a") then return true end
  for _, code in utf8.codes(text) do
    if code >= 0x2E80 and code <= 0x9FFF or code >= 0xAC00 and code <= 0xD7AF or code >= 0xF900 and code <= 0xFAFF
      or code >= 0xFF01 and code <= 0xFF5E then
      return true
    end
  end
  return false
end

-- Words are a `text(…)`, drawn in the language that the canvas is rendered in. `sign = true` says that letters
-- read the same in every language, as on a playing card or a fruit machine's BAR.
shape("text", "size outline outlineWidth align font weight italic fit sign", function(spec, box, canvas)
  local words
  if util.kind_of(spec[1]) == "text" then
    canvas.worded, words = true, canvas.say(spec[1])
  else
    words = tostring(spec[1])
    if not spec.sign and not canvas.own_language and holds_words(words) then
      problems.refuse('the words "%s" would show in every language: draw a text(English, Chinese), or put a label '
                      .. "over the picture", words)
    end
  end
  local size = math.min(spec.size or 0.7 * canvas.height, (spec.fit or math.huge) / ems(words))
  return "text", {
    x = box.x, y = box.y + size * CAPITAL_HEIGHT / 2, fill = "#fff", ["paint-order"] = "stroke",
    stroke = paint(canvas, spec.outline), ["stroke-width"] = spec.outline and 2 * (spec.outlineWidth or size / 12),
    ["font-family"] = (spec.font and spec.font .. ", " or "") .. FONTS, ["font-size"] = size,
    ["font-weight"] = spec.weight or "bold", ["font-style"] = spec.italic and "italic",
    ["text-anchor"] = ANCHORS[spec.align or "center"] or problems.refuse("'%s' is no alignment", spec.align),
  }, plain(words)
end)

-- The document, and whether it holds words: `say` turns each `text(…)` into the words of one language. A picture
-- of one language's own may hold literal words.
function svg.render(width, height, parts, say, own_language)
  local canvas = { width = width, height = height, ids = {}, definitions = {}, say = say, own_language = own_language }
  local body = draw_all(canvas, parts)
  local root = { xmlns = "http://www.w3.org/2000/svg", viewBox = { 0, 0, width, height } }
  root["stroke-linejoin"] = "round"
  return tag("svg", root, tag("defs", {}, table.concat(canvas.definitions)) .. body), canvas.worded
end

return svg
