-- The game grid's arrows turn it a page at a time, on each shape of the screen: ">" brings on the column that
-- the view cut or left out on its right and those after it, "<" the column before the first it showed whole
-- and those before that, so that no column is passed over either way; each arrow goes at its end.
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

local function turn(arrow)
  tap(GRID .. "/" .. arrow)
  wait(1) -- The grid glides to the page.
end

for _, shape in ipairs { { 1334, 750 }, { 1024, 768 }, { 1600, 720 } } do
  screen(shape[1], shape[2])
  wait(0.5)
  local where = ("at %dx%d"):format(shape[1], shape[2])
  local seen, tiles = whole()
  expect(seen.first, 1, where .. ": the first tile shows whole at the start")
  expect(arrows(), { left = false, right = true }, where .. ": the arrows at the start")
  local pages = { seen }
  -- On to the end, a page a tap.
  while arrows().right and #pages <= tiles do
    turn "Right"
    local before, now = pages[#pages], whole()
    local at_end = now.last == tiles
    local why = ("%s, page %d (tiles %d to %d before, %d to %d after)"):format(where, #pages + 1, before.first,
                                                                            before.last, now.first, now.last)
    assert(now.first > before.first, why .. ": the grid went on")
    assert(now.first <= before.last + 1, why .. ": no tile passed over")
    -- A whole page, or to the end; close to the end, where its arrow would go while a tile is still cut, less,
    -- and then the next turn goes to the end.
    assert(at_end or not pages.short, why .. ": to the end after a turn short of a page")
    pages.short = not at_end and now.first ~= before.last + 1
    expect(arrows(), { left = true, right = not at_end }, why .. ": the arrows")
    pages[#pages + 1] = now
    if #pages == 2 and shape[1] == 1334 then shot "mainpage/grid-second-page" end
  end
  expect(pages[#pages].last, tiles, where .. ": the last tile shows whole at the end")
  assert(#pages > 2, where .. ": the grid is more than two pages long, so that a page is not the whole way")
  -- And back to the start.
  local back = 1
  pages.short = false
  while arrows().left and back <= tiles do
    turn "Left"
    back = back + 1
    local before, now = pages[#pages], whole()
    local at_start = now.first == 1
    local why = ("%s, back %d (tiles %d to %d before, %d to %d after)"):format(where, back - 1, before.first,
                                                                            before.last, now.first, now.last)
    assert(now.last < before.last, why .. ": the grid went back")
    assert(now.last >= before.first - 1, why .. ": no tile passed over")
    assert(at_start or not pages.short, why .. ": to the start after a turn short of a page")
    pages.short = not at_start and now.last ~= before.first - 1
    expect(arrows(), { left = not at_start, right = true }, why .. ": the arrows")
    pages[#pages + 1] = now
  end
  expect(pages[#pages].first, 1, where .. ": back at the first tile")
end
