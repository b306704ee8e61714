local dialog = kit.Dialog { script = "LuaBaseWindow", fields = { luaScriptsName = "OtherPlayer" },
  title = text("Give to a player", "赠送给玩家"), size = { 760, 400 }, dim = true,
  close = { tap = { "CallScript", "Close" } },
  kit.Row { at = { 0, 86 },
    kit.Input { name = "Who", placeholder = text("Name or ID", "昵称或ID"), icon = "magnifying-glass-tilted-left",
                limit = 32, submit = { "CallScript", "Search" }, size = { 470, 62 } },
    kit.Button { text("Search", "查找"), name = "Find", tap = { "CallScript", "Search" }, style = "blue", width = 190 } },
  kit.Box { style = "well", size = { 676, 180 }, at = { 0, -66 },
    kit.Empty { text("Who should have your present?", "想把礼物送给谁？"), name = "Nobody", icon = "wrapped-gift" },
    kit.Group { name = "Found", active = false,
      kit.Avatar { size = 110, at = { -256, 0 }, parts = { Head = { AvatarView {} } } },
      kit.Text { name = "Name", fontSize = 28, align = "left", width = 300, cut = true, at = { -184, 20 },
                 with = { markup = false } },
      kit.Text { name = "Facts", style = "caption", align = "left", width = 300, at = { -184, -22 } },
      kit.Button { text("Give", "赠送"), name = "Give", tap = { "CallScript", "Give" }, style = "gold", width = 180,
                   at = { 226, -2 } } } },
}

-- The bag, a pop-up of the window manager, lies under it.
dialog:get "Panel".fields.depth = 1000
template("OtherPlayerWindow", dialog)
