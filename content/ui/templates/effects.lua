-- The effects that the shared widgets play.

-- The clock puts this one's origin at (-121.6, -181.5).
kit.effect(1001, "ClockSparks", node {
  kit.Sparkle { size = 98, count = 7, at = { 123, 169.5 }, particles = { source = "Ring", size = { 12, 26 } } } })

-- Tables show it at one and a half times this size.
kit.effect(1003, "ChipGlow", kit.ChipGlow { size = 56 })

kit.effect(1040, "BrickGlitter", kit.Sparkle { size = 30, count = 3, particles = { size = { 14, 28 } } })

kit.effect(1091, "TurnAlarm", kit.Image { require "ui.alarm_frame", size = 76, kit.Blink { seconds = 0.25 } })

-- The model views' tap effects: feathers, bubbles, teeth.
template("C_UI_DengLu_01", kit.Burst { name = "Touch", size = 110, count = 10, color = "#ffd75e" })
template("C_UI_DengLu_02", kit.Burst { name = "Touch", size = 110, count = 10, color = "#6ab8ff" })
template("C_UI_DengLu_07", kit.Burst { name = "Touch", size = 110, count = 10, color = "#ff7a6a" })
template("C_UI_DengLu_03", kit.Burst { name = "Touch", size = 130, count = 14 })
template("C_UI_DengLu_04", kit.Burst { name = "Touch", size = 130, count = 14, color = "blue" })
