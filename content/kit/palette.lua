-- The hall's colours. Wherever the kit takes a colour, a theme or a finish, it takes these names too.
local palette = {}

palette.colors = {
  white = "#ffffff", text = "#ffffff", soft = "#d9cdfa", muted = "#a697d2", ink = "#170b33", brown = "#4d2703",
  gold = "#ffdf7e", trim = "#d9a948", green = "#74ea7c", red = "#ff6b78", blue = "#6fc8ff", orange = "#ffa64a",
  pink = "#ff8ad4", black = "#000000",
}

-- Grounds: from the lit middle to the darkest corner.
palette.themes = {
  violet = { light = "#7a4fe0", base = "#4a2390", dark = "#2a165c", deep = "#140a30" },
  midnight = { light = "#4a63d8", base = "#222f86", dark = "#141b52", deep = "#080b26" },
  ocean = { light = "#36b9ee", base = "#1272c4", dark = "#0b3f86", deep = "#051c42" },
  teal = { light = "#35d6c8", base = "#0f8c92", dark = "#0a4f5e", deep = "#04232e" },
  emerald = { light = "#3ccb8a", base = "#178552", dark = "#0d4f35", deep = "#052418" },
  lime = { light = "#a6e04e", base = "#569c24", dark = "#2c6212", deep = "#122c08" },
  amber = { light = "#f7b742", base = "#c9701a", dark = "#85380c", deep = "#3a1504" },
  copper = { light = "#d79c5c", base = "#96582a", dark = "#5c2f13", deep = "#2a1307" },
  ruby = { light = "#f4705f", base = "#b82840", dark = "#72112b", deep = "#330615" },
  rose = { light = "#ef6cc6", base = "#ad2c92", dark = "#69155f", deep = "#2f082d" },
}

-- Glossy surfaces, from top to bottom, with the colour of text on them and, where two colours must do, of
-- letters made of them.
palette.finishes = {
  gold = { "#fff3b4", "#ffca3e", "#e28a12", text = palette.colors.brown, letters = { "#fff59a", "#fa9f00" } },
  green = { "#97ee82", "#3dbd54", "#17893a" },
  blue = { "#7fcdff", "#2f86ea", "#1a50bb" },
  red = { "#ff9182", "#e83e50", "#b3163a" },
  orange = { "#ffc47a", "#f9822a", "#cf4d0e" },
  purple = { "#c29aff", "#8650ec", "#5528b8" },
  pink = { "#ffa6e0", "#e94cb2", "#ad1f85" },
  silver = { "#ffffff", "#d3d9ea", "#8f98b8", text = "#27304d" },
  dark = { "#533a9c", "#36226f", "#24144f" },
}

local function lookup(group, what)
  return function(value)
    if type(value) == "table" or value:sub(1, 1) == "#" then return value end
    if group[value] then return group[value] end
    local names = {}
    for name in pairs(group) do names[#names + 1] = name end
    error(("there is no %s %q; there are: %s"):format(what, value, table.concat(names, ", ")))
  end
end

palette.color = lookup(palette.colors, "colour")

local find_theme, find_finish = lookup(palette.themes, "theme"), lookup(palette.finishes, "finish")

-- A name, a table like those above, or one colour to derive the rest from.
function palette.theme(value)
  local theme = find_theme(value or "violet")
  if type(theme) == "table" then return theme end
  return { light = svg.lighten(theme, 0.3), base = theme, dark = svg.darken(theme, 0.42),
           deep = svg.darken(theme, 0.74) }
end

function palette.finish(value)
  local finish = find_finish(value or "gold")
  if type(finish) == "table" then return finish end
  return { svg.lighten(finish, 0.45), finish, svg.darken(finish, 0.28) }
end

-- A finish as an SVG gradient.
function palette.gradient(value)
  local finish = palette.finish(value)
  return svg.linear { finish[1], finish[2], finish[3] }
end

return palette
