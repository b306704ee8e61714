-- The night theme: its symbols, its hall, its cabinet, its pay table, its controls, and the charm bonus with
-- its boss and five charms.
local dress = require "games.slots.classic.dress"
local art = require "games.slots.common.art"
local theme = (require "games.slots.classic.themes").night

dress.symbols("ico_slots_jiangshi_", theme)
dress.hall("bg_slots_js_bg", "#2a4a6a", "#0a1424", { "full-moon", "bat", "ghost", "bat" })
dress.cabinet("frame_slots_jiangshi_box", "#1e3a5a", "full-moon")
dress.pager("frame_slots_js_paytable", theme, "ico_slots_js_backgame", "blue")

-- The controls in moonlight.
picture("but_spin_js", { size = { 210, 140 }, svg.rect { inset = 6, radius = 60, fill = svg.linear { "#7ad0ff", "#1a5aa0" },
  stroke = "#e0f4ff", strokeWidth = 4, shadow = true }, svg.text { text("SPIN", "旋转"), at = { 105, 86 }, size = 48, fill = "#ffffff",
  outline = "#0a2a5a", outlineWidth = 4 } })
picture("btn_freespin_js", { size = { 210, 140 }, svg.rect { inset = 6, radius = 60, fill = svg.linear { "#9aff9a", "#1a8a3a" },
  stroke = "#e0ffe0", strokeWidth = 4, shadow = true }, svg.text { art.FREE, at = { 105, 86 }, size = 48, fill = "#ffffff",
  outline = "#0a4a1a", outlineWidth = 4 } })
picture("slotsAutoBtn_js", art.plate(150, 56, "blue", 24))
picture("but_totlebet_js", { size = { 330, 84 }, svg.rect { inset = 3, radius = 20, fill = "#06101ee8", stroke = "#9ad8ff", strokeWidth = 3 } })
picture("but_paytable_js", art.plate(70, 70, "blue", 32))
picture("but_maxbet_js", art.plate(120, 70, "blue", 26))
picture("but_multiplier_js", art.plate(120, 70, "blue", 26))
picture("but_win_js", { size = { 230, 84 }, svg.rect { inset = 3, radius = 20, fill = "#06101ee8", stroke = "#9ad8ff", strokeWidth = 3 } })

-- The bonus: a moonlit graveyard, the frame the charms lie in, and the boss at rest and hit.
picture("frame_js_getBouns_bg", { size = { 1334, 750 },
  svg.rect { fill = svg.linear { "#0a1a3a", { 0.6, "#142a4a" }, "#0a0a14" } },
  svg.circle { at = { 1080, 140 }, radius = 90, fill = svg.radial { "#fffbe0", "#f0e0a0", "#f0e0a000" }, glow = "#fff4c0" },
  svg.figure { "bat", at = { 240, 120 }, size = 90, opacity = 0.6 }, svg.figure { "bat", at = { 400, 80 }, size = 60, opacity = 0.5 },
  -- The graveyard's ground: low hills lit along their tops by the moon, with headstones and a cross on them.
  svg.path { "M0 664 C160 628 320 646 470 660 C640 676 780 634 940 644 C1090 654 1210 622 1334 636 L1334 750 L0 750 Z",
             fill = svg.linear { "#1c3050", { 0.35, "#101c30" }, "#080d18" } },
  svg.path { "M0 664 C160 628 320 646 470 660 C640 676 780 634 940 644 C1090 654 1210 622 1334 636", fill = "none",
             stroke = "#5a7aa866", strokeWidth = 3 },
  svg.rect { at = { 300, 646 }, size = { 44, 60 }, radius = 16, fill = "#0c1626", stroke = "#34507a", strokeWidth = 2 },
  svg.rect { at = { 366, 654 }, size = { 32, 42 }, radius = 12, fill = "#0c1626", stroke = "#34507a", strokeWidth = 2 },
  svg.path { "M868 586 L868 650 M846 606 L890 606", stroke = "#0c1626", strokeWidth = 10 },
  svg.rect { at = { 1000, 632 }, size = { 46, 62 }, radius = 16, fill = "#0c1626", stroke = "#34507a", strokeWidth = 2 },
  svg.rect { at = { 1068, 630 }, size = { 30, 40 }, radius = 11, fill = "#0c1626", stroke = "#34507a", strokeWidth = 2 } })
picture("frame_getBouns_fuzhoukuang", { size = { 1100, 220 },
  svg.rect { inset = 4, radius = 30, fill = "#0a1424d8", stroke = "#c0e0ff", strokeWidth = 4, shadow = true } })
local function boss(hit)
  local shapes = { size = { 340, 340 },
    svg.circle { at = { 170, 180 }, radius = 150, fill = svg.radial { hit and "#ff6a4a88" or "#7ad0ff55", "#00000000" } },
    svg.figure { "vampire", at = { 170, 175 }, size = 270, tint = hit and "#ff8a70" or nil, shadow = { color = "#000000aa", blur = 6, y = 6 } } }
  if hit then table.insert(shapes, svg.star { at = { 120, 120 }, radius = 50, inner = 22, points = 8, fill = "#fff0a0", glow = "#ffcf40" }) end
  return shapes
end
picture("getBouns_jiangshi2", boss(false))
picture("getBouns_jiangshi1", boss(true))
-- Five charms: paper talismans in five colours, and the face-down side.
local CHARMS = { { "#e0c040", "scroll" }, { "#e08a2a", "yin-yang" }, { "#d04a4a", "fire" }, { "#a04ad0", "crescent-moon" },
                 { "#4ab0e0", "crystal-ball" } }
for k, charm in ipairs(CHARMS) do
  local shapes = { size = { 150, 210 },
    svg.rect { inset = 6, radius = 14, fill = svg.linear { svg.lighten(charm[1], 0.4), charm[1] }, stroke = "#5a1a00", strokeWidth = 4,
               shadow = true },
    svg.rect { at = { 75, 105 }, size = { 110, 170 }, radius = 8, fill = "none", stroke = "#8a1a00", strokeWidth = 3 },
    svg.figure { charm[2], at = { 75, 80 }, size = 84 } }
  picture("charm" .. k, shapes)
end
picture("charmBlack", { size = { 150, 210 },
  svg.rect { inset = 6, radius = 14, fill = svg.linear { "#3a3a4a", "#12121a" }, stroke = "#c0a040", strokeWidth = 4, shadow = true },
  svg.text { "?", at = { 75, 135 }, size = 100, fill = "#c0a040", outline = "#000000", outlineWidth = 3 } })
picture("slot_charm_tip", art.ribbon(520, 90, "#1a5aa0"))
picture("slot_charm_reward", art.plate(520, 150, "gold", 40))
