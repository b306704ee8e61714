-- The shop of chip packs, the choice of payment, and the first purchase's pop-up.
local CELL = { 236, 340 }

local pack = node { name = "Pack", script = "RechargeItem", active = false, Widget { size = CELL },
  kit.Image { name = "Back", bind = "itemBG", size = CELL, mode = "Sliced" },
  kit.Image { name = "Chips", bind = "chipTexture", size = { 150, 120 }, at = { 0, 76 } },
  kit.Image { name = "Badge", bind = "BestValueGo", size = { 96, 48 }, at = { 62, 146 },
    kit.Text { name = "Word", bind = "badgeWord", style = "outlined", fontSize = 20, width = 84 } },
  kit.Tag { name = "Discount", bind = "disCount", style = "red", at = { -70, 146 },
    kit.Text { name = "Sell", bind = "sellLab", fontSize = 18, width = 40, align = "right", at = { 4, 0 } },
    kit.Text { "%", name = "Percent", fontSize = 18, width = 20, align = "left", at = { 6, 0 } } },
  kit.Text { name = "Base", bind = "oldchipsLab", style = "caption", color = "muted", width = 200, at = { 0, 2 } },
  kit.Text { name = "Count", bind = "newchipsLab", style = "amount", fontSize = 30, width = 210, at = { 0, -30 } },
  kit.Text { name = "Extra", bind = "extraLab", style = "caption", color = "green", width = 210, at = { 0, -64 } },
  kit.Text { name = "Lottery", bind = "extraLottery", style = "caption", width = 210, at = { 0, -88 }, active = false },
  kit.Button { name = "Buy", bind = "buyGo", tap = "buyHandler", style = "green", size = { 196, 62 }, at = { 0, -132 },
    kit.Text { name = "Price", bind = "priceLab", style = "amount", color = "white", fontSize = 28, width = 170 } } }

local function shop(key)
  window(key, kit.Dialog { script = "RechargeWindow", title = text("Shop", "商城"), size = { 1180, 640 },
    theme = "violet", close = { tap = { "CallScript", "Close" } }, LuaBaseWindow { luaScriptsName = "Recharge" },
    kit.Box { name = "Mine", style = "pill", size = { 360, 56 }, at = { -360, 230 },
      kit.Icon { "coin", size = 60, at = { -150, 0 } },
      kit.Text { name = "Chips", style = "amount", fontSize = 28, width = 260, align = "left", at = { -110, 0 } } },
    kit.Text { text("The more you buy, the more you get.", "买得越多，送得越多。"), style = "caption", color = "gold",
               width = 560, align = "right", at = { 270, 230 } },
    kit.List { name = "Packs", cell = CELL, horizontal = true, gap = 18, size = { 1100, 380 }, at = { 0, -40 } },
    kit.Empty { text("The shop is being stocked.", "商品正在上架。"), name = "Empty", icon = "shopping-cart",
                at = { 0, -40 }, active = false },
    pack })
end
shop "Recharge"
shop "weixinRecharge"

window("RechargePayType", kit.Dialog { script = "ShouQianWindow", title = text("Payment", "支付方式"),
  size = { 720, 470 }, close = { tap = "OnClose" },
  kit.Image { name = "Stars", bind = "imageBG", size = { 480, 150 }, at = { 0, 110 }, alpha = 0.9 },
  kit.Text { name = "Money", bind = "moneyText", style = "amount", fontSize = 36, width = 600, at = { 0, 28 } },
  node { name = "Choices", bind = "normalObj",
    kit.Row { at = { 0, -110 }, gap = 20,
      kit.Button { text("Store", "商店"), name = "Store", tap = "OnApple", style = "blue", icon = "mobile-phone",
                   size = { 200, 68 } },
      kit.Button { text("WeChat", "微信"), name = "WeChat", tap = "OnWeChat", style = "green", icon = "speech-balloon",
                   size = { 200, 68 } },
      kit.Button { text("Alipay", "支付宝"), name = "Alipay", tap = "OnAlipay", style = "blue", icon = "credit-card",
                   size = { 200, 68 } } } },
  node { name = "Waiting", bind = "waitingObj", active = false,
    kit.Icon { "hourglass-not-done", size = 64, at = { 0, -80 }, kit.Spin { seconds = 2 } },
    kit.Text { text("Waiting for the store…", "正在等待商店…"), style = "caption", width = 500, at = { 0, -140 } } } })

window("FirstRecharge", kit.Dialog { script = "FirstRecharge", title = text("First purchase", "首充礼包"),
  size = { 760, 500 }, close = { tap = "OnClose" },
  kit.Image { name = "Picture", bind = "bg", size = { 400, 220 }, at = { 0, 60 } },
  kit.Text { text("Your first pack comes with a bonus.", "首次购买可获赠额外奖励。"), style = "body", width = 640,
             at = { 0, -90 } },
  kit.Button { text("Buy now", "立即购买"), name = "Buy", tap = "OnBuy", width = 260, anchor = "bottom", margin = 36 } })
