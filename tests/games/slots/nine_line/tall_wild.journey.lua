-- The nine-line machine's tall wild in Chinese at 4:3, at each size that the reels show of it: one cell at the
-- top and at the foot, two from above and from below, all three, and in free spins with its coin. Its dragon
-- and its word lie whole in the reels' window and apart, and so does the coin.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.NINE_LINE)
local REELS = W .. "/Machine/Reels"
local RING = W .. "/Machine/Show/RollPlate/Panel"

language(40)
screen(1024, 768)
sandbox.olslots_house { quiet = true }
steps.sit_down(steps.NINE_LINE.room)

local function inside(part, frame)
  return part[1] >= frame[1] and part[3] <= frame[3] and part[2] >= frame[2] and part[4] <= frame[4]
end

-- Every tall piece that shows has its parts whole in the window and apart; returns how many showed.
local function expect_tall_parts_whole()
  local window = layout_box(W .. "/Machine", find(REELS .. "/Glass"))
  local pieces = 0
  for reel = 1, 3 do
    -- The three cells that show; tiles above wait their turn, and those back in the pool far off.
    for _, tile in ipairs(find_all(REELS .. "/Reel" .. reel .. "/SlotsSymbol*")) do
      local kind = tile:GetComponent("SlotsTile"):TileType()
      local y = tile.localPosition.y or tile.localPosition[2]
      if (kind == 8 or kind == 9) and math.abs(y) < 200 then
        pieces = pieces + 1
        local where = ("reel %d at %d"):format(reel, math.floor(y + 0.5))
        local boxes = {}
        for _, part in ipairs { "Figure", "Word", "Double" } do
          local object = tile:Find("Tall/" .. part)
          if part ~= "Double" or object.active then
            boxes[part] = layout_box(W .. "/Machine", object)
            if not inside(boxes[part], window) then
              error(("%s: the %s %s lies outside the reels' window %s"):format(where, part, describe(boxes[part]),
                describe(window)))
            end
          end
        end
        for _, pair in ipairs { { "Figure", "Word" }, { "Double", "Figure" }, { "Double", "Word" } } do
          local a, b = boxes[pair[1]], boxes[pair[2]]
          if a and b and boxes_meet(a, b) then error(("%s: the %s meets the %s"):format(where, pair[1], pair[2])) end
        end
      end
    end
  end
  return pieces
end

-- The top cell alone, the top two and the foot two; then the foot alone, all three, and the top and the foot.
sandbox.olslots { room = "OLSLOTO_NL", grid = grid({ 11, 11, 2 }, { 1, 11, 11 }, { 4, 5, 11 }) }
steps.spin()
steps.wait_for_idle(20)
expect(expect_tall_parts_whole(), 3)
shot "slots/nine-line-tall-ends"
sandbox.olslots { room = "OLSLOTO_NL", grid = grid({ 1, 11, 11 }, { 2, 11, 3 }, { 11, 11, 11 }) }
steps.spin()
steps.wait_for_idle(20)
expect(expect_tall_parts_whole(), 4)
shot "slots/nine-line-tall-whole"

-- In free spins the wild doubles, and its coin stands in the corner of what shows of it.
sandbox.olslots { room = "OLSLOTO_NL", grid = grid({ 10, 1, 10 }, { 2, 10, 3 }, { 4, 5, 6 }), free = 3 }
sandbox.olslots { room = "OLSLOTO_NL", grid = grid({ 11, 11, 2 }, { 1, 11, 11 }, { 4, 5, 11 }) }
for _ = 1, 5 do sandbox.olslots { room = "OLSLOTO_NL", grid = grid({ 1, 2, 3 }, { 4, 5, 6 }, { 7, 1, 2 }) } end
steps.spin()
steps.wait_past_level_up(RING, 15)
tap(RING .. "/Start")
wait_for("getFreeSpin/Card/Count", 20)
tap "getFreeSpin/Background"
wait_for_gone("getFreeSpin/Card", 5)
-- The first free spin, once its reels have come to rest on the wilds.
wait_until(function()
  for reel = 1, 3 do
    local y = find(REELS .. "/Reel" .. reel).localPosition
    if (y.y or y[2]) ~= 0 then return false end
  end
  return find(REELS .. "/Reel1/SlotsSymbol2/Tall/Double") ~= nil
end, "the free spin's wilds at rest", 20)
expect(expect_tall_parts_whole(), 3)
wait(0.4)
shot "slots/nine-line-tall-free"
