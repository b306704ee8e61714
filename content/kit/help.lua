-- The help of a game: its rules, or pages to leaf through. Each lies over the rest of its window.
local basics = require "kit.basics"
local buttons = require "kit.buttons"
local core = require "kit.core"
local lists = require "kit.lists"
local windows = require "kit.windows"

local kit = {}
local OVER_THE_GAME = 50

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

return kit
