-- The fruit machine's window, which its scene loads from the bundle: the cabinet with its ring of 24 lamps and
-- the screen inside it (the win, the guess, the special prizes), the eight fruit areas, the strip of results,
-- the controls, the automatic play's tray and the rules.
local fruits = require "games.arcade.fruit_machine.fruits"

local STEP = 80
local RING = { -262, -24 }

local function lamp(k)
  return kit.Image { "lamp_" .. k, name = tostring(k), bind = "SgjUMainView.iconPos[]", size = 76,
                     at = fruits.place(k, STEP),
    kit.Image { "lamp_glow", name = "Point", size = 86, alpha = 0 },
    node { name = "LotteryEffect", active = false, kit.Sparkle { size = { 70, 70 }, count = 4 } } }
end

-- The light's nodes: the head, node 0, runs ahead; each other node takes the place of the one before it.
local function light(i)
  local target = "Light" .. ((i + 1) % 24)
  local next = i == 0 and "Light23" or (i > 1 and "Light" .. (i - 1) or nil)
  return kit.Image { "lamp_light", name = "Light" .. i, bind = "SgjUMainView.turntableNodeList[]", size = 86,
                     at = fruits.place(i, STEP), active = false,
    SgjUTurntableNode { iHead = i == 0, targetNode = target, nextNode = next },
    node { name = "Point" } }
end

local function special(prize)
  local words = fruits.SPECIALS[prize]
  return node { name = "SpecialLottery" .. prize, bind = "SgjUMainView.specialLotteryAnims[]", active = false,
    ClipPlayer { playOnEnable = false, clips = { newAnimation = clip { length = 2.6, tracks = {
      { path = "Banner", field = "scale", times = { 0, 0.35, 0.6 }, values = { 0.2, 1.15, 1 }, eases = { "OutBack" } },
      { path = "Banner", field = "alpha", times = { 0, 2.2, 2.6 }, values = { 1, 1, 0 } } } } } },
    -- In the title's place, solid, so that nothing shows through it, and clear of the win and of the guess below.
    node { name = "Banner", at = { 0, 158 },
      kit.Box { size = { 340, 80 }, radius = 24, fill = "#7a1fa8", stroke = "#ffdf7e" },
      kit.Text { text("Special prize", "特别奖"), style = "caption", fontSize = 18, width = 300, at = { 0, 22 }, color = "gold" },
      kit.Text { text(words[1], words[2]), style = "display", fontSize = 36, width = 310, at = { 0, -10 } },
      kit.Burst { size = { 340, 90 } } } }
end

local function guess_side(side, words, range, x)
  return node { name = side, at = { x, 0 },
    kit.ImageButton { "guess_side", name = "Button", bind = side == "Small" and "smallBtn" or "bigBtn", size = { 124, 96 },
                      tap = side == "Small" and "OnClickSmallBtn" or "OnClickBigBtn", silent = true,
      kit.Text { words, style = "display", fontSize = 34, width = 110, at = { 0, 10 }, color = "#5a1a00", outline = "#fff6cc" },
      kit.Text { range, style = "caption", fontSize = 18, width = 110, at = { 0, -26 }, color = "#5a1a00" } } }
end

local function guess()
  return node { name = "ComparePanel", bind = "comparePanel", at = { 0, -70 }, active = false,
    kit.Box { name = "Backdrop", size = { 372, 196 }, radius = 24, fill = "#12052af8", stroke = "#ffdf7e80", at = { 0, -8 } },
    node { name = "LotteryingAnim",
      node { name = "Left", at = { -114, 0 }, scale = 0, kit.Image { "guess_light", size = { 160, 136 } },
        kit.Image { "guess_frame", name = "kuang", size = { 144, 116 }, active = false } },
      node { name = "Right", at = { 114, 0 }, scale = 0, kit.Image { "guess_light", size = { 160, 136 } },
        kit.Image { "guess_frame", name = "kuang", size = { 144, 116 }, active = false } } },
    node { name = "Btn",
      guess_side("Small", text("SMALL", "小"), "1 - 6", -114),
      guess_side("Big", text("BIG", "大"), "7 - 13", 114),
      kit.Image { "guess_white", name = "SmallBaiTex", size = { 124, 96 }, at = { -114, 0 }, alpha = 0 },
      kit.Image { "guess_white", name = "BigBaiTex", size = { 124, 96 }, at = { 114, 0 }, alpha = 0 } },
    kit.Image { "guess_dial", name = "Dial", size = 92 },
    kit.Text { "0", name = "ChaneVal", style = "display", fontSize = 44, width = 76 },
    kit.Text { text("Big or small? Guess to double the win.", "猜大小，赢分翻倍。"), name = "Hint", style = "caption",
               fontSize = 18, width = 340, at = { 0, -80 }, color = "soft" },
    kit.Box { name = "Clock", bind = "sgjUCountDown", style = "pill", size = { 64, 40 }, at = { 0, 76 }, fill = "#d0205a",
              stroke = "#ffdf7e", active = false, SgjUCountDown { countDown = "Time" },
      kit.Text { "5", name = "Time", style = "amount", fontSize = 26, width = 50 } } }
