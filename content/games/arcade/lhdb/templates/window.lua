-- The gem-drop game's window, which its scene loads from the bundle: the board in the middle, whose waiting
-- rows its panel hides; the level and the drill track on the left with the drill heads of the bet lines; the
-- wins of the round flying up on the right; the jackpot above; the figures, the two steppers, auto play and
-- start below; the quit dialog, the help pages and the bonus drop over it all.
local BOARD = { -20, -40 }
local BOARD_SCALE = 1.15

-- A gem, cloned by the board for each of the round's gems. Its clips: the idle glint of each kind and the burst.
local function idle(offset)
  return clip { length = 2.4, loop = true, tracks = {
    { path = "Shine", field = "alpha", times = { 0, offset, offset + 0.3, offset + 0.7, 2.4 }, values = { 0, 0, 0.9, 0, 0 } },
    { path = "Shine", field = "scale", times = { 0, offset, offset + 0.3, offset + 0.7, 2.4 }, values = { 0.4, 0.4, 1, 0.4, 0.4 } } } }
end
local clips = { boom = clip { length = 0.55, tracks = {
  { path = "Face", field = "scale", times = { 0, 0.15, 0.55 }, values = { 1, 1.35, 0.3 }, eases = { "OutQuad", "InQuad" } },
  { path = "Face", field = "alpha", times = { 0, 0.3, 0.55 }, values = { 1, 1, 0 } },
  { path = "Flash", field = "alpha", times = { 0, 0.1, 0.45 }, values = { 0, 1, 0 } },
  { path = "Flash", field = "scale", times = { 0, 0.45 }, values = { 0.4, 1.6 } },
  { path = "Burst", field = "active", times = { 0 }, values = { true } } } } }
for kind = 0, 15 do clips["gem_" .. kind] = idle(0.3 + (kind % 5) * 0.3) end

template("LhdbGem", node { name = "Gem", scale = 0.9,
  GemController { genAnim = ".", face = "Face" },
  ClipPlayer { playOnEnable = false, clips = clips },
  kit.Image { "gem_0", name = "Face", size = { 76, 60 } },
  kit.Image { "gem_shine", name = "Shine", size = 34, at = { -14, 12 }, alpha = 0, additive = true },
  kit.Image { "kit/glow", name = "Flash", size = 110, alpha = 0, additive = true, color = "#fff0c0" },
  node { name = "Burst", active = false, kit.Burst { size = { 90, 90 }, count = 14 } } })

-- A line's share of a match's win, which flies up the right-hand column.
template("LhdbShare", node { name = "Share",
  kit.Image { "share_panel", name = "Back", size = { 200, 62 }, mode = "Sliced" },
  kit.Image { "gem_0", name = "Gem", size = { 52, 41 }, at = { -66, 0 } },
  kit.Text { "×", name = "Times", style = "caption", fontSize = 20, at = { -28, 0 }, color = "soft" },
  kit.Text { "0", name = "Num", style = "amount", fontSize = 22, width = 34, at = { -8, 0 } },
  kit.Text { "0", name = "Value", style = "win", fontSize = 26, width = 96, at = { 46, 0 } } })

local function board()
  local frames = {}
  for level = 1, 3 do
    local side = level + 3
    local first = level == 3 and -200 or -120
    frames[level] = kit.Image { "board_" .. side, name = "Frame" .. level, bind = "boardFrames[]", size = { side * 80 + 36, side * 60 + 36 },
                                at = { first + (side - 1) * 40, -150 + (side - 1) * 30 }, active = level == 1 }
  end
  return node { name = "CenterView", at = BOARD, scale = BOARD_SCALE,
    frames[1], frames[2], frames[3],
    node { name = "BottomLotteryPanel", Panel { clip = true, clipCenter = { 0, -60 }, clipSize = { 320, 300 } },
      LhdbBoom { vCurve = { { 0, 1.2 }, { 1, 0.85 }, { 2, 0.55 } } } } }
end

