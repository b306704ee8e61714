-- The three-card table's window, which its scene loads from the bundle: five seats round the pot, the own
-- seat at the bottom; the pot, the round and the cell score in the middle; the action bar along the bottom
-- edge; the comparison's VS panel; the restart and leave buttons after a game; help, share and settings.
local CARD, OWN_CARD = { 68, 95 }, { 84, 118 }
-- Where each place on the screen sits, the own seat first, and on which side its cards lie.
local PLACES = { { 540, -30, -1 }, { 330, 205, -1 }, { -330, 205, 1 }, { -540, -30, 1 } }

-- The comparison's layer, into which the two compared hands fly.
local compare_cards = node { name = "Cards" }

local function stamp(name, bind, picture, size)
  return kit.Image { picture, name = name, bind = bind, size = size, active = false }
end

-- Three card holders, each a face under its back, fanned out.
local function hand(size, step)
  return each(3, function(n)
    return node { name = tostring(n), bind = "pokers[]", at = { (n - 2) * step, 0 }, active = false,
      kit.Image { "Art/BackImage1", name = "Face", bind = "handPokers[]", size = size, active = false },
      kit.Image { "Art/BackImage1", name = "Back", bind = "bgs[]", size = size, active = false } }
  end)
end

-- The cards, the hand's name, the seat's stake and its marks. A mark (gave up, looked, lost) stands clear of
-- the cards, whose faces show when the game is over: at `mark_at`, off the hand's name below them.
local function score_and_poker(at, size, step, bet_at, mark_at)
  local width = size[1] + 2 * step
  local function marked(item) return item:set { at = mark_at } end
  return node { name = "ScoreAndPoker", bind = "scoreAndPoker", at = at, active = false,
    kit.Rays { name = "LotteryEffect", bind = "win", size = width * 2.2, color = "#ffd24a", alpha = 0.45, active = false },
    kit.Image { "gf_compare_frame", name = "CompareFrame", bind = "compareFrame", size = { width + 40, size[2] + 40 },
                active = false },
    node { name = "Holder", bind = "originalParent", node { name = "Poker", hand(size, step) } },
    node { name = "Lab",
      node { name = "PokerName", at = { 0, -size[2] / 2 - 8 }, active = false,
        kit.Image { "Art/card_type_0", name = "Name", bind = "pokerName", size = { 150, 38 } } },
      marked(stamp("GiveUp", "lab_give_up", "gf_gave_up", { 104, 40 })),
      marked(stamp("BeLook", "lab_be_look", "gf_looked", { 104, 40 })),
      marked(stamp("BeFailed", "fail", "gf_failed", { 104, 40 })) },
    kit.Box { name = "Score", style = "pill", size = { 104, 34 }, at = bet_at, fill = "#06121ccc",
      kit.Icon { "coin", size = 24, at = { -34, 0 } },
      kit.Text { "0", name = "Num", bind = "allBet", style = "amount", fontSize = 18, width = 64, at = { 12, 0 } } } }
end

-- The tip of the last action, the floating result and the clock, round the avatar at `head`.
local function seat_parts(head)
  local x, y = head[1], head[2]
  return {
    node { name = "StarPos", bind = "starPos", at = head },
    kit.Image { "Art/BackImage1", name = "Title", bind = "headTitle", size = 32, at = { x - 40, y + 40 }, active = false },
    node { name = "Banker", bind = "banker", at = { x + 40, y + 40 }, active = false,
      kit.Image { "gf_banker", name = "Mark", size = 40 },
      kit.Text { text("B", "庄"), name = "Letter", fontSize = 22, color = "#5a2400", bold = true, width = 36, at = { 0, 1 } } },
    kit.TableClock { name = "Clock", bind = "countDown", plain = true, at = { x, y }, active = false },
    node { name = "Tip", at = { x, y + 88 },
      kit.Image { "gf_tip_bg", name = "Bg", bind = "tipBg", size = { 150, 56 }, active = false },
      kit.Image { "Art/tip_follow", name = "Operate", bind = "tipOperate", size = { 130, 40 }, at = { 0, 4 }, active = false } },
    node { name = "Result", bind = "result", at = { x, y + 20 },
      kit.Image { "gf_result_win", name = "WinBg", size = { 150, 44 }, active = false },
      kit.Text { "", name = "WinScore", style = "amount", fontSize = 26, width = 140, color = "#ffe27a", active = false },
      kit.Image { "gf_result_lose", name = "LoseBg", size = { 150, 44 }, active = false },
      kit.Text { "", name = "LoseScore", style = "amount", fontSize = 26, width = 140, color = "#d9e2f2", active = false } } }
