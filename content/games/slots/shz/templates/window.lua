-- Shz's window: the hall with its dragons, the cabinet with five reel columns, nine line badges a side and
-- the nine line pictures, the collect-or-double choice, the tips of a win and of the free rolls, the award
-- animations, the all-same panel, the marquee and the dice double-up, and the machine's controls.
local machine = require "games.slots.common.machine"
local theme = require "games.slots.shz.theme"

local W, H, S = theme.CELL_W, theme.CELL_H, theme.SYMBOL
local GOLD = "gold"

-- A column of three cells; each cell holds its picture, under which the frame of a win is placed.
local function column(c)
  local cells = {}
  for r = 1, 3 do
    table.insert(cells, node { name = "Cell" .. r, at = { 0, theme.ROW_Y[r] },
      kit.Image { theme.lit(((c + r) % 9) + 1), name = "Image", bind = "symbols[]", size = S } })
  end
  return node { name = "Column" .. c, script = "SlotLinePanel", bind = "slotPanel[]", at = { (c - 3) * W, 0 }, cells }
end

local function badges()
  local list = {}
  for n = 1, 9 do
    local y = theme.badge_y(n)
    table.insert(list, node { name = "Badge" .. n, script = "ShzMaryBox", bind = "numBox[]",
      kit.Image { "shz_badge_off_" .. n, name = "LeftOff", bind = "textureOff", size = { 40, 32 }, at = { -theme.BADGE_X, y } },
      kit.Image { "shz_badge_off_" .. n, name = "RightOff", size = { 40, 32 }, at = { theme.BADGE_X, y } },
      kit.Image { "shz_badge_on_" .. n, name = "LeftOn", bind = "textureLeftOn", size = { 40, 32 }, at = { -theme.BADGE_X, y }, active = false },
      kit.Image { "shz_badge_on_" .. n, name = "RightOn", bind = "textureRightOn", size = { 40, 32 }, at = { theme.BADGE_X, y }, active = false } })
  end
  return node { name = "Badges", list }
end

local function line_pictures()
  local list = {}
  for n = 1, 9 do
    table.insert(list, kit.Image { "shz_line_" .. n, name = "Line" .. n, bind = "lines[]", size = { 2 * theme.BADGE_X, 410 }, active = false })
  end
  return node { name = "LinePictures", Panel { depth = 2 }, list }
end

local function reels()
  local columns = {}
  for c = 1, 5 do table.insert(columns, column(c)) end
  return node { name = "Lines", script = "ColumnLines", bind = "lineShow",
    node { name = "Reels", Panel { clip = true, clipSize = { 5 * W, 3 * H }, depth = 1 }, columns },
    line_pictures(),
    badges() }
end

-- A dragon at the hall's top corner: it breathes at rest, and lunges with fire when free rolls come.
local function dragon(name, field, x, flip, rest, attack)
  return node { name = name, bind = field, at = { x, 250 },
    ClipPlayer { playOnEnable = false, clips = {
      [rest] = clip { length = 2.4, loop = true, tracks = {
        { path = "Body", field = "position.y", values = { 0, 8, 0 }, ease = "InOutSine" },
        { path = "Body", field = "scale", values = { 1, 1.04, 1 }, ease = "InOutSine" } } },
      [attack] = clip { length = 1.8, tracks = {
        { path = "Body", field = "scale", values = { 1, 1.35, 1.25, 1 } },
        { path = "Body", field = "position.x", values = { 0, flip and -90 or 90, flip and -70 or 70, 0 } },
        { path = "Fire", field = "alpha", values = { 0, 1, 1, 0 } } } } } },
    node { name = "Fire", Widget { size = { 260, 260 }, alpha = 0 }, kit.Rays { size = 280, color = "#ff7a2a", alpha = 0.9 } },
    kit.Image { "noto:dragon", name = "Body", size = 130, flip = flip and "Horizontal" or nil } }
