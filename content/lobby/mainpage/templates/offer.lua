window("RemmRecharge", kit.Dialog { script = "OfferWindow", title = text("Special offer", "限时特惠"),
  size = { 620, 470 }, theme = "rose", close = { tap = "Close" },
  kit.Rays { size = 280, at = { 0, 90 } },
  kit.Icon { "money-bag", size = 140, at = { 0, 90 } },
  kit.Text { name = "Chips", bind = "chipsLabel", style = "win", fontSize = 48, width = 520, at = { 0, -22 } },
  kit.Text { name = "Time", bind = "timeLabel", style = "caption", fontSize = 24, width = 520, at = { 0, -78 } },
  kit.Button { text("To the shop", "前往商城"), name = "Shop", tap = "GoToShop", width = 260, anchor = "bottom",
               margin = 40 },
})