end

local function plate(x, y, money)
  return kit.Box { name = "Plate", style = "pill", size = { 168, 56 }, at = { x, y }, fill = "#06121cd8",
    kit.Text { name = "NickName", bind = "nameTxt", fontSize = 18, width = 150, at = { 0, 12 }, cut = true,
               with = { markup = false } },
    money }
end

local function other_seat(number, place)
  local x, y, side = place[1], place[2], place[3]
  local money = node { name = "Totalmoney",
    kit.Text { "0", name = "Money", bind = "userTotalMoney", style = "amount", fontSize = 18, width = 150, at = { 0, -13 } } }
  return node { name = "Player" .. number, script = "GoldFlowerPlayer", bind = "players[]", at = { x, y }, active = false,
    fields = { IsLeft = side > 0, parent = compare_cards },
    -- A seat above the middle has its stake over its cards and its marks under the hand's name; one below,
    -- its stake under the hand's name and its marks over its cards.
    score_and_poker({ side * 172, 8 }, CARD, 32, { 0, y > 0 and 76 or -100 },
                    { 0, y > 0 and -CARD[2] / 2 - 50 or CARD[2] / 2 + 24 }),
    kit.Avatar { size = 84, name = "HeadMask", at = { 0, 26 }, parts = { Head = "headIcon" } },
    plate(0, -40, money),
    seat_parts({ 0, 26 }),
    kit.HitArea { name = "SendCompare", bind = "sendCompareBtn", size = { 380, 170 }, at = { side * 84, 0 }, active = false } }
end

-- The own seat: the avatar and the chips at the left, the cards in the middle, raised over the bar on a turn.
local function own_seat()
  local money = kit.Number { name = "TotalMoney", bind = "GoldFlowerWindow.myMoney", style = "amount", fontSize = 18,
                             width = 150, at = { 0, -13 } }
  return node { name = "Player4", script = "GoldFlowerPlayer", bind = "players[]", at = { 0, -300 }, active = false,
    fields = { IsLeft = true, parent = compare_cards },
    score_and_poker({ 0, 52 }, OWN_CARD, 50, { 160, 0 }, { 0, OWN_CARD[2] / 2 + 24 }),
    kit.Avatar { size = 84, name = "HeadMask", at = { -560, 80 }, parts = { Head = "headIcon" } },
    plate(-410, 80, money),
    seat_parts({ -560, 80 }) }
end

local function action(name, bind, words, style, x)
  return kit.Button { words, name = name, bind = bind, style = style, size = { 116, 58 }, fontSize = 20, at = { x, -150 } }
end

local function chip(n)
  return kit.Image { "Art/ui_chip_bet_" .. ({ 2, 5, 10, 20 })[n], name = "chip" .. n .. "Btn", bind = "chipBtns[]", size = 76,
                     at = { (n - 2.5) * 84, 0 }, Button { pressedScale = 0.92 },
    kit.Text { "", name = "Text", style = "amount", fontSize = 22, width = 52, color = "#ffffff", outline = "#00000088" } }
end

local bar = kit.Group { name = "BottomPanel", size = { 1334, 10 }, anchor = "bottom", margin = { 0, 36 },
  node { name = "ChipBtn", bind = "chipHolder", at = { -130, -90 }, each(4, chip) },
  action("GiveUpBtn", "giveUpBtn", text("Give up", "弃牌"), "silver", 120),
  action("followBtn", "followBtn", text("Follow", "跟注"), "green", 240),
  action("SeePokerBtn", "seePokerBtn", text("Look", "看牌"), "blue", 360),
  action("ComparePokerBtn", "comparePokerBtn", text("Compare", "比牌"), "orange", 480),
  action("AllBetBtn", "allBetsBtn", text("All in", "全押"), "red", 600),
  kit.Button { text("Auto follow", "自动跟注"), name = "AlwaysFollowBtn", bind = "alwaysFollowBtn", style = "purple",
               size = { 190, 58 }, fontSize = 19, at = { 560, -150 },
    kit.Image { "gf_box_off", name = "Fg", size = 26, at = { -74, 0 } },
    kit.Image { "gf_box_on", name = "Bg", size = 26, at = { -74, 0 }, active = false } },
 }

-- After a game: play on or leave, between the countdown and the own cards.
local after_game = node { name = "EndPanel", at = { 0, -104 },
  kit.Button { text("Play on", "继续游戏"), name = "RestartBtn", bind = "reStartBtn", style = "gold", size = { 210, 66 },
               at = { 130, 0 }, active = false },
  kit.Button { text("Leave", "离开"), name = "ExitBtn", bind = "exitBtn", style = "silver", size = { 210, 66 },
               at = { -130, 0 }, active = false } }

