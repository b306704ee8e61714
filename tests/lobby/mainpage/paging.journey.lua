-- The game grid's arrows, on each shape of the screen: ">" takes the grid to its end, where the last tile shows
-- whole and only "<" stays; "<" takes it back to its start. Between the ends both arrows show, as the columns lie:
-- the tiles' rays and sparkles, which move, take no part in where the grid stands.
sign_in_as_guest()
wait_for "MainPage/Games/View/*/Card"
local GRID = "MainPage/Games"

-- The tiles that show whole, by their places in the grid's order: the first and the last, and how many tiles.
local function whole()
  local view = layout_box(GRID, find(GRID))
  local first, last
  local cards = find_all(GRID .. "/View/*/Card")
  for place, card in ipairs(cards) do
    local box = layout_box(GRID, card)
    if box[1] >= view[1] - 0.5 and box[3] <= view[3] + 0.5 then
      first, last = first or place, place
    end
  end
  return { first = first, last = last }, #cards
end

local function arrows() return { left = shown(GRID .. "/Left"), right = shown(GRID .. "/Right") } end

for _, shape in ipairs { { 1334, 750 }, { 1024, 768 }, { 1600, 720 } } do
  screen(shape[1], shape[2])
  wait(0.5)
  local where = ("at %dx%d"):format(shape[1], shape[2])
  local seen, tiles = whole()
  expect(seen.first, 1, where .. ": the first tile shows whole at the start")
  assert(seen.last < tiles, where .. ": the grid is wider than the view")
  expect(arrows(), { left = false, right = true }, where .. ": the arrows at the start")
  tap(GRID .. "/Right")
  wait(0.5)
  expect(whole().last, tiles, where .. ": after >, the last tile shows whole")
  expect(arrows(), { left = true, right = false }, where .. ": the arrows at the end")
  -- A second's play of the tiles' rays moves nothing.
  wait(1)
  expect(arrows(), { left = true, right = false }, where .. ": the arrows at the end, a second on")
  if shape[1] == 1334 then shot "mainpage/grid-end" end
  tap(GRID .. "/Left")
  wait(0.5)
  expect(whole().first, 1, where .. ": after <, the first tile shows whole")
  expect(arrows(), { left = false, right = true }, where .. ": the arrows back at the start")
  -- Halfway, both arrows.
  scroll_to(find_all(GRID .. "/View/*/Card")[tiles // 2])
  wait(0.5)
  expect(arrows(), { left = true, right = true }, where .. ": the arrows halfway")
  tap(GRID .. "/Left")
  wait(0.5)
end
