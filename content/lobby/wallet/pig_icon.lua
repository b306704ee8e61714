-- The main page's piggy bank: the page opens the window on a tap (under the page's button `name`); the bubble
-- under it says that the pot is full.
return function(name)
  return node { name = name, script = "pigBank", bind = "pigBank", Widget { size = { 100, 88 } },
    kit.HitArea { name = "Tap", bind = { "btnPig", ("buttons[%s]"):format(name) }, size = { 100, 88 } },
    kit.Image { "ico_pig_1", name = "Pig", bind = "pigIcon", size = 64, at = { 0, 12 } },
    kit.Text { text("Piggy bank", "存钱罐"), name = "Label", style = "outlined", color = "#efe9ff", fontSize = 18,
               width = 100, at = { 0, -32 } },
    kit.ImageButton { "frame_pig_2", name = "Tips", bind = { "tipsTexture", "tipsTweensca" }, size = { 96, 60 },
                      at = { 0, -82 }, active = false, tap = "HideTips",
                      Panel { depth = 2 },
                      kit.Text { text(908203), name = "Full", style = "outlined", color = "#ffffff", fontSize = 22,
                                 width = 86, at = { 0, -5 } },
                      ScaleTween { duration = 0.5, enabled = false }, PositionTween { enabled = false } } }
end
