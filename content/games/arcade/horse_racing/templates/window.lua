-- The horse race's window, which its scene loads from the bundle: the board of fifteen pairs with the countdown
-- and the last five races, the player's figures and the chip, the waiting screen, the course with its six
-- horses, the rules and the stakes of a past race. The code finds its nodes by these names.
local horses = require "games.arcade.horse_racing.horses"

local AREA = { 176, 124 }
local BOARD = { -120, 10 }

-- The two horses of a pair, in their silks.
local function pair(k, at, size)
  local first, second = horses.PAIRS[k][1], horses.PAIRS[k][2]
  return node { name = "Pair", at = at,
    kit.Image { "silk_" .. first, size = size, at = { -size * 0.55, 0 } },
    kit.Image { "silk_" .. second, size = size, at = { size * 0.55, 0 } } }
end

local function area(k)
  local column, row = (k - 1) % 5, (k - 1) // 5
  return kit.ImageButton { "area", name = tostring(k), size = AREA, silent = true,
                           at = { (column - 2) * 186, (1 - row) * 134 },
    kit.Image { "area_lit", name = "Lit", size = { 200, 148 }, active = false },
    pair(k, { -36, 34 }, 40),
    kit.Text { "×", style = "amount", fontSize = 22, at = { 30, 33 }, color = "gold" },
    kit.Text { "", name = "Multip", style = "amount", fontSize = 30, width = 56, at = { 64, 34 }, color = "#ffff00" },
    kit.Text { text("ALL", "总注"), style = "caption", fontSize = 14, width = 50, at = { -54, -8 }, color = "soft" },
    kit.Text { "0", name = "Me", style = "amount", fontSize = 22, width = 100, at = { 22, -8 } },
    kit.Text { text("MINE", "我的"), style = "caption", fontSize = 14, width = 50, at = { -54, -38 }, color = "soft" },
    kit.Text { "0", name = "AllArea", style = "amount", fontSize = 22, width = 100, at = { 22, -38 }, color = "#ff0000" } }
end

local function history()
  return node { name = "Histroy", at = { 520, 10 },
    each(5, function(i)
      return node { name = "Place" .. i, at = { 0, 148 - (i - 1) * 74 }, active = false, HorseHistroyData {},
        kit.ImageButton { "history_place", name = "Button", size = { 150, 66 }, silent = true },
        kit.Text { "", name = "Result", style = "heading", fontSize = 26, width = 70, at = { -26, 0 } },
        kit.Text { "×", style = "amount", fontSize = 18, at = { 24, -1 }, color = "gold" },
        kit.Text { "", name = "Multiple", style = "amount", fontSize = 22, width = 44, at = { 50, 0 }, color = "gold" } }
    end) }
end

local function board()
  return node { name = "MidPanel",
    node { name = "Image", at = BOARD,
      kit.Image { "board", name = "Frame", size = { 980, 460 } },
      node { name = "Details", each(15, area) } },
    -- The captions over the grandstand's roof keep a dark edge to stand out from it.
    kit.Text { text("PICK THE FIRST TWO HOME", "猜中前两名"), name = "Hint", style = "caption", fontSize = 18, width = 400,
               at = { BOARD[1] - 300, BOARD[2] + 246 }, color = "gold", outline = "#1a1030" },
    kit.TextTick { name = "TimeTxt", size = 76, at = { BOARD[1], BOARD[2] + 238 }, active = false },
    kit.Tag { text("Betting is closed", "停止下注"), name = "Closed", style = "red", size = { 300, 56 },
              at = { BOARD[1], BOARD[2] + 238 }, active = false },
    kit.Text { text("LAST RACES", "近期赛果"), name = "HistoryCaption", style = "caption", fontSize = 18, width = 160,
               at = { 520, 232 }, color = "gold", outline = "#1a1030" },
    history() }
end