end

local function screen()
  return node { name = "Screen",
    kit.Image { "screen", name = "Glass", size = { 396, 396 }, mode = "Sliced" },
    kit.Text { text("FRUIT MACHINE", "经典水果机"), name = "Title", style = "display", fontSize = 36, width = 340,
               at = { 0, 150 } },
    kit.Box { name = "WinBox", style = "well", size = { 330, 74 }, at = { 0, 84 }, fill = "#0a0220e0", stroke = "#ffdf7e",
      kit.Text { text("WIN", "赢分"), style = "caption", fontSize = 18, width = 80, at = { -124, 18 }, color = "gold" },
      kit.Number { name = "Win", bind = "winVal", style = "win", fontSize = 34, width = 300, at = { 0, -6 } } },
    kit.Icon { "slot-machine", name = "Idle", size = 120, at = { 0, -70 } },
    guess(),
    each({ 3, 4, 5, 6, 7, 8, 9, 10, 11 }, special),
    node { name = "CoinAnim", bind = "coinAnim", active = false,
      ClipPlayer { playOnEnable = false, clips = { newAnimation = clip { length = 1.8, tracks = {
        { field = "alpha", times = { 0, 1.5, 1.8 }, values = { 1, 1, 0 } } } } } },
      kit.CoinShower { size = { 500, 420 }, count = 50, at = { 0, -120 } } } }
end

local function cabinet()
  return node { name = "Cabinet", at = RING,
    kit.Image { "cabinet", name = "Body", size = { 640, 640 } },
    screen(),
    node { name = "Ring", LampRing {},
      node { name = "Lamps", each(24, function(n) return lamp(n - 1) end) },
      node { name = "Lights", each(24, function(n) return light(n - 1) end) } } }
end

local function area(a)
  local x, y = 128 + 148 * (a % 4), a < 4 and 110 or -64
  return node { name = "Area" .. a, at = { x, y },
    node { name = "Hit", bind = "SgjUMainView.betAreaLotteryAnims[]", active = false,
      kit.Glow { size = 200, color = "#ffd24a" }, kit.Sparkle { size = { 130, 130 }, count = 5 } },
    kit.ImageButton { "SgjUBtn" .. a, name = "Button", bind = "chipbtns[]", size = { 124, 124 }, tap = { "OnClickChipBtn", a },
                      silent = true },
    kit.Image { "mark", name = "Mark", bind = "btnStateShows[]", size = { 138, 138 }, active = false },
    kit.Box { name = "Stake", style = "pill", size = { 118, 32 }, at = { 0, -80 }, fill = "#0a0220e0", stroke = "#ffdf7e",
      kit.Text { "0", name = "Bet", bind = "betVals[]", style = "amount", fontSize = 22, width = 100 } } }
end

local function history()
  local places = { { -35, 35 }, { 35, 35 }, { 105, 35 }, { -35, -35 }, { 35, -35 }, { 105, -35 }, { -105, 35 }, { -105, -35 } }
  return node { name = "RightView", at = { 356, 282 },
    kit.Box { name = "Frame", size = { 250, 160 }, radius = 20, fill = "#0a0220d8", stroke = "#ffdf7e" },
    kit.Text { text("RESULTS", "开奖记录"), name = "Caption", style = "caption", fontSize = 18, width = 200, at = { -215, 0 },
               color = "gold", rotation = 90 },
    node { name = "HistoryView",
      node { name = "Viewport", at = { -35, 0 }, Panel { clip = true, clipCenter = { 35, 0 }, clipSize = { 212, 144 } },
        node { name = "Content", node { name = "HistoryContent", node { name = "RecordView",
          each(places, function(at, i)
            return node { name = "Cell" .. (i - 1), at = at,
              kit.Image { "cell_empty", name = "icon", size = 60 } }
          end) } } } } } }
