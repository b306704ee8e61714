-- Labels, controls, sprites and effects that come with a component of their own; `bind` names that component.
local art = require "kit.art"
local basics = require "kit.basics"
local buttons = require "kit.buttons"
local core = require "kit.core"
local inputs = require "kit.inputs"

local kit = {}
local Image, Text = basics.Image, basics.Text

-- The options of `spec` that are not among `own`.
local function without(spec, own)
  local rest = core.merge(kind_of(spec) == "table" and spec or { spec })
  for word in own:gmatch("%S+") do rest[word] = nil end
  return rest
end

-- Labels

-- A Text with a UINumberChange; `plain` makes that a UGUINumberChange.
function kit.Number(spec)
  local label = Text(core.merge({ "0", name = "Number", style = "amount" }, without(spec, "format plain")))
  local rolling = spec.plain and UGUINumberChange or UINumberChange
  return label:add(rolling { UIText = ".", strFormat = spec.format or "###,###" })
end

-- A Text that is an ArtNumText, with `gap` before each character.
function kit.ArtNumber(spec)
  local label = Text(core.merge({ name = "ArtNumber", style = "win" }, without(spec, "gap")))
  local component = label:get "Label"
  component.type, component.fields.spacing = "ArtNumText", { 0, spec.gap or 0 }
  return label
end

-- `at` is its top left corner. With a `width`, a longer piece ends in an ellipsis. Part: Pieces.
kit.RichText = core.entry("RichText", "style fontSize color outline bold width height", function(spec)
  local label = Text { name = "Label", active = false, align = "top-left", style = spec.style, color = spec.color,
                       fontSize = spec.fontSize, outline = spec.outline, bold = spec.bold,
                       with = { maxWidth = spec.width, maxLines = spec.width and 1 } }
  local image = node { name = "Picture", active = false, Sprite { pivot = "TopLeft" }, SimpleImage {} }
  local pieces = node { name = "Pieces" }
  return node { Widget { size = { spec.width or 0, spec.height or select(2, core.bounds(label)) }, pivot = "TopLeft" },
    RichTextContent { contentParent = pieces, labelTrans = label, imageTrans = image }, label, image, pieces }
end)

-- Controls

-- An Input with a MyUIInput, which looks after the placeholder.
function kit.HintInput(spec)
  local input = inputs.Input(core.merge({ name = "HintInput" }, spec))
  local field = input:get "InputField".fields
  local placeholder = field.placeholder
  field.placeholder = nil
  return input:add(MyUIInput { m_Input = ".", StartLable = placeholder })
end

-- A Button with a ButtonExtension; `click` and `hold` are its handlers.
function kit.HoldButton(spec)
  return buttons.Button(core.merge({ name = "HoldButton" }, without(spec, "click hold")))
      :add(ButtonExtension { onClick = spec.click, onLongPress = spec.hold })
end

-- A RoundButton with a ComeBack.
function kit.BackButton(spec)
  return buttons.RoundButton(core.merge({ "left", name = "Back" }, spec)):add(ComeBack { backBtn = "." })
end

-- A UITextureTab. Parts: Off, On, Label.
kit.PictureTab = core.entry("PictureTab", "first on style fontSize size width height", function(spec)
  local width, height = core.size(spec, 200, 58)
  local off = Image { art.button("dark", height, 14), name = "Off", width = width }
  local on = Image { art.button(spec.style or "orange", height, 14), name = "On", width = width }
  return node { Widget { size = { width, height } }, Button {},
    UITextureTab { backGround = off, foreGround = on, isOn = spec.on }, off, on,
    Text { spec[1], name = "Label", fontSize = spec.fontSize or 23, width = width - 28, at = { 0, 3 } } }
end)

-- Sprites

-- A LoopUISprite, for the emotes that players throw.
kit.Emote = core.entry("Emote", "size", function(spec)
  return Image { size = spec.size or 128, atlas = "commonres:", LoopUISprite { sprite = "." } }
end)

-- A DropLoopUISprite over the pictures named `folder/…`.
kit.AtlasLoop = core.entry("AtlasLoop", "first frames size width height", function(spec)
  return Image { size = { core.size(spec, 96, 96) }, atlas = spec[1],
                 DropLoopUISprite { sprite = ".", playFrame = spec.frames, isAutoPlay = true } }
end)

-- A FlickerSprite; by default a frame of running lights.
kit.Flicker = core.entry("Flicker", "first atlas count frames loop size width height", function(spec)
  return Image { size = { core.size(spec, 128, 128) }, atlas = spec.atlas or "initialres:",
    FlickerSprite { sprite = ".", IconName = spec[1] or nil, Counts = spec.count, Frame = spec.frames,
                    loop = spec.loop } }
end)

-- A picture that scrolls by `speed` of its own lengths a second.
kit.Scroller = core.entry("Scroller", "first speed additive size width height", function(spec)
  local speed = spec.speed or { 1, 0 }
  return Image { spec[1], size = spec.size, width = spec.width, height = spec.height, additive = spec.additive,
                 NcUIAnimation { m_fScrollSpeedX = speed[1], m_fScrollSpeedY = speed[2] } }
end)

-- Effects

-- Covers the screen, and sparkles where nothing in front of it takes a tap.
kit.TouchSparkles = core.entry("TouchSparkles", "", function()
  return node { Widget {}, Anchor { stretch = "Both" }, ClickBackGroundEffect {} }
end)

-- Declares the template `name` as the effect `id`. A `costly` one shows only at the high graphics level.
function kit.effect(id, name, tree, costly)
  template(name, tree:set { name = name })
  row("GameObjectMapping", { keyId = id, iID = id, igroup = costly and 2 or 1,
                             szGameObjectName = name, szPcPath = name })
end

return kit
