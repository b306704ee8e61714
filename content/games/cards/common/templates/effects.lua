-- The effects that the card tables play.
bundle "builtin"

-- Around the local player's avatar.
kit.effect(1002, "SeatGlow", node { kit.Glow { size = 150, color = "#7fe3ff", alpha = 0.55 },
  kit.Ring { size = 104, thickness = 5, style = "blue", value = 1, kit.Pulse { scale = 1.06, seconds = 0.8 } } })
-- On the buy-chips buttons.
kit.effect(1004, "ShopShimmer", kit.Sparkle { size = 70, count = 3, loop = true })
kit.effect(1015, "BlackjackBurst", node {
  kit.Rays { size = 220, color = "#ffd760" },
  kit.Text { text("BLACKJACK", "黑杰克"), style = "title", fontSize = 46, width = 280, at = { 0, -20 }, kit.PopIn {} },
  kit.Sparkle { size = 180, count = 8 } })
kit.effect(1041, "ChipsWinGlow", node { kit.Glow { size = 280, color = "#ffd24a", alpha = 0.7, kit.Blink { seconds = 0.6 } },
  kit.CoinShower { size = 200, count = 12 } })
-- Over the top edge of an action's button and under its bottom edge, clear of its words and of its neighbours'.
local function corner_star(x, y)
  return kit.Sparkle { size = 8, count = 1, loop = true, at = { x, y }, particles = { size = { 10, 20 }, speed = { 0, 4 } } }
end
kit.effect(1048, "ButtonGleam", node { corner_star(-40, 36), corner_star(40, -36) })
kit.effect(1049, "BetAreaGlow", node { kit.Image { { size = { 340, 170 },
  svg.ellipse { inset = 6, fill = "#fff1a814", stroke = "#ffe27a", strokeWidth = 4, dash = "14 10", glow = "#ffd24a" } },
  size = { 340, 170 }, kit.Blink { seconds = 1.2, alpha = 0.5 } } })
kit.effect(1050, "TurnPointer", node {
  kit.Image { { size = { 60, 300 },
    svg.polygon { { 30, 300 }, { 8, 240 }, { 22, 240 }, { 22, 0 }, { 38, 0 }, { 38, 240 }, { 52, 240 },
                  fill = svg.linear { "#ffe27a00", "#ffe27acc", "#ffd24a" }, glow = "#ffb400" } },
    size = { 60, 300 }, at = { 0, -150 }, kit.Blink { seconds = 0.9, alpha = 0.6 } } })
kit.effect(1019, "SmallWin", node { kit.Confetti { size = 700, count = 30 } })
kit.effect(1020, "BigWin", node { kit.Rays { size = 900, color = "#ffd24a", alpha = 0.5 }, kit.CoinShower { size = 900, count = 40 },
  kit.Confetti { size = 900, count = 50 } }, true)
kit.effect(1051, "HigherGlow", kit.Glow { size = 200, color = "#7ef0a0", alpha = 0.8, kit.Blink { seconds = 0.5 } })
kit.effect(1092, "DealGleam", kit.Sparkle { size = 220, count = 3, loop = true })
kit.effect(1093, "HoldGlow", kit.Glow { size = 150, color = "#ffd24a", alpha = 0.6 })
-- The star over a seat whose player has just won.
kit.effect(1086, "SeatStar", kit.Sparkle { size = 120, count = 4 })
