-- The hundred-player Niuniu table: the banker's seat and hand at the head of the table, four areas each with
-- its hand, badge and totals, four seats down each side, the chip picker on the rail, the player's chips, the
-- repeat, the players without a seat, chat, and the round's balance.
local chat = require "lobby.social.chat_parts"
local banker = require "games.cards.common.banker_parts"
local help = require "games.cards.common.help_parts"

local AREAS = { -369, -123, 123, 369 }
local AREA_Y = -20
local AREA_W, AREA_H = 232, 250
local CHIPS = { 1, 10, 50, 100, 500 }
local SEAT_X, SEAT_Y = 560, { 178, 60, -58, -176 }
local BUNDLE = "niuniures:"
local THEME = { panel = "#2a0309", plate = "#1a0206d9", edge = "#f5c95a" }

banker.FlyTexts "NNFlyText"

local function hand(number, y, width)
  return node { name = "Hand" .. number, at = { 0, y },
    each(5, function(i)
      return kit.TurningCard { name = "Card" .. i, width = width, at = { (i - 3) * (width + 4), 0 },
                               bind = ("hands[%d][%d]"):format(number, i - 1) }
    end) }
end

local function badge(number, y, x)
  return node { name = "Badge" .. number, at = { x or 0, y },
    kit.Image { name = "Left", bind = ("badgeLeft[%d]"):format(number), atlas = BUNDLE, size = { 100, 44 }, at = { -36, 0 }, active = false },
    kit.Image { name = "Right", bind = ("badgeRight[%d]"):format(number), atlas = BUNDLE, size = { 100, 44 }, at = { 40, 0 }, active = false },
    kit.Image { name = "Center", bind = ("badgeCenter[%d]"):format(number), atlas = BUNDLE, size = { 150, 48 }, active = false } }
end

-- An area's felt and the glow when it wins, under the chips that lie on it.
local function felt(number)
  return node { name = "Felt" .. number, at = { AREAS[number], AREA_Y },
    kit.Image { BUNDLE .. "image/niuniu/area" .. number, name = "Felt", size = { AREA_W, AREA_H }, at = { 0, 0 } },
    kit.Glow { name = "Win", bind = "areaWins[]", size = { AREA_W + 60, AREA_H + 60 }, color = "#ffd86b", active = false } }
end

-- An area over its chips: its hand and badge, where its chips land, everybody's total and the player's own
-- bet on it, the player's result, and its record under it.
local function area(number)
  local list = number - 1
  return node { name = "Area" .. number, bind = ("xiazhuBtnList[%d]"):format(list), at = { AREAS[number], AREA_Y },
    kit.HitArea { name = "Tap", size = { AREA_W, AREA_H } },
    hand(number, 82, 40),
    badge(number, 34),
    -- The chips' bed: between the player's result and everybody's total.
    node { name = "ChipsAt", at = { 0, -49 }, Widget { size = { 212, 50 } } },
    kit.Text { "", name = "State", bind = ("txt_chipStateList[%d]"):format(list), style = "heading", fontSize = 22,
               width = 210, at = { 0, -12 } },
    kit.Text { "", name = "Total", bind = ("txt_xiazhuList[%d]"):format(list), style = "amount", fontSize = 22,
               width = 200, at = { 0, -91 } },
    kit.Text { "", name = "Mine", bind = ("txt_myBettingList[%d]"):format(list), style = "amount", fontSize = 19,
               color = "#fff1b8", width = 200, at = { 0, -111 } },
    node { name = "Trend", at = { 0, -140 },
      each(5, function(i)
        return kit.Image { name = "Result" .. i, bind = ("smallRecords[%d][%d]"):format(list, i - 1), atlas = BUNDLE,
                           size = 18, at = { (i - 3) * 24, 0 }, active = false }
      end) } }
end

local function seat(spec)
  spec.theme, spec.flyText = THEME, "NNFlyText"
  return banker.Seat(spec)
end

local function panel(spec)
  spec.theme = THEME
  return banker.Panel(spec)
end

