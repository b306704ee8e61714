-- The effects of the classic machine's bonus games, which the effect manager finds built in.
bundle "builtin"

kit.effect(1056, "SlotWheelOdds", node { kit.Burst { size = 260, color = "gold" }, kit.Sparkle { size = 220, count = 8 } })
kit.effect(1082, "SlotCharmOpen", node { kit.Glow { size = 900, color = "#7ad0ff", alpha = 0.5 }, kit.Sparkle { size = { 900, 500 }, count = 18 },
                                         kit.Rays { size = 800, alpha = 0.4 } })
-- A charm that flies at the boss: its face, which code sets, in a trail of light.
kit.effect(1083, "SlotCharmFly", node {
  kit.Glow { size = 200, color = "#fff0a0", alpha = 0.7, kit.Pulse { scale = 1.2, seconds = 0.3 } },
  kit.Image { "charmBlack", name = "Face", size = { 96, 134 } } })
kit.effect(1084, "SlotCharmEnd", node { kit.CoinShower { size = 1000, count = 50 }, kit.Rays { size = 900, alpha = 0.5 } })