-- A small plate of the middle: its words over its figure.
local function figure_pill(name, label_name, bind, words, x, y, width)
  return kit.Box { name = name, style = "pill", size = { width, 42 }, at = { x, y }, fill = "#06121cb8",
    kit.Text { words, style = "caption", fontSize = 13, width = width - 16, at = { 0, 9 }, color = "#ffe9b0" },
    kit.Text { "0", name = label_name, bind = bind, style = "amount", fontSize = 17, width = width - 16, at = { 0, -9 } } }
end

-- The pot, the round and the ante stand in the column between the two upper seats' hands, names and marks,
-- over the ring where the stakes' chips land.
local center = node { name = "CenterPanel",
  kit.Box { name = "AllBetNum", style = "pill", size = { 160, 46 }, at = { 0, 176 }, fill = "#06121cd0",
    kit.Text { text("Pot", "底池"), style = "caption", fontSize = 17, width = 48, at = { -50, 0 }, color = "#ffe9b0" },
    kit.Text { "0", name = "Num", bind = "totalBet", style = "amount", fontSize = 26, width = 96, at = { 22, 0 } } },
  node { name = "RoundNum", figure_pill("Plate", "CurNum", "curRound", text("Round", "轮数"), -42, 128, 80) },
  node { name = "BottomBet", figure_pill("Plate", "Num", "bottomBet", text("Ante", "底注"), 42, 128, 80) },
  kit.Image { "Art/BackImage1", name = "PokerStartPoint", size = CARD, at = { 0, 12 }, active = false,
    kit.Image { "Art/BackImage1", name = "Under", size = CARD, at = { 3, -3 } } },
  kit.TableClock { name = "PublicCountDown", bind = "publicCountDown", plain = true, at = { 0, 10 }, active = false } }

local function pill_notice(name, words, width)
  return kit.Box { name = name, style = "pill", size = { width, 56 }, fill = "#06121cd0", active = false,
    kit.Text { words, style = "heading", fontSize = 24, width = width - 30 } }
end

local function side(name, x)
  return node { name = name, at = { x, 40 },
    kit.Avatar { size = 110, name = "HeadMask", active = false },
    kit.Text { "", name = "Name", fontSize = 22, width = 220, at = { 0, -82 }, cut = true, with = { markup = false } } }
end

local verdict = {
  win = clip { length = 0.7, tracks = { { field = "scale", times = { 0, 0.35, 0.7 }, values = { 0.2, 1.2, 1 }, eases = { "OutBack" } } } },
  lose = clip { length = 0.8, tracks = { { field = "position.y", times = { 0, 0.8 }, values = { 120, 0 }, eases = { "OutBounce" },
                                           relative = true },
                                         { field = "alpha", times = { 0, 0.3 }, values = { 0, 1 } } } },
}

local compare = node { name = "ComparePanel",
  node { name = "Vs", bind = "vs", active = false,
    kit.Image { "gf_vs_band", name = "Band", size = { 1334, 300 }, Anchor { stretch = "Horizontal" } },
    kit.Image { "gf_vs", name = "Letters", size = { 190, 150 }, at = { 0, 30 } },
    ClipPlayer { playOnEnable = false, clips = {
      vs = clip { length = 1.2, tracks = { { path = "Letters", field = "scale", times = { 0, 0.3, 0.5 }, values = { 3, 0.9, 1 } } } },
      vs_lose_left = clip { length = 2.6, tracks = { { path = "Letters", field = "rotation.z", times = { 0, 0.2, 0.4, 0.6 }, values = { 0, 12, -8, 0 } },
                                                     { path = "Letters", field = "scale", times = { 0, 0.3, 0.5 }, values = { 3, 0.9, 1 } } } },
      vs_lose_right = clip { length = 2.6, tracks = { { path = "Letters", field = "rotation.z", times = { 0, 0.2, 0.4, 0.6 }, values = { 0, -12, 8, 0 } },
                                                      { path = "Letters", field = "scale", times = { 0, 0.3, 0.5 }, values = { 3, 0.9, 1 } } } } } } },
  compare_cards,
  side("Left", -160), side("Right", 160),
  kit.Image { "gf_cmp_win", name = "LeftAnim", size = { 150, 70 }, active = false, ClipPlayer { playOnEnable = false, clips = verdict } },
  kit.Image { "gf_cmp_win", name = "RightAnim", size = { 150, 70 }, active = false, ClipPlayer { playOnEnable = false, clips = verdict } },
  kit.Image { "gf_cmp_broken", name = "LoseLeftCmp", size = 120, at = { -160, 50 }, active = false },
  kit.Image { "gf_cmp_broken", name = "LoseRightCmp", size = 120, at = { 160, 50 }, active = false },
  pill_notice("Result", text("You lost the comparison", "比牌失败"), 380),
  -- Over the table's head, between the upper seats' tips, clear of every hand.
  kit.Box { name = "TipBoard", style = "pill", size = { 440, 48 }, at = { 0, 318 }, fill = "#06121cd8", active = false,
    kit.Text { text("Tap a player to compare hands with", "点击一位玩家与其比牌"), style = "heading", fontSize = 21, width = 416 } } }