-- A banner across the table that flashes as betting starts or stops, or a round settles: over the areas' middle,
-- between the hands with their types and the stakes, which a rejoin in mid-settlement shows beside it.
-- `low`: a thinner one, a little lower, between the hands' types and the areas' totals, over a round that
-- settles with its hands on the areas.
local function banner(name, bind, words, color, low)
  local y, height = low and -54 or -50, low and 84 or 92
  return node { name = name, bind = bind, at = { 0, y }, active = false, Widget { size = { 640, height } },
    kit.Box { style = "pill", size = { 640, height - 4 }, radius = (height - 4) / 2, fill = "#3a0610e8", stroke = color,
              strokeWidth = 4 },
    kit.Image { "kit/glow", size = { 700, height + 38 }, color = color, alpha = 0.35, additive = true },
    kit.Text { words, name = "Words", style = "display", fontSize = low and 42 or 46, color = color, width = 600 } }
end

-- The top seats' bubbles come lower, beside their plates: clear of the banker's button above and the areas below.
-- The rules, whose text runs on under its well's foot, and the sign that says so.
local function rules()
  local explanation = kit.Rules { name = "Help", bind = "explanation", button = { anchor = "top-left", margin = { 184, 18 } } }
  local panel = explanation:find "RulesPanel"
  panel:add(help.MoreBelow(panel, { 0, -273 }))
  return explanation
end

local function seats()
  return banker.Seats { x = SEAT_X, ys = SEAT_Y, theme = THEME, flyText = "NNFlyText", bubbleYs = { -46 } }
end

local function queue()
  return panel { name = "Queue", bind = "shangzhuangUI", size = { 560, 520 }, close = "CloseShangzhuangHandler",
    title = text("Be the banker", "上庄"),
    body = node { name = "Body",
      seat { name = "Banker", bind = "ZhuangPlayerInList", at = { -150, 136 }, avatar = 64, width = 150, line = true },
      kit.Text { text("Banks now", "当前庄家"), name = "Now", color = "#f5c95a", fontSize = 20, width = 200, align = "left",
                 at = { 20, 150 } },
      kit.Text { text("Chips to bank", "上庄条件"), name = "LimitHead", fontSize = 18, color = "#ffe6b0", width = 200,
                 align = "left", at = { 20, 118 } },
      kit.Text { "", name = "Limit", bind = "chips_shangzhuang", style = "amount", fontSize = 22, width = 200, align = "left",
                 at = { 20, 92 } },
      kit.Divider { width = 480, at = { 0, 52 } },
      kit.Text { text("Waiting", "排队中"), name = "Waiting", color = "#f5c95a", fontSize = 20, width = 200, at = { 0, 30 } },
      node { name = "Lines", bind = "gridZhuangList", at = { 0, 6 }, Grid { maxPerLine = 3, cellSize = { 160, 130 }, pivot = "Top" },
        seat { name = "Line", bind = "zhuanglistItem", avatar = 56, width = 140, line = true } },
      kit.Button { text("Join the queue", "申请上庄"), name = "Join", bind = "btn_shangzhuang", style = "gold", size = { 240, 64 },
                   at = { 0, -210 } },
      kit.Button { text("Leave the queue", "取消排队"), name = "Leave", bind = "btn_xiazhuang", style = "red", size = { 240, 64 },
                   at = { 0, -210 }, active = false } } }
end

local function pool()
  return panel { name = "PoolInfo", bind = "PoolInfoUI", size = { 560, 440 }, close = "ClosePoolInfo", depth = 32,
    title = text("Prize pool", "奖池"),
    body = node { name = "Body",
      kit.Amount { "0", name = "Pool", size = { 320, 56 }, at = { 0, 110 }, parts = { Value = "txt_PoolInfo_num" } },
      kit.Text { text("A winning area with these hands shares the pool:", "以下牌型赢得区域可分奖池："), name = "Rule",
                 fontSize = 18, color = "#ffe6b0", width = 480, at = { 0, 60 } },
      each(2, function(i)
        local y = 24 - (i - 1) * 36
        return node { name = "Share" .. i, at = { 0, y },
          kit.Text { "", name = "Hand", bind = "cardTypeArray[]", style = "heading", fontSize = 22, width = 260, align = "left",
                     at = { -80, 0 } },
          kit.Text { "", name = "Percent", bind = "percentArray[]", style = "amount", fontSize = 22, width = 100, align = "right",
                     at = { 150, 0 } } }
      end),
      kit.Divider { width = 480, at = { 0, -40 } },
      node { name = "LastWinner", at = { 0, -110 }, active = false,
        kit.Image { "kit/head_none", name = "Head", bind = "poolInfo_head", size = 70, at = { -150, 0 }, with = { cornerRadius = 70 } },
        kit.Image { "kit/ico_vip0_face", name = "Frame", size = 78, at = { -150, 0 } },
        kit.Text { "", name = "Name", bind = "poolInfo_nickName", fontSize = 22, width = 280, align = "left", at = { 40, 16 },
                   with = { markup = false } },
        kit.Text { "", name = "Won", bind = "poolInfo_lastWinNum", style = "amount", fontSize = 20, width = 280, align = "left",
                   at = { 40, -16 } } } } }
