-- The pictures of the bird tables: the golden egg and the silver, and the plates of a seat's two prompts.
return function()
for _, egg in ipairs { { "bird_egg", { "#fffbe8", "#ffe08a", "#c8901a" }, "#ffd24a" },
                       { "bird_egg_silver", { "#ffffff", "#d8e0f0", "#8a98b8" }, "#e8f0ff" } } do
  local paint, glow = egg[2], egg[3]
  picture(egg[1], { size = { 48, 60 },
    svg.ellipse { at = { 24, 32 }, size = { 40, 52 }, fill = svg.radial { paint[1], paint[2], paint[3], at = { 0.4, 0.3 } },
                  stroke = svg.darken(paint[3], 0.4), strokeWidth = 2, glow = { glow, blur = 3 } },
    svg.ellipse { at = { 17, 22 }, size = { 10, 14 }, rotate = -20, fill = "#ffffff", opacity = 0.7 } })
end

-- Gold for a catch worth the notice and red for a great one.
for n, colors in ipairs { { "#ffe08a", "#c88a1a" }, { "#ff8a6a", "#b0202a" } } do
  picture("prompt_plate" .. n, { size = { 220, 90 },
    svg.rect { at = { 110, 45 }, size = { 210, 70 }, radius = 35, stroke = "#fff6d0", strokeWidth = 4,
               fill = svg.linear { colors[1], colors[2], angle = 90 }, glow = { colors[1], blur = 5 } },
    svg.figure { n == 1 and "star" or "crown", at = { 30, 45 }, size = 50 } })
end
end
