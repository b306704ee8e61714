-- The baccarat table's effects.
bundle "builtin"
local layout = require "games.cards.baccarat.layout"

-- Around the squeeze, while the backdrop is down.
kit.effect(1009, "SqueezeGlow", kit.Sparkle { size = 520, count = 6, loop = true })
-- On the seat of another player who won a pair; the player's own big pair win.
kit.effect(1011, "SeatPairWin", node { kit.Glow { size = 170, color = "#ffd24a", alpha = 0.7, kit.Blink { seconds = 0.5 } },
  kit.Sparkle { size = 150, count = 5 } })
kit.effect(1012, "PairWin", node { kit.Rays { size = 700, color = "#ffd24a", alpha = 0.45 }, kit.CoinShower { size = 700, count = 30 } }, true)
-- The points of the winning side, and each area's win frame.
kit.effect(1034, "PointsGlow", kit.Glow { size = 190, color = "#ffe27a", alpha = 0.8, kit.Blink { seconds = 0.6 } })
-- An area's win lights its bed, the place of its chips below its name and total and above its odds, which
-- stay readable.
local function areaWin(id, name, color, number)
  local size = layout.areas[number].size
  local bed = { size[1] - 12, size[2] - layout.bedTop - layout.bedFoot }
  kit.effect(id, name, node { node { name = "Bed", at = { 0, (layout.bedFoot - layout.bedTop) / 2 },
    kit.Glow { name = "Glow", size = bed, color = color, alpha = 0.55, kit.Blink { seconds = 0.7 } },
    kit.Sparkle { size = bed, count = 6 } } })
end
areaWin(1035, "BankerWins", "#ff6b5e", 1)
areaWin(1036, "PlayerWins", "#5fb8ff", 2)
areaWin(1037, "TieWins", "#7ef0a0", 3)
areaWin(1038, "BankerPairWins", "#ff9a8e", 4)
areaWin(1039, "PlayerPairWins", "#8fd0ff", 5)