end

-- The chip size and the total bet stand in a row under the areas, and the bet buttons under them, clear of the
-- cabinet's lamps on the left and of the start and the stop that comes in over it on the right.
local function controls()
  return node { name = "Controls",
    node { name = "ChipSize", at = { 194, -192 },
      kit.RoundButton { "minus", name = "Reduce", bind = "reduceBetBtn", tap = "OnClickReduceBetBtn", silent = true, size = 54,
                        at = { -96, 0 } },
      kit.Box { style = "pill", size = { 130, 50 }, fill = "#0a0220e0", stroke = "#ffdf7e",
        kit.Text { text("CHIP", "筹码"), style = "caption", fontSize = 14, width = 60, at = { 0, 13 }, color = "gold" },
        kit.Text { "0", name = "Value", bind = "BetChanegeVal", style = "amount", fontSize = 22, width = 110, at = { 0, -7 } } },
      kit.RoundButton { "plus", name = "Add", bind = "addBetBtn", tap = "OnClickAddBetBtn", silent = true, size = 54,
                        at = { 96, 0 } } },
    kit.Box { name = "TotalBet", style = "pill", size = { 160, 50 }, at = { 406, -192 }, fill = "#0a0220e0", stroke = "#ffdf7e",
      kit.Text { text("TOTAL BET", "总押注"), style = "caption", fontSize = 14, width = 120, at = { 0, 13 }, color = "gold" },
      kit.Text { "0", name = "Value", bind = "allBetVal", style = "amount", fontSize = 22, width = 150, at = { 0, -7 } } },
    kit.ImageButton { "SgjU_allbet_n_10", name = "AllBet", bind = "allBetBtn", size = { 130, 60 }, at = { 133, -284 },
                      tap = "OnClickAllBetBtn", silent = true },
    kit.ImageButton { "SgjU_cacenlbet_n_10", name = "Cancel", bind = "allBetCancleBtn", size = { 130, 60 }, at = { 273, -284 },
                      tap = "OnClickAllBetCancleBtn", silent = true, disabled = true },
    kit.ImageButton { "SgjU_getscore_10", name = "Collect", bind = "getScoreBtn", size = { 130, 60 }, at = { 413, -284 },
                      tap = "OnClickGetScoreBtn", silent = true, active = false },
    kit.ImageButton { "SgjU_start_light_10", name = "Start", bind = "startBtn", size = { 150, 84 }, at = { 566, -270 },
                      silent = true, disabled = true,
      ButtonExtension { onClick = "OnClickStartBtn", onLongPress = "OnPressStartBtn" } },
    kit.Text { text("Hold for auto", "长按自动"), name = "HoldHint", style = "caption", fontSize = 15, width = 160,
               at = { 566, -326 }, color = "soft" },
    kit.ImageButton { "SgjU_stop_10", name = "Stop", bind = "stopBtn", size = { 150, 64 }, at = { 566, -192 },
                      tap = "OnClickStopBtn", silent = true, active = false,
      kit.Box { name = "Count", style = "pill", size = { 70, 32 }, at = { 64, 30 }, fill = "#d0205a", stroke = "#ffdf7e" },
      kit.Text { "0", name = "Value", style = "amount", fontSize = 18, width = 60, at = { 64, 30 } } } }
end

local function auto_tray()
  local function spins(count, x)
    return kit.Button { tostring(count), name = "Auto" .. count, bind = "btn_" .. count, style = "blue", size = { 96, 60 },
                        at = { x, -12 }, tap = "OnClickBtn_" .. count, silent = true }
  end
  return node { name = "AutoPanel", bind = "selfPanel", at = { 262, -650 },
    kit.Box { size = { 460, 120 }, radius = 24, fill = "#160838f0", stroke = "#ffdf7e" },
    kit.Text { text("Automatic spins", "自动旋转"), style = "caption", fontSize = 18, width = 300, at = { 0, 38 }, color = "gold" },
    spins(100, -165), spins(300, -55), spins(500, 55), spins(1000, 165) }
end

