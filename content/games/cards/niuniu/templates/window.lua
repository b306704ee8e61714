-- The hundred-player Niuniu table: the banker's seat and hand at the head of the table, four areas each with
-- its hand, badge and totals, four seats down each side, the chip picker on the rail, the player's chips, the
-- repeat, the players without a seat, chat, and the round's balance.
local chat = require "lobby.social.chat_parts"

local AREAS = { -369, -123, 123, 369 }
local AREA_Y = -20
local AREA_W, AREA_H = 232, 250
local CHIPS = { 1, 10, 50, 100, 500 }
local SEAT_X, SEAT_Y = 578, { 178, 60, -58, -176 }
local BUNDLE = "niuniures:"

template("NNFlyText", kit.FlyText { rise = 60, fontSize = 26 })

local function hand(number, y, width)
  return node { name = "Hand" .. number, at = { 0, y },
    each(5, function(i)
      return kit.TurningCard { name = "Card" .. i, width = width, at = { (i - 3) * (width + 4), 0 },
                               bind = ("hands[%d][%d]"):format(number, i - 1) }
    end) }
end

local function badge(number, y, x)
  return node { name = "Badge" .. number, at = { x or 0, y },
    kit.Image { name = "Left", bind = ("badgeLeft[%d]"):format(number), atlas = BUNDLE, size = { 100, 44 }, at = { -48, 0 }, active = false },
    kit.Image { name = "Right", bind = ("badgeRight[%d]"):format(number), atlas = BUNDLE, size = { 100, 44 }, at = { 48, 0 }, active = false },
    kit.Image { name = "Center", bind = ("badgeCenter[%d]"):format(number), atlas = BUNDLE, size = { 150, 48 }, active = false } }
end

local function area(number)
  return node { name = "Area" .. number, bind = ("xiazhuBtnList[%d]"):format(number - 1), at = { AREAS[number], AREA_Y },
    kit.Image { BUNDLE .. "image/niuniu/area" .. number, name = "Felt", size = { AREA_W, AREA_H }, at = { 0, 0 } },
    kit.Glow { name = "Win", bind = "areaWins[]", size = { AREA_W + 60, AREA_H + 60 }, color = "#ffd86b", active = false },
    kit.HitArea { name = "Tap", size = { AREA_W, AREA_H } },
    hand(number, 82, 40),
    badge(number, 36),
    kit.Text { "", name = "Total", bind = ("txt_xiazhuList[%d]"):format(number - 1), style = "amount", fontSize = 22,
               width = 200, at = { 0, -64 } },
    kit.Text { "", name = "State", bind = ("txt_chipStateList[%d]"):format(number - 1), style = "heading", fontSize = 22,
               width = 210, at = { 0, -92 } },
    kit.Box { name = "MinePlate", style = "pill", size = { 120, 32 }, fill = "#2a0309cc", stroke = "#f5c95a88", at = { 0, -94 },
      active = false },
    kit.Text { "", name = "Mine", bind = ("txt_myBettingList[%d]"):format(number - 1), style = "amount", fontSize = 22,
               color = "#fff1b8", width = 200, at = { 0, -94 } } }
end

-- A seat: the avatar with the player's name and chips on a plate below it, a bubble for what he says, and
-- the amount that rises when he wins. `flip` turns the bubble to face the middle of the table.
local function seat(spec)
  local width = spec.width or 124
  return node { name = spec.name, script = "TableSeat", bind = spec.bind, at = spec.at,
    fields = { flyText = prototype "NNFlyText" },
    Widget { size = { width, 128 } },
    kit.Avatar { size = spec.avatar or 74, name = "Avatar", at = { 0, 22 }, parts = { Head = "headImage", Frame = "headFrame" } },
    kit.Image { name = "Achievement", bind = "achievement", size = 28, at = { 34, 0 } },
    node { name = "Plate", bind = "UserChip", at = { 0, -42 },
      kit.Box { style = "pill", size = { width, 42 }, fill = "#1a0206d9", stroke = "#f5c95a66" },
      kit.Text { "", name = "Chips", bind = "userChips", style = "amount", fontSize = 17, width = width - 16, at = { 0, -9 } } },
    kit.Text { "", name = "Name", bind = "userName", fontSize = 16, width = width - 14, at = { 0, -33 }, cut = true,
               with = { markup = false } },
    spec.rounds and kit.Tag { "", name = "Rounds", style = "gold", size = { 70, 26 }, at = { 0, 72 }, active = false,
                              parts = { Label = "zhuanground" } } or nil,
    chat.Bubble { name = "ChatItem", bind = "chatItem", size = { 210, 70 }, flip = spec.flip,
                  at = { spec.flip and -150 or 150, 46 } } }
end

local function seats()
  return node { name = "Seats",
    each(8, function(i)
      local left = i <= 4
      local row = left and i or i - 4
      return seat { name = "Seat" .. i, bind = "players[]", at = { left and -SEAT_X or SEAT_X, SEAT_Y[row] }, flip = not left }
    end) }
end

local function standing()
  return node { name = "Standing", bind = "standing", at = { -460, 250 }, StandingList {},
    kit.Button { "", name = "NoSeat", bind = "StandingList.btn_ReqUnSit", tap = "reqUnsit", style = "dark", size = { 150, 50 },
      kit.Icon { "busts-in-silhouette", size = 32, at = { -50, 0 } },
      kit.Text { name = "Watch", bind = "StandingList.txt_WatchNum", fontSize = 17, width = 96, at = { 16, 0 } } },
    node { name = "UnSit", bind = "StandingList.unSitUI", active = false, at = { 460, -250 }, Panel { depth = 30 },
      kit.Dimmer { alpha = 0.5 },
      kit.Box { size = { 760, 460 }, radius = 28, fill = "#2a0309", stroke = "#f5c95a",
        kit.Text { name = "Count", bind = "StandingList.txt_noSitNum", style = "title", width = 560, at = { 0, 196 } },
        kit.StandingList { name = "List", bind = "StandingList.nositScroll", size = { 700, 360 }, at = { 0, -26 } },
        kit.RoundButton { "close", name = "Close", tap = "CloseUnSit", style = "red", size = 58, at = { 360, 210 } } } } }
