-- Controls that hold a choice, a text or a value.
local art = require "kit.art"
local basics = require "kit.basics"
local buttons = require "kit.buttons"
local core = require "kit.core"
local layout = require "kit.layout"
local palette = require "kit.palette"

local kit = {}
local Box, Glyph, Icon, Image, Text = basics.Box, basics.Glyph, basics.Icon, basics.Image, basics.Text
local SWITCHING = " on group change disabled"
local SOCKET = { fill = "#070217a6", stroke = "#d9a948a6" }

local function toggle(spec, shown_on, shown_off)
  for _, shown in ipairs(shown_on) do
    if kind_of(shown) == "node" then shown:set { active = spec.on or false } end
  end
  return Toggle { isOn = spec.on or false, group = spec.group, onChange = spec.change, shownWhileOn = shown_on,
                  shownWhileOff = shown_off, interactable = not spec.disabled, pressedScale = 0.98 }
end

-- Parts: Off, On, Label, and Icon with an `icon`. `page` is a node, or a path, that shows while the tab is chosen.
-- A `plain` tab is only a button, for code that switches the parts itself.
kit.Tab = core.entry("Tab", "first style icon page plain fontSize size width height" .. SWITCHING, function(spec)
  local width, height = core.size(spec, 200, 58)
  local on = Image { art.button(spec.style or "orange", height, 14), name = "On", width = width,
                     active = spec.on or false }
  local icon_room = spec.icon and height * 0.7 or 0
  return node { Widget { size = { width, height } },
    spec.plain and Button {} or toggle(core.merge({ group = 1 }, spec), { on, spec.page }),
    Box { name = "Off", style = "card", size = { width - 4, height - 6 }, at = { 0, 2 } }, on,
    spec.icon and Icon { spec.icon, size = icon_room, at = { (icon_room - width) / 2 + 12, 3 } },
    Text { spec[1], name = "Label", fontSize = spec.fontSize or 23, at = { icon_room / 2 + (spec.icon and 4 or 0), 3 },
           size = { width - 28 - icon_room, height - 18 }, with = { shadowOffset = { 0, -2 } } } }
end)

-- Each item is a label, or the options of a Tab; `all` holds options for every one.
-- They are named Tab1, Tab2… and the first is chosen.
kit.Tabs = core.entry("Tabs", "items all vertical chosen gap", function(spec)
  local tabs = each(spec, function(item, index)
    local own = { name = "Tab" .. index, on = index == (spec.chosen or 1) }
    return kit.Tab(core.merge(own, spec.all, kind_of(item) == "table" and item or { item }))
  end)
  return (spec.vertical and layout.Column or layout.Row) { gap = spec.gap or 6, tabs }
end)

local function labelled_mark(name, socket, mark)
  return core.entry(name, "first width" .. SWITCHING, function(spec)
    local width, on = spec.width or spec[1] and 240 or 48, mark()
    local x = 24 - width / 2
    return node { Widget { size = { width, 48 } },
      toggle(core.merge({ group = name == "Radio" and 1 or nil }, spec), { on }),
      Box(core.merge(SOCKET, { name = "Off", size = 38, radius = socket, at = { x, 0 } })),
      on:set { name = "On", at = { x, 0 } },
      spec[1] and Text { spec[1], name = "Label", fontSize = 22, align = "left", width = width - 54,
                         at = { x + 30, 0 } } }
  end)
end

-- Parts: Off, On, Label. Radios with one parent exclude each other.
kit.Toggle = labelled_mark("Toggle", 9, function() return Glyph { "check", size = 32, color = "green" } end)
kit.Radio = labelled_mark("Radio", 19, function() return Image { art.disc("gold", 26) } end)

-- Parts: Off, On.
kit.Switch = core.entry("Switch", SWITCHING, function(spec)
  local function knob(x) return Image { art.disc("silver", 44), name = "Knob", at = { x, -1 } } end
  local off = Box { name = "Off", style = "well", size = { 96, 46 }, radius = 23, fill = "#070217a6", knob(-25) }
  local on = Image { art.bar("green", 46), name = "On", width = 96, knob(25) }
  return node { Widget { size = { 96, 52 } }, toggle(spec, { on }, { off }), off, on }
end)

-- Parts: Label, Placeholder, and Icon with an `icon`. `digits` is short for filter = "Digits".
kit.Input = core.entry("Input",
  "first placeholder icon digits filter password limit multiline change submit align fontSize size width height",
  function(spec)
    local width, height = core.size(spec, 400, spec.multiline and 160 or 58)
    local indent = spec.icon and 42 or 0
    local align = spec.align or spec.multiline and "top-left" or "left"
    local function line(options)
      local made = Text(core.merge({ style = "body", fontSize = spec.fontSize, align = align,
                                     size = { width - 36 - indent, height - (spec.multiline and 24 or 8) } }, options))
      return core.place(made, indent / 2, 0)
    end
    local label = line { name = "Label", color = "white", cut = true, with = { markup = false } }
    local placeholder = line { spec.placeholder, name = "Placeholder", color = "muted" }
    return Box { size = { width, height }, radius = 14, fill = "#070217a6", stroke = "#b9a2ff66",
      InputField { label = label, placeholder = placeholder, text = spec[1] or nil, password = spec.password,
                   filter = spec.digits and "Digits" or spec.filter, limit = spec.limit, multiline = spec.multiline,
                   onChange = spec.change, onSubmit = spec.submit },
      spec.icon and Icon { spec.icon, size = 34, at = { 32 - width / 2, 0 } }, placeholder, label }
  end)

-- Parts: Track, Fill, Thumb.
kit.Slider = core.entry("Slider", "style value steps change width", function(spec)
  local width, value = spec.width or 400, spec.value or 0
  local run = width - 44
  local fill = Image { art.bar(spec.style or "gold", 14), name = "Fill", width = run, mode = "Filled" }
  local thumb = Image { art.disc("gold", 46), name = "Thumb", at = { (value - 0.5) * run, 0 } }
  return node { Widget { size = { width, 56 } },
    Slider { fill = fill, thumb = thumb, value = value, steps = spec.steps, onChange = spec.change },
    Box { name = "Track", style = "well", size = { run + 6, 20 }, fill = "#070217b3" }, fill, thumb }
end)

local function between_buttons(name, parts, glyphs, style)
  return core.entry(name, "first width", function(spec)
    local width = spec.width or 260
    local function side(index, x)
      return buttons.RoundButton { glyphs[index], name = parts[index], style = style, size = 54, at = { x, -1 } }
    end
    return node { Widget { size = { width, 54 } },
      Box { name = "Plate", style = "shade", size = { width - 16, 44 } },
      Text { spec[1], name = parts[3], style = "amount", width = width - 120 },
      side(1, 27 - width / 2), side(2, width / 2 - 27) }
  end)
end

kit.Pager = between_buttons("Pager", { "Previous", "Next", "Page" }, { "left", "right" }, "dark")
kit.Stepper = between_buttons("Stepper", { "Minus", "Plus", "Value" }, { "minus", "plus" }, "blue")

-- A line of a form: the part Caption, then the children.
kit.Field = core.entry("Field", "items captionWidth align", function(spec)
  return layout.Row {
    Text { spec[1], name = "Caption", color = palette.colors.soft, fontSize = 23, align = spec.align or "right",
           size = { spec.captionWidth or 180, 54 } },
    table.unpack(core.items(spec), 2) }
end)

return kit
