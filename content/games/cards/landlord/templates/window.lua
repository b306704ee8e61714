-- The landlord table's window, which its scene loads from the bundle: three seats, the bottom cards, the bars
-- of the bid, the double and the play, the effects of the big plays, the dealing stack and the settlement.
local parts = require "games.cards.common.help_parts"

local HAND_Y, HAND_STEP, HAND_CARD = -292, 46, { 100, 140 }
-- A played card shows enough of itself beside the next for a two-figure index such as "10".
local THROWN_CARD, THROWN_STEP = { 72, 101 }, 32
local BARS_Y = -142

local function card(name, size, extra)
  local spec = { "poker_bk", name = name, size = size, active = false }
  for key, value in pairs(extra or {}) do spec[key] = value end
  return kit.Image(spec)
end

-- The own seat: its origin is the middle of the hand; the countdown moves by the turn (code places it).
local function own_seat()
  local hand = each(20, function(n)
    local x = (n - 10.5) * HAND_STEP
    return kit.Image { "poker_bk", name = "Hand" .. n, bind = "handPokers[]", size = HAND_CARD, at = { x, 0 },
                       active = false, Button { pressedScale = 1, silent = true } }
  end)
  local thrown = each(20, function(n)
    return card("Thrown" .. n, THROWN_CARD, { bind = "throwPokers[]", at = { (n - 1) * THROWN_STEP, 0 } })
  end)
  return node { name = "Seat0", script = "FightLandlordPlayer", bind = "players[]", at = { 0, HAND_Y },
    node { name = "Hand", hand },
    node { name = "Thrown", at = { 0, 250 }, thrown },
    kit.Image { "buyao_0", name = "Status", bind = "curStatu", size = { 170, 76 }, at = { 0, 250 }, active = false },
    kit.TableClock { name = "Clock", bind = "countDown", plain = true, at = { -137, 300 }, active = false },
    -- Who sits here, in the corner left of the hand.
    node { name = "Info", at = { -590, 0 },
      kit.Avatar { size = 92, name = "Avatar", at = { 0, 48 }, parts = { Head = "headIcon" } },
      kit.Image { "landlordIcon", name = "Identity", bind = "landlordIcon", size = 48, at = { 40, 86 }, active = false },
      kit.Image { name = "Title", bind = "headTitle", size = 34, at = { -40, 14 }, active = false },
      kit.Image { "offline_mark", name = "Offline", bind = "onlineIcon", size = 84, at = { 0, 48 }, active = false },
      kit.Box { name = "Plate", style = "pill", size = { 150, 58 }, at = { 0, -30 }, fill = "#140610d8",
        kit.Text { name = "Name", bind = "nameTxt", fontSize = 18, width = 132, at = { 0, 12 }, cut = true,
                   with = { markup = false } },
        kit.Number { name = "Chips", bind = "goldTxt", fontSize = 18, width = 132, at = { 0, -12 } } } } }
end

-- Another seat: `side` is 1 on the right, -1 on the left; its played cards lie towards the middle, from a row
-- that code moves so that they end (on the right) or begin (on the left) beside the seat.
local function other_seat(number, side)
  local thrown = each(20, function(n)
    return card("Thrown" .. n, THROWN_CARD, { bind = "throwPokers[]", at = { (n - 1) * THROWN_STEP, 0 } })
  end)
  return node { name = "Seat" .. number, script = "FightLandlordPlayer", bind = "players[]", at = { side * 570, 110 },
    active = false,
    kit.Avatar { size = 96, name = "Avatar", at = { 0, 30 }, parts = { Head = "headIcon" } },
    kit.Image { "farmerIcon", name = "Identity", bind = "landlordIcon", size = 48, at = { side * 42, 72 }, active = false },
    kit.Image { name = "Title", bind = "headTitle", size = 34, at = { -side * 42, -6 }, active = false },
    kit.Image { "offline_mark", name = "Offline", bind = "onlineIcon", size = 88, at = { 0, 30 }, active = false },
    kit.Box { name = "Plate", style = "pill", size = { 156, 58 }, at = { 0, -52 }, fill = "#140610d8",
      kit.Text { name = "Name", bind = "nameTxt", fontSize = 18, width = 138, at = { 0, 12 }, cut = true,
                 with = { markup = false } },
      kit.Number { name = "Chips", bind = "goldTxt", fontSize = 18, width = 138, at = { 0, -12 } } },
    kit.Image { "poker_bk", name = "CardBack", bind = "pokerBg", size = { 64, 90 }, at = { -side * 104, 20 }, active = false,
      kit.Text { "17", name = "Count", bind = "curResidueTxt", style = "display", fontSize = 30, width = 60 } },
    kit.Image { "noto:police-car-light", name = "Alert", bind = "alertDBAnim", size = 40, at = { -side * 104, 86 },
                active = false, kit.Blink { seconds = 0.4 } },
    node { name = "Thrown", at = { -side * 180, -10 }, thrown },
    kit.Image { "buyao_0", name = "Status", bind = "curStatu", size = { 170, 76 }, at = { -side * 250, -10 }, active = false },
    -- On a turn the seat's last play has gone: the clock takes its place, clear of the plate and the cards left.
    kit.TableClock { name = "Clock", bind = "countDown", plain = true, at = { -side * 196, -10 }, active = false } }
