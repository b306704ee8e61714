-- The cowboy table: a saloon floor, a long table whose felt is the cowboy's red on the left and the bull's
-- blue on the right, the thirteen areas, the two sides' grounds and result pictures, the hand badges, the
-- record's marks and items, the phase badges, the balance's boards and the tabs of the windows.
local W, H = 1334, 750
local gold = kit.gradient "gold"
local grounds = require "games.cards.common.banker_art"
local RED, RED_DEEP, BLUE, BLUE_DEEP = "#c8283a", "#5e0a16", "#2a62c8", "#0c2460"
local P = "image/cowboy/"

grounds.Table(P .. "bg_dznz", {
  svg.rect { fill = svg.linear { "#3a2212", "#24140a", "#120a05" } },
  -- Floor boards.
  svg.path { "M0 120 H1334 M0 260 H1334 M0 400 H1334 M0 540 H1334 M0 680 H1334", fill = "none", stroke = "#00000040",
             strokeWidth = 3 },
  svg.rect { at = { W / 2, 352 }, size = { 1310, 740 }, radius = 230, fill = "#00000080", blur = 8, move = { 0, 10 } },
  svg.rect { at = { W / 2, 340 }, size = { 1300, 720 }, radius = 220,
             fill = svg.linear { "#8a5228", "#5a3014", "#341a08" }, stroke = "#1e0e04", strokeWidth = 3 },
  svg.rect { at = { W / 2, 340 }, size = { 1240, 664 }, radius = 196, stroke = gold, strokeWidth = 4,
             fill = svg.linear { { 0, RED }, { 0.46, RED_DEEP }, { 0.54, BLUE_DEEP }, { 1, BLUE }, angle = 90 } },
  svg.rect { at = { W / 2, 340 }, size = { 1240, 664 }, radius = 196,
             fill = svg.radial { "#ffffff18", "#00000066", at = { 0.5, 0.45 }, radius = 0.75 } },
  svg.rect { at = { W / 2, 340 }, size = { 1212, 636 }, radius = 182, fill = "none", stroke = "#ffe9a030", strokeWidth = 2 } })

-- The felt under the areas, the print between the two sides, the ground of the chip row.
picture(P .. "img_bg_tzq", { size = { 1040, 420 },
  svg.rect { inset = 4, radius = 34, fill = "#00000038", stroke = "#f5c95a55", strokeWidth = 2 } })
picture(P .. "tab_xzdb", { size = { 720, 96 },
  svg.rect { inset = 2, radius = 46, fill = "#0e0604d0", stroke = "#f5c95a66", strokeWidth = 2 } })
for name, colors in pairs { img_qz_hong = { RED, RED_DEEP }, img_qz_lan = { BLUE, BLUE_DEEP } } do
  picture(P .. name, { size = { 180, 172 },
    svg.rect { inset = 4, radius = 40, fill = svg.radial { colors[1], colors[2], radius = 0.8 }, stroke = gold,
               strokeWidth = 3 } })
end

-- The areas: the cowboy's and the bull's in their colours, the tie in gold, the rows of hole cards and of
-- winning hands darker.
local function felt(name, size, top, bottom, stroke)
  picture(P .. name, { size = size,
    svg.rect { inset = 3, radius = 18, fill = svg.linear { top, bottom }, stroke = stroke or gold, strokeWidth = 3 },
    svg.rect { inset = 10, radius = 12, fill = "none", stroke = "#ffffff22", strokeWidth = 2 } })
end
felt("area_cowboy", { 330, 120 }, "#d83848e0", "#6e0c1ae0")
felt("area_bull", { 330, 120 }, "#3a74dce0", "#0e2a6ee0")
felt("area_tie", { 240, 120 }, "#6a5410e0", "#2e2206e0")
felt("area_hole", { 196, 96 }, "#3a1a10d0", "#1a0a06d0", "#f5c95a99")
felt("area_class", { 196, 96 }, "#10243ad0", "#060e1ad0", "#f5c95a99")

-- The figures' result pictures: the winner in a golden ring, the loser dimmed.
local function result(name, figure, won, color)
  picture(P .. name, { size = { 180, 180 },
    won and svg.circle { at = { 90, 90 }, radius = 84, fill = svg.radial { "#fff2a8", { 0.5, color }, "#00000000" } } or nil,
    svg.figure { figure, at = { 90, 84 }, size = 140, saturate = won and 1 or 0.15, opacity = won and 1 or 0.6 },
    svg.rect { at = { 90, 158 }, size = { 120, 34 }, radius = 17, fill = won and "#f5c030" or "#3a3a48", stroke = "#2a1205",
               strokeWidth = 2 },
    svg.text { won and text("WIN", "赢") or text("LOSE", "输"), at = { 90, 159 }, size = 22, weight = "bold", fill = won and "#3a1a02" or "#c8c8d8" } })
end
result("B_cowboy_win", "cowboy-hat-face", true, RED)
result("B_cowboy_lose", "cowboy-hat-face", false, RED)
result("B_bull_win", "ox", true, BLUE)
result("B_bull_lose", "ox", false, BLUE)
picture(P .. "img_kongzuo", { size = 80,
  svg.circle { inset = 3, fill = "#00000066", stroke = "#f5c95a88", strokeWidth = 3, dash = { 8, 6 } },
  svg.text { "+", at = { 40, 42 }, size = 40, fill = "#f5c95aaa", weight = "bold" } })

-- The hands: a badge for each of the ten, in gold when its side won.
local HANDS = { text("High Card", "高牌"), text("One Pair", "一对"), text("Two Pairs", "两对"),
                text("Three of a Kind", "三条"), text("Straight", "顺子"), text("Flush", "同花"),
                text("Full House", "葫芦"), text("Four of a Kind", "四条"), text("Straight Flush", "同花顺"),
                text("Royal Flush", "皇家同花顺") }
