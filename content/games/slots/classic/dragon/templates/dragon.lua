-- The dragon machine's pieces that its scene controller makes: the choice of the dragons and the win effects
-- of its special symbols.

-- The choice: five dragons around the ball; a dragon's button asks for its kind, 5 − its index. Under each
-- button, what its free game gives: the free games and the multipliers that a free spin may bring.
local COLOURS = { { "white", "#f0f0ff" }, { "red", "#ff4a3a" }, { "black", "#6a6a8a" }, { "blue", "#3a8aff" }, { "yellow", "#ffd02a" } }
local OFFERS = { { 8, "x3 x5 x8" }, { 10, "x2 x3 x5" }, { 12, "x2 x3" }, { 15, "x1 x2 x3" }, { 20, "x1 x2" } }
local BALL_AT = { 0, -205 }
local dragons, buttons, effects = {}, {}, {}
for k = 0, 4 do
  local x = (k - 2) * 240
  local y = (k == 0 or k == 4) and 40 or (k == 2 and 110 or 70)
  local offer = OFFERS[k + 1]
  table.insert(dragons, kit.Glow { name = "Halo" .. k, size = 240, color = COLOURS[k + 1][2], alpha = 0.8, at = { x, y } })
  table.insert(dragons, kit.Image { "wlzb_dragon", name = "Dragon" .. k, bind = "dragonImg[]", size = { 170, 170 }, at = { x, y } })
  table.insert(buttons, node { name = "Free" .. k, bind = "choiceBtn[]", at = { x, y - 125 }, Widget { size = { 170, 56 } },
    kit.Image { "wlzb_choice_back", name = "Background", size = { 170, 56 } },
    kit.Image { "wlzb_choice_mark", name = "Checkmark", size = { 170, 56 } },
    kit.Text { text("CHOOSE", "选择"), style = "heading", fontSize = 24, width = 150, color = "brown" } })
  table.insert(buttons, node { name = "Offer" .. k, at = { x, y - 180 },
    kit.Text { text(offer[1] .. " FREE GAMES", offer[1] .. "次免费"), name = "Games", style = "outlined", fontSize = 24,
               width = 200, at = { 0, 12 } },
    kit.Text { offer[2], name = "Multipliers", style = "outlined", fontSize = 22, width = 200, at = { 0, -14 }, color = "gold" } })
end
for _, colour in ipairs(COLOURS) do
  table.insert(effects, node { name = "wlzb_cut_" .. colour[1], bind = colour[1] .. "Effect", at = BALL_AT, active = false,
    kit.Glow { size = 420, color = colour[2], alpha = 0.7 }, kit.Sparkle { size = 360, count = 10, color = colour[2] } })
end
template("FDFreeSlotWindow", node { name = "FDFreeSlotWindow", script = "FDFreeSlotoWindow", Panel { depth = 30 },
  kit.Dimmer { alpha = 0.85 },
  effects,
  node { name = "Main",
    kit.Image { name = "Title", bind = "titleImg", size = { 760, 110 }, at = { 0, 270 } },
    kit.Image { name = "Ball", bind = "ballImg", size = { 130, 130 }, at = BALL_AT },
    dragons, buttons } })

-- The special symbols' win effects: sparks over the symbol; the scatter shows its own picture, as the tile's
-- is hidden while it wins.
local function sparks() return kit.Flicker { "wlzb_spark_", atlas = "slotsres:", count = 4, frames = 5, size = 220 } end
template("FiveDragon_main_m_5", node { name = "Win5", sparks() })
template("FiveDragon_main_m_13", node { name = "Win13", kit.Image { "WlzbSymbol_13", name = "Symbol", size = 170, kit.Pulse { scale = 1.08 } },
                                        sparks() })
for kind = 0, 5 do
  template("FiveDragon_main_m_12_" .. kind, node { name = "Win12", kit.Glow { size = 240, color = "#a0ffd0", alpha = 0.6 }, sparks() })
end
