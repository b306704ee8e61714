-- The lion machine's pieces that its scene controller makes: the lions, the free game's entry, the choice
-- of the free game, the multiplier, the symbols' win effects and the help panel.
local machine = require "games.slots.common.machine"

-- The lion's moves: it breathes, blinks, shakes its mane, leaps, swells, and roars when a free game comes.
local function lion_clips()
  return {
    idle = clip { length = 2, tracks = { { path = "Head", field = "scale", values = { 1, 1.03, 1 }, ease = "InOutSine" } } },
    Blink_1 = clip { length = 0.6, tracks = { { path = "Head/Lids", field = "alpha", values = { 0, 1, 0 } } } },
    newAnimation = clip { length = 1.2, tracks = { { path = "Head", field = "rotation.z", values = { 0, -9, 9, -5, 0 } } } },
    newAnimation_1 = clip { length = 1, tracks = { { path = "Head", field = "position.y", values = { 0, 22, 0 }, ease = "OutQuad" } } },
    newAnimation_3 = clip { length = 1.5, tracks = { { path = "Head", field = "scale", values = { 1, 1.12, 1 }, ease = "InOutSine" } } },
    newAnimation_2 = clip { length = 2.4, tracks = {
      { path = "Head", field = "scale", values = { 1, 1.3, 1.22, 1.3, 1 } },
      { path = "Head", field = "rotation.z", values = { 0, -12, 12, -12, 12, 0 } },
      { path = "Roar", field = "alpha", values = { 0, 1, 1, 0 } } } },
  }
end

local function lion(name, picture)
  template(name, node { name = "Lion", ClipPlayer { playOnEnable = false, clips = lion_clips() },
    node { name = "Roar", Widget { size = { 300, 300 }, alpha = 0 }, kit.Rays { size = 320, color = "gold", alpha = 0.8 } },
    kit.Image { picture, name = "Head", size = { 200, 200 },
      kit.Image { "wszb_lion_lids", name = "Lids", size = { 200, 200 }, alpha = 0 } } })
end
lion("r_lion", "wszb_lion_red")
lion("y_lion", "wszb_lion_yellow")

-- The free game's entry: firecrackers and its title over the reels.
template("wszb_enterFree", node { name = "EnterFree", Panel { depth = 8 },
  ClipPlayer { playOnEnable = false, clips = { newAnimation = clip { length = 2, tracks = {
    { path = "Title", field = "scale", values = { 0.2, 1.2, 1, 1 } }, { path = "Title", field = "alpha", values = { 0, 1, 1, 0 } } } } } },
  kit.Burst { size = 1100, color = "gold" }, kit.Confetti { size = 1200, count = 40 },
  node { name = "Title", Widget { size = { 900, 200 } },
    kit.Text { text("FREE GAME", "免费游戏"), style = "display", fontSize = 120, width = 1000, color = "gold" } } })

-- The multiplier of the free game: at rest it shows nothing; each number's clip shows its own figure.
local MULTIPLIERS = { 2, 3, 5, 8, 10, 15 }
local dl_clips = { idle = clip { length = 1.6, loop = true, tracks = { { path = "Plaque", field = "scale", values = { 1, 1.04, 1 } } } } }
local figures = {}
for _, m in ipairs(MULTIPLIERS) do
  dl_clips[tostring(m)] = clip { length = 1.2, tracks = {
    { path = "X" .. m, field = "alpha", values = { 0, 1, 1 } }, { path = "X" .. m, field = "scale", values = { 2, 0.9, 1 } },
    { path = "Rest", field = "alpha", values = { 0, 0, 0 } } } }
  table.insert(figures, node { name = "X" .. m, Widget { size = { 180, 120 }, alpha = 0 },
    kit.Text { "x" .. m, style = "win", fontSize = 78, width = 180 } })
end
template("Dl", node { name = "Dl", ClipPlayer { playOnEnable = false, clips = dl_clips },
  kit.Image { "wszb_multiplier", name = "Plaque", size = { 200, 140 } },
  node { name = "Rest", Widget { size = { 180, 120 } }, kit.Text { "x1", style = "win", fontSize = 64, width = 180, color = "soft" } },
  figures })

-- A winning symbol: its own picture, swelling in a glow; the wild's glow takes the free game's colour.
local COLOURS = { orange = { "#ff9a2a", 12 }, green = { "#40d060", 14 }, purple = { "#b060ff", 16 }, cyan = { "#30e0f0", 17 },
                  blue = { "#4080ff", 18 } }
