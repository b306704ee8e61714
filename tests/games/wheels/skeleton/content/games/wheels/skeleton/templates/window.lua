-- The skeleton wheel's table: the family's table with the plainest show of the draw and a board of ten rounds.
local tables = require "games.wheels.common.table"

local function show()
  return node { name = "IsTheLotteryPanel", bind = "lotteryingPanel", at = { 0, 30 }, active = false,
    SkeletonWheelShow {},
    kit.Box { size = { 420, 240 }, radius = 30, fill = "#140a30e6", stroke = "#ffdf7e" },
    node { name = "Drawing", bind = "SkeletonWheelShow.drawing",
      kit.Text { text("Drawing…", "开奖中…"), style = "display", fontSize = 36, width = 360 } },
    kit.Image { name = "Drawn", bind = "SkeletonWheelShow.drawn", size = 160, active = false } }
end

local function board()
  return each(10, function(i)
    local x = (i - 5.5) * 50
    return { kit.Image { name = "Up" .. i, bind = "historyAreas[]", size = 40, at = { x, 24 }, active = false },
             kit.Image { name = "Down" .. i, bind = "historyMarks[]", size = { 46, 30 }, at = { x, -22 }, active = false } }
  end)
end

window("SkeletonWheelWindow", tables.window {
  script = "SkeletonWheelWindow",
  undo = "RepealBtnOnClick",
  show = show(),
  board = board(),
  rules = text("Choose a chip and tap an area to stake it. When betting closes one area is drawn, and it pays its multiple.",
               "选择筹码并点击区域下注。停止下注后抽出一个区域，按倍数赔付。"),
})
