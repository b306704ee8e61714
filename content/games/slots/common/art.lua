-- Drawings that the slot machines share: glossy symbol tiles, plates, buttons and lettering in gold.
local art = {}
art.gold = kit.gradient "gold"
art.ink = "#2a0a06"

-- A symbol of a Noto figure on a glossy tile of the colour given; `word` letters it across the foot.
function art.symbol(figure, colour, word)
  local S = 170
  local shapes = { size = { S, S },
    svg.rect { inset = 6, radius = 30, fill = svg.radial { svg.lighten(colour, 0.45), { 0.6, colour }, svg.darken(colour, 0.45),
                                                          at = { 0.5, 0.35 }, radius = 0.85 },
               stroke = art.gold, strokeWidth = 5, shadow = { color = "#00000088", blur = 4, y = 4 } },
    svg.rect { at = { S / 2, 44 }, size = { 128, 46 }, radius = 23, fill = svg.linear { "#ffffff70", "#ffffff00" } },
    svg.figure { figure, at = { S / 2, word and 76 or 88 }, size = word and 104 or 124,
                 shadow = { color = "#00000070", blur = 3, y = 4 } } }
  if word then
    table.insert(shapes, svg.text { word, at = { S / 2, 146 }, size = 30, fill = art.gold, outline = art.ink, outlineWidth = 3,
                                    fit = 148 })
  end
  return shapes
end

-- A lettered symbol (the wild) on a plate.
function art.lettered(word, colour, figure)
  local S = 170
  local shapes = { size = { S, S },
    svg.rect { inset = 6, radius = 30, fill = svg.radial { svg.lighten(colour, 0.4), { 0.65, colour }, svg.darken(colour, 0.5),
                                                          at = { 0.5, 0.4 }, radius = 0.9 },
               stroke = art.gold, strokeWidth = 5, shadow = { color = "#00000088", blur = 4, y = 4 } },
    svg.rays { at = { S / 2, S / 2 }, radius = 90, count = 16, fill = svg.radial { "#ffffff55", "#ffffff00" } } }
  if figure then table.insert(shapes, svg.figure { figure, at = { S / 2, 62 }, size = 80 }) end
  table.insert(shapes, svg.text { word, at = { S / 2, figure and 136 or 100 }, size = figure and 40 or 52, fill = art.gold,
                                  outline = art.ink, outlineWidth = 4, fit = 150, shadow = { color = "#000000a0", blur = 2, y = 3 } })
  return shapes
end

-- A glossy plate for a control.
function art.plate(width, height, finish, radius)
  return { size = { width, height }, slice = math.min(radius or height / 2, width / 2 - 1),
    svg.rect { inset = 3, radius = radius or height / 2 - 3, fill = kit.gradient(finish), stroke = "#fff3c8", strokeWidth = 2,
               shadow = true },
    svg.rect { at = { width / 2, height * 0.3 }, size = { width - 24, height * 0.3 }, radius = height * 0.15,
               fill = "#ffffff40" } }
end

-- Words in gold on a ribbon.
function art.ribbon(width, height, colour)
  return { size = { width, height },
    svg.polygon { 0, height * 0.2, width * 0.1, height * 0.5, 0, height * 0.8, width * 0.16, height * 0.8,
                  width * 0.16, height * 0.2, fill = svg.darken(colour, 0.35) },
    svg.polygon { width, height * 0.2, width * 0.9, height * 0.5, width, height * 0.8, width * 0.84, height * 0.8,
                  width * 0.84, height * 0.2, fill = svg.darken(colour, 0.35) },
    svg.rect { at = { width / 2, height / 2 }, size = { width * 0.72, height * 0.62 }, radius = 10,
               fill = svg.linear { svg.lighten(colour, 0.3), colour, svg.darken(colour, 0.3) }, stroke = art.gold, strokeWidth = 4,
               shadow = true } }
end

function art.title(words, colour, width, height)
  return { size = { width, height },
    svg.text { words, at = { width / 2, height * 0.62 }, size = height * 0.55, fill = art.gold, outline = colour or art.ink,
               outlineWidth = height * 0.05, fit = width - 20, glow = "#ffcf40", shadow = { color = "#000000aa", blur = 3, y = 5 } } }
end

return art
