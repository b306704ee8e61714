-- The model view's test screen: a dealt card drawn by its own camera among the widgets.
local function line(caption, bind)
  return kit.Field { caption, name = bind, captionWidth = 200,
    kit.Text { "", name = "Value", bind = bind, style = "amount", fontSize = 24, width = 120, align = "left" } }
end

template("ModelShowScreen", kit.Screen { name = "ModelShow", script = "ModelShowTest", title = text("Card model", "牌模型"),
  kit.Box { style = "well", size = { 300, 300 }, at = { -200, -20 } },
  node { name = "Model", bind = "view", at = { -200, -20 }, Widget { size = { 280, 280 } },
    ModelShowInUI { modelPath = "Prefab/Poker/ModelCard", scale = 1.25, modelEffectType = 1 },
    PositionTween { enabled = false, from = { -200, 200, 0 }, to = { -200, -20, 0 }, duration = 0.35, ease = "OutCubic" },
    ScaleTween { enabled = false, from = { 0.3, 0.3, 0.3 }, to = { 1, 1, 1 }, duration = 0.35, ease = "OutCubic" } },
  kit.Column { at = { 260, 60 }, gap = 6,
    line(text("Point", "点数"), "valueLabel"),
    line(text("Squeezes asked", "咪牌请求"), "requestsLabel") },
  kit.Row { at = { 250, -90 }, gap = 16,
    kit.Button { text("Deal", "发牌"), name = "Deal", bind = "dealBtn", style = "green", size = { 170, 64 } },
    kit.Button { text("Turn", "翻牌"), name = "Turn", bind = "turnBtn", style = "blue", size = { 170, 64 } },
    kit.Button { text("Reset", "重置"), name = "Reset", bind = "resetBtn", style = "purple", size = { 170, 64 } } } })
