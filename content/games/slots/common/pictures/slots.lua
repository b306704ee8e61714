-- The pictures every slot machine shares: the reels' glass, the lines, the control bar, the counters, the
-- seats and the pop-ups' titles.
local art = require "games.slots.common.art"
local gold = art.gold

picture("slot_tile_glow", { size = 190, svg.circle { radius = 95, fill = svg.radial { "#fff6c0", { 0.45, "#ffd24acc" }, "#ffb00000" } } })
picture("slot_reel_glass", { size = { 900, 540 },
  svg.rect { fill = svg.linear { "#fff8ec", { 0.5, "#fffaf2" }, "#f1e2c8" } },
  svg.group { svg.rect { at = { 180, 270 }, size = { 3, 540 }, fill = "#c9a66b88" }, svg.rect { at = { 360, 270 }, size = { 3, 540 }, fill = "#c9a66b88" },
              svg.rect { at = { 540, 270 }, size = { 3, 540 }, fill = "#c9a66b88" }, svg.rect { at = { 720, 270 }, size = { 3, 540 }, fill = "#c9a66b88" } },
  svg.rect { at = { 450, 22 }, size = { 900, 44 }, fill = svg.linear { "#00000055", "#00000000" } },
  svg.rect { at = { 450, 518 }, size = { 900, 44 }, fill = svg.linear { "#00000000", "#00000055" } } })
-- White, so that the line's colours tint it; soft at its edges.
picture("slot_line", { size = { 180, 20 },
  svg.rect { inset = { 0, 1 }, radius = 6, fill = "#ffffff", stroke = "#00000066", strokeWidth = 1.5, glow = "#ffffff" } })

picture("slot_bar", { size = { 1334, 118 }, slice = 40,
  svg.rect { fill = svg.linear { "#5a0e1e", { 0.5, "#330612" }, "#1a020a" } },
  svg.rect { at = { 667, 3 }, size = { 1334, 6 }, fill = gold } })
picture("slot_bet_panel", { size = { 330, 84 }, svg.rect { inset = 3, radius = 20, fill = "#140208e8", stroke = gold, strokeWidth = 3 } })
picture("slot_win_box", { size = { 230, 84 }, svg.rect { inset = 3, radius = 20, fill = "#140208e8", stroke = gold, strokeWidth = 3 } })
local function round(name, finish, glyph)
  local shapes = art.plate(70, 70, finish, 32)
  table.insert(shapes, svg.text { glyph, at = { 35, 50 }, size = 46, fill = "#ffffff", outline = "#00000066", outlineWidth = 2 })
  shapes.slice = nil
  picture(name, shapes)
end
round("slot_bet_minus", "orange", "−")
round("slot_bet_plus", "orange", "+")
picture("slot_bet_max", art.plate(120, 70, "gold", 26))
picture("slot_paytable", art.plate(120, 70, "gold", 26))
picture("slot_auto_count", art.plate(150, 56, "gold", 24))
picture("slot_auto_list", { size = { 180, 330 }, slice = 30, svg.rect { inset = 3, radius = 26, fill = "#1a0208f0", stroke = gold, strokeWidth = 3 } })
picture("slot_pager_close", art.plate(220, 64, "gold", 28))
picture("slot_pager_arrow", { size = { 80, 120 },
  svg.polygon { 14, 8, 72, 60, 14, 112, fill = gold, stroke = "#7a4a00", strokeWidth = 3, shadow = true } })
picture("slot_pager_back", { size = { 1334, 750 }, svg.rect { fill = svg.radial { "#3a0a1ef2", "#0c0206f8", radius = 0.8 } } })
picture("slot_guess_entry", { size = 110,
  svg.circle { radius = 52, fill = svg.radial { "#fff08a", "#e69a00" }, stroke = "#fff7d0", strokeWidth = 4, shadow = true },
  svg.figure { "joker", at = { 55, 55 }, size = 64 } })

-- The spin panel's faces: the spin, the stop and the free spin. Each leaves its foot clear for what the button
-- prints there: the spin's hint to hold it, the others' count of spins.
local function spinner(name, colours, glyph, words)
  picture(name, { size = { 210, 140 },
    svg.ellipse { at = { 105, 74 }, size = { 200, 130 }, fill = "#00000066", blur = 4 },
    svg.ellipse { at = { 105, 68 }, size = { 196, 126 }, fill = svg.radial { colours[1], { 0.6, colours[2] }, colours[3], at = { 0.5, 0.3 } },
                  stroke = gold, strokeWidth = 6 },
    svg.ellipse { at = { 105, 42 }, size = { 150, 50 }, fill = svg.linear { "#ffffff80", "#ffffff00" } },
    svg.text { glyph, at = { 105, words and 48 or 60 }, size = words and 36 or 50, fill = "#ffffff", outline = "#00000088",
               outlineWidth = 3, fit = 150 },
    words and svg.text { words, at = { 105, 82 }, size = 26, fill = "#fff4c4", outline = "#00000088", outlineWidth = 2 } or svg.group {} })