end

-- The tips stand on ribbons whose plate is 0.62 of their height: a caption and its figure keep inside it.
local function tips()
  return {
    node { name = "ShouFenTip", at = { 0, 150 }, active = false, Panel { depth = 4 },
      kit.Image { "shz_tip_plate", name = "Plate", size = { 420, 110 } },
      kit.Text { text("WIN", "赢得"), name = "Caption", style = "caption", fontSize = 18, width = 200, at = { 0, 17 }, color = "gold" },
      kit.Text { name = "Label", bind = "commonWinTip", style = "win", fontSize = 36, width = 260, at = { 0, -11 } } },
    node { name = "FreeRoundStart", at = { 0, 230 }, active = false, Panel { depth = 4 },
      kit.Image { "shz_round_plate", name = "Plate", size = { 260, 70 } },
      node { name = "dijiju",
        kit.Text { text("ROUND", "第"), name = "Caption", style = "heading", fontSize = 26, width = 110, at = { -40, 0 }, color = "gold" },
        kit.Text { name = "valueTxt", bind = "curFreeRoundTip", style = "win", fontSize = 34, width = 80, at = { 60, 0 } } } },
    node { name = "FreeRoundSingleEnd", script = "ShzSingleFreeEnd", bind = "freeSingleEndTip", active = false, Panel { depth = 4 },
      kit.Image { "shz_tip_plate", name = "Plate", size = { 460, 120 } },
      kit.Text { text("ROUND", "第"), name = "Caption", style = "caption", fontSize = 20, width = 90, at = { -60, 19 }, color = "gold" },
      kit.Text { name = "Rounds", bind = "roundsTxt", style = "heading", fontSize = 24, width = 60, at = { 10, 19 }, color = "gold" },
      kit.Text { text("WON", "局赢得"), name = "Won", style = "caption", fontSize = 20, width = 90, at = { 80, 19 }, color = "gold" },
      kit.Text { name = "Number", bind = "numberTxt", style = "win", fontSize = 36, width = 300, at = { 0, -13 } } },
    node { name = "FreeRoundAllEnd", active = false, Panel { depth = 5 },
      kit.Dimmer { alpha = 0.5 },
      -- The total stands on a card of its own, over the lit symbols of the last round.
      kit.Box { name = "Card", style = "solid", size = { 840, 300 }, at = { 0, 14 }, kit.PopIn() },
      kit.Image { "shz_tip_banner", name = "Banner", size = { 760, 200 }, kit.PopIn() },
      node { name = "dijiju", kit.PopIn(),
        kit.Text { text("FREE ROLLS WON", "免费游戏共赢得"), name = "Caption", bind = "freeAllEndCaption", style = "heading",
                   fontSize = 30, width = 460, at = { 0, 40 }, color = "gold" },
        -- Over a series met in its middle: the rolls played since.
        kit.Text { text("FREE ROLLS WON SINCE YOU CAME BACK", "回来后的免费游戏共赢得"), name = "SinceCaption",
                   bind = "freeAllEndSinceCaption", style = "heading", fontSize = 24, width = 540, at = { 0, 40 },
                   color = "gold", active = false },
        node { name = "valueTxt", at = { 0, -20 },
          kit.Text { name = "valueTxt", bind = "freeAllEndTip", style = "win", fontSize = 60, width = 460 } } } } }
end

