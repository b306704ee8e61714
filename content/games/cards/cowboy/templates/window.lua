-- The cowboy table: the cowboy on the red side and the bull on the blue, each with two hole cards, five
-- public cards between them, thirteen areas in three rows (the winner, the hole cards either side holds,
-- the winning hand's class), four seats down each side, the chip picker and the repeat switch on the rail,
-- the strip of the last results, the trend window with its three views, the settlement by the three rows of
-- areas, and the help.
local chat = require "lobby.social.chat_parts"
local banker = require "games.cards.common.banker_parts"

local BUNDLE = "cowboyres:"
local P = BUNDLE .. "image/cowboy/"
local THEME = { panel = "#24140a", plate = "#140a04d9", edge = "#f5c95a" }
local CHIPS = { 10, 50, 100, 500, 1000 }
local SEAT_Y = { 178, 60, -58, -176 }
local CARD_W = 58

banker.FlyTexts "CowBoyFlyText"

-- The areas in their order 0 to 12: where each lies, its felt, its name and what it pays.
local AREAS = {
  [0] = { at = { 0, 50 }, felt = "area_tie", size = { 240, 120 }, name = text("Tie", "平局"), pays = "1 : 20" },
  { at = { -345, 50 }, felt = "area_cowboy", size = { 330, 120 }, name = text("Cowboy", "牛仔"), pays = "1 : 1" },
  { at = { 345, 50 }, felt = "area_bull", size = { 330, 120 }, name = text("Bull", "公牛"), pays = "1 : 1" },
  { name = text("Suited", "同花"), pays = "1 : 1" },
  { name = text("Connected", "连牌"), pays = "1 : 2" },
  { name = text("A pair", "对子"), pays = "1 : 7" },
  { name = text("Suited and connected", "同花连牌"), pays = "1 : 10" },
  { name = text("A pair of aces", "对A"), pays = "1 : 100" },
  { name = text("High card, one pair", "高牌/一对"), pays = "1 : 1" },
  { name = text("Two pairs", "两对"), pays = "1 : 2" },
  { name = text("Three, straight, flush", "三条/顺子/同花"), pays = "1 : 3" },
  { name = text("Full house", "葫芦"), pays = "1 : 18" },
  { name = text("Four or better", "金刚/同花顺/皇家"), pays = "1 : 240" },
}
for area = 3, 12 do
  local column = (area - 3) % 5
  AREAS[area].at = { -408 + 204 * column, area < 8 and -60 or -162 }
  AREAS[area].felt = area < 8 and "area_hole" or "area_class"
  AREAS[area].size = { 196, 96 }
end

-- An area: its felt, the glow when it wins, its name with what it pays, everybody's total and the player's
-- own bet at its foot, where its chips land, and its tap.
local function area(number)
  local spec = AREAS[number]
  local w, h = spec.size[1], spec.size[2]
  local big = number < 3
  local top = h / 2 - (big and 20 or 13)
  return node { name = "Area" .. number, bind = ("xiazhuBtnList[%d]"):format(number), at = spec.at,
    kit.Image { P .. spec.felt, name = "Felt", size = spec.size },
    kit.Glow { name = "Win", bind = ("areaWins[%d]"):format(number), size = { w + 50, h + 50 }, color = "#ffd86b", active = false },
    kit.HitArea { name = "Tap", size = spec.size },
    kit.Text { spec.name, name = "Name", style = "heading", fontSize = big and 24 or 15, width = big and w - 110 or w - 70,
               align = "left", at = { -w / 2 + 12, top } },
    kit.Text { spec.pays, name = "Pays", fontSize = big and 16 or 13, color = "#ffe6b0", width = big and 90 or 56,
               align = "right", at = { w / 2 - 12, top } },
    -- The chips' bed: under the name and what the area pays, over the totals.
    node { name = "ChipsAt", at = { 0, big and -4 or 0 }, Widget { size = { w - 24, big and 58 or 48 } } },
    kit.Text { "", name = "Total", bind = ("txt_xiazhuList[%d]"):format(number), style = "amount", fontSize = big and 20 or 15,
               width = w / 2 - 10, align = "left", at = { -w / 2 + 12, -h / 2 + 14 } },
    kit.Text { "", name = "Mine", bind = ("txt_myBettingList[%d]"):format(number), style = "amount", fontSize = big and 20 or 15,
               color = "#7cf08a", width = w / 2 - 10, align = "right", at = { w / 2 - 12, -h / 2 + 14 } } }
end

-- A group of cards, each resting at its slot; the cards are dealt from the dealer's point above the board.
local function cards(spec)
  return node { name = spec.name, script = "CowBoyPokerMgr", bind = spec.bind, at = spec.at,
    -- The cards come from the head of the table, just under the results strip, never over it.
    node { name = "DealFrom", bind = "tran_fapai", at = { -spec.at[1], 264 - spec.at[2] } },
    each(spec.count, function(i)
      return node { name = "Slot" .. i, at = { (i - (spec.count + 1) / 2) * (CARD_W + 6), 0 },
        kit.TurningCard { name = "Card", width = CARD_W, bind = "Pokers[]" } }
    end) }
end

-- The cowboy's side or the bull's: its ground with its name across the top, its figure, and the pictures of a
-- won or lost round with the winner's effect. The name stays inside the ground, and the ground between the
-- buttons at the top of the screen and the areas below it, and clear of the seats beside it.
local function side(spec)
  return node { name = spec.name, at = { spec.x, 213 },
    kit.Image { P .. spec.ground, name = "Ground", bind = spec.groundBind, atlas = BUNDLE, size = { 180, 172 } },
    node { name = "Figure", bind = spec.figure, at = { 0, -10 }, kit.Icon { spec.icon, size = 112 } },
    node { name = "Result", at = { 0, -10 },
      kit.Image { P .. spec.result, name = "Picture", bind = spec.resultBind, atlas = BUNDLE, size = { 120, 120 }, active = false },
      node { name = "WinFx", bind = spec.effect, active = false, kit.Rays { size = 300, alpha = 0.5 },
             kit.Sparkle { size = { 220, 220 }, count = 10 } } },
    kit.Text { spec.words, name = "Name", style = "outlined", fontSize = 20, width = 150, at = { 0, 63 } } }
end

-- The seats wait beyond the sides and slide in when the table opens.
local function seats()
  return banker.Seats { x = 800, ys = SEAT_Y, theme = THEME, flyText = "CowBoyFlyText" }
end

-- A banner that slides over the areas.
local function banner(name, bind, words, fill)
  return node { name = name, bind = bind, at = { -1200, 60 },
    kit.Box { size = { 720, 96 }, radius = 48, fill = fill, stroke = "#ffe08a", strokeWidth = 3 },
    kit.Text { words, name = "Label", style = "display", fontSize = 46, width = 660 } }
end

-- The strip of the newest ten results over their empty places, and the button of the trend window.
local function strip()
  return node { name = "Strip", at = { -20, 330 },
    kit.Box { style = "pill", size = { 360, 40 }, fill = "#0e0604c0", stroke = "#f5c95a66" },
    node { name = "Places",
      each(10, function(i)
        return kit.Box { name = "Place" .. (i - 1), size = { 24, 24 }, radius = 12, fill = "#ffffff0d", stroke = "#f5c95a59",
                         strokeWidth = 1.5, at = { -148 + (i - 1) * 32.8, 0 } }
      end) },
    each(10, function(i)
      return kit.Image { name = "Color" .. (i - 1), bind = "TrandItemList[]", atlas = BUNDLE, size = 28,
                         at = { -148 + (i - 1) * 32.8, 0 }, active = false }
    end),
    kit.Button { text("TREND", "走势"), name = "OpenTrend", tap = "OpenTrandHandler", style = "dark", fontSize = 16,
                 size = { 100, 40 }, at = { 240, 0 } } }
end

-- The trend window: three tabs, the win/lose trend with its counters, and the two record views.
local function tab(name, bind, picture, x, words, handler)
  return node { name = name, at = { x, 196 },
    kit.Image { P .. picture .. "_off", name = "Picture", bind = bind, atlas = BUNDLE, size = { 200, 56 } },
    kit.Text { words, name = "Label", fontSize = 19, color = "#fff6e0", width = 190 },
    kit.HitArea { name = "Tap", size = { 200, 56 }, tap = handler } }
end

local COUNTERS = { text("Cowboy", "牛仔"), text("Tie", "平局"), text("Bull", "公牛"), text("Suited connected", "同花连牌"),
                   text("Pair of aces", "对A"), text("Full house", "葫芦"), text("Four or better", "金刚以上") }

local function trendView()
  return node { name = "WinTrend", bind = "winTrendPanel",
    node { name = "Grid", bind = "winTrendGrid", at = { -297, 120 }, Grid { maxPerLine = 10, cellSize = { 66, 66 }, pivot = "TopLeft" },
      node { name = "Item", bind = "winRecordItem", script = "CowBoyRecordItem", active = false, Widget { size = { 64, 64 } },
        kit.Image { P .. "img_zsb_h.png", name = "Ground", bind = "tex_bg", atlas = BUNDLE, size = { 60, 60 } },
        kit.Image { P .. "zs_1.png", name = "Hand", bind = "tex_name", atlas = BUNDLE, size = { 58, 22 }, at = { 0, -14 } },
        kit.Image { P .. "new", name = "New", bind = "tex_new", size = { 40, 20 }, at = { 14, 26 }, active = false } } },
    node { name = "Counters", at = { 0, -196 },
      each(7, function(i)
        return node { name = "Counter" .. i, at = { -315 + (i - 1) * 105, 0 },
          kit.Text { COUNTERS[i], name = "Caption", fontSize = 14, color = "#ffe6b0", width = 100, at = { 0, 14 } },
          kit.Text { "0", name = "Count", bind = "winTrendRecord[]", style = "amount", fontSize = 22, width = 90, at = { 0, -12 } } }
      end) } }
end

local function recordView()
  return node { name = "Record", bind = "winRecordPanel", active = false,
    kit.Image { P .. "img_bg_zjsp", name = "Title", bind = "headRecordInfo", atlas = BUNDLE, size = { 420, 52 }, at = { 0, 128 } },
    kit.Text { "", name = "TitleText", bind = "recordTitle", style = "heading", fontSize = 22, width = 400, at = { 0, 128 } },
    kit.Text { "", name = "Empty", bind = "recordEmpty", style = "body", fontSize = 22, color = "#ffe6b0", width = 600,
               at = { 0, 10 }, active = false },
    node { name = "HoleCards", at = { -230, 46 },
      each(2, function(i)
        return node { name = "Slot" .. i, at = { (i - 1.5) * 66, 0 },
          kit.TurningCard { name = "Card", width = 58, bind = "tex_handCards[]", active = false } }
      end) },
    node { name = "BestCards", at = { -230, 46 },
      each(5, function(i)
        return node { name = "Slot" .. i, at = { (i - 3) * 50, 0 },
          kit.TurningCard { name = "Card", width = 46, bind = "tex_winCards[]", active = false } }
      end) },
    node { name = "Won", bind = "recordWon", at = { -230, 0 },
      kit.Text { text("Won in total", "累计赢取"), name = "TotalHead", fontSize = 16, color = "#f5c95a", width = 200, at = { 0, -26 } },
      kit.Text { "", name = "Total", bind = "hand_total_win", style = "amount", fontSize = 24, width = 260, at = { 0, -52 } },
      kit.Text { "", name = "Time", bind = "hand_win_time", fontSize = 16, color = "#ffe6b0", width = 260, at = { 0, -80 } } },
    node { name = "Ranks", at = { 150, -10 },
      each(3, function(i)
        return node { name = "Rank" .. i, script = "CowBoyPlayerItem", bind = "playerHandRankItems[]", at = { 0, 52 - (i - 1) * 78 },
          active = false,
          kit.Box { style = "pill", size = { 360, 66 }, fill = "#0e0604c0", stroke = "#f5c95a66" },
          kit.Text { "", name = "Rank", bind = "txt_rank", style = "display", fontSize = 30, width = 40, at = { -150, 0 } },
          kit.Image { "kit/head_none", name = "Head", bind = "tex_image", size = 52, at = { -98, 0 }, with = { cornerRadius = 52 } },
          kit.Text { "", name = "Name", bind = "txt_name", fontSize = 18, width = 150, align = "left", at = { -64, 0 },
                     with = { markup = false } },
          kit.Text { "", name = "Won", bind = "txt_win", style = "amount", fontSize = 20, width = 90, align = "right", at = { 166, 0 } } }
      end) } }
end

local function trendWindow()
  return banker.Panel { name = "Trend", bind = "TrandUI", size = { 780, 520 }, close = "CloseTrandHandler", depth = 32,
    theme = THEME, title = "",
    body = node { name = "Body",
      tab("WinTab", "btn_winTrend", "Winning_and_losing_trend", -220, text("Win and lose", "胜负走势"), "winTrendHandler"),
      tab("HandTab", "btn_handRecord", "hand_card_list", 0, text("Hole cards", "手牌榜"), "handRecordbHandler"),
      tab("BestTab", "btn_winRecord", "Card_list", 220, text("Best hands", "牌型榜"), "winRecordbHandler"),
      trendView(),
      recordView() } }
end

-- The settlement: the player's stake and result on each row of areas, and over all.
local function balance()
  local W, H = 600, 380
  local ROWS = { text("Cowboy, tie, bull", "牛仔/平局/公牛"), text("Hole cards", "任一手牌"), text("Winning hand", "获胜牌型") }
  -- Over a veil: nothing under it takes a tap until it closes.
  return node { name = "Balance", bind = "OverBg", active = false, Panel { depth = 20 },
    kit.Dimmer { alpha = 0.5 },
    node { name = "WinFx", bind = "BalanceWinFxObj", active = false, kit.Rays { size = 720, alpha = 0.45 } },
    node { name = "LossFx", bind = "BalanceLossFxObj", active = false },
    kit.Image { P .. "cow_bar_yingdiban", name = "Board", bind = "overBgImage", atlas = BUNDLE, size = { W, H } },
    kit.Text { text("This round", "本局结算"), name = "Title", style = "title", width = 400, at = { 0, 142 } },
    kit.Text { text("Stake", "下注"), name = "StakeHead", fontSize = 17, color = "#f5c95a", width = 160, at = { 40, 92 } },
    kit.Text { text("Result", "输赢"), name = "ResultHead", fontSize = 17, color = "#f5c95a", width = 180, align = "right", at = { 190, 92 } },
    each(3, function(r)
      return node { name = "Row" .. r, at = { 0, 48 - (r - 1) * 50 },
        kit.Text { ROWS[r], name = "Areas", style = "heading", fontSize = 20, width = 220, align = "left", at = { -250, 0 } },
        kit.Text { "0", name = "Stake", bind = "txt_BalanceChip[]", style = "amount", fontSize = 22, width = 160, at = { 40, 0 } },
        kit.Text { "0", name = "Result", bind = "txt_myBalance[]", style = "amount", fontSize = 22, width = 180, align = "right",
                   at = { 190, 0 } } }
    end),
    kit.Divider { width = W - 80, at = { 0, -104 } },
    kit.Text { text("Total", "合计"), name = "TotalHead", style = "heading", fontSize = 24, width = 120, align = "left", at = { -250, -140 } },
    kit.Text { "", name = "Total", bind = "txt_allOver", style = "amount", fontSize = 30, width = 300, align = "right", at = { 130, -140 } },
    kit.RoundButton { "close", name = "Close", bind = "btn_CloseBalanceUI", style = "red", size = 52, at = { W / 2 - 20, H / 2 - 20 } } }
end

-- The help: a page of the areas and what they pay, and a page of the rules. It hides itself when made.
local RULES = text(
  "Each round the cowboy and the bull get two hole cards each, and five cards are laid between them. Each side plays the best five of its seven cards.\n" ..
  "Bet on the cowboy, the bull or a tie; on the hole cards that either side holds; or on the class of the winning hand.\n" ..
  "A tie pays only the tie: stakes on the cowboy and the bull are lost. Betting closes when the countdown ends.",
  "每局牛仔和公牛各得两张手牌，桌面翻开五张公共牌，双方各以七张牌中最好的五张比大小。\n" ..
  "可押牛仔、公牛或平局；押任一方手牌的牌型；或押获胜牌型。\n" ..
  "平局只赔平局区域，押牛仔和公牛的筹码输掉。倒计时结束时停止下注。")

local function help()
  local rows = {}
  for number = 0, 12 do
    rows[#rows + 1] = node { name = "Pay" .. number, at = { 0, 150 - number * 25 },
      kit.Text { AREAS[number].name, name = "Area", fontSize = 17, width = 360, align = "left", at = { -250, 0 } },
      kit.Text { AREAS[number].pays, name = "Pays", style = "amount", fontSize = 17, width = 160, align = "right", at = { 200, 0 } } }
  end
  return node { name = "Help", bind = "panel_Help", script = "CowBoyHelp", Panel { depth = 40 },
    kit.Dimmer { alpha = 0.6 },
    node { name = "Card", kit.PopIn {},
      kit.Box { size = { 760, 520 }, radius = 28, fill = THEME.panel .. "f6", stroke = THEME.edge, strokeWidth = 3 },
      node { name = "TexTab", at = { -110, 212 },
        kit.Image { P .. "btn_yxjs_p", name = "Picture", bind = "descTexBtn", atlas = BUNDLE, size = { 200, 56 } },
        kit.Text { text("Areas and pays", "区域赔率"), name = "Label", fontSize = 19, color = "#fff6e0", width = 190 } },
      node { name = "LabTab", at = { 110, 212 },
        kit.Image { P .. "btn_yxgz_n", name = "Picture", bind = "descLabBtn", atlas = BUNDLE, size = { 200, 56 } },
        kit.Text { text("Rules", "游戏规则"), name = "Label", fontSize = 19, color = "#fff6e0", width = 190 } },
      kit.RoundButton { "close", name = "Close", bind = "closeBtn", style = "red", size = 56, at = { 354, 234 } },
      node { name = "Pays", bind = "descTex", at = { 0, -20 }, table.unpack(rows) },
      node { name = "Rules", bind = "descLab", active = false,
        kit.Text { RULES, name = "Words", style = "body", fontSize = 20, width = 660, lines = 10, at = { 0, -30 } } } } }
end

window("CowBoy", kit.Screen { script = "CowBoyWindow", background = false,
  node { name = "Table", script = "CowBoyBG",
    banker.Ground { P .. "bg_dznz", name = "Ground", bind = "bg", atlas = BUNDLE },
    kit.Image { P .. "img_bg_tzq", name = "Desk", bind = "bg_desk", atlas = BUNDLE, size = { 1040, 420 }, at = { 0, -52 } },
    side { name = "CowboySide", x = -425, ground = "img_qz_hong", groundBind = "bg_cowboybg", figure = "bg_boy",
           icon = "cowboy-hat-face", result = "B_cowboy_win", resultBind = "bg_cowboybgWL", effect = "bg_boyWinEffect",
           words = text("COWBOY", "牛仔") },
    side { name = "BullSide", x = 425, ground = "img_qz_lan", groundBind = "bg_cowbg", figure = "bg_cow",
           icon = "ox", result = "B_bull_win", resultBind = "bg_cowbgWL", effect = "bg_cowWinEffect",
           words = text("BULL", "公牛") },
    cards { name = "Board", bind = "pokerMgrs[0]", at = { 0, 210 }, count = 5 },
    cards { name = "CowboyHand", bind = "pokerMgrs[1]", at = { -250, 210 }, count = 2 },
    cards { name = "BullHand", bind = "pokerMgrs[2]", at = { 250, 210 }, count = 2 } },
  kit.RoundButton { "left", name = "Return", bind = "btnBack", anchor = "top-left", margin = { 24, 18 } },
  kit.RoundButton { "gear", name = "Settings", bind = "btnSetting", anchor = "top-right", margin = { 24, 18 },
    kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } },
  kit.RoundButton { "help", name = "Help", bind = "btn_Help", size = 56, anchor = "top-right", margin = { 100, 22 } },
  kit.RoundButton { "chat", name = "Chat", tap = "chatHandler", size = 56, anchor = "top-right", margin = { 170, 22 } },
  node { name = "Dealer", bind = "dealer", at = { 0, 270 } },
  strip(),
  kit.PhaseBadge { name = "Phase", bind = "tick_State", at = { 0, 140 }, active = false },
  each(13, function(i) return area(i - 1) end),
  seats(),
  node { name = "Chips", bind = "flychip_parent" },
  -- The hands' types lie over the chips in flight and over the big win's rays and coins.
  node { name = "Badges", Panel { depth = 19 },
    -- Each under its hand, clear of its side's ground and of the phase badge between them.
    kit.Image { name = "CowboyBadge", bind = "cardTypes[0]", atlas = BUNDLE, size = { 172, 42 }, at = { -240, 140 }, active = false },
    kit.Image { name = "BullBadge", bind = "cardTypes[1]", atlas = BUNDLE, size = { 172, 42 }, at = { 240, 140 }, active = false } },
  kit.BottomBar { height = 112, theme = "copper" },
  kit.Group { name = "Rail", size = { 1334, 112 }, anchor = "bottom",
    banker.Picker { chips = CHIPS, x = -200, step = 100 } },
    banker.ToastPlace(),
  kit.Group { name = "MyChips", size = { 240, 52 }, anchor = "bottom-left", margin = { 30, 22 },
    kit.Box { style = "pill", size = { 240, 48 }, fill = THEME.plate, stroke = "#f5c95a88" },
    kit.Icon { "coin", size = 34, at = { -96, 0 } },
    kit.Text { "0", name = "Count", bind = "txt_myChip", style = "amount", fontSize = 24, width = 184, align = "left", at = { -74, 0 } } },
  kit.Group { name = "AutoRepeat", size = { 170, 64 }, anchor = "bottom-right", margin = { 28, 22 },
    kit.Image { P .. "rebet", name = "Switch", bind = "btn_AutoBetting", atlas = BUNDLE, size = { 170, 64 } },
    kit.Text { text("AUTO REPEAT", "自动续投"), name = "Label", style = "heading", fontSize = 19, width = 150 } },
  -- What the players without a seat say, over their button, below the areas.
  chat.Bubble { name = "TableBubble", bind = "chatItem", size = { 260, 70 }, at = { 380, -248 } },
  banker.Standing { at = { 380, -318 }, theme = THEME },
  node { name = "StartFx", bind = "startRoundFx", active = false, kit.Burst { size = { 600, 300 } } },
  banner("StartBanner", "tip_Start", text("PLACE YOUR BETS", "开始下注"), "#5e0a16e8"),
  banner("StopBanner", "tip_overing", text("BETS ARE CLOSED", "停止下注"), "#0c2460e8"),
  -- The big win shows above the areas and the cards, over the record strip, so that what won stays in view.
  node { name = "BigWin", bind = "bigwinFX", active = false, Panel { depth = 18 },
    node { name = "Show", at = { 0, 318 },
      kit.Glow { size = { 520, 110 }, alpha = 0.6 },
      node { at = { 0, 60 }, kit.CoinRain { size = { 640, 220 } } },
      kit.Text { text("BIG WIN!", "大赢家！"), name = "Words", style = "display", fontSize = 60, width = 380 } } },
  balance(),
  trendWindow(),
  help(),
})
