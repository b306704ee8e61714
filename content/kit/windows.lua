-- The roots of windows, and what frames them.
local art = require "kit.art"
local basics = require "kit.basics"
local buttons = require "kit.buttons"
local core = require "kit.core"

local kit = {}
local Image, Text = basics.Image, basics.Text
local BAR_SHADOW = 10
-- A toast's plate is 50 high: it stands under a frame, or above the foot of the shortest screen (750 high) when
-- the frame comes lower, over no more than the frame's rim.
local TOAST_BELOW, TOAST_LOWEST = 32, -348
local OVERHANG = 700 -- so that a veil covers the screen from a window that is off centre, too

-- A string names the field to bind, a table holds the button's options, and false leaves the button out.
local function corner_button(given, defaults)
  if given == false then return false end
  return buttons.RoundButton(core.merge(defaults, type(given) == "string" and { bind = given } or given))
end

-- Covers the screen, whatever its shape, with a theme's ground or with the picture given.
kit.Background = core.entry("Background", "first theme", function(spec)
  return Image { spec[1] or art.background(spec.theme), size = { 1334, 750 }, Anchor { stretch = "Cover" } }
end)

-- Covers the screen with a dark veil that takes every tap.
kit.Dimmer = core.entry("Dimmer", "alpha", function(spec)
  return basics.Fill { color = svg.alpha("#05020f", spec.alpha or 0.6), size = { 1334, 750 },
    Anchor { stretch = "Both", margin = { -OVERHANG, -OVERHANG } }, BoxCollider {},
    spec.tap and Button { pressedScale = 1 } }
end)

local function bar(name, side)
  return core.entry(name, "height theme", function(spec)
    local height, outward = spec.height or 88, side == "top" and 1 or -1
    return node { Widget { size = { 1334, height } },
      Anchor { side = (core.side(side)), offset = { 0, -outward * height / 2 }, stretch = "Horizontal" },
      Image { art.edge(spec.theme, side), name = "Ground", size = { 1334, height + BAR_SHADOW },
              Anchor { to = "Parent", offset = { 0, -outward * BAR_SHADOW / 2 }, stretch = "Horizontal" } } }
  end)
end

-- Bars as wide as the screen; anchor their children "left" and "right".
kit.TopBar = bar("TopBar", "top")
kit.BottomBar = bar("BottomBar", "bottom")

-- The root of a scene's interface. Its children lie below the windows, which the window manager puts into its roots.
kit.UiRoot = core.entry("UiRoot", "items", function(spec)
  return node { UiRoot {}, UIParent {}, core.items(spec),
    each({ "NormalRoot", "PopupRoot", "ColliderRoot" }, function(name) return node { name = name } end) }
end)

-- `window` gives these settings to a script whose `fields` do not say otherwise.
local function managed_as(uitype, collider, root)
  root.window_fields = { uitype = uitype, uicollidertype = collider }
  return root
end

-- A window that fills the screen. Parts: Background; TopBar and Title with a `title`; Back with `back`.
kit.Screen = core.entry("Screen", "root theme background title back", function(spec)
  return managed_as("Normal", "None", node { Panel {},
    spec.background ~= false and kit.Background { spec.background, theme = spec.theme }:add(BoxCollider {}),
    spec.title and kit.TopBar { theme = spec.theme, Text { spec.title, name = "Title", style = "title", width = 520 } },
    spec.back and corner_button(spec.back, { "left", name = "Back", size = 68, anchor = "top-left",
                                             margin = { 22, 10 } }) })
end)

-- A framed window. Its children are placed from its centre; the top 56 units belong to the title. What it says in
-- passing shows at its ToastPlace, under the frame, away from what it is about; `toast` moves it, or leaves it out
-- with false.
-- Parts: Frame, TitlePlate, Title, Close, ToastPlace, and Dimmer with `dim`.
kit.Dialog = core.entry("Dialog", "root theme title close dim size width height toast", function(spec)
  local width, height = core.size(spec, 820, 520)
  local toast = spec.toast
  if toast == nil then toast = { 0, math.max(-height / 2 - TOAST_BELOW, TOAST_LOWEST) } end
  local plate = math.min(460, width - 150)
  return managed_as("PopUp", spec.dim and "None" or "Normal", node { Panel {}, Widget { size = { width, height } },
    spec.dim and kit.Dimmer {},
    Image { "kit/shadow", name = "Shadow", mode = "Sliced", size = { width + 90, height + 90 }, at = { 0, -10 },
            color = "#000000b3" },
    Image { art.frame(spec.theme), name = "Frame", size = { width, height }, BoxCollider {} },
    spec.title and Image { art.plate(spec.theme), name = "TitlePlate", width = plate, at = { 0, height / 2 - 6 },
      Text { spec.title, name = "Title", style = "title", width = plate - 100, at = { 0, 3 } } },
    corner_button(spec.close, { "close", name = "Close", style = "red", size = 62,
                                at = { width / 2 - 16, height / 2 - 16 } }),
    toast and node { name = "ToastPlace", at = toast, ToastPlace {} } })
end)

return kit
