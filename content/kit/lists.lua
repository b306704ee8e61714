-- Scrolling lists, their rows, and long texts.
local basics = require "kit.basics"
local buttons = require "kit.buttons"
local core = require "kit.core"
local layout = require "kit.layout"

local kit = {}
local Box, Text = basics.Box, basics.Text
local INSET, GAP, FADE = 8, 8, 6

-- The arrows on the ends of a list that scrolls (ScrollArrows), each shown while more lies beyond its end. They
-- lie just inside the frame's ends, `across` from the middle of the list's width (or height, for a row).
local ARROW = 44
local function arrows(view, width, height, horizontal, across)
  local function arrow(name, glyph, along)
    local inset = ARROW / 2 + 2
    local at = horizontal and { along * (width / 2 - inset), across } or { across, along * (height / 2 - inset) }
    return buttons.RoundButton { glyph, name = name, size = ARROW, at = at, active = false }
  end
  local back = horizontal and arrow("Back", "left", -1) or arrow("Back", "up", 1)
  local on = horizontal and arrow("On", "right", 1) or arrow("On", "down", -1)
  return node { name = "Arrows", script = "ScrollArrows", fields = { view = view, back = back, on = on }, back, on }
end

-- The view moves as it scrolls, so it lies in a frame that keeps still. With `arrows` (true, or how far across
-- from the middle), arrows on its ends show that it scrolls.
local function scrolling(spec, width, height, content)
  local frame = spec.well == false and layout.Group { size = { width, height } }
      or Box { style = "well", size = { width, height } }
  local along = spec.horizontal and { 1, 0 } or { 0, 1 }
  local view = node { name = "View", content,
    Panel { clip = true, clipSize = { width - 4, height - 4 }, softness = { along[1] * FADE, along[2] * FADE } },
    ScrollView { movement = spec.horizontal and "Horizontal" or "Vertical",
                 padding = { along[1] * (INSET - 2), along[2] * (INSET - 2) } } }
  frame:add(view)
  if spec.arrows then frame:add(arrows(view, width, height, spec.horizontal, spec.arrows == true and 0 or spec.arrows)) end
  return frame
end

local function cells(spec, width, height)
  local cell_width, cell_height = core.pair(spec.cell)
  local gap = spec.gap or GAP
  local lanes, step_x, step_y = spec.columns or spec.rows or 1, cell_width + gap, cell_height + gap
  local first = spec.horizontal and { INSET + (cell_width - width) / 2, (lanes - 1) * step_y / 2 }
      or { -(lanes - 1) * step_x / 2, (height - cell_height) / 2 - INSET }
  return node { at = first, Grid { cellSize = { step_x, step_y }, maxPerLine = lanes, automatic = true,
                                   arrangement = spec.horizontal and "Vertical" or "Horizontal" } }
end

local function flow(spec, width, height)
  local gap = spec.gap or GAP
  return node { at = spec.horizontal and { INSET - width / 2, 0 } or { 0, height / 2 - INSET },
    FlowLayout { arrangement = spec.horizontal and "Horizontal" or "Vertical", spacing = { gap, gap },
                 pivot = spec.horizontal and "Left" or "Top", automatic = true } }
end

-- Parts: View (panel and scroll view) and Content, which holds the children and keeps them in order, also those
-- that code adds. With a `cell` size they lie in a grid; without, each takes the room it needs. With `manual`,
-- code places them, and Content lies where the first cell belongs.
kit.List = core.entry("List", "items cell columns rows gap horizontal manual well arrows size width height", function(spec)
  local width, height = core.size(spec, 700, 360)
  local content = (spec.cell and cells or flow)(spec, width, height)
  if spec.manual then content = node { at = content.at } end
  return scrolling(spec, width, height, content:set { name = "Content", core.items(spec) })
end)

-- A text of any length. Parts: View, Label.
kit.Article = core.entry("Article", "first fontSize well arrows size width height", function(spec)
  local width, height = core.size(spec, 700, 360)
  return scrolling(spec, width, height, Text { spec[1], name = "Label", style = "body", grow = true, width = width - 48,
    fontSize = spec.fontSize or 22, at = { 24 - width / 2, height / 2 - 2 * INSET } })
end)

-- Gives each of the first children a column as wide as its share. A text without a width fills its column.
local function place_in_columns(children, shares, width)
  local total = 0
  for _, share in ipairs(shares) do total = total + share end
  local room = width - 2 * INSET
  local left = -room / 2
  for index, share in ipairs(shares) do
    local child, column = children[index], room * share / total
    local label = child and child:get "Label"
    if label and label.fields.overflow == "ResizeFreely" then
      label.fields.overflow, label.fields.size = "Shrink", { column - 2 * INSET, label.fields.size[2] }
    end
    if child then core.place(child, left + column / 2, 0) end
    left = left + column
  end
end

-- A row of a list; `columns` holds the shares of the width, such as { 1, 3, 2 }.
kit.ListRow = core.entry("ListRow", "columns style size width height", function(spec)
  local width, height = core.size(spec, 684, 72)
  place_in_columns(core.items(spec), spec.columns or {}, width)
  return Box { style = spec.style or "card", size = { width, height } }
end)

-- The headings over rows of the same `width` and `columns`; its items are their texts.
kit.Header = core.entry("Header", "items columns width", function(spec)
  local width = spec.width or 684
  local headings = each(spec, function(item, index)
    return kind_of(item) == "node" and item
        or Text { item, name = "Heading" .. index, style = "caption", color = "gold" }
  end)
  place_in_columns(headings, spec.columns or each(spec, function() return 1 end), width)
  return layout.Group { size = { width, 36 }, headings }
end)

-- What stands in an empty list. Parts: Icon, Label.
kit.Empty = core.entry("Empty", "first icon width", function(spec)
  return layout.Column { gap = 10,
    basics.Icon { spec.icon or "open-mailbox-with-lowered-flag", size = 96, alpha = 0.75 },
    Text { spec[1], name = "Label", style = "hint", fontSize = 23, width = spec.width or 480 } }
end)

return kit
