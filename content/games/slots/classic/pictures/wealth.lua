-- The wealth-god theme: its symbols, its hall, its cabinet, its pay table and the card table of its guess.
local dress = require "games.slots.classic.dress"
local art = require "games.slots.common.art"
local theme = (require "games.slots.classic.themes").wealth

dress.symbols("ico_slots_caishen_", theme)
dress.hall("bg_slots_caishen_bg", "#c0201a", "#4a0604", { "red-paper-lantern", "money-bag", "firecracker", "coin" })
dress.cabinet("frame_slots_caishen_box", "#a01010", "coin")
dress.pager("frame_slots_cs_paytable", theme, "ico_slots_cs_backgame", "red")

-- The card table of the guess.
picture("slot_caishen_di", { size = { 1100, 640 },
  svg.rect { inset = 4, radius = 40, fill = kit.gradient "gold", shadow = { color = "#000000cc", blur = 14, y = 8 } },
  svg.rect { inset = 18, radius = 30, fill = svg.radial { "#2a8a4a", { 0.7, "#0e4a22" }, "#06240e", at = { 0.5, 0.4 } } },
  svg.rect { at = { 550, 300 }, size = { 1000, 2 }, fill = "#ffe7a044" },
  -- The bags keep to the top corners, clear of the hidden card that stands to the right.
  svg.figure { "money-bag", at = { 53, 52 }, size = 50, opacity = 0.7 }, svg.figure { "money-bag", at = { 1047, 52 }, size = 50, opacity = 0.7 } })
local function colour_button(name, words, fill)
  picture(name, { size = { 220, 90 },
    svg.rect { inset = 4, radius = 30, fill = svg.linear { svg.lighten(fill, 0.35), fill, svg.darken(fill, 0.35) }, stroke = "#fff3c8",
               strokeWidth = 3, shadow = true },
    svg.text { words, at = { 110, 60 }, size = 40, fill = "#ffffff", outline = "#00000088", outlineWidth = 3 } })
end
colour_button("slot_guess_red", text("RED", "红"), "#c8101a")
colour_button("slot_guess_black", text("BLACK", "黑"), "#2a2a2a")
for k, suit in ipairs { { "slot_guess_spade", "#1a1a1a" }, { "slot_guess_heart", "#c8101a" }, { "slot_guess_club", "#1a1a1a" },
                        { "slot_guess_diamond", "#c8101a" } } do
  local shapes = { size = { 110, 110 },
    svg.circle { radius = 50, fill = svg.radial { "#ffffff", "#f0e6d0" }, stroke = art.gold, strokeWidth = 5, shadow = true } }
  table.insert(shapes, kit.art.suit(k, { 55, 55 }, 60, suit[2]))
  picture(suit[1], shapes)
end