end
spinner("ico_spin", { "#ff8a8a", "#e0102c", "#6e0010" }, text("SPIN", "旋转"))
spinner("ico_stop", { "#ffd27a", "#f08a00", "#7a3a00" }, "■", text("STOP", "停止"))
spinner("ico_freespin", { "#9cffb0", "#16b04a", "#05501e" }, "★", art.FREE)

-- The jackpot counters' frames, by theme: the fruit theme's stand 227 apart, the garden's and wealth's 180;
-- the lion's, the dragon's and Csd's 227.
art.counters("frame_slots_fruit_", { "#2f7de0", "#b02ad6", "#e02a2a" }, 220)
art.counters("frame_slots_jpm_", { "#1f9a7a", "#c2185b", "#c79a12" }, 176)
art.counters("frame_slots_wszb_", { "#d05a10", "#a01830", "#c79a12" }, 220)
art.counters("frame_slots_wlzb_", { "#1f8a4a", "#1a6a9a", "#c79a12" }, 220)
art.counters("frame_slots_csd_", { "#c8281c", "#8c1a5a", "#c79a12" }, 220)

-- The seats.
local function seat_frame(name, colour)
  picture(name, { size = { 128, 140 },
    svg.rect { inset = 3, radius = 18, fill = svg.linear { svg.alpha(colour, 0.85), "#0c0206e6" }, stroke = gold, strokeWidth = 3 } })
end
seat_frame("image/slots/frame_duorendi", "#5a1030")
seat_frame("image/slots/frame_duorendi_CS", "#7a1010")
local function seat_badge(name, words, finish)
  local shapes = art.plate(120, 56, finish, 24)
  shapes.slice = nil
  table.insert(shapes, svg.text { words, at = { 60, 34 }, size = 22, fill = "#ffffff", outline = "#00000088", outlineWidth = 2, fit = 108 })
  picture(name, shapes)
end
seat_badge("image/slots/ico_duoren_jackpot", art.JACKPOT, "red")
seat_badge("image/slots/ico_duoren_megawin", text("MEGA", "超级赢"), "purple")
seat_badge("image/slots/ico_duoren_bigwin", text("BIG WIN", "大赢"), "orange")
seat_badge("image/slots/ico_duoren_freespin", art.FREE, "green")
picture("image/slots/frame_duoren_zhidi", { size = { 136, 36 }, svg.rect { inset = 2, radius = 16, fill = "#000000b0", stroke = gold, strokeWidth = 2 } })

-- The pop-ups' titles and ribbons.
picture("image/slots/ico_bigwin_3", art.title(text("BIG WIN", "大赢家"), "#6a1200", 560, 190))
picture("image/slots/ico_bigwin_2", art.ribbon(760, 180, "#d8281c"))
picture("image/slots/ico_megawin_3", art.title(text("MEGA WIN", "超级大赢"), "#3a0a6a", 560, 190))
picture("image/slots/ico_megawin_2", art.ribbon(760, 180, "#7a2ad0"))
picture("image/slots/ico_jackpot_3", { size = { 560, 190 },
  svg.figure { "crown", at = { 280, 40 }, size = 80 },
  svg.text { art.JACKPOT, at = { 280, 150 }, size = 96, fill = gold, outline = "#5a1a00", outlineWidth = 5, fit = 540, glow = "#ffcf40" } })
picture("image/slots/ico_jackpot_2", art.ribbon(760, 180, "#c79a12"))
picture("image/slots/Luckywin", art.title(text("LUCKY WIN", "幸运大奖"), "#005a3a", 560, 190))
picture("image/slots/slots_freespin_2", art.title(text("FREE SPINS", "免费旋转"), "#0a4a1a", 560, 170))
picture("image/slots/slots_freespin_3", art.title(text("FREE SPINS OVER", "免费旋转结束"), "#0a4a1a", 560, 170))
picture("image/slots/slots_freespin_4", art.ribbon(700, 160, "#16a04a"))
