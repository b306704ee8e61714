-- The agent window's pictures: the award kinds, the share picture's ground, and the tabs.
local art = kit.art

-- The badges carry no word: the row writes the kind over them in the player's language.
local function badge(finish)
  return { size = { 96, 40 },
    svg.rect { inset = 2, radius = 18, fill = kit.gradient(finish), stroke = "#fff8d8", strokeWidth = 2 } }
end
picture("image_rewardtype1", badge("blue"))
picture("image_rewardtype2", badge("silver"))
picture("image_rewardtype3", badge("gold"))

picture("codeBGTwo", { size = { 750, 1334 }, scale = 1,
  svg.rect { fill = svg.linear { "#4b2a8c", "#1a0b3a" } },
  svg.figure { "crown", size = 260, at = { 375, 360 }, glow = "#ffd860" },
  svg.text { text("Play with me!", "一起来玩吧！"), at = { 375, 640 }, size = 72, fill = kit.gradient "gold", outline = "#301050", fit = 660 },
  svg.rect { size = { 190, 190 }, at = { 137, 1194 }, radius = 16, fill = "#ffffff" } })

bundle "configimgres"
picture("img_select", art.button("orange", 76, 14))
picture("image_unselect", { size = { 120, 76 }, slice = 30,
  svg.rect { inset = 3, radius = 14, fill = "#2a1458cc", stroke = "#b9a2ff66", strokeWidth = 2 } })
