-- Lists that reuse a few cells for any number of records. The first item of each is the cell; further items lie over
-- the list.
local basics = require "kit.basics"
local core = require "kit.core"
local displays = require "kit.displays"
local lists = require "kit.lists"

local kit = {}
local LISTING = "items cell columns rows gap horizontal well size width height"
local GAP, EDGE, SLACK = 8, 2, 4

-- The frame, with the cell resting in it as a template; and the cell's width and height.
local function frame_for(spec)
  local items = core.items(spec)
  local cell = table.remove(items, 1) or error("a list needs its cell as its first item", 0)
  local resting = kind_of(cell) == "node" and cell:set { active = false }
  local size = spec.cell and { core.pair(spec.cell) } or { core.bounds(cell) }
  local frame = lists.List { manual = true, cell = { size[1], size[2] }, columns = spec.columns, rows = spec.rows,
    gap = spec.gap, horizontal = spec.horizontal, well = spec.well, size = { core.size(spec, 700, 360) } }
  return frame:add(resting, items), cell, size[1], size[2]
end

local function loop_list(spec)
  local frame, cell = frame_for(spec)
  local gap = spec.gap or GAP
  return frame:add(LoopScrollView { itemPrefab = cell, scrollView = frame:find "View",
    itemParent = frame:find "View/Content", arrangeDirection = spec.horizontal and "Left_to_Right" or "Up_to_Down",
    columns = spec.columns, rows = spec.rows, gapDisx = gap, gapDisy = gap })
end

-- A LoopScrollView. Parts: View, Content.
kit.LoopList = core.entry("LoopList", LISTING, loop_list)

-- An AScrollWrapper, on the part Content, which `bind` therefore names. The view's origin is the top left corner of
-- the first cell, as an empty area needs it. With `slide` the first cells come in from the side.
kit.WrapList = core.entry("WrapList", LISTING .. " bind slide", function(spec)
  local frame, cell, cell_width, cell_height = frame_for(spec)
  local width, height = core.size(spec, 700, 360)
  local gap, lanes = spec.gap or GAP, spec.columns or spec.rows or 1
  local step_x, step_y = cell_width + gap, cell_height + gap
  local corner = spec.horizontal and { EDGE - width / 2, lanes * step_y / 2 }
      or { -lanes * step_x / 2, height / 2 - EDGE }
  local view = frame:find "View":set { at = corner }
  view:get "Panel".fields.clipCenter = { -corner[1], -corner[2] }
  -- The view must be able to pass a line's edge, or the wheel never brings the next line.
  view:get "ScrollView".fields.padding = spec.horizontal and { gap / 2 + SLACK, 0 } or { 0, gap / 2 + SLACK }
  local slide = spec.slide and node { name = "Slide", active = false,
    PositionTween { from = { width + step_x / 2, 0, 0 }, duration = 0.25, delay = 0.05, ease = "OutCubic" } }
  view:find "Content":set { at = { 0, 0 }, bind = spec.bind,
    AScrollWrapper { itemPrefab = cell, panel = view, scrollView = view, cellWidth = step_x, cellHeight = step_y,
      enableShowRow = spec.horizontal and lanes or math.ceil(height / step_y), ItemTweener = slide or nil,
      enableShowColumn = spec.horizontal and math.ceil(width / step_x) or lanes } }
  return frame:add(slide)
end)

-- A LoopScrollView of NiuNoSitItem cells. Parts of a cell: Head, Name, Chips.
kit.StandingList = core.entry("StandingList", "columns well size width height", function(spec)
  local width, height = core.size(spec, 700, 360)
  local columns = spec.columns or math.max(1, width // 230)
  local cell_width = (width - GAP) // columns - GAP
  local line = { width = cell_width - 92, align = "left", fontSize = 20 }
  local avatar = displays.Avatar { size = 64, at = { 40 - cell_width / 2, 0 } }
  local name = basics.Text(core.merge(line, { name = "Name", at = { 82 - cell_width / 2, 14 }, cut = true }))
  local chips = basics.Text(core.merge(line, { name = "Chips", at = { 82 - cell_width / 2, -14 }, style = "amount" }))
  local cell = basics.Box { name = "Player", style = "card", size = { cell_width, 78 }, avatar, name, chips,
    NiuNoSitItem { img_Head = avatar:find "Head", txt_Name = name, txt_chipNum = chips } }
  return loop_list { cell, columns = columns, well = spec.well, size = { width, height } }
end)

return kit
