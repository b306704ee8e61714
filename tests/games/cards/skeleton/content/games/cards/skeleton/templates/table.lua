-- The skeleton card table: the way out, the settings with their badge, five cards and the deal button.
local CARDS = { -440, -220, 0, 220, 440 }

window("CardSkeleton", kit.Screen { script = "CardSkeletonWindow", background = false,
  kit.RoundButton { "left", name = "Return", bind = "returnBtn", anchor = "top-left", margin = { 24, 18 } },
  kit.RoundButton { "gear", name = "Settings", bind = "btnSetting", anchor = "top-right", margin = { 24, 18 },
    kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } },
  each(5, function(i)
    return kit.Card { name = "Card" .. i, bind = "cards[" .. (i - 1) .. "]", width = 170, at = { CARDS[i], 10 } }
  end),
  kit.Text { name = "Tip", bind = "tip", style = "heading", fontSize = 26, width = 700, at = { 0, -200 } },
  kit.Button { text("DEAL", "发牌"), name = "Deal", bind = "dealBtn", style = "green", size = { 220, 80 },
               anchor = "bottom-right", margin = { 40, 24 } },
})
