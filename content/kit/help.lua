-- The help of a game: its rules, or pages to leaf through. Each lies over the rest of its window.
local art = require "kit.art"
local basics = require "kit.basics"
local buttons = require "kit.buttons"
local core = require "kit.core"
local lists = require "kit.lists"
local windows = require "kit.windows"

local kit = {}
local OVER_THE_GAME, ARROW = 50, 68

local function overlay(spec, options)
  local dialog = windows.Dialog(core.merge({ title = spec.title or text("How to play", "游戏规则"), theme = spec.theme,
                                             dim = true, close = "closeBtn", active = false }, options))
  dialog:get("Panel").fields.depth = OVER_THE_GAME
  return dialog
end

-- An Explanation: the button, placed by the options in `button`, and the panel. Keep it at the window's centre.
-- With `picture`, the row's picture (300 units square at most) stands beside the text.
kit.Rules = core.entry("Rules", "button title theme picture", function(spec)
  local beside = spec.picture and 320 or 0
  return node { script = "Explanation",
    buttons.RoundButton(core.merge({ "help", name = "RulesButton", bind = "descBtn" }, spec.button)),
    overlay(spec, { name = "RulesPanel", bind = "descObj", size = { 960, 580 },
      lists.Article { size = { 880 - beside, 476 }, at = { -beside / 2, -18 }, parts = { Label = "descLab" } },
      spec.picture and basics.Image { name = "Picture", bind = "descTex", at = { 290, -18 } } }) }
end)

local function arrow(side, x, y)
  local function face(name, finish, ink, field)
    local drawing = art.disc(finish, ARROW)
    table.insert(drawing, svg.group { art.glyph(side, ARROW, ink), scale = 0.56 })
    return basics.Image { drawing, name = name, bind = field }
  end
  return node { name = side == "left" and "Previous" or "Next", script = "UITextureTab", bind = side .. "Arrow",
    at = { x, y }, Widget { size = { ARROW, ARROW } }, Button {},
    face("Off", "dark", "#5d5080", "backGround"), face("On", "gold", "#5a2a00", "foreGround") }
end

-- An ArcadeHelpPanel, inactive until code or a button activates it. Each item is a page, 200 narrower and 100 lower
-- than the panel.
kit.PagedHelp = core.entry("PagedHelp", "items title theme size width height", function(spec)
  local width, height = core.size(spec, 1080, 600)
  local middle = -18
  return overlay(spec, { script = "ArcadeHelpPanel", size = { width, height },
    basics.Box { style = "well", size = { width - 200, height - 100 }, at = { 0, middle },
      each(core.items(spec), function(page, index)
        return node { name = "Page" .. index, bind = "tabTexList[]", page }
      end) },
    arrow("left", 56 - width / 2, middle), arrow("right", width / 2 - 56, middle) })
end)

return kit
