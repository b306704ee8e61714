-- What start-up and the loading scene both show. The bar lies low enough to stay clear of a dialog over it.
local splash = {}

function splash.Ground() return kit.Background { "beijing_gaoqing" } end

function splash.Emblem()
  return kit.Group { name = "Emblem", at = { 0, 86 },
    kit.Rays { size = 860, color = "gold", alpha = 0.2 },
    kit.Image { "emblem", name = "Logo", size = { 760, 400 } },
    kit.Sparkle { size = { 720, 360 }, count = 14, loop = true } }
end

-- Binds `progressFore` and `progressLabel`.
function splash.Progress()
  return kit.Progress { "0%", name = "Progress", bind = "progressFore", style = "gold", size = { 760, 34 },
                        at = { 0, -238 }, parts = { Label = "progressLabel" } }
end

return splash