-- The bar and the title keep to the foot and the head of the screen at every shape, as the buttons in its
-- corners do: each stands where the 1334 x 750 design puts it, measured from that edge.
local function edge(item, side)
  local at = item.at or { 0, 0 }
  return item:add(Anchor { side = side, offset = { at[1], at[2] + (side == "Bottom" and 375 or -375) } })
end
local function foot(item) return edge(item, "Bottom") end

-- A figure's plate, and its value, which the code finds right under the bottom panel.
local function figure(caption, name, at, color)
  return kit.Spread(node {
    foot(kit.Box { name = name .. "Plate", style = "pill", size = { 200, 58 }, at = at, fill = "#0a1a2ae0", stroke = "#ffdf7e",
      kit.Text { caption, style = "caption", fontSize = 14, width = 150, at = { 0, 14 }, color = "gold" } }),
    foot(kit.Text { "", name = name, style = "amount", fontSize = 24, width = 180, at = { at[1], at[2] - 8 }, color = color }) })
end

local function bottom()
  return node { name = "BottomPanel",
    kit.RoundButton { "help", name = "HelpButton", silent = true, anchor = "bottom-left", margin = { 24, 18 } },
    foot(kit.Box { name = "Me", style = "pill", size = { 300, 62 }, at = { -380, -332 }, fill = "#0a1a2ae0", stroke = "#ffdf7e",
      kit.Icon { "horse-face", size = 48, at = { -120, 0 } } }),
    foot(kit.Number { name = "AllScoreText", style = "amount", fontSize = 26, width = 210, at = { -360, -332 } }),
    figure(text("BET", "押注"), "CurBetText", { -110, -332 }),
    figure(text("WIN", "赢分"), "CurWinText", { 110, -332 }, "#7cff7c"),
    foot(kit.ImageButton { "chip_button", name = "TabChipButton", size = 92, silent = true, at = { 330, -318 } }),
    foot(kit.Text { "", name = "CurChipText", style = "amount", fontSize = 26, width = 52, at = { 330, -318 }, color = "#5a2a00" }),
    foot(kit.Text { text("Tap to change the chip", "点击切换筹码"), name = "ChipHint", style = "caption", fontSize = 14,
                    width = 180, at = { 470, -318 }, color = "soft" }) }
end

local function top()
  return node { name = "TopPanel",
    kit.RoundButton { "left", name = "ExitButton", silent = true, anchor = "top-left", margin = { 24, 18 } },
    edge(kit.Text { text("HORSE RACING", "赛马"), name = "Title", style = "display", fontSize = 40, width = 420,
                    at = { 0, 326 } }, "Top"),
    kit.RoundButton { "gear", name = "SettingButton", silent = true, anchor = "top-right", margin = { 24, 18 },
      kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } } }
end

-- The six horses standing side by side in their stalls, heads to the right, as the waiting screen shows them.
local function line_up()
  local stalls = {}
  for n = 1, 6 do
    local x = (n - 3.5) * 150
    local function leg(far, at)
      return kit.Image { (far and "horse_leg_far_" or "horse_leg_") .. n, size = { 22, 70 }, pivot = "top", at = at }
    end
    table.insert(stalls, node { name = "Horse" .. n, at = { x - 12, 0 }, scale = 0.5,
      kit.Image { "horse_shadow", size = { 200, 30 }, at = { -4, -82 } },
      leg(true, { -40, -20 }), leg(true, { 46, -20 }),
      kit.Image { "horse_body_" .. n, size = { 240, 170 },
        kit.Image { "horse_number_" .. n, size = { 40, 30 }, at = { -16, -8 } } },
      leg(false, { -48, -22 }), leg(false, { 38, -22 }) })
    table.insert(stalls, kit.Image { "track_gate", size = { 30, 150 }, at = { x + 75, 0 } })
  end
  table.insert(stalls, kit.Image { "track_gate", size = { 30, 150 }, at = { -450, 0 } })
  return node { name = "Gates", at = { 0, -186 }, stalls }
end