end

local function bar(name, y, buttons)
  return node { name = name, at = { 0, y }, active = false, buttons }
end

-- Each bid button is a glossy plate with its label "Text", which code greys with it.
local function bid(index, words, x, style)
  local button = kit.Button { words, name = "Bid" .. index, bind = "robBankBtns[]", style = style, size = { 190, 70 },
                              at = { x, 0 } }
  return button
end

-- A big play's banner: it pops in, holds, and fades, above the middle of the table, between the other seats'
-- plays and clear of the own play below it.
local function effect(key, picture, y)
  return kit.Image { picture, name = "Effect" .. key, bind = "dbEffectAnims[]", size = { 330, 122 }, at = { 0, y or 100 },
    active = false, alpha = 0,
    ClipPlayer { playOnEnable = false, clips = { play = clip { length = 1.6, tracks = {
      { field = "scale", times = { 0, 0.25, 0.4 }, values = { 0.3, 1.15, 1 }, eases = { "OutBack" } },
      { field = "alpha", times = { 0, 0.1, 1.2, 1.6 }, values = { 0, 1, 1, 0 } } } } } } }
end

local function settlement_row(n)
  local y = 45 - 80 * (n - 1)
  local cell = function(field, x, width)
    return kit.Text { name = field, bind = field .. "[]", fontSize = 24, width = width, at = { x, y }, cut = true,
                      with = { markup = false } }
  end
  return node { name = "Row" .. n,
    kit.Image { "landlordIcon", name = "Landlord", bind = "landlordIconList[]", size = 40, at = { -318, y }, active = false },
    cell("nickNameList", -180, 200), cell("baseScoreList", -35, 90), cell("multipleList", 45, 80),
    cell("settlementList", 130, 120),
    kit.Image { "offline_mark", name = "Offline", bind = "offlineIcon[]", size = 36, at = { -280, y }, active = false } }
end

local function heading(words, x)
  return kit.Text { words, style = "caption", fontSize = 20, width = 84, at = { x, 110 }, color = "#ffe9b0" }
end

local function detail(words, name, bind, y)
  return node { name = name, at = { 0, y },
    kit.Text { words, fontSize = 18, width = 130, align = "left", at = { -50, 0 }, color = "#ffe9b0" },
    kit.Text { "X1", name = "Value", bind = bind, fontSize = 20, width = 80, at = { 80, 0 } } }
end

