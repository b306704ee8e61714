window("RedeemCode", kit.Dialog { script = "RedeemCodeWindow", title = text("Gift code", "兑换码"), size = { 680, 420 }, dim = true,
  close = { tap = "OnCancel" }, parts = { Frame = "imgBg" },
  kit.Icon { "wrapped-gift", size = 96, at = { 0, 96 } },
  kit.Input { name = "Code", bind = "ipt_RedeemCode", limit = 32, width = 480, icon = "ticket",
              placeholder = text("Type your gift code", "请输入兑换码"), at = { 0, -10 } },
  kit.Row { anchor = "bottom", margin = 34, gap = 24,
    kit.Button { text(2014), name = "Cancel", tap = "OnCancel", style = "purple", width = 200 },
    kit.Button { text("Redeem", "兑换"), name = "Redeem", tap = "OnRedeem", width = 200 } } })
