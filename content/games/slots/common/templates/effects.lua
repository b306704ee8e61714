-- The effects of the slot machines' pop-ups and frames, which the effect manager finds built in.
bundle "builtin"

kit.effect(1008, "SlotCoins", node { kit.CoinShower { size = 900 }, kit.Rays { size = 760, alpha = 0.5 } })
kit.effect(1016, "SlotMega", node { kit.Confetti {}, kit.Burst { size = 620 }, kit.Rays { size = 820, alpha = 0.6 } })
kit.effect(1017, "SlotFreeSpins", node { kit.Sparkle { size = { 760, 420 }, count = 16 }, kit.Rays { size = 700, alpha = 0.45 } })
kit.effect(1022, "SlotJackpot", node { kit.CoinShower { size = 1100, count = 60 }, kit.Burst { size = 700 },
                                       kit.Rays { size = 900, alpha = 0.7 } })
kit.effect(1077, "SlotCharmFrame", node { kit.Glow { size = 320, color = "#7dffb0", alpha = 0.45 } })