end

local function trend()
  local COLUMNS = 10
  local function x(j) return -200 + (j - 1) * 48 end
  return panel { name = "Trend", bind = "TrandUI", size = { 700, 420 }, close = "CloseTrandHandler", depth = 32,
    title = text("The areas' record", "走势"),
    body = node { name = "Body",
      each(COLUMNS, function(j)
        return kit.Image { name = "Column" .. j, bind = ("img_Circles[%d]"):format(j - 1), atlas = BUNDLE, size = 20,
                           at = { x(j), 118 } }
      end),
      kit.Text { text("NEW", "新"), name = "Newest", bind = "sign_new", fontSize = 15, color = "#7cf08a", width = 50,
                 at = { -1000, 140 } },
      each(4, function(row)
        local y = 74 - (row - 1) * 54
        return node { name = "Row" .. row, at = { 0, y },
          kit.Image { BUNDLE .. "image/niuniu/niuniu_bar_tubiao" .. row .. ".png", name = "Area", size = { 92, 34 }, at = { -280, 0 } },
          each(COLUMNS, function(j)
            return kit.Image { name = "Cell" .. j, bind = ("records[%d][%d]"):format(row - 1, j - 1), atlas = BUNDLE,
                               size = 38, at = { x(j), 0 }, active = false }
          end) }
      end),
      kit.Text { text("Oldest on the left, against the banker", "从左到右，与庄家比较"), name = "Note", fontSize = 16,
                 color = "#ffe6b0", width = 600, at = { 0, -160 } } } }
end