local settlement = node { name = "Settlement", script = "LandlordSettlement", bind = "settlement", active = false,
  Panel { depth = 30 },
  kit.Image { name = "Veil", size = { 1334, 750 }, color = "#000000a0", with = { plain = true }, Anchor { stretch = "Cover" },
              BoxCollider {} },
  kit.Image { "winbg", name = "Ground", bind = "bg", mode = "Sliced", size = { 780, 480 } },
  node { name = "WinRays", bind = "winBgAnim", at = { 0, 220 }, active = false,
    kit.Rays { size = 520, color = "#ffd24a", alpha = 0.35 },
    ClipPlayer { playOnEnable = false, clips = { loop = clip { length = 4, loop = true, tracks = {
      { field = "rotation.z", times = { 0, 4 }, values = { 0, -90 } } } } } } },
  kit.Image { "fx_win", name = "Win", bind = "winAnim", size = { 420, 110 }, at = { 0, 220 }, active = false,
    ClipPlayer { playOnEnable = false, clips = {
      ["in"] = clip { length = 0.5, tracks = { { field = "scale", times = { 0, 0.5 }, values = { 0.2, 1 }, eases = { "OutBack" } } } },
      loop = clip { length = 1.2, loop = true, tracks = {
        { field = "scale", times = { 0, 0.6, 1.2 }, values = { 1, 1.05, 1 }, ease = "InOutSine" } } } } } },
  kit.Image { "fx_lose", name = "Lose", bind = "loseAnim", size = { 420, 110 }, at = { 0, 220 }, active = false,
    ClipPlayer { playOnEnable = false, clips = {
      ["in"] = clip { length = 0.6, tracks = { { field = "position.y", times = { 0, 0.6 }, values = { 300, 220 }, eases = { "OutBounce" } } } },
      loop = clip { length = 2, loop = true, tracks = { { field = "alpha", times = { 0, 1, 2 }, values = { 1, 0.8, 1 } } } } } } },
  heading(text("Player", "玩家"), -180), heading(text("Base", "底分"), -35), heading(text("Times", "倍数"), 45),
  heading(text("Result", "输赢"), 130),
  each(3, settlement_row),
  kit.RoundButton { "info", name = "Details", bind = "moreTipBtn", size = 44, at = { 206, 45 } },
  kit.Box { name = "DetailsBox", bind = "morInfoRect", style = "panel", size = { 246, 205 }, at = { 51, 60 }, active = false,
    fill = "#1c0a1c", stroke = "#ffd86a",
    Panel { depth = 2 },
    detail(text("Landlord", "地主倍数"), "LandlordLine", "moreLandlordTxt", 75),
    detail(text("Farmer", "农民倍数"), "FarmerLine", "moreFarmerTxt", 25),
    detail(text("Bombs", "炸弹倍数"), "BoomLine", "moreBoomTxt", -25),
    detail(text("Spring", "春天倍数"), "SpringLine", "moreSpringTxt", -75) },
  kit.Button { text("Leave", "离开"), name = "Exit", bind = "exitBtn", style = "silver", size = { 200, 70 }, at = { -150, -185 } },
  kit.Button { text("Play on", "继续游戏"), name = "Continue", bind = "continueBtn", style = "gold", size = { 220, 70 },
               at = { 150, -185 } },
  kit.Text { "20", name = "Tick", bind = "tick", fontSize = 24, width = 60, at = { 320, -185 }, color = "#ffe9b0",
    UGUITick { txt_Tick = "." } } }

-- 51 backs, each a little above the one before, that fly out one by one.
local stack = node { name = "DealStack", script = "LandlordSendPokerAnim", bind = "sendPokerAnim", at = { 0, 60 },
  each(51, function(n) return card("Card" .. n, { 60, 84 }, { bind = "allPokers[]" }) end) }

local exit_panel = kit.Dialog { name = "ExitPanel", bind = "exitPanel", title = text("Leave the table?", "离开牌桌？"),
  size = { 620, 360 }, dim = true, active = false, close = "cancelExitBtn",
  kit.Text { text("The deal is still being played. If you leave now, your seat plays on without you until it ends.",
                  "牌局还在进行中。现在离开，系统将替您打完本局。"), style = "body", fontSize = 24, width = 520, at = { 0, 30 },
             lines = 3 },
  kit.Button { text("Leave", "离开"), name = "Sure", bind = "sureExitBtn", style = "red", size = { 200, 68 }, at = { 0, -100 } } }

local rules = kit.Article { text(210101), name = "ScrollView", size = { 880, 480 }, at = { 0, -20 } }
local help = kit.Dialog { name = "HelpView", bind = "helpView", title = text("How to play", "游戏规则"), size = { 960, 600 },
  dim = true, active = false, close = "exitHelpBtn", rules, parts.MoreBelow(rules, { 0, -280 }) }