-- The drill track: three columns of fifteen bricks, one a level, filled from the bottom.
local function track()
  local columns = {}
  for level = 1, 3 do
    local x = (level - 2) * 46
    local bricks = {}
    for i = 0, 14 do
      bricks[#bricks + 1] = kit.Image { "brick_hole", name = "Hole" .. i, size = { 40, 24 }, at = { x, -222 + i * 26 } }
      bricks[#bricks + 1] = kit.Image { "brick", name = "Brick" .. ((level - 1) * 15 + i), bind = "brickList[]", size = { 40, 24 },
                                        at = { x, -222 + i * 26 } }
    end
    columns[level] = node { name = "Column" .. level, bricks,
      kit.Text { tostring(level), name = "Level", style = "caption", fontSize = 18, at = { x, -250 }, color = "gold" } }
  end
  return node { name = "LeftView", at = { -540, 0 },
    kit.Image { "DYG_1", name = "Rank", bind = "rank", size = { 150, 96 }, at = { 0, 246 } },
    kit.Text { text("LEVEL", "关卡"), name = "RankCaption", style = "caption", fontSize = 15, at = { 0, 280 }, color = "soft" },
    kit.Box { name = "Rock", size = { 170, 460 }, radius = 24, fill = "#1a120ce0", stroke = "#c8a060", at = { 0, -38 } },
    kit.Text { text("DRILL", "钻头"), name = "TrackCaption", style = "caption", fontSize = 16, at = { 0, 174 }, color = "gold" },
    columns[1], columns[2], columns[3] }
end

-- The drill heads of the bet lines, above the board: one for each line staked, with the single bet.
local function heads()
  return node { name = "DrillHeads", at = { BOARD[1], 222 },
    each(5, function(i)
      return node { name = "Head" .. i, bind = "zuanTouList[]", at = { (i - 3) * 84, 0 }, active = i == 1,
        kit.Image { "drill_head", name = "Bit", size = { 40, 50 }, at = { 0, 8 } },
        kit.Box { name = "Tag", style = "pill", size = { 70, 26 }, at = { 0, -26 }, fill = "#0e2430e8", stroke = "#ffd86a" },
        kit.Text { "0", name = "Text", style = "amount", fontSize = 16, width = 64, at = { 0, -26 } } }
    end) }
end

local function shares()
  return node { name = "TopRightView", at = { 470, 20 },
    kit.Box { name = "Frame", size = { 236, 560 }, radius = 24, fill = "#0a1418f4", stroke = "#c8a060", at = { 0, -10 } },
    kit.Text { text("WINS", "中奖"), name = "Caption", style = "caption", fontSize = 18, at = { 0, 246 }, color = "gold" },
    -- Until the first round: what the column will hold.
    kit.Text { text("Four or more alike side by side burst; what each line wins shows here",
                    "四颗以上相同宝石相连即消除，每条线赢得的分数显示在这里"),
               name = "Hint", style = "caption", fontSize = 18, width = 190, lines = 5, at = { 0, 20 }, color = "soft",
               active = false },
    node { name = "Scroll View",
      node { name = "Viewport", Panel { clip = true, clipCenter = { 0, -11 }, clipSize = { 224, 545 } },
        node { name = "Content", at = { -50, -196 } } } } }
end

local function figure(name, words, bind, x, width)
  return kit.Box { name = name, style = "pill", size = { width, 64 }, at = { x, 0 }, fill = "#0a1418e8", stroke = "#c8a060",
    kit.Text { words, name = "Caption", style = "caption", fontSize = 14, width = width - 30, at = { 0, 16 }, color = "gold" },
    kit.Text { "0", name = "Value", bind = bind, style = "amount", fontSize = 24, width = width - 24, at = { 0, -8 } } }
end

local function stepper(name, words, bind, down, up, x)
  return node { name = name, at = { x, 0 },
    kit.RoundButton { "minus", name = "Down", bind = down, tap = "OnClick" .. down, silent = true, size = 50, at = { -86, 0 } },
    kit.Box { style = "pill", size = { 112, 60 }, fill = "#0a1418e8", stroke = "#c8a060",
      kit.Text { words, name = "Caption", style = "caption", fontSize = 14, width = 96, at = { 0, 15 }, color = "gold" },
      kit.Text { "0", name = "Value", bind = bind, style = "amount", fontSize = 24, width = 96, at = { 0, -8 } } },
    kit.RoundButton { "plus", name = "Up", bind = up, tap = "OnClick" .. up, silent = true, size = 50, at = { 86, 0 } } }
end

local function controls()
  return node { name = "BottomView", at = { 0, -322 },
    figure("Total", text("TOTAL", "总分"), "totalDianShuValue", -500, 210),
    figure("Points", text("POINTS", "积分"), "presentDianShuValue", -290, 190),
    stepper("Lines", text("LINES", "线数"), "zhuShuValue", "zhuShuReduceBtn", "zhuShuAddBtn", -60),
    stepper("Bet", text("BET", "单线"), "danZhuDianValue", "danZhuReduceBtn", "danZhuAddBtn", 170),
    kit.ImageButton { "TuoGuan_10", name = "Auto", bind = "tuoGuanBtn", size = { 150, 70 }, at = { 370, 0 },
                      tap = "OnClicktuoGuanBtn", silent = true,
      CTexture { renderType = "Image", assetBundleName = "lhdbgameres", IconTitleTrim = "TuoGuan_" } },
    kit.ImageButton { "QueDing_10", name = "Start", bind = "sureBtn", size = { 180, 84 }, at = { 550, 4 },
                      tap = "OnClickSure", silent = true,
      CTexture { renderType = "Image", assetBundleName = "lhdbgameres", IconTitleTrim = "QueDing_" } } }
end

-- Above the bonus drop, so that the player may leave at any time.
local function top()
  return node { name = "Top", Panel { depth = 32 },
    kit.RoundButton { "left", name = "Return", bind = "quitBtn", tap = "OnClickQuitRoom", silent = true, anchor = "top-left",
                      margin = { 24, 18 } },
    kit.RoundButton { "help", name = "Help", bind = "helpBtn", tap = "OnClickHelpOpen", silent = true, anchor = "top-right",
                      margin = { 24, 18 } } }
end

local function jackpot()
  return node { name = "Jackpot", at = { BOARD[1], 318 },
    kit.Image { "jackpot_frame", name = "Frame", size = { 420, 86 }, mode = "Sliced" },
    kit.Text { text("JACKPOT", "奖池"), name = "Caption", style = "caption", fontSize = 18, at = { -130, 0 }, color = "gold" },
    kit.Text { "0", name = "Value", bind = "jackpotValue", style = "win", fontSize = 38, width = 240, at = { 40, -2 } } }
end

local function quit()
  return node { name = "ExitPanel", bind = "quitFrame", active = false, Panel { depth = 40 },
    kit.Image { name = "Veil", size = { 1334, 750 }, color = "#000000a0", with = { plain = true }, Anchor { stretch = "Cover" },
                BoxCollider {} },
    kit.Box { name = "Frame", size = { 620, 340 }, radius = 30, fill = "#10242ef4", stroke = "#c8a060" },
    kit.Text { text("Leave the treasure cave?", "离开宝藏洞穴？"), style = "title", fontSize = 32, width = 540, at = { 0, 110 } },
    kit.Text { text("Saving keeps your level, your drill bricks and your points for your next visit.",
                    "保存可保留关卡、钻头进度和积分，下次进入时继续。"), name = "Words", style = "body", fontSize = 20,
               width = 520, lines = 2, at = { 0, 36 } },
    kit.Button { text("Save and leave", "保存离开"), name = "Sure", bind = "saveBtn", tap = "OnClicksaveBtn", silent = true,
                 style = "green", size = { 230, 68 }, at = { -130, -90 } },
    kit.Button { text("Leave", "直接离开"), name = "NoSave", bind = "noSaveBtn", tap = "OnClicknoSaveBtn", silent = true,
                 style = "red", size = { 230, 68 }, at = { 130, -90 } },
    kit.RoundButton { "close", name = "Close", bind = "closequitFrameBtn", tap = "OnClickclosequitFrameBtn", silent = true,
                      at = { 290, 150 } } }
end

local function help()
  local pages = {
    text("Choose the lines and the bet of each line; a round costs the two together. START drops a board of gems. " ..
         "Four or more gems of a kind joined side by side burst and pay each line its share; the gems above fall, new " ..
         "gems fill the board from above, and whatever matches again pays again.",
         "选择线数和单线押分，每局花费为两者之积。按开始落下一盘宝石。四个或更多相连的同色宝石会消除，并按每条线分得奖金；" ..
         "上方宝石下落，空位由上方新宝石补满，再次相连的宝石继续得奖。"),
    text("A drill gem that reaches the bottom row breaks a brick of the drill track. Fifteen bricks finish a level: the " ..
         "board grows from 4 to 5 and 6 gems a side, and its matches pay more.",
         "钻头宝石落到最底行时会打碎钻头轨道上的一块砖。打碎十五块砖即过关：棋盘从每边4颗增加到5颗、6颗，得奖更高。"),
    text("After the third level the dragon-ball drop begins: the ball falls through the pegs into one of five jars, and " ..
         "its prize takes the place of your points. DROP sends it at once, or it goes by itself after 12 seconds. " ..
         "AUTO plays round after round until you stop it.",
         "通过第三关后开启龙珠探宝：龙珠穿过钉子落入五个罐子之一，罐中奖金取代你的积分。按投球立即开始，" ..
         "12秒后也会自动投出。托管会一局接一局地自动游戏，直到你取消。"),
  }
  local figures = { "gem-stone", "pick", "crystal-ball" }
  return node { name = "HelpPanel", bind = "helpPanel", active = false, Panel { depth = 36 },
    kit.Image { name = "Veil", size = { 1334, 750 }, color = "#000000a0", with = { plain = true }, Anchor { stretch = "Cover" },
                BoxCollider {} },
    kit.Box { name = "Frame", size = { 900, 540 }, radius = 30, fill = "#10242ef4", stroke = "#c8a060" },
    kit.Text { text("How to play", "玩法说明"), style = "title", fontSize = 34, width = 500, at = { 0, 228 } },
    each(3, function(i)
      return node { name = "Page" .. i, bind = "helpObjsList[]", active = i == 1,
        kit.Icon { figures[i], size = 96, at = { 0, 120 } },
        kit.Article { pages[i], size = { 780, 240 }, at = { 0, -56 } },
        kit.Text { i .. " / 3", name = "Number", style = "caption", fontSize = 18, at = { 0, -222 }, color = "soft" } }
    end),
    kit.RoundButton { "left", name = "Previous", bind = "helpUpBtn", tap = "OnClickhelpUpBtn", silent = true, at = { -400, 0 },
                      disabled = true },
    kit.RoundButton { "right", name = "Next", bind = "helpNextBtn", tap = "OnClickhelpNextBtn", silent = true, at = { 400, 0 } },
    kit.RoundButton { "close", name = "Close", bind = "helpCloseBtn", tap = "OnClickhelpCloseBtn", silent = true,
                      at = { 430, 250 } } }
end

-- The dragon-ball drop: ten pegs in four rows, numbered from the right, over five jars from the left.
local PEGS = { { -4, 130 }, { 46, 60 }, { -54, 60 }, { 96, -10 }, { -4, -10 }, { -104, -10 }, { 146, -80 }, { 46, -80 },
               { -54, -80 }, { -154, -80 } }
local function bonus()
  return node { name = "LongZhuTanBao", bind = "longZhuTanBao", active = false, Panel { depth = 30 },
    kit.Image { name = "Veil", size = { 1334, 750 }, color = "#000000b8", with = { plain = true }, Anchor { stretch = "Cover" },
                BoxCollider {} },
    kit.Image { "peg_board", name = "Frame", size = { 560, 600 }, mode = "Sliced", at = { 0, -30 } },
    kit.Box { name = "TitlePlate", style = "pill", size = { 520, 66 }, at = { 0, 318 }, fill = "#1a0e32", stroke = "#ffd86a" },
    kit.Text { text("DRAGON-BALL DROP", "龙珠探宝"), name = "Title", style = "display", fontSize = 36, width = 480, at = { 0, 318 } },
    node { name = "Board", at = { 0, 20 },
      each(10, function(i)
        return kit.Image { "peg", name = "Peg" .. (i - 1), bind = "destinations[]", size = 30, at = PEGS[i] }
      end),
      kit.Image { "dragon_ball", name = "Ball", bind = "longzhu", size = 44, at = { -4, 196 },
        kit.Glow { name = "BallGlow", size = 96, color = "#ffb020", alpha = 0.45 } },
      each(5, function(i)
        local x = (i - 3) * 100 - 4
        return node { name = "Pot" .. (i - 1),
          kit.Image { "jar_" .. (i - 1), name = "JarPicture", size = { 92, 144 }, at = { x, -252 } },
          kit.Box { name = "Plate", style = "pill", size = { 86, 30 }, at = { x, -158 }, fill = "#0a0618e8", stroke = "#ffd86a" } }
      end),
      each(5, function(i)
        local x = (i - 3) * 100 - 4
        return kit.Text { "0", name = "Jar" .. (i - 1), bind = "jarList[]", style = "amount", fontSize = 20, width = 80,
                          at = { x, -158 } }
      end) },
    node { name = "Figures", at = { 460, 60 },
      figure("Total", text("TOTAL", "总分"), "tanBaototalDianShuValue", 0, 220),
      node { name = "Below", at = { 0, -86 }, figure("Win", text("POINTS", "积分"), "tanBaopresentDianShuValue", 0, 220) } },
    node { name = "Clock", at = { 230, 230 },
      kit.Box { name = "Face", style = "pill", size = { 76, 50 }, fill = "#d0205a", stroke = "#ffdf7e" },
      node { name = "Count", bind = "tanBaoDaoJiShi", LhdbCountDown { countDown = "Time" },
        kit.Text { "12", name = "Time", style = "amount", fontSize = 28, width = 60 } } },
    kit.Button { text("DROP", "投球"), name = "Drop", bind = "longzhuStartBtn", tap = "OnClickLongZhuStartBtn", silent = true,
                 style = "gold", size = { 200, 76 }, at = { 460, -150 } },
    node { name = "Tip", bind = "tipFrame", active = false,
      kit.Box { name = "Frame", size = { 480, 300 }, radius = 30, fill = "#3a0e2ef8", stroke = "#ffd86a" },
      kit.Rays { size = 500, color = "#ffd24a", alpha = 0.3 },
      kit.Text { text("Treasure found!", "找到宝藏！"), style = "display", fontSize = 38, width = 420, at = { 0, 100 } },
      kit.Text { text("WON", "赢得"), style = "caption", fontSize = 18, at = { -120, 36 }, color = "gold" },
      kit.Text { "0", name = "Win", bind = "tipFrameCurCoin", style = "win", fontSize = 40, width = 220, at = { 50, 36 } },
      kit.Text { text("TOTAL", "总分"), style = "caption", fontSize = 18, at = { -120, -24 }, color = "gold" },
      kit.Text { "0", name = "Total", bind = "tipFrameTotalCoin", style = "amount", fontSize = 30, width = 220, at = { 50, -24 } },
      kit.Button { text("Collect", "收下"), name = "Collect", bind = "tipFrameBtn", tap = "OnClicktipFrameBtn", silent = true,
                   style = "green", size = { 200, 68 }, at = { 0, -100 } } } }
end

template("LhdbWindow", kit.Screen { script = "LhdbWindow", background = false,
  fields = { gemprefab = prototype "LhdbGem", jieSuanPanelPrefab = prototype "LhdbShare" },
  node { name = "CommonView", board(), track(), heads(), shares() },
  controls(),
  jackpot(),
  top(),
  quit(),
  help(),
  bonus(),
  -- Over the cave's wall, between the jackpot and the gems.
  node { name = "ToastPlace", at = { 40, 140 }, ToastPlace {} },
})