window("Niuniu", kit.Screen { script = "NiuniuWindow", background = false,
  kit.RoundButton { "left", name = "Return", bind = "btnBack", anchor = "top-left", margin = { 24, 18 } },
  kit.RoundButton { "gear", name = "Settings", bind = "btnSetting", anchor = "top-right", margin = { 24, 18 },
    kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } },
  kit.RoundButton { "camera", name = "Share", bind = "ShareBtn", anchor = "top-left", margin = { 104, 18 } },
  kit.RoundButton { "chat", name = "Chat", tap = "chatHandler", size = 56, anchor = "top-right", margin = { 100, 22 } },
  kit.RoundButton { "plus", name = "Shop", bind = "btnShop", style = "green", anchor = "top-right", margin = { 176, 18 },
                    active = false },
  -- The rules stand with the way out and the camera, clear of the dealer's bubble.
  rules(),
  -- The dealer deals the hands and takes the losing chips; the bubble tells what happens, short of the chat.
  kit.Dealer { name = "Dealer", bind = "dealer", size = 84, at = { 170, 300 }, fontsize = 16, widest = 290 },
  seat { name = "Banker", bind = "zhuangplayer", at = { -290, 282 }, avatar = 84, width = 150, rounds = true },
  kit.Button { text("BE BANKER", "上庄"), name = "OpenQueue", bind = "btn_OpenShangzhuang", style = "gold", fontSize = 20,
               size = { 150, 44 }, at = { -290, 190 } },
  kit.Button { text("STEP DOWN", "下庄"), name = "StepDown", bind = "btn_OpenXiazhuang", style = "red", fontSize = 20,
               size = { 150, 44 }, at = { -290, 190 }, active = false },
  kit.Button { "", name = "Pool", bind = "btn_OpenPoolInfo", style = "dark", size = { 170, 60 }, at = { 440, 226 },
    node { name = "Shake", bind = "poolShake", active = false, kit.Pulse { scale = 1.12, seconds = 0.25 },
      kit.Glow { size = { 200, 90 }, color = "#ffd24a", alpha = 0.6 } },
    kit.Icon { "money-bag", size = 40, at = { -58, 0 } },
    kit.Text { text("POOL", "奖池"), name = "Caption", fontSize = 15, color = "#f5c95a", width = 100, at = { 18, 12 } },
    kit.Text { "0", name = "Count", bind = "txt_PoolNum", style = "amount", fontSize = 20, width = 110, at = { 18, -10 } } },
  node { name = "BankerHand", at = { -60, 296 }, hand(0, 0, 54), badge(0, -52) },
  kit.PhaseBadge { name = "Phase", bind = "tick_State", at = { 0, 190 }, active = false },
  each(4, felt),
  seats(),
  node { name = "Chips", bind = "flychip_parent" },
  each(4, area),
  banner("StartBanner", "tip_Start", text("START BETTING", "开始下注"), "#f5c95a"),
  banner("StopBanner", "tip_Stop", text("STOP BETTING", "停止下注"), "#ff9a7a"),
  banner("SettlingBanner", "tip_overing", text("SETTLING", "结算中"), "#ffe6b0", true),
  kit.BottomBar { height = 112, theme = "ruby" },
  kit.Group { name = "Rail", size = { 1334, 112 }, anchor = "bottom",
    banker.Picker { chips = CHIPS },
    kit.Button { text("TREND", "走势"), name = "OpenTrend", tap = "OpenTrandHandler", style = "dark", fontSize = 20,
                 size = { 120, 56 }, at = { 364, 0 } } },
    banker.ToastPlace(),
  kit.Group { name = "MyChips", size = { 240, 52 }, anchor = "bottom-left", margin = { 30, 22 },
    kit.Box { style = "pill", size = { 240, 48 }, fill = "#1a0206d9", stroke = "#f5c95a88" },
    kit.Icon { "coin", size = 34, at = { -96, 0 } },
    kit.Text { "0", name = "Count", bind = "txt_myChip", style = "amount", fontSize = 22, width = 184, align = "left", at = { -74, 0 } } },
  kit.Text { "", name = "Limit", bind = "limitNumShow", fontSize = 17, color = "#ffe6b0", width = 260, align = "left",
             anchor = "bottom-left", margin = { 34, 76 } },
  kit.Button { text("REPEAT", "续投"), name = "Repeat", bind = "chipAgain", style = "green", size = { 170, 64 },
               anchor = "bottom-right", margin = { 30, 20 } },
  -- What the players without a seat say, right of the countdown badge and under the pool.
  chat.Bubble { name = "TableBubble", bind = "chatItem", size = { 260, 70 }, at = { 318, 150 } },
  banker.Standing { at = { -460, 250 }, theme = THEME },
  banker.Balance { bundle = BUNDLE, board = "image/niuniu/niuniu_bar_yingdiban.png", theme = THEME, flyText = "NNFlyText" },
  queue(),
  pool(),
  trend(),
})

window("NiuniuBigWin", node { script = "NiuniuBigWin", Panel { depth = 60 },
  fields = { uitype = "PopUp", uicollidertype = "Normal", defaultColliderAlpha = 0.8 },
  kit.HitArea { name = "Background", bind = "bgbox", size = { 1334, 750 } },
  kit.Rays { size = 760, at = { 0, 40 } },
  kit.CoinShower { size = { 900, 500 } },
  node { name = "Card", kit.PopIn(),
    kit.Text { text("POOL WIN!", "奖池大奖！"), name = "Title", style = "display", fontSize = 72, width = 700, at = { 0, 170 } },
    kit.Image { BUNDLE .. "image/niuniu/niuniu_fontzhadan.png", name = "Hand", bind = "cardType", atlas = BUNDLE,
                size = { 240, 72 }, at = { 0, 70 } },
    kit.Box { style = "pill", size = { 420, 84 }, stroke = "#ffd75e99", at = { 0, -30 },
      kit.Icon { "coin", size = 90, at = { -180, 0 } },
      kit.Number { name = "Amount", bind = "num", style = "win", fontSize = 48, width = 300, at = { 30, 0 } } },
    kit.Text { "", name = "CountDown", bind = "countDown", fontSize = 20, color = "#ffe6b0", width = 300, at = { 0, -110 } } } })