local function waiting()
  return node { name = "WaitPanel", active = false,
    kit.Image { "wait_banner", size = { 620, 220 }, at = { 0, 20 } },
    kit.Icon { "horse-racing", size = 110, at = { -200, 20 }, kit.Pulse { scale = 1.08, seconds = 0.8 } },
    kit.Text { text("The horses are at the gate", "赛马正在入闸"), style = "heading", fontSize = 32, width = 360, at = { 60, 44 } },
    kit.Text { text("Betting opens in a moment", "即将开始下注"), style = "caption", fontSize = 22, width = 360, at = { 60, -8 },
               color = "soft" },
    line_up() }
end

-- The walk, the gallop and the sprint: the legs swing from the hip and shoulder, the body rocks.
local function gait(length, swing, bob, tilt)
  local function leg(path, phase)
    local values = phase == 0 and { swing, -swing, swing } or { -swing, swing, -swing }
    return { path = "Figure/" .. path, field = "rotation.z", times = { 0, length / 2, length }, values = values, ease = "InOutSine" }
  end
  return clip { length = length, loop = true, tracks = {
    leg("LegFN", 0), leg("LegBF", 0), leg("LegFF", 1), leg("LegBN", 1),
    { path = "Figure/Body", field = "position.y", times = { 0, length / 4, length / 2, length * 3 / 4, length },
      values = { 0, bob, 0, bob, 0 }, ease = "InOutSine" },
    { path = "Figure/Body", field = "rotation.z", times = { 0, length / 2, length }, values = { -tilt, tilt, -tilt },
      ease = "InOutSine" } } }
end
local GAITS = { ["1"] = gait(0.7, 20, 3, 1.5), ["2"] = gait(0.44, 34, 7, 3), ["3"] = gait(0.34, 44, 9, 4) }

local function horse(n)
  local gate = { -2808, 1130 - 75 * (n - 1) }
  local function leg(name, far, at)
    return kit.Image { (far and "horse_leg_far_" or "horse_leg_") .. n, name = name, size = { 22, 70 }, pivot = "top", at = at }
  end
  return node { name = "Horse" .. n, at = gate, scale = { 155, 155, 1 }, bind = "RacetrackPanel.HorseBehaviors[]",
    HorseBehavior { HorseID = n, figure = "Figure" },
    ClipPlayer { playOnEnable = false, clips = GAITS },
    node { name = "Figure", scale = 0.85 / 155,
      kit.Image { "horse_shadow", name = "Shadow", size = { 200, 30 }, at = { -4, -82 } },
      leg("LegBF", true, { -40, -20 }), leg("LegFF", true, { 46, -20 }),
      kit.Image { "horse_body_" .. n, name = "Body", size = { 240, 170 },
        kit.Image { "horse_number_" .. n, name = "Number", size = { 40, 30 }, at = { -16, -8 } } },
      leg("LegBN", false, { -48, -22 }), leg("LegFN", false, { 38, -22 }) } }
end

local function track()
  return node { name = "RacetrackPanel", active = false, at = { 1445, 0 }, RacetrackPanel {},
    Widget { size = { 1334, 750 } }, BoxCollider {},
    node { name = "MoveRacetrack", at = { 2343, -997.8 },
      kit.Image { "track_ground", name = "BG", size = { 6240, 2745.6 } },
      each(6, horse),
      kit.Image { "track_rails", name = "Lan", size = { 6240, 2745.6 } },
      kit.Image { "track_stands", name = "Human", size = { 6240, 330 }, at = { 0, 1377 } },
      kit.Image { "track_gate", name = "Door", size = { 120, 620 }, at = { -2664, 952 } },
      kit.Image { "track_gate_open", name = "Door_Open", size = { 120, 620 }, at = { -2664, 952 }, active = false },
      kit.Image { "track_finish", name = "End", size = { 180, 760 }, at = { -1790, -950 } } },
    kit.Text { "", name = "ResultTxt", style = "win", fontSize = 96, width = 600, at = { 0, 120 } },
    -- The way out while the race runs, in the corner of the board's own, and what leaving does to the stakes.
    kit.RoundButton { "left", name = "ExitButton", silent = true, anchor = "top-left", margin = { 24, 18 },
      kit.Box { name = "LeaveNote", style = "pill", size = { 420, 44 }, at = { 262, 0 }, fill = "#0a1a2ae0",
                stroke = "#ffdf7e80",
        kit.Text { text("Leave now: the race still pays your stakes", "现在离开：比赛照常结算押注"), style = "caption",
                   fontSize = 16, width = 396, color = "soft" } } } }