local function award(n)
  return node { name = n and ("bibie_" .. n) or "bibie_any", script = "ShzFreeRollAnimCtrl", bind = n and "freeRollAnimList[]" or "freeRollAnimAny",
                active = false, Panel { depth = 6 }, fields = { dbAnimName = "animation" },
    node { name = "Anim", bind = "dbAnim",
      ClipPlayer { playOnEnable = false, clips = { animation = clip { length = 2, tracks = {
        { path = "Banner", field = "scale", values = { 0.2, 1.15, 1 } }, { path = "Banner", field = "alpha", values = { 0, 1, 1 } },
        { path = "Rays", field = "alpha", values = { 0, 0.9, 0.7 } } } } } },
      node { name = "Rays", Widget { size = { 700, 700 }, alpha = 0 }, kit.Rays { size = 760, color = "#ffcf40" } },
      node { name = "Banner", Widget { size = { 760, 260 }, alpha = 0 },
        kit.Image { "shz_tip_banner", name = "Plate", size = { 760, 200 } },
        kit.Text { text("FREE ROLLS", "免费游戏"), name = "Caption", style = "heading", fontSize = 34, width = 400, at = { 0, 50 }, color = "gold" },
        kit.Text { n and tostring(n) or "", name = "Count", bind = not n and "countTxt" or nil, style = "display", fontSize = 96, width = 300,
                   at = { 0, -20 }, color = "gold", outline = "#4a0a0a" } } } }
end

local function awards()
  local list = {}
  for _, n in ipairs { 6, 10, 14, 18, 22, 30 } do table.insert(list, award(n)) end
  table.insert(list, award(nil))
  return node { name = "FreeRollPanel", list }
end

-- The all-same panel: at rest every figure is clear; each animation shows its own.
local ALL_SAME_WORDS = {
  zyt = { "HALL OF LOYALTY", "忠义堂" }, ttxd = { "FOR HEAVEN'S WAY", "替天行道" }, songjiang = { "ALL SONG JIANG", "全宋江" },
  linchong = { "ALL LIN CHONG", "全林冲" }, lzs = { "ALL LU ZHISHEN", "全鲁智深" }, dadao = { "ALL BROADSWORDS", "全大刀" },
  cq = { "ALL BLADES", "全利刃" }, futou = { "ALL AXES", "全斧头" }, qinglong = { "ALL DRAGONS", "全青龙" },
  tiejian = { "ALL HEROES", "全英雄" }, wuqi = { "ALL WEAPONS", "全兵器" }, quanpan = { "ALL THE SAME", "全盘" },
}
local function all_same()
  local clips, figures = {}, {}
  for _, entry in ipairs(theme.ALL_SAME) do
    local figure = "F_" .. entry.name
    clips[entry.name] = clip { length = 1.2, tracks = {
      { path = figure, field = "alpha", values = { 0, 1, 1 } }, { path = figure, field = "scale", values = { 2, 0.9, 1 } } } }
    local pictures = {}
    for k, s in ipairs(entry.symbols or { entry.symbol }) do
      local count = entry.symbols and #entry.symbols or 1
      table.insert(pictures, kit.Image { theme.lit(s), name = "Symbol" .. k, size = count > 1 and 130 or 180,
                                         at = { (k - (count + 1) / 2) * 140, 70 } })
    end
    local words = ALL_SAME_WORDS[entry.name]
    table.insert(figures, node { name = figure, Widget { size = { 600, 360 }, alpha = 0 },
      pictures,
      kit.Text { text(words[1], words[2]), name = "Title", style = "display", fontSize = 54, width = 640, at = { 0, -60 }, color = "gold",
                 outline = "#0a2a20" } })
  end
  return node { name = "QuanTong", script = "ShzQuanTongPanel", bind = "quantongPanel", active = false, Panel { depth = 6 },
    kit.Dimmer { alpha = 0.55 },
    kit.Rays { size = 900, color = "#ffcf40", alpha = 0.6 },
    node { name = "shz_quanp", bind = "dbAnim", ClipPlayer { playOnEnable = false, clips = clips }, figures },
    kit.Image { "shz_allsame_plate", name = "Plate", size = { 700, 150 }, at = { 0, -170 } },
    kit.Number { name = "quanpan_Txt", bind = "winMoneyTxt", style = "win", fontSize = 56, width = 460, at = { 0, -166 } } }
end

