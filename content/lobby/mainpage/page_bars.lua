-- The main page's top bar, bottom bar and fold-out column. A button is bound under its own name.
local bars = {}

local function button(name, made)
  return made:set { name = name, bind = ("buttons[%s]"):format(name) }
end
bars.button = button

local function red_point(field, at)
  return field and kit.Badge { name = "Point", bind = field, at = at, active = false }
end

local function player()
  return node { name = "PlayerInfo", bind = { "buttons[PlayerInfo]", "gridView[]" }, Button {},
    Widget { size = { 320, 80 } }, Anchor { to = "Parent", side = "Left", offset = { 176, 0 } },
    kit.Avatar { size = 78, at = { -120, 0 }, parts = { Head = "head", Frame = "vipBadge" } },
    kit.Text { name = "Name", bind = "nameLabel", fontSize = 25, align = "left", width = 226, cut = true,
               at = { -70, 15 } },
    kit.Text { name = "Id", bind = "idLabel", style = "caption", fontSize = 18, align = "left", width = 226,
               at = { -70, -16 } } }
end

local function chips()
  local amount = kit.Amount { name = "Chips", size = { 360, 50 }, bind = "chipsCounter",
                              plus = { name = "AddChips", bind = "buttons[AddChips]" },
                              parts = { Value = { with = { size = { 192, 34 } } } },
    kit.Image { "kit/ico_title_1", name = "Title", bind = "chipTitle", atlas = "initialres:", size = { 46, 26 },
                at = { 102, 0 } } }
  return amount:add(UINumberChange { UIText = amount:find "Value" })
end

local function back(name)
  return button(name, kit.RoundButton { "left", size = 68, anchor = "top-left", margin = { 22, 8 } })
end
bars.back = back

function bars.top()
  local function icon(name, figure, point)
    return button(name, kit.IconButton { figure, size = 58, red_point(point, { 24, 22 }) })
  end
  return kit.TopBar { height = 84,
    player(), back("Return"):set { active = false }, chips(),
    kit.Row { anchor = "right", margin = 20, gap = 12,
      icon("Mail", "envelope", "mailPoint"), icon("Notices", "loudspeaker"),
      icon("Settings", "gear", "settingPoint") } }
end

function bars.bottom()
  local function icon(name, figure, label, point)
    return button(name, kit.IconButton { figure, label = label, size = 54, width = 124, red_point(point, { 26, 30 }) })
  end
  return kit.BottomBar {
    kit.Row { anchor = "left", margin = 16, gap = 24, at = { 0, 1 },
      icon("SafeBox", "bank", text("Safe box", "保险箱")),
      icon("Friends", "handshake", text("Friends", "好友"), "friendPoint"),
      icon("Tasks", "scroll", text("Tasks", "任务"), "taskPoint"),
      icon("Events", "wrapped-gift", text("Events", "活动"), "eventsPoint"),
      icon("SendChips", "love-letter", text("Invite", "邀请")),
      icon("Agent", "office-worker", text("Agent", "代理")),
      icon("More", "toolbox", text("More", "更多")) },
    -- It only logs an address, so it waits for a script to give it a use. Customer service is in the settings.
    icon("Service", "bellhop-bell", text("Support", "客服")):set { active = false },
    button("Shop", kit.Button { text("Shop", "商城"), icon = "money-bag", size = { 230, 70 }, fontSize = 30,
                                anchor = "right", margin = 24, at = { 0, -2 } }) }
end

-- It hangs from the top right corner, so that its buttons gather off the screen.
function bars.column()
  local function folding(place, made)
    return node { name = "Place" .. place, at = { 0, 22 - 100 * place }, bind = "tweenPostion[]", made,
                  PositionTween { duration = 0.25, ease = "OutQuad", enabled = false } }
  end
  local function icon(name, figure, label)
    return button(name, kit.IconButton { figure, label = label, size = 64, width = 100 })
  end
  return node { name = "RightButtons", script = "RightButtonsScroll", bind = "gridView[]",
    Anchor { side = "TopRight", offset = { -58, -112 } },
    folding(1, icon("Wheel", "ferris-wheel", text("Wheel", "转盘"))),
    folding(2, icon("GoldPig", "pig-face", text("Gold pig", "金猪"))),
    folding(3, icon("SevenDay", "spiral-calendar", text("Check in", "签到")):set { active = false }),
    folding(4, require "lobby.wallet.pig_icon" "PiggyBank"),
    folding(5, icon("Recommended", "fire", text("Offer", "特惠"))),
    kit.RoundButton { name = "Fold", size = 44, bind = "scrollBtn",
      kit.Image { "mainPage_settingOFF", name = "Arrow", bind = "scrollSprite", atlas = ".", size = 26,
                  at = { 0, 1 } } } }
end

return bars