end

local function rules()
  return node { name = "HelpPanel", active = false, Panel { depth = 20 },
    kit.Image { name = "Veil", size = { 1334, 750 }, color = "#000000a0", with = { plain = true }, Anchor { stretch = "Cover" },
                BoxCollider {} },
    kit.Box { name = "Frame", size = { 860, 520 }, radius = 30, fill = "#0a2a16f4", stroke = "#ffdf7e" },
    kit.Text { text("How to play", "玩法说明"), style = "title", fontSize = 34, width = 500, at = { 0, 214 } },
    kit.Article { text(
      "Six horses run each race. Stake on a pair: you win when those two horses come home first and second, in " ..
      "either order, and the pair pays its stake by the multiple shown on it. Tap the chip to choose its value, then " ..
      "tap the pairs while the countdown runs; in the common rooms betting closes three seconds before the start. " ..
      "Each pair takes stakes up to its limit. The last five races are on the right: tap one to see its stakes.",
      "每场六匹马参赛。押注一组马：这两匹马跑出第一、第二名（不分先后）即中奖，按该组显示的倍数赔付。点击筹码选择面值，" ..
      "在倒计时内点击各组下注；普通场在开跑前三秒停止下注。每组押注有上限。右侧为近五场赛果，点击可查看该场押注。"),
      size = { 760, 340 }, at = { 0, -30 } },
    kit.RoundButton { "close", name = "CloseButton", silent = true, at = { 410, 240 } } }
end

local function detail()
  local function row(k)
    local column, line = (k - 1) % 5, (k - 1) // 5
    return kit.Box { name = "Row" .. k, size = { 150, 104 }, radius = 14, fill = "#0e3a20", stroke = "#ffdf7e80",
                     at = { (column - 2) * 160, 70 - line * 114 },
      pair(k, { -30, 30 }, 32),
      kit.Text { "", name = "Multip", style = "amount", fontSize = 24, width = 50, at = { 44, 30 }, color = "#ffff00" },
      kit.Text { "", name = "Me", style = "amount", fontSize = 20, width = 120, at = { 0, -6 } },
      kit.Text { "", name = "AllArea", style = "amount", fontSize = 20, width = 120, at = { 0, -34 }, color = "#ff4a4a" } }
  end
  return node { name = "DetailPanel", active = false, Panel { depth = 20 },
    kit.Image { name = "Veil", size = { 1334, 750 }, color = "#000000a0", with = { plain = true }, Anchor { stretch = "Cover" },
                BoxCollider {} },
    node { name = "Image",
      kit.Box { name = "Frame", size = { 880, 520 }, radius = 30, fill = "#0a2a16f4", stroke = "#ffdf7e" },
      kit.Text { text("Stakes of the race", "本场押注"), style = "title", fontSize = 32, width = 500, at = { 0, 214 } },
      kit.Text { text("white: all players  ·  red: yours", "白色：全部玩家  ·  红色：我的"), style = "caption", fontSize = 16,
                 width = 500, at = { 0, 176 }, color = "soft" },
      node { name = "Details", each(15, row) },
      kit.RoundButton { "close", name = "ReturnButton", silent = true, at = { 420, 240 } } } }
end

template("HorseRacingWindow", kit.Screen { script = "HorseRacingWindow", background = false,
  waiting(),
  board(),
  bottom(),
  top(),
  track(),
  rules(),
  detail(),
  -- Between the board and the bar under it.
  node { name = "ToastPlace", at = { 0, -250 }, ToastPlace {} },
})