local start = kit.Image { "gf_start", name = "StartAnim", size = { 460, 140 }, at = { 0, 40 }, active = false,
  ClipPlayer { playOnEnable = false, clips = { Animation1 = clip { length = 1.4, tracks = {
    { field = "scale", times = { 0, 0.3, 0.45 }, values = { 0.2, 1.15, 1 }, eases = { "OutBack" } },
    { field = "alpha", times = { 0, 0.15, 1.1, 1.4 }, values = { 0, 1, 1, 0 } } } } } } }

local exit_panel = kit.Dialog { name = "ExitTipPanel", bind = "exitTipPanel", title = text("Leave the table?", "离开牌桌？"),
  size = { 620, 360 }, dim = true, active = false, close = "cancleBtn",
  kit.Text { text("The game is still being played. If you leave now, your cards are given up and your stake stays in the pot.",
                  "牌局还在进行中。现在离开将视为弃牌，已下的注留在底池。"), style = "body", fontSize = 24, width = 520,
             at = { 0, 30 }, lines = 3 },
  kit.Button { text("Leave", "离开"), name = "SureBtn", bind = "SureExitBtn", style = "red", size = { 200, 68 }, at = { 0, -100 } } }

local help = kit.Dialog { name = "HelpPanel", bind = "helpPanel", title = text("How to play", "游戏规则"), size = { 960, 600 },
  dim = true, active = false, close = "closeHelpBtn",
  kit.Article { text(250101), name = "ScrollView", size = { 880, 480 }, at = { 0, -20 } } }

template("GoldFlowerWindow", kit.Screen { script = "GoldFlowerWindow", background = false,
  fields = { PokerPrefab = "Templates/FlyingCard", chipPrefab = "Templates/FlyingChip" },
  kit.Image { "gf_table", name = "Table", size = { 1300, 660 }, at = { 0, -8 } },
  kit.Image { "gf_pot_ring", name = "PotRing", size = { 540, 270 }, at = { 30, 4 } },
  node { name = "Templates", active = false,
    kit.Image { "Art/BackImage1", name = "FlyingCard", size = CARD },
    node { name = "FlyingChip",
      kit.Image { "Art/ui_chip_bet_1", name = "Face", size = 44 },
      kit.Text { "", name = "Text", style = "amount", fontSize = 15, width = 34, color = "#ffffff", outline = "#00000099" } } },
  node { name = "TopPanelLeft",
    kit.RoundButton { "left", name = "ReturnBtn", bind = "returnBtn", anchor = "top-left", margin = { 24, 18 } },
    kit.RoundButton { "help", name = "HelpBtn", bind = "helpBtn", anchor = "top-left", margin = { 104, 18 } } },
  node { name = "TopPanelRight",
    kit.RoundButton { "gear", name = "SettingBtn", bind = "settingBtn", anchor = "top-right", margin = { 24, 18 },
      kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } },
    kit.RoundButton { "camera", name = "Photograph", bind = "shareBtn", anchor = "top-right", margin = { 104, 18 } } },
  center,
  node { name = "WaitPanel", at = { 0, -150 },
    pill_notice("WaitOthers", text("Waiting for other players…", "等待其他玩家加入…"), 440),
    pill_notice("will_start_game", text("The game is about to start", "游戏即将开始"), 440) },
  kit.Glow { name = "LiuGuang", size = { 520, 260 }, at = { 0, -150 }, color = "#ffd86a", active = false },
  node { name = "PlayerPanel", own_seat(), other_seat(0, PLACES[1]), other_seat(1, PLACES[2]), other_seat(2, PLACES[3]),
         other_seat(3, PLACES[4]) },
  compare,
  start,
  bar,
  after_game,
  exit_panel,
  help,
})