local function choice()
  return node { name = "ChoicePanel", bind = "choicePanel", at = { 0, -130 }, active = false, Panel { depth = 4 },
    node { name = "shoufen", bind = "shouFenBtn", at = { -130, 0 }, Widget { size = { 220, 76 } }, Button {},
      kit.Image { "shz_btn_collect", name = "Face", size = { 220, 76 } },
      kit.Text { text("COLLECT", "收分"), name = "Word", style = "heading", fontSize = 30, width = 190 } },
    node { name = "bibei", bind = "biBeiBtn", at = { 130, 0 }, Widget { size = { 220, 76 } }, Button {},
      kit.Image { "shz_btn_double", name = "Face", size = { 220, 76 } },
      kit.Text { text("DOUBLE UP", "比倍"), name = "Word", style = "heading", fontSize = 30, width = 190 } },
    kit.Number { name = "winNum", bind = "choiceWinTxt", style = "amount", fontSize = 24, width = 200, at = { 0, 56 } } }
end

-- The marquee: a ring of 24 boxes around four one-symbol reels, the scores and the pay lamps.
local function ring()
  local boxes = {}
  for n = 1, 24 do
    local s = theme.RING[n]
    table.insert(boxes, node { name = "Box" .. n, script = "ShzMaryBox", bind = "maryBoxs[]", at = theme.box_at(n),
      kit.Image { "shz_box", name = "Off", bind = "textureOff", size = { theme.BOX_W, theme.BOX_H } },
      s == 0 and kit.Image { "shz_box_exit", name = "Symbol", size = { 80, 60 } } or kit.Image { theme.lit(s), name = "Symbol", size = 64 },
      kit.Image { "shz_box_lit", name = "On", bind = "textureRightOn", size = { theme.BOX_W, theme.BOX_H }, active = false },
      kit.Image { "shz_box_frame", name = "Kuang", size = { theme.BOX_W + 16, theme.BOX_H + 16 }, active = false } })
  end
  return node { name = "Ring", boxes }
end

local REEL_X = { -180, -60, 60, 180 }
local function centre()
  local reels = {}
  for i = 1, 4 do
    table.insert(reels, node { name = "Reel" .. i, script = "SlotLinePanel", bind = "slotPanels[]", at = { REEL_X[i], 0 },
      node { name = "Cell1", kit.Image { theme.lit(i + 1), name = "Image", bind = "symbols[]", size = 92 } } })
  end
  return node { name = "Centre", at = { 0, 66 },
    kit.Image { "shz_mary_window", name = "Window", size = { 480, 118 } },
    node { name = "Reels", Panel { clip = true, clipSize = { 470, 108 }, depth = 1 }, reels },
    kit.Text { text("CHANCES", "次数"), name = "Caption", style = "caption", fontSize = 13, width = 56, at = { 268, 24 }, color = GOLD },
    kit.Text { name = "Times", bind = "timeTxt", style = "win", fontSize = 28, width = 56, at = { 268, -8 } } }
end

