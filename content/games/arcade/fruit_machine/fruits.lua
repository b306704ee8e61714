-- The fruit machine's ring: what each of the 24 lamps shows and pays, and each area's fruit. Lamp 0 is the top left
-- corner, and the lamps run clockwise; 4, 10, 14 and 22 are the lucky ones.
local fruits = {}

fruits.AREAS = {
  [0] = { name = "BAR", figure = false, color = "#e23b3b" },
  [1] = { name = "77", figure = false, color = "#ff5a8a" },
  [2] = { name = "Star", figure = "glowing-star" },
  [3] = { name = "Melon", figure = "watermelon" },
  [4] = { name = "Bell", figure = "bell" },
  [5] = { name = "Mango", figure = "mango" },
  [6] = { name = "Orange", figure = "tangerine" },
  [7] = { name = "Apple", figure = "red-apple" },
}

-- By lamp: its area (false for a lucky lamp) and its pay.
fruits.LAMPS = {
  [0] = { 4, 20 }, { 6, 10 }, { 4, 10 }, { 0, 50 }, { false, 0 }, { 0, 25 }, { 7, 5 }, { 5, 15 }, { 3, 20 }, { 3, 10 },
  { false, 0 }, { 7, 5 }, { 6, 3 }, { 6, 10 }, { false, 0 }, { 1, 40 }, { 1, 20 }, { 7, 5 }, { 5, 3 }, { 5, 15 },
  { 2, 30 }, { 2, 15 }, { false, 0 }, { 7, 3 },
}

-- The best pay of each area, for its button.
function fruits.best(area)
  local best = 0
  for lamp = 0, 23 do
    local entry = fruits.LAMPS[lamp]
    if entry[1] == area and entry[2] > best then best = entry[2] end
  end
  return best
end

-- The place of lamp k on a ring of 7 by 7 cells, `step` apart, clockwise from the top left corner.
function fruits.place(k, step)
  local x, y
  if k <= 6 then x, y = k - 3, 3
  elseif k <= 11 then x, y = 3, 3 - (k - 6)
  elseif k <= 18 then x, y = 3 - (k - 12), -3
  else x, y = -3, -3 + (k - 18) end
  return { x * step, y * step }
end

-- The lucky prizes, 1 and 2, and the special ones, 3 to 11, by their names.
fruits.SPECIALS = {
  [1] = { "Lucky +1", "幸运加一" }, [2] = { "Lucky Run", "幸运连灯" },
  [3] = { "Big Three", "大三元" }, [4] = { "Small Three", "小三元" }, [5] = { "All Apples", "四苹果" },
  [6] = { "All Oranges", "满橙" }, [7] = { "All Mangoes", "满芒果" }, [8] = { "Bells & Melons", "铃瓜齐响" },
  [9] = { "Grand Slam", "大满贯" }, [10] = { "Fruit Train", "开火车" }, [11] = { "All Fruits", "大四喜" },
}

return fruits