for n = 1, 13 do
  local clips = { newAnimation = clip { length = 0.8, loop = true, tracks = {
    { path = "Symbol", field = "scale", values = { 1, 1.1, 1 }, ease = "InOutSine" }, { path = "Glow", field = "alpha", values = { 0.4, 1, 0.4 } } } } }
  local parts = { kit.Glow { name = "Glow", size = 260, color = "#ffd24a", alpha = 0.4 } }
  if n == 12 then
    clips = {}
    for colour, spec in pairs(COLOURS) do
      clips[colour] = clip { length = 0.8, loop = true, tracks = {
        { path = "Wild" .. spec[2], field = "alpha", values = { 1, 1, 1 } }, { path = "Wild" .. spec[2], field = "scale", values = { 1, 1.12, 1 } },
        { path = "Glow" .. colour, field = "alpha", values = { 0.5, 1, 0.5 } } } }
      table.insert(parts, kit.Glow { name = "Glow" .. colour, size = 260, color = spec[1], alpha = 0 })
    end
    for _, spec in pairs(COLOURS) do
      table.insert(parts, kit.Image { "FiveLion_Symbol_Symbol_" .. spec[2], name = "Wild" .. spec[2], size = 170, alpha = 0 })
    end
  end
  table.insert(parts, kit.Image { "FiveLion_Symbol_Symbol_" .. n, name = "Symbol", size = 170, alpha = n == 12 and 0 or 1 })
  template("FiveLion_main_m_" .. n, node { name = "Win" .. n, ClipPlayer { playOnEnable = false, clips = clips }, parts })
end

-- The choice's burst where the player touched.
template("choose_lion", node { name = "Chosen", kit.Burst { size = 360, color = "gold" }, kit.Sparkle { size = 300, count = 10 } })

-- The choice of the free game: five cards by the number of free games, each with its multipliers.
local CHOICES = { { 10, "x8 x10 x15", "#2a6ae0" }, { 13, "x5 x8 x10", "#10b0c0" }, { 15, "x3 x5 x8", "#8a3ad0" },
                  { 20, "x2 x3 x5", "#e07a10" }, { 25, "x2 x3", "#2aa04a" } }
local cards = {}
for k, choice in ipairs(CHOICES) do
  table.insert(cards, node { name = "Free_" .. choice[1], bind = "touchObjs[]", at = { (k - 3) * 236, -10 },
    Widget { size = { 220, 300 } },
    kit.Image { "wszb_choice", name = "Card", size = { 220, 300 } },
    kit.Glow { size = 200, color = choice[3], alpha = 0.7, at = { 0, 50 } },
    kit.Icon { "lion-face", size = 110, at = { 0, 56 } },
    kit.Text { tostring(choice[1]), style = "display", fontSize = 64, width = 180, at = { 0, -40 }, color = "gold" },
    kit.Text { text("FREE GAMES", "次免费"), style = "caption", fontSize = 20, width = 190, at = { 0, -86 } },
    kit.Text { choice[2], style = "outlined", fontSize = 22, width = 200, at = { 0, -120 }, color = "gold" } })
end
template("FreeSlotWindow", node { name = "FreeSlotWindow", script = "FreeSlotWindow", Panel { depth = 30 },
  kit.Dimmer { alpha = 0.75 },
  kit.Text { text("CHOOSE YOUR FREE GAME", "选择免费游戏"), style = "title", fontSize = 50, width = 1100, at = { 0, 250 } },
  cards,
  kit.Image { "wszb_choice_mark", name = "Marker", bind = "clickImg", size = { 240, 320 }, active = false } })

-- The rules.
template("HelpPanel", node { name = "HelpPanel", Panel { depth = 32 },
  kit.Dimmer { alpha = 0.7 },
  kit.Image { "wszb_help", name = "Back", size = { 1080, 600 }, at = { 0, 20 } },
  kit.Text { text("HOW TO PLAY", "玩法说明"), style = "title", fontSize = 44, width = 800, at = { 0, 266 } },
  kit.Article { text("Wins pay for every way: a symbol on reels side by side from the leftmost, in any row. WILD stands in for every symbol but the scatter.\n\nThree scatters from the leftmost reel bring a free game. Choose it: fewer free games with higher multipliers, or more with lower ones. The lion's colour shows the game you chose, and each free spin may multiply its win.",
                     "中奖按路线计算：从最左边开始相邻转轴上的相同符号，任意行均可。百搭可替代除分散以外的所有符号。\n\n从最左边起连续三个分散符号即可进入免费游戏。自行选择：次数少而倍数高，或次数多而倍数低。狮子的颜色代表所选的游戏，每次免费旋转的奖金都可能翻倍。"),
                name = "Rules", size = { 960, 420 }, at = { 0, 0 } },
  machine.help_close { name = "closeBtn" } })
