-- The pictures of the tables where two hands meet, in the bundle of the pictures file that calls:
-- `local art = require "games.cards.common.duel_art"`.
local gold = kit.gradient "gold"
local grounds = require "games.cards.common.banker_art"
local art = {}

local function paper(prefix, name, pitchX, pitchY, columns)
  local w, h = pitchX * columns, pitchY * 6
  local lines = {}
  for c = 1, columns - 1 do lines[#lines + 1] = svg.line { c * pitchX, 0, c * pitchX, h, stroke = "#00000026", strokeWidth = 1 } end
  for r = 1, 5 do lines[#lines + 1] = svg.line { 0, r * pitchY, w, r * pitchY, stroke = "#00000026", strokeWidth = 1 } end
  picture(prefix .. "road_" .. name, { size = { math.ceil(w), math.ceil(h) },
    svg.rect { inset = 0.5, radius = 4, fill = "#f6efe4", stroke = "#f5c95a", strokeWidth = 1 },
    svg.group(lines) })
end

-- The ground `name` of a room: a felt (`felt`, three colours) in a rail (`rail`, three colours) on a floor
-- (`floor`), the advanced rooms' (`double`) with a second gilded line; sliced as every banker table's ground is.
function art.Ground(name, ground)
  local W, H = 1334, 750
  grounds.Table(name, {
    svg.rect { fill = svg.radial { ground.floor, { 0.6, ground.floor2 }, "#030203", at = { 0.5, 0.3 }, radius = 0.9 } },
    svg.rect { at = { W / 2, 352 }, size = { 1310, 740 }, radius = 250, fill = "#00000080", blur = 8, move = { 0, 10 } },
    svg.rect { at = { W / 2, 340 }, size = { 1300, 720 }, radius = 240,
               fill = svg.linear { ground.rail[1], ground.rail[2], ground.rail[3] }, stroke = "#000000", strokeWidth = 3 },
    svg.rect { at = { W / 2, 340 }, size = { 1240, 664 }, radius = 212, stroke = gold, strokeWidth = 4,
               fill = svg.radial { ground.felt[1], { 0.6, ground.felt[2] }, ground.felt[3], at = { 0.5, 0.35 }, radius = 0.8 } },
    ground.double and svg.rect { at = { W / 2, 340 }, size = { 1220, 644 }, radius = 202, fill = "none", stroke = gold,
                                 strokeWidth = 2 } or nil,
    svg.rect { at = { W / 2, 340 }, size = { 1200, 624 }, radius = 196, fill = "none", stroke = "#ffe9a024", strokeWidth = 2 } })
end

-- What the record is drawn with: `prefix` before the pictures' names ("image/hhdz/"); `sides[1]` and
-- `sides[2]` the first and the second hand's colours { fill = paint, edge = "#rrggbb", ink = "#rrggbb" (the
-- roads' strokes), word = text("B", "黑") }, and `tie` (optional) the tie's; `board` the trend window's two colours.
function art.Record(spec)
  local prefix = spec.prefix
  local codes = { [1] = spec.sides[1], [2] = spec.sides[2], [0] = spec.tie }
  for code, side in pairs(codes) do
    local function name(kind) return ("%shjk_bar_%s%d.png"):format(prefix, kind, code) end
    -- The newest rounds' dots, the bead road's beads, the big road's rings and the derived roads' marks.
    picture(name(""), { size = 20, svg.circle { inset = 2, fill = side.fill, stroke = side.edge, strokeWidth = 1.5 } })
    picture(name("quan"), { size = 30,
      svg.circle { inset = 2, fill = side.fill, stroke = side.edge, strokeWidth = 2 },
      svg.text { side.word, at = { 15, 16 }, size = 16, fill = "#ffffff", weight = "bold" } })
    picture(name("xiaoquan"), { size = 17, svg.circle { inset = 2.5, fill = "none", stroke = side.ink, strokeWidth = 3 } })
    picture(name("miniquan"), { size = 9, svg.circle { inset = 1.2, fill = "none", stroke = side.ink, strokeWidth = 1.8 } })
    picture(name("xiaodian"), { size = 9, svg.circle { inset = 1, fill = side.ink } })
    picture(name("xian"), { size = 9, svg.path { "M1.5 7.5 L7.5 1.5", stroke = side.ink, strokeWidth = 2 } })
  end
  -- The grounds of the record's items by the hand that won their round.
  picture(prefix .. "hjk_bar_landi.png", { size = { 96, 28 },
    svg.rect { inset = 1, radius = 14, fill = spec.sides[1].fill, stroke = spec.sides[1].edge, strokeWidth = 1.5 } })
  picture(prefix .. "hjk_bar_hongdi.png", { size = { 96, 28 },
    svg.rect { inset = 1, radius = 14, fill = spec.sides[2].fill, stroke = spec.sides[2].edge, strokeWidth = 1.5 } })
  -- The trend window's board and the roads' paper.
  picture(prefix .. "hjk_tanchuang.png", { size = { 1100, 560 },
    svg.rect { inset = 4, radius = 30, fill = svg.linear { spec.board[1], spec.board[2] }, stroke = gold, strokeWidth = 4 },
    svg.rect { inset = 16, radius = 22, fill = "none", stroke = "#ffffff1a", strokeWidth = 2 } })
  paper(prefix, "big", 18.8, 19, 31)
  paper(prefix, "bead", 24, 24, 10)
  paper(prefix, "derived", 9.6, 9.3, 30)
  -- The phase badges, read from the room's bundle.
  picture("image/niuniu/niuniu_bar_niudi3.png", { size = { 180, 54 },
    svg.text { spec.words and spec.words.betting or text("BETTING", "下注中"), at = { 90, 27 }, size = 24, fill = gold } })
  picture("image/niuniu/niuniu_bar_niudi2.png", { size = { 180, 54 },
    svg.text { spec.words and spec.words.settling or text("SETTLING", "结算中"), at = { 90, 27 }, size = 24, fill = "#ffe6b0" } })
end

return art
