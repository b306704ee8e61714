-- Small things that show a state: avatars, badges, amounts, bars, clocks, cards and chips.
local art = require "kit.art"
local basics = require "kit.basics"
local buttons = require "kit.buttons"
local core = require "kit.core"
local palette = require "kit.palette"

local kit = {}
local Box, Icon, Image, Text = basics.Box, basics.Icon, basics.Image, basics.Text

-- Parts: Head, Frame. The head is cut round, whatever picture code gives it.
kit.Avatar = core.entry("Avatar", "first size vip", function(spec)
  local size = core.square(spec, 80)
  return node { Widget { size = { size, size } },
    Image { type(spec[1]) == "string" and spec[1] or "kit/head_none", name = "Head", size = size * 0.9,
            with = { cornerRadius = size } },
    Image { ("kit/ico_vip%d_face"):format(spec.vip or 0), name = "Frame", size = size } }
end)

-- Parts: Avatar (Head, Frame), Name, Chips. `flip` puts the avatar on the right.
kit.Player = core.entry("Player", "first width flip vip", function(spec)
  local width, side = spec.width or 236, spec.flip and -1 or 1
  local line = { width = width - 106, align = spec.flip and "right" or "left", fontSize = 20 }
  local x = side * (90 - width / 2)
  return node { Widget { size = { width, 84 } },
    Box { name = "Plate", style = "pill", size = { width - 16, 64 }, at = { side * 8, 0 } },
    kit.Avatar { spec[1], size = 84, vip = spec.vip, at = { side * (42 - width / 2), 0 } },
    Text(core.merge(line, { name = "Name", at = { x, 12 }, cut = true, with = { markup = false } })),
    Text(core.merge(line, { name = "Chips", at = { x, -13 }, style = "amount" })) }
end)

-- The red dot; given a text, even an empty one, it has the part Count.
kit.Badge = core.entry("Badge", "first size", function(spec)
  local size = core.square(spec, spec[1] and 30 or 22)
  local dot = { size = size,
    svg.circle { inset = 1.2, fill = palette.gradient "red", stroke = "#ffffff", strokeWidth = 2 } }
  return Image { dot, spec[1] and Text { spec[1], name = "Count", fontSize = size * 0.58, width = size - 6 } }
end)

-- A word on a small coloured plate. Part: Label.
kit.Tag = core.entry("Tag", "first style size width height", function(spec)
  local width, height = core.size(spec, 84, 28)
  local finish = palette.finish(spec.style or "red")
  return Image { art.bar(finish, height), width = width,
    Text { spec[1], name = "Label", fontSize = height * 0.62, width = width - height * 0.5, color = finish.text } }
end)

-- A balance. Parts: Icon, Value, and Plus when `plus` holds that button's options.
kit.Amount = core.entry("Amount", "first icon plus size width height", function(spec)
  local width, height = core.size(spec, 240, 46)
  local room = width - height * (spec.plus and 2.25 or 1.6)
  return Box { style = "pill", size = { width, height }, stroke = "#ffffff33",
    Icon { spec.icon or "coin", size = height * 1.2, at = { (height - width) / 2, 0 } },
    Text { spec[1] or "0", name = "Value", style = "amount", fontSize = height * 0.53, width = room, align = "left",
           at = { height * 1.2 - width / 2, 0 } },
    spec.plus and buttons.RoundButton(core.merge({ "plus", name = "Plus", style = "green", size = height - 6,
                                                   at = { (width - height) / 2, -1 } }, spec.plus)) }
end)

-- A ProgressBar. Parts: Fill, and Label when it is given a text.
kit.Progress = core.entry("Progress", "first style value size width height", function(spec)
  local width, height = core.size(spec, 300, spec[1] and 28 or 18)
  local value = spec.value or 0
  local fill = Image { art.bar(spec.style or "blue", height - 4), name = "Fill", width = width - 4, mode = "Filled",
                       with = { fillAmount = value } }
  return Box { style = "well", size = { width, height }, radius = height, fill = "#070217b3",
    ProgressBar { fill = fill, value = value }, fill,
    spec[1] and Text { spec[1], name = "Label", style = "outlined", fontSize = height * 0.62, width = width - height } }
end)

-- A band that empties as its fillAmount falls, such as a turn's time around an avatar.
kit.Ring = core.entry("Ring", "size thickness style value", function(spec)
  local size = core.square(spec, 96)
  return Image { art.ring(size, spec.thickness or size * 0.07, spec.style or "green"), mode = "Filled",
                 with = { fill = "Radial", fillAmount = spec.value or 1 } }
end)

-- The face of a clock. Parts: Ring, Time.
kit.Countdown = core.entry("Countdown", "first size style value", function(spec)
  local size = core.square(spec, 88)
  local face = { size = size,
    svg.circle { inset = 1.5, fill = svg.radial { "#3b2482", "#140a30" }, stroke = palette.gradient "gold",
                 strokeWidth = 3 },
    svg.circle { radius = size * 0.385, stroke = "#00000073", strokeWidth = size * 0.09 } }
  return Image { face,
    kit.Ring { size = size * 0.87, thickness = size * 0.09, style = spec.style, value = spec.value },
    Text { spec[1], name = "Time", style = "heading", fontSize = size * 0.42, width = size * 0.62 } }
end)

-- What somebody says. Part: Label. The tail is at the bottom left, or at the bottom right with `flip`.
kit.Bubble = core.entry("Bubble", "first size width height flip", function(spec)
  local width, height = core.size(spec, 240, 84)
  return Image { art.bubble(), size = { width, height }, flip = spec.flip and "Horizontal" or nil,
    Text { spec[1], name = "Label", fontSize = 20, color = "ink", size = { width - 28, height - 28 }, at = { 0, 6 },
           with = { markup = false } } }
end)

-- Face 1 to 54, else the back.
kit.Card = core.entry("Card", "first width", function(spec)
  local width = spec.width or 90
  local name = type(spec[1]) == "number" and "POKER" .. spec[1] or "BackImage"
  return Image { "pokercardsres:" .. name, size = { width, width * 1.4 }, atlas = "pokercardsres:" }
end)

-- By its value in whole chips.
kit.Chip = core.entry("Chip", "first size", function(spec)
  return Image { "chipsres:chip_" .. (spec[1] or 1), size = spec.size or 84, atlas = "chipsres:" }
end)

return kit
