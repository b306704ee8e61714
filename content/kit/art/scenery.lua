-- Backgrounds, tables and lettering.
local palette = require "kit.palette"

local art = {}
local WIDTH, HEIGHT = 1334, 750

-- The nth of a row of numbers that lie evenly, yet without pattern, between 0 and 1.
local function scatter(n, stride) return (n * stride) % 1 end

local function lights(theme)
  return each(46, function(n)
    local color = n % 3 == 0 and "#ffd9a0" or svg.lighten(theme.light, 0.3)
    return svg.circle { at = { scatter(n, 0.7549) * WIDTH, scatter(n, 0.5698) * HEIGHT },
                        radius = 8 + 40 * scatter(n, 0.618) ^ 2, opacity = 0.04 + 0.07 * scatter(n, 0.4142),
                        fill = svg.radial { { 0.8, color }, svg.alpha(color, 0) } }
  end)
end

local function stars()
  return each(30, function(n)
    local radius = 3 + 6 * scatter(n, 0.618)
    return svg.star { at = { scatter(n + 0.4, 0.5698) * WIDTH, scatter(n, 0.7549) * HEIGHT }, points = 4,
                      radius = radius, inner = radius / 5, fill = "#fff3cf", opacity = 0.12 + 0.3 * scatter(n, 0.31) }
  end)
end

-- A full-screen ground; `extra` shapes are drawn over it.
function art.background(theme, extra)
  theme = palette.theme(theme)
  return { size = { WIDTH, HEIGHT },
    svg.rect { fill = svg.radial { svg.mix(theme.base, theme.light, 0.15), { 0.55, theme.dark }, theme.deep,
                                   at = { 0.5, 0.38 }, radius = 0.78 } },
    svg.rays { at = { WIDTH / 2, -140 }, radius = 1000, count = 26,
               fill = svg.radial { svg.alpha(theme.light, 0.22), svg.alpha(theme.light, 0) } },
    lights(theme), stars(), extra }
end

-- A card table with a wooden rail, seen from above; its ends are round unless `radius` is given.
function art.table(theme, size, radius)
  theme, size = palette.theme(theme or "emerald"), size or { 1180, 560 }
  radius = radius or size[2] / 2
  local function layer(inset, look)
    look.inset, look.radius = inset, math.max(4, radius - inset)
    return svg.rect(look)
  end
  return { size = size,
    layer(14, { fill = "#000000b3", move = { 0, 6 }, blur = 4 }),
    layer(12, { fill = svg.linear { "#9a5a2a", "#6b3615", "#421f0b" }, stroke = "#2a1205", strokeWidth = 2 }),
    layer(20, { fill = "none", stroke = svg.linear { "#ffd9a066", "#ffd9a014" }, strokeWidth = 4, blur = 1.5 }),
    layer(44, { stroke = palette.gradient "gold", strokeWidth = 4,
                fill = svg.radial { svg.mix(theme.base, theme.light, 0.3), theme.dark, radius = 0.64 } }),
    layer(51, { fill = "none", stroke = "#0000004d", strokeWidth = 9, blur = 4 }),
    layer(70, { fill = "none", stroke = "#ffe9a040", strokeWidth = 2 }) }
end

-- Words as a picture, for where code asks for one: { size, fontSize, finish, outline, sign }. Words are a
-- `text(…)`, or letters that read alike in every language with `sign`.
function art.lettering(words, look)
  look = look or {}
  local size = look.size or { 320, 80 }
  local fontSize = look.fontSize or size[2] * 0.62
  return { size = size,
    svg.text { words, size = fontSize, fill = palette.gradient(look.finish), fit = size[1] - fontSize * 0.4, sign = look.sign,
               outline = look.outline or palette.colors.ink, outlineWidth = fontSize * 0.09,
               shadow = { color = "#00000080", blur = fontSize * 0.03, y = fontSize * 0.05 } } }
end

-- One character of a number that is put together from pictures.
function art.digit(character, height, finish)
  return { size = { math.ceil(height * 0.68), height },
    svg.text { tostring(character), size = height * 0.95, fill = palette.gradient(finish),
               outline = palette.colors.ink, outlineWidth = height * 0.06 } }
end

-- A Noto figure, as svg.figure takes it. The red envelope's round seal bears a blessing in Chinese letters: it is
-- stamped afresh, in Chinese alone, on a plain gold seal laid over the figure's own.
function art.noto(look)
  local drawn = svg.figure(look)
  if look[1] ~= "red-envelope" then return drawn end
  local unit = look.size / 128 -- of the figure's own drawing, whose seal lies a little left of and above its middle
  local seal = { look.at[1] - unit, look.at[2] - 2 * unit }
  return svg.group { drawn,
    svg.circle { at = seal, radius = 25 * unit, fill = svg.radial { "#ffe27a", "#f5b400" }, stroke = "#d08a00",
                 strokeWidth = 2 * unit },
    svg.text { text("", "福"), at = seal, size = 34 * unit, fill = "#c8101a" } }
end

-- A Noto figure with a soft shadow.
function art.figure(name, size)
  return { size = { size, size },
    art.noto { (name:gsub("^noto:", "")), at = { size / 2, size * 0.485 }, size = size * 0.92,
               shadow = { color = "#00000066", blur = size * 0.014, y = size * 0.025 } } }
end

return art
