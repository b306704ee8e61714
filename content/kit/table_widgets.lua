-- What the table games share: chips, clocks, cards and the dealer. `bind` names each one's component.
local art = require "kit.art"
local basics = require "kit.basics"
local core = require "kit.core"
local displays = require "kit.displays"
local effects = require "kit.effects"
local palette = require "kit.palette"

local kit = {}
local Box, Icon, Image, Text = basics.Box, basics.Icon, basics.Image, basics.Text
local CHIP, CLOCK = 84, 96

-- Chips

-- The ring of light around a chosen chip of that size.
kit.ChipGlow = core.entry("ChipGlow", "size", function(spec)
  local size = core.square(spec, CHIP)
  local halo = { size = 128,
    svg.circle { radius = 45, stroke = "#fff3b8", strokeWidth = 4, glow = { color = "#ffc62e", blur = 6 } } }
  return node { Image { halo, name = "Halo", size = size * 1.45, effects.Blink { alpha = 0.6 } },
    effects.Sparkle { size = size * 1.05, count = 5,
                      particles = { source = "Ring", size = { size * 0.15, size * 0.3 } } } }
end)

-- A Chips, showing the value … until code fills it. `glow` gives it its own glow; `tap` belongs to the part Icon.
kit.ChipButton = core.entry("ChipButton", "first glow tap", function(spec)
  local icon = displays.Chip { spec[1] or 1, name = "Icon", tap = spec.tap, Button { silent = true } }
  local glow = spec.glow and kit.ChipGlow { name = "Glow", active = false }
  local square = effects.Sparkle { name = "Square", size = CHIP * 0.8, active = false }
  return node { Widget { size = { CHIP, CHIP } }, icon, glow, square,
                Chips { chipsIcon = icon, chipsParticle = glow or nil, squareChipEffect = square } }
end)

