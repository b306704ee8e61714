-- The baccarat table's effects.
bundle "builtin"

-- Around the squeeze, while the backdrop is down.
kit.effect(1009, "SqueezeGlow", kit.Sparkle { size = 520, count = 6, loop = true })
-- On the seat of another player who won a pair; the player's own big pair win.
kit.effect(1011, "SeatPairWin", node { kit.Glow { size = 170, color = "#ffd24a", alpha = 0.7, kit.Blink { seconds = 0.5 } },
  kit.Sparkle { size = 150, count = 5 } })
kit.effect(1012, "PairWin", node { kit.Rays { size = 700, color = "#ffd24a", alpha = 0.45 }, kit.CoinShower { size = 700, count = 30 } }, true)
-- The points of the winning side, and each area's win frame.
kit.effect(1034, "PointsGlow", kit.Glow { size = 190, color = "#ffe27a", alpha = 0.8, kit.Blink { seconds = 0.6 } })
local function areaWin(id, name, color)
  kit.effect(id, name, node { kit.Glow { size = 240, color = color, alpha = 0.55, kit.Blink { seconds = 0.7 } },
    kit.Sparkle { size = 200, count = 6 } })
end
areaWin(1035, "BankerWins", "#ff6b5e")
areaWin(1036, "PlayerWins", "#5fb8ff")
areaWin(1037, "TieWins", "#7ef0a0")
areaWin(1038, "BankerPairWins", "#ff9a8e")
areaWin(1039, "PlayerPairWins", "#8fd0ff")