template("FightLandlordWindow", kit.Screen { script = "FightLandlordWindow", background = false,
  fields = { dbEffectKeys = { 6, 7, 8, 13, 14, 15 } },
  -- The top: leave, help and share on the left; the stake and the multiple; settings and the shop on the right.
  node { name = "Top",
    kit.RoundButton { "left", name = "Return", bind = "exitBtn", anchor = "top-left", margin = { 24, 18 } },
    kit.RoundButton { "help", name = "Help", bind = "helpBtn", anchor = "top-left", margin = { 104, 18 } },
    kit.RoundButton { "camera", name = "Share", bind = "shareBtn", anchor = "top-left", margin = { 184, 18 } },
    kit.RoundButton { "gear", name = "Settings", bind = "setBtn", anchor = "top-right", margin = { 24, 18 },
      kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } },
    kit.RoundButton { "plus", name = "Shop", bind = "shopBtn", style = "green", anchor = "top-right", margin = { 104, 18 } },
    kit.Box { name = "Stake", style = "pill", size = { 300, 46 }, anchor = "top", margin = { 0, 16 }, fill = "#140610c8",
      kit.Text { name = "Base", bind = "baseScoreTxt", style = "caption", fontSize = 20, width = 170, at = { -50, 0 },
                 with = { markup = false } },
      kit.Text { name = "Multiple", bind = "curMultipleTxt", style = "amount", fontSize = 24, width = 90, at = { 90, 0 } } } },
  -- The three bottom cards, face down until the landlord takes them.
  node { name = "Bottom", at = { 0, 258 },
    each(3, function(n) return card("Bottom" .. n, { 64, 90 }, { bind = "landlordPoker[]", at = { (n - 2) * 70, 0 } }) end) },
  kit.Box { name = "Waiting", bind = "waittingObj", style = "pill", size = { 420, 60 }, at = { 0, 60 }, fill = "#140610c8",
    kit.Text { text("Waiting for the deal…", "等待开局…"), style = "heading", fontSize = 26, width = 380 } },
  stack,
  own_seat(),
  other_seat(1, 1),
  other_seat(2, -1),
  -- The bars, above the hand.
  bar("BidBar", BARS_Y, {
    bid(0, text("No bid", "不叫"), -330, "silver"), bid(1, text("1 point", "1分"), -110, "blue"),
    bid(2, text("2 points", "2分"), 110, "purple"), bid(3, text("3 points", "3分"), 330, "red") }),
  bar("DoubleBar", BARS_Y, {
    kit.Button { text("No double", "不加倍"), name = "NoDouble", bind = "iMultipleBtns[]", style = "silver", size = { 200, 70 },
                 at = { -130, 0 } },
    kit.Button { text("Double", "加倍"), name = "Double", bind = "iMultipleBtns[]", style = "gold", size = { 200, 70 },
                 at = { 130, 0 } } }),
  bar("PlayBar", BARS_Y, {
    kit.Button { text("Pass", "不出"), name = "Pass", bind = "buYaoBtn", style = "silver", size = { 190, 70 }, at = { -230, 0 } },
    kit.Image { name = "PassCover", bind = "unBuYaoObj", size = { 190, 70 }, at = { -230, 0 }, color = "#1a1024b0",
                with = { plain = true, cornerRadius = 30 }, active = false, BoxCollider {} },
    kit.Button { text("Hint", "提示"), name = "Hint", bind = "tipBtn", style = "blue", size = { 190, 70 }, at = { 0, 0 } },
    kit.Button { text("Play", "出牌"), name = "Play", bind = "chuPaiBtn", style = "orange", size = { 190, 70 }, at = { 230, 0 } },
    kit.Image { name = "PlayCover", bind = "unChuPaiObj", size = { 190, 70 }, at = { 230, 0 }, color = "#1a1024b0",
                with = { plain = true, cornerRadius = 30 }, active = false, BoxCollider {} } }),
  kit.Box { name = "CannotBeat", bind = "unYaoBuQiTip", style = "pill", size = { 460, 50 }, at = { 0, -40 }, fill = "#140610d8",
    active = false,
    kit.Text { text("Nothing in your hand beats that play", "没有牌大过上家"), style = "heading", fontSize = 22, width = 430 } },
  effect(6, "fx_straight"), effect(7, "fx_pairs"), effect(8, "fx_plane"), effect(13, "fx_bomb"), effect(14, "fx_rocket"),
  effect(15, "fx_spring", 120),
  settlement,
  exit_panel,
  help,
})