-- A FlyText, which rises by `rise` and is unseen until it is shown; `shift` moves the coin and the amount that
-- far to the right (left, when negative) of where it rises. Parts: Rise, Icon, Value.
kit.FlyText = core.entry("FlyText", "rise fontSize shift", function(spec)
  local icon = Icon { "coin", size = 34, at = { -27, 0 } }
  local value = Text { name = "Value", style = "win", fontSize = spec.fontSize or 30, align = "left", at = { -6, 0 } }
  local rise = { name = "Rise", Widget { size = { 0, 0 }, alpha = 0 } }
  if spec.shift then
    rise[#rise + 1] = node { name = "Figure", at = { spec.shift, 0 }, icon, value }
  else
    rise[#rise + 1], rise[#rise + 2] = icon, value
  end
  rise[#rise + 1] = PositionTween { enabled = false, to = { 0, spec.rise or 60, 0 }, duration = 1.2, ease = "OutCubic" }
  rise[#rise + 1] = AlphaTween { enabled = false, from = 1, to = 0, delay = 1.6, duration = 0.5 }
  rise = node(rise)
  return node { FlyText { chipsicon = icon, chipsvalue = value, twenpos = rise, twenalp = rise }, rise }
end)

-- A StackChips. Parts: Grid, Total, Flying.
kit.ChipStack = core.entry("ChipStack", "head dealer", function(spec)
  local grid = node { name = "Grid", Grid { arrangement = "Vertical", cellSize = { 0, -15 } },
                      ScaleTween { enabled = false, duration = 0.2, curve = { { 0, 0 }, { 0.5, 1 }, { 1, 0 } } } }
  local total = Text { name = "Total", style = "amount", outline = true, fontSize = 20, at = { 0, -42 },
                       active = false }
  local flying = node { name = "Flying", Panel { depth = 1 } }
  return node { grid, total, flying, StackChips { grid = grid, TotalNums = total, flyParent = flying,
    flyitemPrefab = prototype "StackChipItem", headPos = spec.head, bankerPos = spec.dealer } }
end)

-- Clocks

local function clock_face(size, at)
  return Image { name = "Face", at = at, { size = size,
    svg.circle { inset = 1.5, fill = svg.radial { "#3b2482", "#140a30" }, stroke = palette.gradient "gold",
                 strokeWidth = 3 } } }
end

-- A CoutDown, or with `plain` a UGUICountDown: for the whole table, or with `personal` for one seat.
-- Parts: Face, and Time or else Ring, Frame, Tens, Units.
kit.TableClock = core.entry("TableClock", "personal plain", function(spec)
  local clock = spec.plain and UGUICountDown or CoutDown
  if spec.personal then
    local time = Text { name = "Time", style = "heading", fontSize = 28, width = 44 }
    return node { Widget { size = { 56, 56 } }, clock { timeshow = time }, clock_face(56), time }
  end
  -- Each of the two has its own places for the digits.
  local middle = spec.plain and { 1, 0 } or { 1.5, -12 }
  local ring = displays.Ring { size = CLOCK - 10, thickness = 7, at = middle }
  local frame = Image { require "ui.alarm_frame", name = "Frame", at = middle, active = false,
                        effects.Blink { seconds = 0.25 } }
  local tens, units = Image { name = "Tens" }, Image { name = "Units" }
  return node { Widget { size = { CLOCK, CLOCK } }, clock_face(CLOCK, middle), ring, frame, tens, units,
                clock { time_Shi = tens, time_Ge = units, framefx = frame, filledFrame = ring } }
end)

-- A NiuniuTick: the words …, or else the picture that code gives it, beside the seconds. Parts: Label or Phase, Time.
kit.PhaseBadge = core.entry("PhaseBadge", "first width", function(spec)
  local width = spec.width or 280
  local time = Text { name = "Time", style = "heading", fontSize = 30, width = 48 }
  local phase = not spec[1] and Image { name = "Phase", at = { -24, 0 } }
  return Box { style = "pill", size = { width, 54 }, NiuniuTick { txt_Tick = time, img_bg = phase or nil },
    phase or Text { spec[1], name = "Label", width = width - 92, at = { -24, 0 } },
    clock_face(66, { width / 2 - 27, 0 }):add(time) }
end)

-- A UGUITick. Parts: Face, Time.
kit.TextTick = core.entry("TextTick", "size", function(spec)
  local size = core.square(spec, 66)
  local time = Text { name = "Time", style = "amount", fontSize = size * 0.46, width = size * 0.74 }
  return node { Widget { size = { size, size } }, UGUITick { txt_Tick = time }, clock_face(size), time }
end)

-- A TextureTick with the digits of `bundle`, which lie `digitsAt` from its middle. All its children hide with it.
-- Parts: Tens, Units.
kit.DigitTick = core.entry("DigitTick", "bundle digitsAt size width height", function(spec)
  local at = spec.digitsAt or { 0, 0 }
  local function digit(name, x)
    return Image { name = name, at = { at[1] + x, at[2] }, with = { depth = 1 }, TextureSetNavieSize {} }
  end
  local tens, units = digit("Tens", -14), digit("Units", 14)
  return node { Widget { size = { core.size(spec, 64, 48) } }, tens, units,
                TextureTick { assetBundleName = spec.bundle or "initialres", tensDigit = tens, unitsDigit = units } }
end)

-- Cards and the dealer

-- A Niu_Poker; turned half round about y, it shows its back. Parts: Card, Mask.
kit.TurningCard = core.entry("TurningCard", "width", function(spec)
  local width = spec.width or 90
  local back = { picture = "pokercardsres:BackImage", oneSided = true }
  local card = node { name = "Card",
    MeshRenderer { shape = { kind = "Card", size = { width, width * 1.4, 0 } },
                   material = back, otherMaterials = { back } } }
  local mask = Image { "pokercardsres:BackImage", name = "Mask", size = { width, width * 1.4 }, color = "#00000080",
                       active = false }
  return node { Widget { size = { width, width * 1.4 } },
                Niu_Poker { pokerimage = card, pokerMask = mask }, card, mask }
end)

-- A Dealer, whose bubble grows to the right; `fontsize` sizes the bubble for its words, and `widest` bounds it
-- short of the buttons to its right. Parts: Portrait, Bubble, Label.
kit.Dealer = core.entry("Dealer", "size fontsize widest", function(spec)
  local size = core.square(spec, 128)
  local portrait = Image { "baccaratres:ico_dealer", name = "Portrait", size = size }
  local words = Text { name = "Label", fontSize = 20, color = "ink", size = { 142, 54 },
                       Anchor { to = "Parent", stretch = "Horizontal", margin = { 14, 0 }, offset = { 0, 6 } } }
  local bubble = Image { art.bubble(), name = "Bubble", size = { 170, 82 }, pivot = "left", active = false,
                         at = { size * 0.36, size * 0.14 }, words }
  return node { Widget { size = { size, size } }, portrait, bubble,
                Dealer { dealericon = portrait, talkframe = bubble, talkcontent = words, fontsize = spec.fontsize,
                         widest = spec.widest } }
end)

return kit
