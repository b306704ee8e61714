-- The elimination machine: its symbols (the scatter in its free-spin colours too), the burst, the candy
-- hall and cabinet, its plates, and four pay-table pages.
local art = require "games.slots.common.art"
local paytable = require "games.slots.common.paytable"
local theme = require "games.slots.elimination.theme"

local PATH = "ico_slots_eml_"
for n = 1, 9 do picture(PATH .. n, art.symbol(theme.figures[n], theme.tiles[n])) end
picture(PATH .. "10", art.symbol(theme.figures[10], theme.tiles[10], art.FREE))
picture(PATH .. "f10", art.symbol(theme.figures[10], "#e0a800", art.FREE))
picture(PATH .. "11", art.lettered(art.WILD, theme.tiles[11], theme.figures[11]))
picture(PATH .. "12", art.symbol(theme.figures[12], theme.tiles[12], art.JACKPOT))
-- The burst: a soft flash with sparks flying out.
local burst = { size = 250, svg.circle { radius = 110, fill = svg.radial { "#ffffffdd", { 0.35, "#fff08a99" }, "#ff7ad800" } } }
for k = 0, 7 do
  local angle = k * math.pi / 4
  table.insert(burst, svg.star { at = { 125 + math.cos(angle) * 88, 125 + math.sin(angle) * 88 }, radius = 16, inner = 6, points = 4,
                                 fill = k % 2 == 0 and "#fff6c0" or "#ffb0f0" })
end
picture("elm_burst", burst)

picture("bg_slots_elm_bg", art.hall("#6a1a6a", "#ffb0f0"))
picture("frame_slots_elm_box", art.cabinet(980, 620, "#a02a8a", { 912, 552 }))
picture("but_multiplier_ELM", art.plate(230, 84, "pink", 20))
picture("but_win_ELM", { size = { 230, 84 }, svg.rect { inset = 3, radius = 20, fill = "#1a0418e8", stroke = art.gold, strokeWidth = 3 } })
picture("but_paytable_ELM", art.plate(120, 70, "pink", 26))

-- The pay table: what a match is, the pays, the special symbols and the way tiles fall.
-- A tenth of the standard pays of runs of 5, 4 and 3.
local PAYS = { { 500, 250, 120 }, { 400, 200, 90 }, { 300, 150, 70 }, { 200, 100, 50 }, { 150, 75, 35 }, { 80, 40, 25 },
               { 60, 30, 15 }, { 40, 20, 10 }, { 30, 15, 5 } }
local WORDS = {
  [paytable.ENGLISH] = { match = "MATCHES", pays = "PAY TABLE", specials = "SPECIAL SYMBOLS", cascade = "CASCADES",
    how = { "A symbol on the first reel matches when it, or a wild, shows on the next two reels.",
            "Every such tile of the reels it reaches bursts; on the first reel only the one that started.",
            "Each row of the first reel starts a match of its own." },
    foot = "Pays for runs over 5, 4 and 3 reels, multiplied by the bet.",
    wild = "WILD stands in for every symbol; on the first reel it matches only wilds.",
    scatter = "3 SCATTERS on the board: 10 free spins; 4: 20; 5: 30. Scatters never burst.",
    jackpot = "JACKPOT: the counter your bet plays for lights above the reels.",
    fall = { "The tiles above fall into the holes, and new ones drop in from the top.",
             "The board is judged again: a cascade goes on until nothing matches.",
             "Each step of a cascade pays; the cascade's total is shown at its end." } },
  [paytable.CHINESE] = { match = "消除", pays = "赔率表", specials = "特殊符号", cascade = "连消",
    how = { "第一轴上的符号在后两轴出现相同符号或百搭时即成一组消除。",
            "所到各轴上的这些符号全部爆开；第一轴只消除起始的那一个。",
            "第一轴的每一行各自开始一组消除。" },
    foot = "连续5、4、3轴的赔率，乘以下注。",
    wild = "百搭可替代所有符号；在第一轴上只与百搭相连。",
    scatter = "棋盘上三个分散：10次免费旋转；四个：20次；五个：30次。分散不会消除。",
    jackpot = "头奖：你的下注所对应的奖池在转轴上方亮起。",
    fall = { "上方的符号落入空位，新的符号从顶部落下。",
             "棋盘再次判定：连消持续到没有可消除的为止。",
             "每一步连消都有奖金；连消结束时显示总奖金。" } },
}
-- The sentences one under another, each in as many lines as it needs, from `y` down.
local function lines_of(page, sentences, y)
  local SIZE, WIDTH = 26, paytable.W - 100
  for _, sentence in ipairs(sentences) do
    for _, line in ipairs(paytable.wrap(sentence, SIZE, WIDTH)) do
      table.insert(page, svg.text { line, at = { paytable.W / 2, y }, size = SIZE, fill = "#fff4dc" })
      y = y + 32
    end
    y = y + 14
  end
end
for _, language in ipairs { paytable.ENGLISH, paytable.CHINESE } do
  local words = WORDS[language]
  local function page(n, drawing) picture(("%s%d_%d"):format(theme.name, n, language), paytable.in_language(language, drawing)) end
  local match = paytable.page(theme, words.match)
  for reel = 0, 4 do
    for row = 0, 2 do
      local hit = (reel == 0 and row == 1) or (reel > 0 and reel < 4 and row ~= 2) or (reel == 2 and row == 2)
      table.insert(match, paytable.tile(theme, hit and (reel == 2 and row == 0 and 11 or 2) or 6 + (reel + row) % 3,
                                        300 + reel * 120, 150 + row * 80, 70))
    end
  end
  lines_of(match, words.how, 390)
  page(1, match)
  local pays = paytable.page(theme, words.pays)
  for i = 1, 9 do
    local column, row = (i - 1) % 3, (i - 1) // 3
    local x, y = 110 + column * 330, 170 + row * 128
    table.insert(pays, paytable.tile(theme, i, x, y, 100))
    for k, count in ipairs { 5, 4, 3 } do
      table.insert(pays, svg.text { ("%d   ×%g"):format(count, PAYS[i][k] / 10), at = { x + 76, y - 36 + (k - 1) * 34 }, size = 28,
                                    fill = k == 1 and art.gold or "#fff4dc", align = "left" })
    end
  end
  table.insert(pays, svg.text { words.foot, at = { paytable.W / 2, 560 }, size = 24, fill = "#fff4dc", fit = paytable.W - 80 })
  page(2, pays)
  local specials = paytable.specials_page(theme, words.specials, { { 11, words.wild }, { 10, words.scatter }, { 12, words.jackpot } })
  page(3, specials)
  local fall = paytable.page(theme, words.cascade)
  for k = 0, 2 do
    table.insert(fall, paytable.tile(theme, 3 + k, 380 + k * 160, 190, 90))
    table.insert(fall, svg.polygon { 370 + k * 160, 250, 390 + k * 160, 250, 380 + k * 160, 270, fill = art.gold })
  end
  lines_of(fall, words.fall, 360)
  page(4, fall)
end
picture("ico_slots_elm_backgame", art.plate(220, 64, "pink", 28))
picture("ico_slots_elm_backgame11", { size = { 80, 120 },
  svg.polygon { 14, 8, 72, 60, 14, 112, fill = kit.gradient "pink", stroke = "#7a004a", strokeWidth = 3, shadow = true } })
art.counters("frame_slots_elm_", { "#e07aa0", "#7a2ad0", "#c79a12" }, 220)
