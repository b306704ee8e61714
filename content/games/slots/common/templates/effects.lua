-- The effects of the slot machines' pop-ups and frames, which the effect manager finds built in.
bundle "builtin"

kit.effect(1008, "SlotCoins", node { kit.CoinShower { size = 900 }, kit.Rays { size = 760, alpha = 0.5 } })
kit.effect(1016, "SlotMega", node { kit.Confetti {}, kit.Burst { size = 620 }, kit.Rays { size = 820, alpha = 0.6 } })
kit.effect(1017, "SlotFreeSpins", node { kit.Sparkle { size = { 760, 420 }, count = 16 }, kit.Rays { size = 700, alpha = 0.45 } })
kit.effect(1022, "SlotJackpot", node { kit.CoinShower { size = 1100, count = 60 }, kit.Burst { size = 700 },
                                       kit.Rays { size = 900, alpha = 0.7 } })
-- The charm machine's seats have no frame of their own: this lights a column of three, 150 apart, as the seats
-- stand, each in a plate of night with a rim of ghost-light.
local CHARM_PLATE = { size = { 128, 140 },
  svg.rect { inset = 5, radius = 18, fill = svg.linear { "#1c4a5ae0", "#060e1af0" }, stroke = "#7dffb0", strokeWidth = 3,
             glow = { color = "#7dffb0", blur = 5 } } }
kit.effect(1077, "SlotCharmFrame", node {
  each(3, function(i)
    local y = (2 - i) * 150
    return node { name = "Seat" .. i, at = { 0, y },
      kit.Glow { size = { 190, 200 }, color = "#7dffb0", alpha = 0.35 },
      kit.Image { CHARM_PLATE, name = "Plate", size = { 128, 140 } } }
  end) })