local SHORT = { text("High", "高牌"), text("Pair", "一对"), text("2 Pairs", "两对"), text("Three", "三条"),
                text("Straight", "顺子"), text("Flush", "同花"), text("Full", "葫芦"), text("Four", "四条"),
                text("S.Flush", "同花顺"), text("Royal", "皇家") }
for type, words in ipairs(HANDS) do
  for _, look in ipairs { { "win_px_", gold, "#4a0711" }, { "lose_px_", "#c8d0e0", "#1a2030" } } do
    picture(P .. look[1] .. type .. ".png", { size = { 190, 46 },
      svg.rect { inset = 2, radius = 23, fill = look[3] .. "e0", stroke = look[2], strokeWidth = 2 },
      svg.text { words, at = { 95, 24 }, size = 24, fill = look[2], weight = "bold", fit = 176 } })
  end
  -- The record's item names the hand shortly.
  picture(P .. "zs_" .. type .. ".png", { size = { 60, 24 },
    svg.text { SHORT[type], at = { 30, 12 }, size = 16, fill = "#ffffff", weight = "bold", fit = 58 } })
end

-- The record: the cowboy's win in red, the bull's in blue, a draw in gold; on the strip and as the item's
-- ground in the trend window.
local MARKS = { { text("C", "牛仔"), RED, "h" }, { text("B", "公牛"), BLUE, "l" }, { text("T", "平"), "#d0a020", "z" } }
for code, mark in ipairs(MARKS) do
  picture(P .. "hjk_bar_" .. code .. ".png", { size = 28,
    svg.circle { inset = 2, fill = svg.radial { "#ffffff60", mark[2] }, stroke = "#ffffffcc", strokeWidth = 2 },
    svg.text { mark[1], at = { 14, 15 }, size = 15, fill = "#ffffff", weight = "bold" } })
  picture(P .. "img_zsb_" .. mark[3] .. ".png", { size = { 64, 64 },
    svg.rect { inset = 2, radius = 12, fill = mark[2], stroke = "#ffffffaa", strokeWidth = 2 },
    svg.text { mark[1], at = { 32, 24 }, size = 22, fill = "#ffffff", weight = "bold" } })
end

picture(P .. "tips_djs", { size = { 180, 54 }, svg.text { text("BETTING", "下注中"), at = { 90, 27 }, size = 24, fill = gold } })
picture(P .. "tips_jiesuan", { size = { 180, 54 }, svg.text { text("SETTLING", "结算中"), at = { 90, 27 }, size = 24, fill = "#ffe6b0" } })

-- The balance's boards, won and lost.
local function board(name, top, bottom, stroke)
  picture(P .. name, { size = { 600, 380 },
    svg.rect { inset = 4, radius = 30, fill = svg.linear { top, bottom }, stroke = stroke, strokeWidth = 4 },
    svg.rect { inset = 14, radius = 22, fill = "none", stroke = "#ffffff22", strokeWidth = 2 } })
end
board("cow_bar_yingdiban", "#5a0a16f4", "#2a0309f4", gold)
board("cow_bar_shudiban", "#1e2440f4", "#0c0f20f4", "#8fa4d8")

-- The repeat switch, off and on.
for name, on in pairs { rebet = false, rebet_on = true } do
  picture(P .. name, { size = { 170, 64 },
    svg.rect { inset = 2, radius = 32, fill = on and svg.linear { "#7cf08a", "#1e8a3a" } or svg.linear { "#5a4a3a", "#2a2018" },
               stroke = on and "#eaffea" or "#f5c95a88", strokeWidth = 3 } })
end

-- Tabs, lit and unlit, and the record views' title grounds.
for _, name in ipairs { "Winning_and_losing_trend", "hand_card_list", "Card_list" } do
  picture(P .. name .. "_on", { size = { 200, 56 },
    svg.rect { inset = 2, radius = 16, fill = svg.linear { "#ffe08a", "#c88a1a" }, stroke = "#fff6d0", strokeWidth = 2 } })
  picture(P .. name .. "_off", { size = { 200, 56 },
    svg.rect { inset = 2, radius = 16, fill = "#2a1a10e0", stroke = "#f5c95a66", strokeWidth = 2 } })
end
for _, name in ipairs { "btn_yxjs", "btn_yxgz" } do
  picture(P .. name .. "_p", { size = { 200, 56 },
    svg.rect { inset = 2, radius = 16, fill = svg.linear { "#ffe08a", "#c88a1a" }, stroke = "#fff6d0", strokeWidth = 2 } })
  picture(P .. name .. "_n", { size = { 200, 56 },
    svg.rect { inset = 2, radius = 16, fill = "#2a1a10e0", stroke = "#f5c95a66", strokeWidth = 2 } })
end
picture(P .. "img_bg_zjsp", { size = { 420, 52 },
  svg.rect { inset = 2, radius = 26, fill = svg.linear { RED, RED_DEEP, angle = 90 }, stroke = gold, strokeWidth = 2 } })
picture(P .. "img_bg_zjpx", { size = { 420, 52 },
  svg.rect { inset = 2, radius = 26, fill = svg.linear { BLUE, BLUE_DEEP, angle = 90 }, stroke = gold, strokeWidth = 2 } })
picture(P .. "new", { size = { 40, 20 },
  svg.rect { inset = 1, radius = 10, fill = "#7cf08a" }, svg.text { text("NEW", "新"), at = { 20, 11 }, size = 12, fill = "#0a3a12", weight = "bold" } })