local function rules()
  local pages = {
    text("Choose a chip, then tap the fruits to stake it on them; all-bet puts one chip on every fruit. START runs the " ..
         "lights round the ring; the lamp where they stop pays its fruit's stake by the number on it. Stakes stay on the " ..
         "fruits for the next spin until you cancel them.",
         "选择筹码后点击水果下注，全押为每种水果各押一个筹码。按开始，灯光绕圈运行，停下的灯按其上的倍数赔付该水果的押注。" ..
         "押注会保留到下一局，直到取消。"),
    text("The four LUCKY lamps light more lamps: the lucky lamp on the left adds one fruit, the one on the right two to " ..
         "four. Special prizes light whole sets at once, such as every apple or one big lamp of each fruit.",
         "四个幸运灯会点亮更多的灯：左边的幸运灯多送一个水果，右边的多送二到四个。特别奖一次点亮整组，比如所有苹果或每种水果的大灯。"),
    text("After a win, COLLECT takes it, or guess: 1 to 6 is small, 7 to 13 is big. A right guess doubles the win, a " ..
         "wrong one loses it. Hold START to play 100 to 1000 spins by themselves; a win is collected after five seconds.",
         "中奖后可按收分，或者猜大小：1到6为小，7到13为大。猜对赢分翻倍，猜错则输掉。长按开始可自动旋转100到1000次，" ..
         "中奖五秒后自动收分。"),
  }
  local tabs = { text("Betting", "下注"), text("Lucky lamps", "幸运灯"), text("Big or small", "猜大小") }
  return node { name = "HelpPanel", bind = "helpPanel", active = false, Panel { depth = 20 },
    kit.Image { name = "Veil", size = { 1334, 750 }, color = "#000000a0", with = { plain = true }, Anchor { stretch = "Cover" },
                BoxCollider {} },
    kit.Box { name = "Frame", size = { 900, 540 }, radius = 30, fill = "#1a0838f4", stroke = "#ffdf7e" },
    kit.Text { text("How to play", "玩法说明"), style = "title", fontSize = 34, width = 500, at = { 0, 228 } },
    each(3, function(i)
      return kit.Button { tabs[i], name = "Tab" .. i, bind = "btns[]", style = "purple", size = { 220, 58 },
                          at = { (i - 2) * 240, 160 }, tap = { "OnClickHelpFucBtn", i - 1 }, silent = true }
    end),
    each(3, function(i)
      return node { name = "Page" .. i, bind = "panels[]", active = i == 1,
        kit.Article { pages[i], size = { 800, 300 }, at = { 0, -50 } } }
    end),
    kit.RoundButton { "close", name = "Close", bind = "closeHelpBtn", tap = "OnClickCloseHelpBtn", silent = true,
                      at = { 430, 250 } } }
end

template("SgjUWindow", kit.Screen { script = "SgjUWindow", background = false,
  -- The lamp ring's view reaches the ring, the special prizes and the areas' animations.
  node { name = "Machine", bind = "sgjUMainView", SgjUMainView { ring = "Ring" },
    cabinet(),
    each(8, function(n) return area(n - 1) end) },
  history(),
  controls(),
  node { name = "Top",
    kit.RoundButton { "left", name = "Return", bind = "exitBtn", tap = "OnClickExitBtn", silent = true, anchor = "top-left",
                      margin = { 24, 18 } },
    kit.Box { name = "Me", style = "pill", size = { 300, 60 }, anchor = "top-left", margin = { 100, 12 }, fill = "#0a0220e0",
              stroke = "#ffdf7e",
      kit.Avatar { "kit/head_1", size = 58, at = { -119, 0 }, parts = { Head = "headTex" } },
      kit.Number { name = "Chips", bind = "ownCoinVal", style = "amount", fontSize = 26, width = 200, at = { 20, 0 } } },
    kit.RoundButton { "help", name = "Help", bind = "helpBtn", tap = "OnClickHelpBtn", silent = true, anchor = "top-right",
                      margin = { 104, 18 } },
    kit.RoundButton { "gear", name = "Settings", bind = "settingBtn", tap = "OnClickSettingBtn", silent = true,
                      anchor = "top-right", margin = { 24, 18 },
      kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } } },
  auto_tray(),
  rules(),
  -- Toasts stand under the bets' buttons, beside the cabinet and clear of the start's hint, where they cover
  -- neither the lamps nor the fruits they are about.
  node { name = "ToastPlace", at = { 250, -343 }, ToastPlace {} },
})