end

local function balance()
  local function row(r)
    local y = 36 - (r - 1) * 44
    return node { name = "Row" .. r, at = { 0, y },
      kit.Image { name = "Icon", bind = "titleImg[]", atlas = BUNDLE, size = { 92, 34 }, at = { -170, 0 }, active = false },
      kit.Text { "", name = "Bet", bind = "txt_BalanceChip[]", style = "amount", fontSize = 22, width = 120, at = { -52, 0 } },
      kit.Text { "", name = "Multiple", bind = "txt_multi[]", fontSize = 22, color = "#ffe6b0", width = 80, at = { 52, 0 } },
      kit.Text { "", name = "Result", bind = "txt_myBalance[]", style = "amount", fontSize = 22, width = 140, align = "right",
                 at = { 160, 0 } } }
  end
  return node { name = "Balance", bind = "OverBg", at = { 0, 0 }, active = false, Panel { depth = 20 },
    kit.PopIn {},
    node { name = "WinFx", bind = "BalanceWinFxObj", active = false, kit.Rays { size = 620, alpha = 0.45 } },
    node { name = "LossFx", bind = "BalanceLossFxObj", active = false },
    kit.Image { BUNDLE .. "image/niuniu/niuniu_bar_yingdiban.png", name = "Board", bind = "overBgImage", atlas = BUNDLE,
                size = { 520, 380 } },
    seat { name = "BankerLine", bind = "zhuangOverItem", at = { 0, 132 }, avatar = 60, width = 150 },
    kit.Text { text("Bet", "下注"), name = "BetHead", fontSize = 17, color = "#f5c95a", width = 100, at = { -52, 74 } },
    kit.Text { text("Times", "倍数"), name = "MultipleHead", fontSize = 17, color = "#f5c95a", width = 80, at = { 52, 74 } },
    kit.Text { text("Result", "输赢"), name = "ResultHead", fontSize = 17, color = "#f5c95a", width = 140, align = "right",
               at = { 160, 74 } },
    each(4, row),
    kit.Divider { width = 440, at = { 0, -140 } },
    kit.Text { text("Total", "合计"), name = "TotalHead", style = "heading", fontSize = 24, width = 120, align = "left", at = { -150, -164 } },
    kit.Text { "", name = "Total", bind = "txt_allOver", style = "amount", fontSize = 30, width = 260, align = "right", at = { 100, -164 } },
    kit.RoundButton { "close", name = "Close", bind = "btn_CloseBalanceUI", style = "red", size = 52, at = { 250, 176 } } }
end

window("Niuniu", kit.Screen { script = "NiuniuWindow", background = false,
  kit.RoundButton { "left", name = "Return", bind = "btnBack", anchor = "top-left", margin = { 24, 18 } },
  kit.RoundButton { "gear", name = "Settings", bind = "btnSetting", anchor = "top-right", margin = { 24, 18 },
    kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } },
  kit.RoundButton { "chat", name = "Chat", tap = "chatHandler", size = 56, anchor = "top-right", margin = { 100, 22 } },
  node { name = "Dealer", bind = "dealer", at = { 0, 300 } },
  seat { name = "Banker", bind = "zhuangplayer", at = { -290, 282 }, avatar = 84, width = 150, rounds = true },
  node { name = "BankerHand", at = { 0, 290 }, hand(0, 0, 54), badge(0, 0, 268) },
  kit.PhaseBadge { name = "Phase", bind = "tick_State", at = { 0, 190 }, active = false },
  each(4, area),
  seats(),
  node { name = "Chips", bind = "flychip_parent" },
  kit.Text { "", name = "Tip", bind = "tip", style = "heading", fontSize = 22, width = 600, at = { 0, -186 } },
  node { name = "Picker", at = { 0, -312 },
    kit.ChipGlow { name = "Glow", bind = "chipGlow", at = { -240, 0 } },
    each(5, function(i)
      return kit.ChipButton { CHIPS[i], name = "Chip" .. i, bind = ("fixChips[%d]"):format(i - 1), at = { -240 + 120 * (i - 1), 0 } }
    end) },
  kit.Group { name = "MyChips", size = { 240, 52 }, anchor = "bottom-left", margin = { 30, 22 },
    kit.Box { style = "pill", size = { 240, 48 }, fill = "#1a0206d9", stroke = "#f5c95a88" },
    kit.Icon { "coin", size = 34, at = { -96, 0 } },
    kit.Text { "0", name = "Count", bind = "txt_myChip", style = "amount", fontSize = 24, width = 170, align = "left", at = { 10, 0 } } },
  kit.Text { "", name = "Limit", bind = "limitNumShow", fontSize = 17, color = "#ffe6b0", width = 260, align = "left",
             anchor = "bottom-left", margin = { 34, 76 } },
  kit.Button { text("REPEAT", "续投"), name = "Repeat", bind = "chipAgain", style = "green", size = { 170, 64 },
               anchor = "bottom-right", margin = { 30, 20 } },
  chat.Bubble { name = "TableBubble", bind = "chatItem", size = { 260, 76 }, at = { -280, 196 } },
  standing(),
  balance(),
})
