-- The roads: the road window that opens over the table with its five scrolling roads and counters, the marks
-- and blocks its code makes, and the desk road's mark. A block's origin is its top left corner; its marks lie
-- under "Marks", whose origin is the middle of the first cell.
local BIG, SMALL, ROWS = 25, 17, 6
local BANKER, PLAYER, TIE = "#d0172f", "#1d5fd6", "#178a42"

local function dot(color, size)
  return { size = size, svg.circle { inset = 0.5, fill = color, stroke = "#ffffff", strokeWidth = 1 } }
end

-- One mark of every road of the window: its picture, the tie stroke and count, the pair dots.
template("bigroadPoint", node { name = "Mark", script = "BigRoadPoint",
  kit.Image { name = "Icon", bind = "poinIcon", size = 16 },
  kit.Image { { size = 22, svg.path { "M4 18 L18 4", stroke = TIE, strokeWidth = 2.4 } }, name = "Tie", bind = "tieSign",
              size = 22, active = false },
  kit.Text { "", name = "Ties", bind = "tieNums", fontSize = 11, bold = true, color = TIE, width = 16, at = { 8, -8 },
             active = false },
  kit.Image { dot(BANKER, 7), name = "BankerPair", bind = "bankpairSign", size = 7, at = { -6, 6 }, active = false },
  kit.Image { dot(PLAYER, 7), name = "PlayerPair", bind = "playerpairSign", size = 7, at = { 6, -6 }, active = false } })

local function block(name, pitch, columns)
  local w, h = pitch * columns, pitch * ROWS
  template(name, node { name = "Block", script = "RoadPointGrid",
    Widget { size = { w, h }, pivot = "TopLeft" },
    kit.Image { name = "Grid", bind = "gridicon", size = { w, h }, at = { w / 2, -h / 2 } },
    node { name = "Marks", bind = "pointparent", at = { pitch / 2, -pitch / 2 } } })
end
block("bigGrid", BIG, 23)
block("smallGrid", SMALL, 17)

-- A road: its title and a view of `width` that scrolls sideways through its blocks.
local function road(name, title, view, container, pitch, columns, at, width)
  local h = pitch * ROWS
  return node { name = name, at = at,
    kit.Text { title, name = "Title", fontSize = 15, color = "#ffe6b0", width = 220, align = "left", at = { -width / 2, h / 2 + 14 } },
    kit.Box { style = "well", size = { width + 8, h + 8 } },
    node { name = "View", bind = view,
      Panel { clip = true, clipSize = { width, h } },
      ScrollView { movement = "Horizontal" },
      node { name = "Blocks", bind = container, at = { -width / 2, h / 2 },
        Grid { cellSize = { pitch * columns, h }, arrangement = "Horizontal", pivot = "TopLeft" } } } }
end

local function counter(words, bind, color, x)
  return node { name = bind, at = { x, 0 },
    kit.Image { { size = 18, svg.circle { inset = 1, fill = color, stroke = "#ffffffc0", strokeWidth = 1 } }, name = "Dot",
                size = 18, at = { -70, 0 } },
    kit.Text { words, name = "Words", fontSize = 17, color = "#ffe6b0", width = 90, align = "left", at = { -56, 0 } },
    kit.Text { "0", name = "Count", bind = bind, style = "amount", fontSize = 19, width = 50, align = "right", at = { 78, 0 } } }
end

local BIG_WIDTH, SMALL_WIDTH = 2 * 23 * BIG, 2 * 17 * SMALL
template("RoadWindow", node { name = "RoadWindow", script = "CardRoadWindow", Panel { depth = 30 },
  kit.Dimmer { name = "Dimmer" },
  kit.Image { name = "Frame", bind = "bg", size = { 1240, 620 }, mode = "Sliced" },
  kit.Image { name = "TitleBand", bind = "titlebg", size = { 420, 60 }, mode = "Sliced", at = { 0, 298 },
    kit.Text { text("Roads", "路单"), name = "Title", style = "title", width = 380, at = { 0, 2 } } },
  kit.RoundButton { "close", name = "Close", bind = "btnColse", style = "red", size = 56, at = { 600, 290 } },
  node { name = "Counters", at = { 0, 236 },
    counter(text("Banker", "庄"), "BankerWins", BANKER, -480),
    counter(text("Player", "闲"), "PlayerWins", PLAYER, -240),
    counter(text("Tie", "和"), "Ties", TIE, 0),
    counter(text("B. pair", "庄对"), "BankerPairs", BANKER, 240),
    counter(text("P. pair", "闲对"), "PlayerPairs", PLAYER, 480) },
  road("BigRoad", text("Big road", "大路"), "bigRoad", "bigcontainer", BIG, 23, { 0, 110 }, BIG_WIDTH),
  road("BeadRoad", text("Bead road", "珠盘路"), "beadRoad", "beadcontainer", SMALL, 17, { -295, -55 }, SMALL_WIDTH),
  road("BigEye", text("Big eye", "大眼仔"), "bigEyeRoad", "bigEyecontainer", SMALL, 17, { 295, -55 }, SMALL_WIDTH),
  road("SmallRoad", text("Small road", "小路"), "smallRoad", "smallcontainer", SMALL, 17, { -295, -200 }, SMALL_WIDTH),
  road("Cockroach", text("Cockroach", "曱甴路"), "cockRoachRoad", "cockcontainer", SMALL, 17, { 295, -200 }, SMALL_WIDTH) })

-- A mark of the desk road.
template("beadroadPoint", node { name = "Point", script = "BeadRoadPoint",
  Widget { size = { 18, 18 } },
  kit.Image { name = "Icon", bind = "poinIcon", size = 16 },
  kit.Image { dot(BANKER, 7), name = "BankerPair", bind = "bankpairSign", size = 7, at = { -6, 6 }, active = false },
  kit.Image { dot(PLAYER, 7), name = "PlayerPair", bind = "playerpairSign", size = 7, at = { 6, -6 }, active = false } })
