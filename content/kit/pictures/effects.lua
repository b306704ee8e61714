-- What effects are made of. They are white, to take the colour of the sprite or particle that shows them.
local falloff = each(17, function(stop) return svg.alpha("#ffffff", (1 - ((stop - 1) / 16) ^ 2) ^ 3) end)
picture("glow", { size = { 128, 128 }, svg.circle { radius = 64, fill = svg.radial(falloff) } })

picture("spark", { size = { 64, 64 },
  svg.circle { radius = 20, fill = svg.radial { "#ffffffb3", "#ffffff00" } },
  svg.star { points = 4, radius = 31, inner = 5.5, fill = "#ffffff" } })

picture("rays", { size = { 400, 400 }, scale = 1,
  svg.rays { radius = 200, count = 14,
             fill = svg.radial { "#ffffff", { 0.5, "#ffffff66" }, "#ffffff00" }, blur = 1.5 } })

picture("shockwave", { size = { 128, 128 },
  svg.circle { radius = 64, fill = svg.radial { { 0.6, "#ffffff00" }, { 0.9, "#ffffffe6" }, "#ffffff00" } } })

picture("dot", { size = { 64, 64 }, svg.circle { radius = 31.5, fill = "#ffffff" } })

picture("confetti", { size = { 16, 10 }, svg.rect { inset = 1, radius = 1.5, fill = "#ffffff" } })

-- Reaches 40 units beyond what casts it.
picture("shadow", { size = { 176, 176 }, slice = 84, scale = 1,
  svg.rect { inset = 36, radius = 30, fill = "#ffffff", blur = 13 } })
