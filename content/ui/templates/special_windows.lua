-- The windows of the framework itself. Start-up shows them before the language is loaded, so they name no text.
local plates = require "ui.plates"

local OWN_BLOCKER = { uitype = "PopUp", uicollidertype = "None" }
local ABOVE_ALL_WINDOWS = 200000

local function answer(name, style, x, button, label)
  return kit.Button { "", name = name, style = style, width = 236, at = { x, -128 }, bind = button,
                      parts = { Label = label } }
end

window("OperaPopUp", kit.Dialog { script = "PopUpWindow", fields = OWN_BLOCKER, size = { 700, 410 }, title = "",
  close = false, dim = true, parts = { Title = "labelTitle" }, ScaleTween { ease = "OutBack", enabled = false },
  kit.Box { style = "well", size = { 620, 216 }, at = { 0, 34 },
    kit.Text { name = "Content", bind = "labelContent", style = "body", fontSize = 28, size = { 568, 192 } } },
  answer("Cancel", "purple", -140, "cancelBtn", "cancelLab"),
  answer("Confirm", "gold", 140, "sureBtn", "sureLab"),
  answer("Ok", "gold", 0, "okBtn", "okLabl"),
})

local spinner = { size = { 132, 132 }, each(12, function(index)
  local angle = math.rad(index * 30)
  return svg.circle { at = { 66 + 54 * math.sin(angle), 66 - 54 * math.cos(angle) }, radius = 3.5 + index * 0.4,
                      fill = "#ffd35e", opacity = 0.15 + index * 0.07, glow = { color = "#ffb02e", blur = 1.5 } }
end) }

-- It takes every tap from the start, and shows only once the wait has lasted.
window("Waitting", node { script = "WaittingWindow", fields = OWN_BLOCKER, Panel {},
  kit.Dimmer { name = "Blocker", alpha = 0 },
  kit.Image { plates.mask, name = "Shade", bind = "bg", size = { 1334, 750 },
    Anchor { stretch = "Both", margin = { -200, -200 } },
    kit.Box { name = "Plate", style = "solid", size = { 176, 176 }, radius = 36 },
    kit.Image { spinner, name = "Spinner", RotationTween { to = { 0, 0, -360 }, duration = 1.1, style = "Loop" } },
    kit.Icon { "game-die", size = 60, kit.Pulse() } },
})

window("OperaAlert", node { script = "OperaWindow", fields = { uitype = "NoLimitPopUp" },
  Panel { depth = ABOVE_ALL_WINDOWS }, AlphaTween { from = 1, to = 0, enabled = false },
  PositionTween { to = { 0, 261, 0 }, enabled = false },
  kit.Image { plates.toast, name = "btnBG", pivot = "right" },
  kit.Image { plates.toast, name = "btnBG (1)", pivot = "left", flip = "Horizontal" },
  kit.Text { name = "Label", bind = "content", size = { 1160, 42 }, color = "#fff6dc" },
})

-- The manager puts the root two below a window. The veil is one higher, level with the top of the window underneath,
-- which it covers by coming later in the tree. It is its own blocker, because hiding deactivates only it.
window("WinCollider", node { script = "WindowCollider", fields = { panel = "." }, Panel {},
  node { name = "Veil", Panel { depth = 1 }, kit.Dimmer { bind = { "bg", "bc" }, alpha = 1, active = false } },
})
