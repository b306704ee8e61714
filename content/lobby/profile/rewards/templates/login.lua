-- The login streak's reward: a cell for each day, today's glowing until it is claimed.
local DAYS = 7

local function day(n)
  local x = (n - 4) * 150
  return kit.Group { name = "Day" .. n, script = "RewardItem", bind = "rewardItem[]", size = { 140, 220 },
    at = { x, -20 }, Button { pressedScale = 0.96 },
    kit.Box { style = n == DAYS and "highlight" or "card", size = { 140, 220 } },
    kit.Image { name = "Day", bind = "daysIndex", atlas = ".", size = { 120, 36 }, at = { 0, 82 },
      kit.Text { name = "Word", bind = "dayWord", style = "label", color = "gold", fontSize = 19, width = 110 } },
    kit.Image { name = "Icon", bind = "chipsIcon", atlas = ".", size = 96, at = { 0, 14 } },
    kit.Text { name = "Amount", bind = "chipsCount", style = "amount", fontSize = 20, width = 130, at = { 0, -64 } },
    kit.Image { name = "Mark", bind = "stateSign", atlas = ".", size = 120, at = { 0, 10 },
                ScaleTween { from = { 1.6, 1.6, 1 }, to = { 1, 1, 1 }, duration = 0.35, enabled = false },
                AlphaTween { from = 0, to = 1, duration = 0.35, enabled = false } } }
end

window("ContinuslLog", node { script = "ContinusLogWindow", Panel {},
  fields = { uitype = "PopUp", uicollidertype = "Normal", defaultColliderAlpha = 0.7 },
  node { name = "Grow", bind = "tweenScale",
         ScaleTween { from = { 0.4, 0.4, 1 }, to = { 1, 1, 1 }, duration = 0.3, ease = "OutBack", enabled = false },
  kit.Dialog { title = text("Daily login gifts", "连续登录奖励"), size = { 1160, 480 }, close = "btnClose",
               parts = { Frame = "framebg" },
  kit.Image { name = "Banner", bind = "titlebg", size = { 560, 60 }, at = { 0, 150 } },
  kit.Text { text("Come back every day: the gifts grow with your streak.", "每天登录，奖励越来越丰厚！"),
             style = "body", fontSize = 22, width = 540, at = { 0, 150 } },
  each(DAYS, day),
  kit.Text { text("Tap today's gift to collect it.", "点击今天的礼物领取。"), style = "hint", fontSize = 20, width = 600,
             at = { 0, -178 } } } } })

kit.effect(1013, "DayGiftGlow", node { kit.Glow { size = 190, color = "gold" }, kit.Pulse() })
kit.effect(1014, "DayGiftTaken", node { kit.Burst { size = 260 }, kit.CoinShower { size = { 200, 260 }, count = 12 } })
