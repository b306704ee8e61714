-- The video poker machine's own pictures.
local W, H = 1334, 750
local theme = kit.theme "ruby"
local gold = kit.gradient "gold"

local function ground(extra)
  return { size = { W, H },
    svg.rect { fill = svg.radial { svg.mix(theme.base, theme.light, 0.2), { 0.55, theme.dark }, "#1a0618",
                                   at = { 0.5, 0.45 }, radius = 0.85 } },
    svg.rays { at = { W / 2, H * 0.5 }, radius = 900, count = 28,
               fill = svg.radial { svg.alpha(theme.light, 0.16), svg.alpha(theme.light, 0) } },
    -- The felt the cards lie on.
    svg.rect { at = { W / 2, 395 }, size = { 1220, 300 }, radius = 34, fill = "#00000066", blur = 6, move = { 0, 6 } },
    svg.rect { at = { W / 2, 390 }, size = { 1210, 290 }, radius = 32,
               fill = svg.radial { "#1f7a52", "#0c3a26", radius = 0.8 }, stroke = gold, strokeWidth = 4 },
    extra }
end

picture("image/loading/bg_videopoker_1", ground())
-- Double or nothing has the same ground; its title is a text of the window, in the player's language.
picture("image/videopoker/bg_videopoker_2", ground())

picture("image/videopoker/videopokerOdds", { size = { 900, 176 }, slice = 30,
  svg.rect { inset = 3, radius = 24, fill = "#12041cdd", stroke = gold, strokeWidth = 3, shadow = true } })
picture("image/videopoker/frame_mybetchips", { size = { 260, 52 }, slice = 26,
  svg.rect { inset = 2, radius = 24, fill = "#12041ce0", stroke = gold, strokeWidth = 2 } })
picture("image/videopoker/frame_jackpot", { size = { 300, 60 }, slice = 28,
  svg.rect { inset = 2, radius = 26, fill = "#12041ce0", stroke = gold, strokeWidth = 2 } })
picture("image/videopoker/videopokerBatter", { size = { 300, 60 }, slice = 28,
  svg.rect { inset = 2, radius = 26, fill = "#12041ce0", stroke = gold, strokeWidth = 2 } })
picture("image/videopoker/frame_winner", { size = { 560, 300 }, slice = 60,
  svg.rect { inset = 6, radius = 40, fill = svg.radial { "#6a1438", "#2a0418" }, stroke = gold, strokeWidth = 6,
             shadow = { "#000000aa", 10, 0, 6 } },
  svg.rect { inset = 18, radius = 30, fill = "none", stroke = "#ffe7a055", strokeWidth = 2 } })

-- The deal and draw button's two faces; the window writes the word over them in the player's language.
local function face(finish)
  return { size = { 240, 84 },
    svg.rect { inset = 4, radius = 36, fill = kit.gradient(finish), stroke = "#fff3c8", strokeWidth = 2, shadow = true },
    svg.rect { at = { 120, 26 }, size = { 200, 24 }, radius = 12, fill = "#ffffff40" } }
end
picture("bet", face("green"))
picture("draw_poker", face("orange"))

-- The hold and higher signs; their words are texts of the templates.
picture("image/videopoker/ico_hold", { size = { 120, 44 },
  svg.rect { inset = 3, radius = 20, fill = svg.linear { "#ffe066", "#f09a10" }, stroke = "#fff6d0", strokeWidth = 2, shadow = true } })
picture("image/videopoker/ico_higher", { size = { 150, 52 },
  svg.rect { inset = 3, radius = 24, fill = svg.linear { "#7ef0a0", "#139a4a" }, stroke = "#effff2", strokeWidth = 2, shadow = true } })

picture("ico_star_full", { size = 64, svg.star { points = 5, radius = 29, inner = 12, fill = gold, stroke = "#fff6c8",
                                                 strokeWidth = 2, glow = "#ffc62e" } })
picture("ico_star_empty", { size = 64, svg.star { points = 5, radius = 29, inner = 12, fill = "#ffffff18", stroke = "#ffe08a80",
                                                  strokeWidth = 2 } })