local RESULT_LISTS = { "resultListOneAnim", "resultListTwoAnim", "resultListThreeAnim", "resultListFourAnim" }
local function win_panel()
  local results = {}
  for i = 1, 4 do
    local list = RESULT_LISTS[i] .. "[]"
    local items = { kit.Image { "shz_reel_win", name = "Win", bind = list, size = 102, at = { REEL_X[i], 66 }, active = false } }
    for s = 2, 9 do
      table.insert(items, kit.Text { "×" .. theme.RING_MULTIPLES[s], name = "Pays" .. s, bind = list, style = "outlined", fontSize = 20,
                                     width = 100, at = { REEL_X[i], 32 }, color = GOLD, active = false })
    end
    table.insert(results, node { name = "ResultList" .. (i - 1), Panel { depth = 2 }, items })
  end
  local lamps, lit = {}, {}
  for s = 2, 9 do
    local x = (s - 5.5) * 72
    table.insert(lamps, node { name = "Lamp" .. s, at = { x, -88 },
      kit.Image { theme.lit(s), name = "Symbol", size = 50, at = { 0, 6 } },
      kit.Text { "×" .. theme.RING_MULTIPLES[s], name = "Pays", style = "outlined", fontSize = 16, width = 66, at = { 0, -26 }, color = GOLD } })
    table.insert(lit, kit.Image { "shz_lamp_lit", name = "Lit" .. s, bind = "resultTipListAnim[]", size = 66, at = { x, -88 },
                                  active = false })
  end
  local function amount(name, words, x, field)
    return node { name = name, at = { x, -20 },
      kit.Text { words, name = "Caption", style = "caption", fontSize = 16, width = 160, at = { 0, 14 }, color = GOLD },
      kit.Text { name = "valueTxt", bind = field, style = "amount", fontSize = 24, width = 170, at = { 0, -12 } } }
  end
  return node { name = "WinPanel",
    kit.Image { "shz_mary_panel", name = "Back", size = { 600, 84 }, at = { 0, -20 } },
    amount("ScoreLabel", text("CHIPS", "筹码"), -190, "myScoreTxt"),
    amount("WinLabel", text("BONUS WIN", "奖励"), 0, "winScoreTxt"),
    amount("BetLabel", text("TOTAL BET", "总下注"), 190, "perScoreTxt"),
    results,
    node { name = "Lamps", lamps },
    node { name = "TipLightList", lit } }
end

local function marquee()
  return node { name = "MarySlotPanel", script = "ShzMarySlotPanel", bind = "marySlotPanel", at = { 0, -12 }, active = false,
                fields = { showMax = 6, runTime = 1 },
    kit.Box { name = "Frame", style = "panel", size = { 860, 470 }, fill = "#140a04f0", stroke = "#ffd76a" },
    ring(),
    centre(),
    win_panel() }
end

-- The dice double-up: the history, the dealer, the player's figures, three areas and four buttons. The areas
-- and their lights stand low enough that a lit one stays clear of the player's card above the small area.
local AREA_Y = -65
local function area(name, field, x, words, pays)
  local chips = {}
  for k = 1, 4 do
    table.insert(chips, kit.Image { "shz_chip", name = "Chip" .. k, bind = "chipIcons[]", size = 40,
                                    at = { 78, -44 + (k - 1) * 9 }, active = false })
  end
  return node { name = name, script = "ShzAreaBtn", bind = field, at = { x, AREA_Y }, Widget { size = { 230, 140 } },
    kit.Image { "shz_area_" .. name, name = "Face", size = { 230, 140 } },
    kit.Text { words, name = "Word", style = "display", fontSize = 40, width = 200, at = { 0, 30 }, color = GOLD, outline = "#20100a" },
    kit.Text { pays, name = "Pays", style = "caption", fontSize = 18, width = 200, at = { 0, -4 } },
    kit.Image { "shz_area_light", name = "Light", bind = "lightTex", size = { 250, 160 }, active = false },
    kit.Image { "shaiziPic1", name = "Die1", bind = "diceTexList[]", size = 48, at = { -52, -38 }, active = false },
    kit.Image { "shaiziPic1", name = "Die2", bind = "diceTexList[]", size = 48, at = { 2, -38 }, active = false },
    chips }
end

local function dice_button(name, field, x, words)
  return node { name = name, script = "ShzBtn", bind = field, at = { x, -182 }, Widget { size = { 170, 64 } }, Button {},
    kit.Image { "shz_dice_" .. name .. "_on", name = "On", bind = "textureOn", size = { 170, 64 }, active = false },
    kit.Image { "shz_dice_" .. name .. "_off", name = "Off", bind = "textureOff", size = { 170, 64 } },
    kit.Text { words, name = "Word", style = "heading", fontSize = 24, width = 150 } }
end

