-- The road window alone, given a shoe of 70 rounds that alternate between the banker and the player, three
-- ties and some pairs: the big road reaches a fourth block, the bead road keeps every round in its first, the
-- counters cover the whole list, and drawing the same list again changes nothing.
start_bare()
preview "baccaratres:RoadWindow"
local window = find("RoadWindow"):GetComponent "CardRoadWindow"
local codes = {}
for round = 1, 70 do
  if round % 9 == 0 then codes[#codes + 1] = 4 end
  if round % 12 == 0 then codes[#codes + 1] = 5 end
  codes[#codes + 1] = round % 2 == 1 and 1 or 2
  if round % 25 == 0 then codes[#codes + 1] = 3 end
end
window:UpdateCardRoadInfo(codes)
frames(2)
local function blocks(road) return count("RoadWindow/" .. road .. "/Blocks/Block*") end
expect(blocks "BigRoad", 4)
expect(blocks "BeadRoad", 2)
for counter, wanted in pairs { BankerWins = "35", PlayerWins = "35", Ties = "2", BankerPairs = "7", PlayerPairs = "5" } do
  expect(text("RoadWindow/" .. counter .. "/Count"), wanted, counter)
end
shot "baccarat/road-window"
window:UpdateCardRoadInfo(codes)
frames(2)
expect(blocks "BigRoad", 4)
assert(not picture_differs "baccarat/road-window", "the same list draws the same roads")
