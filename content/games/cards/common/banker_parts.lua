-- The parts that every banker table's window places, bound to the table's core (BankerTable, TableSeat):
-- `local banker = require "games.cards.common.banker_parts"`. Each takes a `theme` with the table's colours:
-- { panel = "#rrggbb" (the boards' fill), plate = "#rrggbbaa" (the seats' plates), edge = "#rrggbb" (strokes) }.
local chat = require "lobby.social.chat_parts"

local banker = {}
-- What a seat's bubble holds: a line or two.
local BUBBLE = { 210, 70 }

-- A seat: the avatar with the player's name and chips on a plate below it, a bubble for what he says, and
-- the amount that rises when he wins (`flyText`, a prototype's name). `flip` turns the bubble and the amount
-- to face the middle of the table; a `line` (of the queue or of a balance) has no glow and no star; `rounds`
-- shows the banker's round counter. A table whose seats do more gives its seat's `script` and the `extra` nodes it binds.
function banker.Seat(spec)
  local width = spec.width or 124
  local theme = spec.theme
  -- Beside the avatar a bubble starts at its rim; one brought down level with the plate starts clear of it.
  local bubbleX = spec.bubbleY and width / 2 + BUBBLE[1] / 2 + 4 or 140
  return node { name = spec.name, script = spec.script or "TableSeat", bind = spec.bind, at = spec.at,
    fields = { flyText = prototype(spec.flip and spec.flyText .. "Right" or spec.flyText) },
    Widget { size = { width, 128 } },
    spec.line and node { name = "NoGlow", bind = { "headFX", "starFx" }, active = false } or nil,
    kit.Avatar { size = spec.avatar or 74, name = "Avatar", at = { 0, 22 }, parts = { Head = "headImage", Frame = "headFrame" } },
    kit.Image { name = "Achievement", bind = "achievement", size = 28, at = { 34, 0 } },
    node { name = "Plate", bind = "UserChip", at = { 0, -42 },
      kit.Box { name = "Pill", style = "pill", size = { width, 42 }, fill = theme.plate, stroke = theme.edge .. "66" },
      kit.Text { "", name = "Chips", bind = "userChips", style = "amount", fontSize = 17, width = width - 16, at = { 0, -9 } } },
    kit.Text { "", name = "Name", bind = "userName", fontSize = 16, width = width - 14, at = { 0, -33 }, cut = true,
               with = { markup = false } },
    spec.rounds and kit.Tag { "", name = "Rounds", style = "gold", size = { 70, 26 }, at = { 84, 46 }, active = false,
                              parts = { Label = "zhuanground" } } or nil,
    chat.Bubble { name = "ChatItem", bind = "chatItem", size = { BUBBLE[1], BUBBLE[2] }, flip = spec.flip,
                  at = { spec.flip and -bubbleX or bubbleX, spec.bubbleY or 26 } },
    spec.extra and spec.extra(spec) or nil }
end

-- The amount that rises from a seat when its player wins, as the template `name`: it stays over the seat's own
-- head, below the plate of the seat above it. The seats down the right side take `name` .. "Right", which
-- starts further left, so that the longest amount stays on the screen.
function banker.FlyTexts(name)
  template(name, kit.FlyText { rise = 30, fontSize = 26 })
  template(name .. "Right", kit.FlyText { rise = 30, fontSize = 26, shift = -40 })
end

-- Four seats down each side of the table, at `x` left and right and at the rows `ys` from the top; each
-- bubble faces the middle, beside the avatar or, with `bubbleYs` (by row), that far above the seat's middle.
function banker.Seats(spec)
  return node { name = "Seats",
    each(8, function(i)
      local left = i <= 4
      local row = left and i or i - 4
      return banker.Seat { name = "Seat" .. i, bind = "players[]", at = { left and -spec.x or spec.x, spec.ys[row] },
                           flip = not left, theme = spec.theme, flyText = spec.flyText, script = spec.script,
                           extra = spec.extra, bubbleY = spec.bubbleYs and spec.bubbleYs[row] }
    end) }
end

-- The players without a seat: the button with their count at `at`, and the panel of their list over the
-- middle of the screen.
function banker.Standing(spec)
  local at, theme = spec.at, spec.theme
  return node { name = "Standing", bind = "standing", at = at, StandingList {},
    kit.Button { "", name = "NoSeat", bind = "StandingList.btn_ReqUnSit", tap = "reqUnsit", style = "dark", size = { 150, 50 },
      kit.Icon { "busts-in-silhouette", size = 32, at = { -50, 0 } },
      kit.Text { name = "Watch", bind = "StandingList.txt_WatchNum", fontSize = 17, width = 96, at = { 16, 0 } } },
    node { name = "UnSit", bind = "StandingList.unSitUI", active = false, at = { -at[1], -at[2] }, Panel { depth = 30 },
      kit.Dimmer { alpha = 0.5 },
      kit.Box { size = { 760, 460 }, radius = 28, fill = theme.panel, stroke = theme.edge,
        kit.Text { name = "Count", bind = "StandingList.txt_noSitNum", style = "title", width = 560, at = { 0, 196 } },
        kit.StandingList { name = "List", bind = "StandingList.nositScroll", size = { 700, 360 }, at = { 0, -26 } },
        kit.RoundButton { "close", name = "Close", tap = "CloseUnSit", style = "red", size = 58, at = { 360, 210 } } } } }
end

-- The table's ground, the sliced picture `spec[1]` (`banker_art`), spread over the whole screen so that its rail
-- shows whole at every shape; `bind` and `atlas` as an image's.
function banker.Ground(spec)
  return kit.Image { spec[1], name = spec.name or "Felt", bind = spec.bind, atlas = spec.atlas, size = { 1334, 750 },
                     mode = "Sliced", Anchor { stretch = "Both" } }
end

-- A panel over the table, with its title, its close button (`close` the method it calls) and its `body`.
function banker.Panel(spec)
  local theme = spec.theme
  return node { name = spec.name, bind = spec.bind, active = false, Panel { depth = spec.depth or 30 },
    kit.Dimmer { alpha = 0.5 },
    node { name = "Card", kit.PopIn {},
      kit.Box { size = spec.size, radius = 28, fill = theme.panel .. "f6", stroke = theme.edge, strokeWidth = 3 },
      kit.Text { spec.title, name = "Title", style = "title", width = spec.size[1] - 140, at = { 0, spec.size[2] / 2 - 40 } },
      kit.RoundButton { "close", name = "Close", tap = spec.close, bind = spec.closeBind, style = "red", size = 56,
                        at = { spec.size[1] / 2 - 26, spec.size[2] / 2 - 26 } },
      spec.body } }
end

-- The round's balance: the banker's line, a row for each staked area (its icon from the `bundle`, the bet,
-- the multiple and the result), the total, and the rays of a win. `board` is the board's picture, `rows`
-- the most rows a round fills.
function banker.Balance(spec)
  local W, H = 620, 390
  local function row(r)
    local y = 22 - (r - 1) * 44
    return node { name = "Row" .. r, at = { 0, y },
      kit.Image { name = "Icon", bind = "titleImg[]", atlas = spec.bundle, size = { 92, 34 }, at = { -236, 0 }, active = false },
      kit.Text { "", name = "Bet", bind = "txt_BalanceChip[]", style = "amount", fontSize = 22, width = 170, at = { -95, 0 } },
      kit.Text { "", name = "Multiple", bind = "txt_multi[]", fontSize = 22, color = "#ffe6b0", width = 70, at = { 34, 0 } },
      kit.Text { "", name = "Result", bind = "txt_myBalance[]", style = "amount", fontSize = 22, width = 190, align = "right",
                 at = { 180, 0 } } }
  end
  local function head(words, name, x, width, align)
    return kit.Text { words, name = name, fontSize = 17, color = "#f5c95a", width = width, align = align, at = { x, 56 } }
  end
  -- Over a veil, as every popup of the table: nothing under it (the pool's button, the seats) takes a tap
  -- until it closes.
  return node { name = "Balance", bind = "OverBg", at = { 0, 0 }, active = false, Panel { depth = 20 },
    kit.Dimmer { alpha = 0.5 },
    node { name = "Card", kit.PopIn {},
      node { name = "WinFx", bind = "BalanceWinFxObj", active = false, kit.Rays { size = 720, alpha = 0.45 } },
      node { name = "LossFx", bind = "BalanceLossFxObj", active = false },
      kit.Image { spec.bundle .. spec.board, name = "Board", bind = "overBgImage", atlas = spec.bundle, size = { W, H } },
      banker.Seat { name = "BankerLine", bind = "zhuangOverItem", at = { 0, 128 }, avatar = 60, width = 150, line = true,
                    theme = spec.theme, flyText = spec.flyText },
      head(text("Bet", "下注"), "BetHead", -95, 170),
      head(text("Times", "倍数"), "MultipleHead", 34, 70),
      head(text("Result", "输赢"), "ResultHead", 180, 190, "right"),
      each(spec.rows or 4, row),
      kit.Divider { width = W - 80, at = { 0, -140 } },
      kit.Text { text("Total", "合计"), name = "TotalHead", style = "heading", fontSize = 24, width = 120, align = "left",
                 at = { -210, -166 } },
      kit.Text { "", name = "Total", bind = "txt_allOver", style = "amount", fontSize = 30, width = 300, align = "right",
                 at = { 125, -166 } },
      kit.RoundButton { "close", name = "Close", bind = "btn_CloseBalanceUI", style = "red", size = 52, at = { W / 2 - 20, H / 2 - 20 } } } }
end

-- The chip picker on the rail: the glow on the chip picked and a button for each of the room's chips
-- (`chips` the faces shown until the room's own are set), `step` apart from `x`.
function banker.Picker(spec)
  local x, step = spec.x or -240, spec.step or 120
  return node { name = "Picker", at = spec.at or { 0, 0 },
    kit.ChipGlow { name = "Glow", bind = "chipGlow", at = { x, 0 } },
    each(#spec.chips, function(i)
      return kit.ChipButton { spec.chips[i], name = "Chip" .. i, bind = ("fixChips[%d]"):format(i - 1), at = { x + step * (i - 1), 0 } }
    end) }
end

-- Where the table's toasts stand: under the areas and the trend strip, on the rail's edge above its chips.
function banker.ToastPlace()
  return kit.Group { name = "ToastPlace", size = { 10, 10 }, anchor = "bottom", margin = { 0, 121 }, ToastPlace {} }
end

return banker
