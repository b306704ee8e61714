-- The diamond exchange: offers in a sideways list, the player's chips above.
local CELL = { 236, 330 }

local offer = node { name = "Offer", script = "ExchangeItem", Widget { size = CELL },
  kit.Box { name = "Back", style = "card", size = CELL },
  kit.Image { name = "Chips", bind = "chipTexture", size = { 150, 120 }, at = { 0, 70 } },
  kit.Image { name = "Badge", bind = "BestValueGo", size = { 96, 48 }, at = { 62, 140 },
    kit.Text { name = "Word", bind = "badgeWord", style = "outlined", fontSize = 20, width = 84 } },
  kit.Tag { text("Sale", "特惠"), name = "Discount", bind = "disCount", style = "red", at = { -74, 140 } },
  kit.Text { name = "Base", bind = "oldchipsLab", style = "caption", color = "muted", width = 200, at = { 0, -6 } },
  kit.Text { name = "Count", bind = "newchipsLab", style = "amount", fontSize = 30, width = 210, at = { 0, -38 } },
  kit.Text { name = "Extra", bind = "extraLab", style = "caption", color = "green", width = 210, at = { 0, -74 } },
  kit.Button { name = "Exchange", tap = "OnExchange", style = "gold", size = { 196, 62 }, at = { 0, -126 },
    kit.Icon { "gem-stone", size = 34, at = { -58, 2 } },
    kit.Text { name = "Price", bind = "priceLab", style = "amount", color = "ink", fontSize = 26, width = 110,
               at = { 16, 2 } } } }

window("ExchangeDTC", kit.Dialog { script = "ExchangeWindow", title = text("Diamond exchange", "钻石兑换"),
  size = { 1140, 600 }, theme = "violet", close = { tap = "OnClose" }, parts = { Frame = "bgframe" },
  kit.Box { name = "Chips", style = "pill", size = { 360, 56 }, at = { -330, 214 },
    kit.Icon { "coin", size = 60, at = { -150, 0 } },
    kit.Number { name = "Value", bind = "chipsLab", width = 260, align = "left", fontSize = 28, at = { -110, 0 } } },
  kit.Row { at = { 300, 214 }, gap = 18,
    kit.Button { text("VIP", "VIP"), name = "Vip", tap = "OnVip", style = "purple", icon = "crown", size = { 180, 60 } },
    kit.Button { text("Shop", "商城"), name = "Shop", tap = "OnRecharge", style = "green", icon = "shopping-cart",
                 size = { 180, 60 } } },
  kit.LoopList { offer, name = "Offers", bind = "scrollview", horizontal = true, size = { 1060, 360 }, gap = 18,
                 at = { 0, -50 } } })