local function compare()
  local cards, arrows, tips = {}, {}, {}
  for k = 1, 7 do
    table.insert(cards, kit.Image { "shz_card_back", name = "Card" .. k, bind = "pokerLists[]", size = theme.CARD, at = { -250, 180 },
                                    active = false })
  end
  for k, x in ipairs { -260, 0, 260 } do
    table.insert(arrows, node { name = "Arrow" .. k, bind = "arrows[]", at = { x, AREA_Y + 93 },
      ClipPlayer { playOnEnable = false, clips = { newAnimation = clip { length = 0.8, loop = true, tracks = {
        { path = "Face", field = "position.y", values = { 0, -12, 0 }, ease = "InOutSine" } } } } },
      kit.Image { "shz_arrow", name = "Face", size = { 50, 42 } } })
    table.insert(tips, kit.Image { "shz_area_light", name = "Tip" .. k, bind = "areaTips[]", size = { 250, 160 }, at = { x, AREA_Y },
                                   alpha = 0.5, kit.Blink { alpha = 0.2, seconds = 0.6 } })
  end
  return node { name = "ComparePanel", script = "ShzComparePanel", bind = "comparePanel", at = { 0, -25 }, active = false,
    kit.Image { "shz_dice_felt", name = "Felt", size = { 1000, 470 } },
    node { name = "History",
      node { name = "Birth", bind = "birthPoint", at = { -250, 180 } },
      node { name = "Start", bind = "startPoint", at = { -250, 180 } },
      kit.Box { name = "Row", style = "well", size = { 560, 84 }, at = { 50, 180 } },
      cards,
      kit.Text { name = "Rounds", bind = "curRoundTxt", style = "heading", fontSize = 28, width = 90, at = { 390, 180 }, color = GOLD } },
    node { name = "Dealer", bind = "peopleAnim", at = { 0, 80 },
      ClipPlayer { playOnEnable = false, clips = {
        rol = clip { length = 1.6, tracks = { { path = "Cup", field = "rotation.z", values = { 0, -25, 25, -25, 25, -15, 0 } },
                                             { path = "Cup", field = "position.y", values = { 0, 18, 0, 18, 0, 10, 0 } } } },
        stop = clip { length = 2, loop = true, tracks = { { path = "Figure", field = "scale", values = { 1, 1.03, 1 }, ease = "InOutSine" } } },
        win = clip { length = 1.2, tracks = { { path = "Figure", field = "scale", values = { 1, 1.15, 1 } },
                                              { path = "Figure", field = "rotation.z", values = { 0, -8, 8, 0 } } } },
        lose = clip { length = 1.2, tracks = { { path = "Figure", field = "position.y", values = { 0, -14, 0 } },
                                               { path = "Figure", field = "scale", values = { 1, 0.92, 1 } } } } } },
      kit.Image { "noto:man-mage", name = "Figure", size = 120, at = { -70, 0 } },
      kit.Image { "noto:game-die", name = "Cup", size = 70, at = { 40, -10 } } },
    node { name = "userInfo", at = { -380, 112 },
      kit.Box { name = "Back", style = "card", size = { 176, 184 }, fill = "#0a2018e0", stroke = "#c9a04a" },
      kit.Image { name = "headIImage", bind = "mHeadTex", size = 64, at = { 0, 52 } },
      kit.Text { name = "userName", bind = "userName", fontSize = 16, width = 156, cut = true, at = { 0, 8 } },
      kit.Text { text("CHIPS", "筹码"), name = "ChipsCaption", style = "caption", fontSize = 14, width = 80, align = "left", at = { -78, -22 }, color = GOLD },
      kit.Text { name = "Chips", bind = "userMoney", style = "amount", fontSize = 18, width = 100, align = "right", at = { 78, -22 } },
      kit.Text { text("STAKE", "押注"), name = "StakeCaption", style = "caption", fontSize = 14, width = 80, align = "left", at = { -78, -48 }, color = GOLD },
      kit.Text { name = "Stake", bind = "totalBet", style = "amount", fontSize = 18, width = 100, align = "right", at = { 78, -48 } },
      kit.Text { text("WON", "赢得"), name = "WonCaption", style = "caption", fontSize = 14, width = 80, align = "left", at = { -78, -74 }, color = GOLD },
      kit.Text { name = "Won", bind = "income", style = "amount", fontSize = 18, width = 100, align = "right", at = { 78, -74 } } },
    area("small", "small", -260, text("SMALL", "小"), text("2 - 6  ×2", "2 - 6  赔2倍")),
    area("equal", "equal", 0, text("SEVEN", "和"), text("7  ×4", "7  赔4倍")),
    area("big", "big", 260, text("BIG", "大"), text("8 - 12  ×2", "8 - 12  赔2倍")),
    arrows, tips,
    dice_button("half", "reduceBtn", -330, text("HALF", "减半")),
    dice_button("double", "addBtn", -120, text("DOUBLE", "加倍")),
    dice_button("end", "endBtn", 120, text("COLLECT", "收分")),
    dice_button("continue", "continueBtn", 330, text("CONTINUE", "继续")),
    node { name = "Result", bind = "resultPopUpObj", at = { 0, 80 }, active = false, Panel { depth = 3 },
      kit.Image { "images/bibei000/shz_sheng-1", name = "Title", bind = "resultPopTex", size = { 240, 90 }, at = { 0, 20 }, kit.PopIn() },
      kit.Text { name = "Amount", bind = "resultPopText", style = "win", fontSize = 40, width = 300, at = { 0, -40 } } } }
