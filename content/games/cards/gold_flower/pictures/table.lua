-- The three-card table's own pictures: the felt, the cards, the hands' names, the chips, the seats' marks and
-- tips, and the comparison's panel, in deep teal and gold.
local W = 1334
local gold = kit.gradient "gold"

picture("zajinh_bg", kit.art.background "midnight")
picture("gf_table", kit.art.table("teal", { 1300, 660 }))
-- Where the chips of the pot fall, with the gold flower in the middle.
picture("gf_pot_ring", { size = { 540, 270 },
  svg.ellipse { at = { 270, 135 }, size = { 520, 250 }, fill = "#00000022", stroke = "#ffd98a30", strokeWidth = 3,
                dash = "12 9" },
  svg.figure { "blossom", at = { 270, 135 }, size = 150, opacity = 0.14 } })

-- The 52 faces by card id, and the back.
for id = 1, 52 do picture("Art/CowPOKER" .. id, kit.art.card(id)) end
picture("Art/BackImage1", kit.art.card_back "teal")

-- A label: the words in the player's language.
local function label(words, fill, size)
  size = size or { 150, 38 }
  local w, h = size[1], size[2]
  return { size = size,
    svg.rect { inset = 2, radius = h / 2 - 2, fill = fill, stroke = gold, strokeWidth = 2, shadow = true },
    svg.text { words, at = { w / 2, h * 0.52 }, size = h * 0.46, fill = "#ffffff", weight = "bold", fit = w - 20,
               outline = "#00000088" } }
end

-- The hands, by the number of their type.
local HANDS = {
  { text("HIGH CARD", "散牌"), { "#8a8aa0", "#4a4a60" } }, { text("PAIR", "对子"), { "#5ab0ff", "#1a5ac8" } },
  { text("STRAIGHT", "顺子"), { "#6ad07a", "#1e7a30" } }, { text("FLUSH", "金花"), { "#ffb84a", "#c86a10" } },
  { text("STRAIGHT FLUSH", "顺金"), { "#ff7a9a", "#b0204a" } },
  { text("THREE OF A KIND", "豹子"), { "#c89aff", "#6a2ac8" } },
}
for number, hand in ipairs(HANDS) do
  picture("Art/card_type_" .. (number - 1), label(hand[1], svg.linear(hand[2])))
end

-- The tips of an action, in gold letters.
local TIPS = { tip_lookcard = text("LOOK", "看牌"), tip_giveup = text("GIVE UP", "弃牌"),
               tip_compare = text("COMPARE", "比牌"), tip_follow = text("FOLLOW", "跟注"), tip_add = text("RAISE", "加注"),
               tip_all = text("ALL IN", "全押") }
for name, words in pairs(TIPS) do
  picture("Art/" .. name, kit.art.lettering(words, { size = { 130, 40 }, fontSize = 22, finish = "gold" }))
end
picture("gf_tip_bg", { size = { 150, 56 },
  svg.rect { at = { 75, 24 }, size = { 146, 44 }, radius = 22, fill = "#0a1a28e0", stroke = gold, strokeWidth = 2 },
  svg.path { "M66 45L75 55L84 45Z", fill = "#0a1a28e0" } })

-- The chips, by kind.
local CHIPS = { ["1"] = "#2f86ea", ["2"] = "#3dbd54", ["5"] = "#e83e50", ["10"] = "#8650ec", ["20"] = "#f9822a" }
for kind, colour in pairs(CHIPS) do picture("Art/ui_chip_bet_" .. kind, kit.art.chip("", colour)) end

-- The seats' marks.
picture("gf_gave_up", label(text("GAVE UP", "已弃牌"), svg.linear { "#8a8aa0", "#3a3a50" }, { 118, 46 }))
picture("gf_looked", label(text("LOOKED", "已看牌"), svg.linear { "#5ab0ff", "#1a4aa8" }, { 118, 46 }))
picture("gf_failed", label(text("LOST", "比牌输"), svg.linear { "#ff6a5a", "#8a1020" }, { 118, 46 }))
-- The banker's mark; its letter is the seat's text, in the player's language.
picture("gf_banker", { size = 48,
  svg.circle { inset = 2, fill = svg.linear { "#ffd54a", "#c86a10" }, stroke = "#fff3c8", strokeWidth = 3, shadow = true } })
picture("gf_compare_frame", { size = { 220, 160 },
  svg.rect { inset = 6, radius = 18, fill = "#ffd86a18", stroke = gold, strokeWidth = 6, glow = "#ffd86a" } })
picture("gf_result_win", { size = { 150, 44 }, svg.rect { inset = 2, radius = 20, fill = svg.linear { "#c8302aee", "#7a1010ee" },
                                                          stroke = gold, strokeWidth = 2 } })
picture("gf_result_lose", { size = { 150, 44 }, svg.rect { inset = 2, radius = 20, fill = svg.linear { "#3c4660ee", "#161c2cee" },
                                                           stroke = "#a8b2d0", strokeWidth = 2 } })
picture("gf_box_off", { size = 26, svg.rect { inset = 2, radius = 6, fill = "#ffffff30", stroke = "#ffffff", strokeWidth = 2 } })
picture("gf_box_on", { size = 26, svg.rect { inset = 2, radius = 6, fill = "#ffffff", stroke = "#ffffff", strokeWidth = 2 },
  svg.path { "M6 13L11 19L20 7", fill = "none", stroke = "#3dbd54", strokeWidth = 4 } })

-- The comparison: a dark band across the table, the letters, and the verdicts.
picture("gf_vs_band", { size = { W, 300 },
  svg.rect { at = { W / 2, 150 }, size = { W, 260 }, fill = "#05101ad8" },
  svg.rect { at = { W / 2, 20 }, size = { W, 3 }, fill = gold }, svg.rect { at = { W / 2, 280 }, size = { W, 3 }, fill = gold } })
picture("gf_vs", kit.art.lettering("VS", { size = { 190, 150 }, fontSize = 120, finish = "gold", sign = true }))
picture("gf_cmp_win", kit.art.lettering(text("WIN", "胜"), { size = { 150, 70 }, fontSize = 40, finish = "gold" }))
picture("gf_cmp_lose", kit.art.lettering(text("LOSE", "负"), { size = { 150, 70 }, fontSize = 36, finish = "silver" }))
picture("gf_cmp_broken", { size = 120,
  svg.path { "M20 20L100 100M100 20L20 100", fill = "none", stroke = "#e8303a", strokeWidth = 12, glow = "#ff4a4a" } })
picture("gf_start", kit.art.lettering(text("GAME START", "开局"), { size = { 460, 140 }, fontSize = 64, finish = "gold" }))
