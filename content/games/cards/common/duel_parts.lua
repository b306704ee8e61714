-- The parts of the tables where two hands meet (red-black, dragon-tiger), bound to DuelTable and
-- DuelTrendWindow: `local duel = require "games.cards.common.duel_parts"`. `bundle` is the table's atlas
-- ("hhdzres:") and `images` the prefix of its pictures' names ("image/hhdz/").
local duel = {}

local function image(spec, name, fields)
  fields[1] = spec.bundle .. spec.images .. name
  fields.atlas = spec.bundle
  return kit.Image(fields)
end

-- A hand at `at`: its `cards` dealt from the head of the table (`width` each), its type's picture under it
-- where a hand has more than one card, and the glow of a win (`glow` the field, `color`).
function duel.Hand(spec)
  local cards, width = spec.cards, spec.width
  return node { name = "Hand" .. spec.number, at = spec.at,
    kit.Glow { name = "Won", bind = spec.glow, size = { cards * (width + 6) + 100, width * 1.4 + 60 }, color = spec.color,
               active = false },
    each(cards, function(i)
      return kit.TurningCard { name = "Card" .. i, width = width, at = { (i - (cards + 1) / 2) * (width + 6), 0 },
                               bind = ("hands[%d][%d]"):format(spec.number, i - 1) }
    end),
    cards > 1 and kit.Image { name = "Type", bind = ("cardTypes[%d]"):format(spec.number - 1), atlas = spec.bundle,
                              size = { 220, 48 }, at = { 0, -width * 0.7 - 30 }, active = false } }
end

-- An area: its felt, the glow when it wins (`glow`, `color`), where its chips land, everybody's total and the
-- own bet on it.
function duel.Area(spec)
  local w, h = spec.size[1], spec.size[2]
  return node { name = "Area" .. spec.number, bind = ("xiazhuBtnList[%d]"):format(spec.number), at = spec.at,
    image(spec, "area" .. spec.number, { name = "Felt", size = spec.size }),
    kit.Glow { name = "Won", bind = spec.glow, size = { w + 70, h + 70 }, color = spec.color, active = false },
    kit.HitArea { name = "Tap", size = spec.size },
    -- The chips' bed: under the name that the felt's picture carries, over the totals.
    node { name = "ChipsAt", at = { 0, -3 }, Widget { size = { w - 80, h - 114 } } },
    kit.Text { "", name = "Total", bind = ("txt_xiazhuList[%d]"):format(spec.number), style = "amount", fontSize = 22,
               width = w - 60, at = { 0, -h / 2 + 39 } },
    kit.Text { "", name = "Mine", bind = ("txt_myBettingList[%d]"):format(spec.number), style = "amount", fontSize = 19,
               color = "#fff1b8", width = w - 60, at = { 0, -h / 2 + 16 } } }
end

-- An item of a record list: its ground and the name of its hand type.
local function item(spec, name, bind, at, size, fontSize)
  return node { name = name, script = "TrendRecordItem", bind = bind, at = at, active = false,
    kit.Image { name = "Ground", bind = "img_bg", atlas = spec.bundle, size = size },
    kit.Text { "", name = "Type", bind = "txt_cardType", fontSize = fontSize, width = size[1] - 4, cut = true } }
end

-- The strip of the record on the table at `at`: `cells` dots of the newest results, then `items` items of
-- `itemSize`. Each place has its empty slot under it, so the strip reads as the table's record before the
-- first round, and as a record that fills up after it.
function duel.Strip(spec)
  local size = spec.itemSize or { 86, 26 }
  local cellsWidth, pitch = spec.cells * 20, size[1] + 2
  local left = -(cellsWidth + spec.items * pitch) / 2
  local SLOT = { fill = "#5a3d1e14", stroke = "#a8916c", strokeWidth = 1.5 }
  local function slot(name, at, slotSize)
    return node { name = name, at = at,
      kit.Box { size = slotSize, radius = slotSize[2] / 2, fill = SLOT.fill, stroke = SLOT.stroke,
                strokeWidth = SLOT.strokeWidth } }
  end
  local itemSlot = size[1] == size[2] and { size[1] - 4, size[2] - 4 } or { size[1] - 2, size[2] - 2 }
  return node { name = "Strip", at = spec.at,
    kit.Box { style = "pill", size = { cellsWidth + spec.items * pitch + 40, 40 }, fill = "#f6efe4e6", stroke = "#f5c95a" },
    node { name = "Slots",
      spec.cells > 0 and each(spec.cells, function(i)
        return slot("Cell" .. (i - 1), { left + 10 + (i - 1) * 20, 0 }, { 14, 14 })
      end) or nil,
      each(spec.items, function(i)
        return slot("Item" .. (i - 1), { left + cellsWidth + pitch / 2 + (i - 1) * pitch, 0 }, itemSlot)
      end) },
    spec.cells > 0 and each(spec.cells, function(i)
      return kit.Image { name = "Color" .. (i - 1), bind = "TrandItemList[]", atlas = spec.bundle, size = 18,
                         at = { left + 10 + (i - 1) * 20, 0 }, active = false }
    end) or nil,
    each(spec.items, function(i)
      return item(spec, "CardType" .. (i - 1), "TrandCardTypeList[]", { left + cellsWidth + pitch / 2 + (i - 1) * pitch, 0 },
                  size, 13)
    end) }
