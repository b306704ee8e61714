-- Windows of every type, for the framework's journey. No player reaches them.
bundle "kitres"

local function page(key, theme, title, show_type, children)
  window(key, kit.Screen { script = "BaseWindow", fields = { uishowtype = show_type }, theme = theme, title = title,
                           back = show_type ~= "DestroyOther" and { tap = "Close" }, children })
end

page("SampleHome", "violet", text("Home", "首页"), "DestroyOther", {
  kit.Row { gap = 28, each(6, function(index) return kit.Avatar { name = "Avatar" .. index, size = 130 } end) },
  kit.Rules { button = { anchor = "top-right", margin = { 22, 10 } } },
  kit.PagedHelp { each({ "cherries", "bell", "gem-stone" }, function(figure)
    return kit.Icon { figure, size = 220 }
  end) },
})
page("SampleShop", "emerald", text("Shop", "商店"), "HideLastNormal", { kit.Icon { "shopping-cart", size = 220 } })

local function pop_up(key, theme, title, size, figure)
  window(key, kit.Dialog { script = "BaseWindow", theme = theme, title = title, size = size, close = { tap = "Close" },
    kit.Box { style = "well", size = { size[1] - 70, size[2] - 100 }, at = { 0, -16 } },
    kit.Icon { figure, size = 150, at = { 0, -16 } } })
end

pop_up("SampleMail", "ocean", text("Mail", "邮件"), { 980, 580 }, "envelope")
pop_up("SampleGift", "ruby", text("A gift", "礼物"), { 520, 360 }, "wrapped-gift")