end

local function counters()
  return node { name = "Jackpots",
    machine.counter("Mini", "MiniJackPotLabel", -130, text("MINI", "迷你"), "shz_counter_mini"),
    machine.counter("Mega", "MegaJackPotLabel", 130, text("MEGA", "超级"), "shz_counter_mega") }
end

template("prefab/ziKuang", node { name = "ziKuang", Panel { depth = 3 },
  kit.Image { "shz_cell_frame", name = "Frame", size = { W + 12, H + 12 }, kit.Blink { alpha = 0.55, seconds = 0.4 } } })

window("SHZWindow", kit.Screen { script = "ShzWindow", background = false,
  kit.Image { "shz_bg", name = "Bg", bind = "bg", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
  counters(),
  node { name = "DragonAnim",
    dragon("longlong", "freeDragonAnimOne", -440, false, "idel_2", "skill_2"),
    dragon("longlong_2", "freeDragonAnimTwo", 440, true, "idel", "skill") },
  node { name = "NormalSlotPanel", bind = "normalPanel", at = theme.REELS_AT,
    kit.Image { "shz_cabinet", name = "Cabinet", size = { 5 * W + 130, 3 * H + 64 } },
    reels(),
    kit.HitArea { name = "CloseEffectLine", bind = "closeEffectLine", size = { 5 * W, 3 * H }, active = false },
    choice(),
    tips(),
    awards(),
    all_same() },
  node { name = "MaryEnterAnim", bind = "maryJoinInAnim", active = false, Panel { depth = 7 },
    ClipPlayer { playOnEnable = false, clips = { animation = clip { length = 2, tracks = {
      { path = "Title", field = "scale", values = { 0.2, 1.2, 1, 1 } }, { path = "Title", field = "alpha", values = { 0, 1, 1, 0 } } } } } },
    kit.Burst { size = 900, color = "gold" },
    node { name = "Title", Widget { size = { 800, 200 } },
      kit.Text { text("MARQUEE BONUS", "小玛丽"), style = "display", fontSize = 96, width = 900, color = "gold", outline = "#3a1000" } } },
  marquee(),
  compare(),
  machine.seats(),
  machine.top(),
  machine.controls(),
  machine.pager(),
})