end

local ROAD = { big = { 18.8, 19, 31 }, derived = { 9.6, 9.3, 30 } }

-- A road's paper: its grid of six rows, with the road's cells over it (their parent's origin is the top-left
-- cell's middle).
local function road(spec, name, bind, kind, at, title)
  local pitchX, pitchY, columns = ROAD[kind][1], ROAD[kind][2], ROAD[kind][3]
  local w, h = pitchX * columns, pitchY * 6
  return node { name = name, at = at,
    image(spec, "road_" .. kind, { name = "Paper", size = { w, h }, at = { w / 2, -h / 2 } }),
    kit.Text { title, name = "Title", fontSize = 14, color = "#ffe6b0", width = 200, align = "left", at = { 100, 12 } },
    node { name = "Cells", bind = bind, at = { pitchX / 2, -pitchY / 2 } } }
end

-- What the three derived roads would show next, each mark over its empty place.
local function preview(spec, name, words, bind, x)
  local function place(y)
    return kit.Box { size = { 17, 17 }, radius = 8.5, fill = "#ffffff0d", stroke = "#ffe6b04d", strokeWidth = 1.5,
                     at = { 0, y } }
  end
  return node { name = name, at = { x, 0 },
    kit.Text { words, name = "Title", fontSize = 14, color = "#ffe6b0", width = 96 },
    node { name = "Places", place(-28), place(-54), place(-80) },
    image(spec, "hjk_bar_xiaoquan1.png", { name = "BigEye", bind = bind .. "[0]", size = 17, at = { 0, -28 }, active = false }),
    image(spec, "hjk_bar_1.png", { name = "Small", bind = bind .. "[1]", size = 17, at = { 0, -54 }, active = false }),
    image(spec, "hjk_bar_xian1.png", { name = "Cockroach", bind = bind .. "[2]", size = 17, at = { 0, -80 }, active = false }) }
end

-- The trend window `key` of the table's `script`, with the words of its two hands (`first`, `second`: the
-- preview's titles) and its road cell's template `cell`.
function duel.TrendWindow(spec)
  template(spec.cell, node { name = "Cell", script = "RoadCell",
    kit.Image { name = "Icon", bind = "poinIcon", atlas = spec.bundle, size = 17 },
    spec.ties and kit.Image { spec.bundle .. spec.images .. "tie_sign", name = "Tie", bind = "tieSign", atlas = spec.bundle,
                              size = 9, at = { 6, 6 }, active = false } or nil,
    spec.ties and kit.Text { "", name = "Ties", bind = "tieNums", fontSize = 10, color = "#1a7a3a", width = 16,
                             at = { 7, -6 }, active = false } or nil })
  return window(spec.key, node { script = spec.script, Panel { depth = 40 },
    fields = { uitype = "PopUp", uicollidertype = "Normal", defaultColliderAlpha = 0.7, pointprefab = prototype(spec.cell) },
    node { name = "Card", kit.PopIn {},
      image(spec, "hjk_tanchuang.png", { name = "Board", size = { 1100, 560 } }),
      kit.Text { text("Trend", "走势"), name = "Title", style = "title", width = 500, at = { 0, 242 } },
      kit.RoundButton { "close", name = "Close", bind = "btn_close", style = "red", size = 56, at = { 530, 260 } },
      kit.Text { "", name = "FirstCount", bind = "txt_BlackWinNum", style = "heading", fontSize = 22, width = 200,
                 align = "left", at = { -420, 196 } },
      kit.Text { "", name = "SecondCount", bind = "txt_RedWinNum", style = "heading", fontSize = 22, width = 200,
                 align = "left", at = { -210, 196 } },
      node { name = "Share", at = { 250, 196 },
        kit.Text { "", name = "First", bind = "txt_heiPercent", style = "amount", fontSize = 18, width = 70, align = "right",
                   at = { -225, 0 } },
        kit.Progress { name = "Bar", bind = "hongWinPercent", style = spec.bar or "red", size = { 360, 20 }, value = 0.5 },
        kit.Text { "", name = "Second", bind = "txt_hongPercent", style = "amount", fontSize = 18, width = 70,
                   align = "left", at = { 225, 0 } } },
      node { name = "Newest", at = { -520, 156 },
        kit.Text { text("Last 20", "近20局"), name = "Title", fontSize = 15, color = "#ffe6b0", width = 90, align = "left",
                   at = { 45, 0 } },
        each(20, function(i)
          return kit.Image { name = "Color" .. (i - 1), bind = "colorTrandItemList20[]", atlas = spec.bundle, size = 20,
                             at = { 112 + (i - 1) * 24, 0 }, active = false }
        end) },
      node { name = "Beads", at = { -520, 125 },
        image(spec, "road_bead", { name = "Paper", size = { 240, 144 }, at = { 120, -72 } }),
        each(60, function(i)
          local column, row = (i - 1) // 6, (i - 1) % 6
          return kit.Image { name = "Color" .. (i - 1), bind = "colorTrandItemListAll[]", atlas = spec.bundle, size = 22,
                             at = { 12 + column * 24, -12 - row * 24 }, active = false }
        end) },
      road(spec, "BigRoad", "parent_point", "big", { -262, 125 }, text("Big road", "大路")),
      node { name = "Next", at = { 445, 110 },
        preview(spec, "First", spec.first, "nextHeiImg", -50),
        preview(spec, "Second", spec.second, "nextHongImg", 50) },
      road(spec, "BigEye", "parent_bigeye", "derived", { -520, -50 }, text("Big eye", "大眼仔")),
      road(spec, "Small", "parent_smallRoad", "derived", { -210, -50 }, text("Small road", "小路")),
      road(spec, "Cockroach", "parent_cock", "derived", { 100, -50 }, text("Cockroach", "曱甴路")),
      node { name = "Records", at = { -450, -160 },
        kit.Text { spec.records, name = "Title", fontSize = 15, color = "#ffe6b0", width = 200, align = "left", at = { 30, 30 } },
        each(20, function(i)
          local size = spec.itemSize or { 96, 28 }
          local perRow = 1000 // (size[1] + 4)
          local column, row = (i - 1) % perRow, (i - 1) // perRow
          return item(spec, "CardType" .. (i - 1), "TrandCardTypeList[]", { column * (size[1] + 4), -row * (size[2] + 6) },
                      size, 14)
        end) } } })
end

-- The table window `key` of the table's `script`: its figures (`figures`, two picture names), its two hands
-- of `cards` cards each, its three areas (`colors` of their glows by area), six seats, the strip of the record
-- (`strip` = { cells, items }), the payout texts, the round's banners and celebrations, the chip picker, the
-- player's chips, the repeat and the players without a seat, in the table's `theme` (as banker_parts').
function duel.Table(spec)
  local chat = require "lobby.social.chat_parts"
  local banker = require "games.cards.common.banker_parts"
  local theme, flyText = spec.theme, spec.key .. "FlyText"
  banker.FlyTexts(flyText)
  -- Where the areas lie and how large they are, unless the table lays them out its own way.
  local AREAS = spec.areas or { [0] = { at = { 0, -30 }, size = { 300, 250 } },
                                [1] = { at = { -330, -30 }, size = { 300, 250 } },
                                [2] = { at = { 330, -30 }, size = { 300, 250 } } }
  local GLOWS = { [0] = "heWinDestFx", [1] = "blankWinDeskFx", [2] = "redWinDestFx" }
  local function hand(number)
    return duel.Hand { number = number, at = { number == 1 and -215 or 215, 215 }, cards = spec.cards, width = 62,
                       bundle = spec.bundle, glow = number == 1 and "blankWinCardFx" or "redWinCardFx",
                       color = spec.colors[number] }
  end
  local function area(number)
    return duel.Area { number = number, at = AREAS[number].at, size = AREAS[number].size, bundle = spec.bundle,
                       images = spec.images, glow = GLOWS[number], color = spec.colors[number] }
  end
  local SEAT_Y = { 140, 10, -120 }
  return window(spec.key, kit.Screen { script = spec.script, background = false,
    kit.RoundButton { "left", name = "Return", bind = "btnBack", anchor = "top-left", margin = { 24, 18 } },
    kit.RoundButton { "gear", name = "Settings", bind = "btnSetting", anchor = "top-right", margin = { 24, 18 },
      kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } },
    kit.RoundButton { "chat", name = "Chat", tap = "chatHandler", size = 56, anchor = "top-right", margin = { 100, 22 } },
    kit.Rules { name = "Help", bind = "explanation", button = { anchor = "top-right", margin = { 170, 18 } } },
    image(spec, spec.figures[1], { name = "FirstFigure", size = 124, at = { -440, 225 } }),
    image(spec, spec.figures[2], { name = "SecondFigure", size = 124, at = { 440, 225 } }),
    -- The cards come out from behind the emblem between the hands, level with them, and so never pass under
    -- the phase badge above; the emblem is wide enough to hide a whole card.
    node { name = "Dealer", bind = "dealer", at = { 0, 212 } },
    hand(1),
    hand(2),
    image(spec, "vs", { name = "Versus", size = 110, at = { 0, 212 } }),
    kit.PhaseBadge { name = "Phase", bind = "tick_State", at = { 0, 300 }, active = false },
    kit.Text { "", name = "Tip", bind = "tip", style = "heading", fontSize = 20, width = 390, at = { 0, 104 } },
    area(1),
    area(0),
    area(2),
    node { name = "Seats",
      each(6, function(i)
        local left = i <= 3
        return banker.Seat { name = "Seat" .. i, bind = "players[]", at = { left and -590 or 590, SEAT_Y[left and i or i - 3] },
                             flip = not left, theme = theme, flyText = flyText }
      end) },
    kit.Text { "", name = "Payouts", bind = "txt_multipleInfo", fontSize = 16, color = "#ffe6b0", width = 700,
               at = { 0, -172 } },
    duel.Strip { at = { 0, -214 }, cells = spec.strip[1], items = spec.strip[2], itemSize = spec.strip[3],
                 bundle = spec.bundle },
    node { name = "Chips", bind = "flychip_parent" },
    node { name = "Start", bind = "startRoundFx", at = { 0, 20 }, active = false, kit.PopIn {},
      kit.Burst { size = 320 },
      image(spec, "vs", { name = "Versus", size = 180 }) },
    -- The win shows between the hands and the big win's coins rise over them, so that the areas that won stay
    -- in view.
    node { name = "WinAnimation", bind = "winAni", at = { 0, 212 }, active = false, kit.PopIn {},
      kit.Rays { size = 200, alpha = 0.5 },
      kit.Text { text("YOU WIN!", "赢了！"), name = "Won", style = "display", fontSize = 44, width = 220 } },
    node { name = "BigWin", bind = "bigwinFX", active = false, node { at = { 0, 340 }, kit.CoinRain { size = { 640, 230 } } } },
    image(spec, "tip_start", { name = "StartBanner", bind = "tip_Start", size = { 700, 110 }, at = { -1200, 20 } }),
    image(spec, "tip_over", { name = "OverBanner", bind = "tip_overing", size = { 700, 110 }, at = { -1200, 20 } }),
    kit.BottomBar { height = 112, theme = spec.bar },
    kit.Group { name = "Rail", size = { 1334, 112 }, anchor = "bottom",
      banker.Picker { chips = spec.chips },
      kit.Button { text("TREND", "走势"), name = "OpenTrend", bind = "btn_openTrand", style = "dark", fontSize = 20,
                   size = { 120, 56 }, at = { 364, 0 } } },
      banker.ToastPlace(),
    kit.Group { name = "MyChips", size = { 240, 52 }, anchor = "bottom-left", margin = { 30, 22 },
      kit.Box { style = "pill", size = { 240, 48 }, fill = theme.plate, stroke = theme.edge .. "88" },
      kit.Icon { "coin", size = 34, at = { -96, 0 } },
      kit.Text { "0", name = "Count", bind = "txt_myChip", style = "amount", fontSize = 24, width = 184, align = "left",
                 at = { -74, 0 } } },
    kit.Text { "", name = "Limit", bind = "limitNumShow", fontSize = 17, color = "#ffe6b0", width = 260, align = "left",
               anchor = "bottom-left", margin = { 34, 76 } },
    kit.Button { text("REPEAT", "续投"), name = "Repeat", bind = "chipAgain", style = "green", size = { 170, 64 },
                 anchor = "bottom-right", margin = { 30, 20 } },
    -- What the players without a seat say, under their button and the first figure, over the first area: clear
    -- of the tip, the countdown badge and the hands.
    chat.Bubble { name = "TableBubble", bind = "chatItem", size = { 260, 70 }, at = { -330, 136 } },
    banker.Standing { at = { -440, 318 }, theme = theme },
  })
end

return duel
