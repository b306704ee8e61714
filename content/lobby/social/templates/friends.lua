local LIST, ROW = { 980, 462 }, { 964, 104 }

local function button(words, name, style, method, field)
  return kit.Button { words, name = name, style = style, tap = method, bind = field, size = { 130, 56 } }
end

local function player()
  return kit.Group { name = "Player", bind = "friendObj",
    kit.Avatar { size = 88, at = { -424, 0 }, parts = { Head = "userIcon", Frame = "vipIcon" } },
    kit.RichText { name = "Name", bind = "nickName", width = 250, at = { -364, 36 } },
    kit.Icon { "coin", size = 30, at = { -350, -22 } },
    kit.Text { name = "Chips", bind = "chipsSign", style = "amount", fontSize = 22, align = "left", width = 230,
               at = { -328, -22 } },
    kit.Image { name = "Achievement", bind = "achievement", size = 64, mode = "Fitted", at = { -150, 0 } },
    kit.Text { name = "State", bind = "curState", style = "caption", width = 170, at = { -20, 0 } } }
end

local function row(style)
  return kit.ListRow { name = "Row", script = "FriendItemUI", style = style, size = ROW, tap = "ShowPlayerInfo",
    Button { pressedScale = 1 }, player(),
    kit.Text { name = "Application", bind = "txtTipApplay", align = "left", width = 540, at = { -370, 0 },
      kit.Icon { "waving-hand", size = 64, at = { -54, 0 } } },
    node { name = "Buttons", bind = "buttonsGrid", at = { 404, -2 }, Grid { cellSize = { -136, 60 } },
      button(text("Write", "写信"), "Write", "purple", "SendMessage", "btnMessage"),
      button(text("Follow", "跟随"), "Follow", "blue", "FollowHandle", "btnFollow"),
      button(text("Send chips", "赠送金币"), "SendChips", "gold", "SendChipsToFriend", "btnSendChips"),
      button(text("Collect", "领取"), "Collect", "green", "RecieveChips", "btnReceiveChips"),
      button(text("Add", "添加"), "Add", "green", "AddFriend", "btnAddfriend"),
      button(text("Refuse", "拒绝"), "Refuse", "red", "UnagreeAddFriend", "btnUnAgree"),
      button(text("Accept", "同意"), "Accept", "green", "AgreeAddFriend", "btnAgree") },
  }
end

local function tab(name, field, method, words, ...)
  return kit.Image { "but_3yeqian_2", name = name, bind = field .. ".bg", tap = method, mode = "Sliced",
    size = { 320, 58 }, Button {},
    kit.Text { words, name = "Label", bind = field .. ".label", width = 290, at = { 0, 3 } }, ... }
end

local function list(name, field)
  return kit.Group { name = name, bind = field .. ".panel", at = { 0, -56 },
    kit.WrapList { row(), bind = field .. ".list", size = LIST } }
end

local search = kit.Box { name = "Search", bind = "search.panel", style = "well", size = LIST, at = { 0, -56 },
  kit.Text { text("Every player's ID is on their profile.", "玩家ID可以在个人信息中找到。"), style = "caption",
             fontSize = 22, width = 800, at = { 0, 180 } },
  kit.Row { at = { 0, 110 },
    kit.Input { name = "Id", bind = "searchInput", placeholder = text("Player ID", "玩家ID"), digits = true, limit = 10,
                icon = "magnifying-glass-tilted-left", submit = "SearchFriend", size = { 460, 62 } },
    kit.Button { text("Search", "查找"), name = "Find", tap = "SearchFriend", style = "gold", width = 190 } },
  kit.Icon { "people-hugging", size = 96, alpha = 0.3, at = { 0, -28 } },
  row "solid":set { name = "Result", bind = "searchResultItem", active = false, at = { 0, -28 } },
  kit.Divider { width = 900, at = { 0, -130 } },
  kit.HitArea { name = "CanAdd", tap = "ClickCanAdd", size = { 480, 60 }, at = { 0, -180 },
    kit.Image { "but_select_2", name = "Mark", bind = "selectedSprite", atlas = ".", size = 42, at = { -210, 0 } },
    kit.Text { text("Let others add me as a friend", "允许其他玩家添加我为好友"), align = "left", width = 410,
               at = { -176, 0 } } } }

window("Friend", kit.Dialog { script = "FriendWindow", title = text("Friends", "好友"), size = { 1040, 640 }, dim = true,
  close = { tap = "Close" }, parts = { Frame = "bgTexture" },
  kit.Row { at = { 0, 216 }, gap = 10,
    tab("FriendsTab", "friends", "ClickMyFriend", nil),
    tab("MessagesTab", "messages", "ClickFriendMsg", nil,
        kit.Badge { name = "Dot", bind = "redPoint", at = { 148, 22 } }),
    tab("SearchTab", "search", "ClickAddFriend", text("Add a friend", "添加好友")) },
  list("Friends", "friends"), list("Messages", "messages"), search,
  kit.Text { name = "Tip", bind = "TipsLable", active = false, style = "hint", fontSize = 24, width = 700,
             at = { 0, -110 }, kit.Icon { "people-hugging", size = 110, alpha = 0.75, at = { 0, 90 } } },
  kit.Button { text("Send to all", "一键赠送"), name = "SendAll", bind = "btnOneKeySend", tap = "OneKeySendChips",
               active = false, at = { 0, -310 } },
  kit.Button { text("Collect all", "一键领取"), name = "CollectAll", bind = "btnOneKeyRecieve",
               tap = "OneKeyRecieveChips", active = false, at = { 0, -310 } },
})

window("Gift", kit.Dialog { script = "GiftWindow", title = text("Presents", "礼物"), size = { 640, 400 }, dim = true,
  close = { tap = "Close" },
  kit.Icon { "wrapped-gift", size = 160, at = { 0, 36 } },
  kit.Row { anchor = "bottom", margin = 36,
    kit.Button { text("Give", "赠送"), name = "Give", disabled = true },
    kit.Button { text("Collect", "领取"), name = "Collect", disabled = true } },
})
