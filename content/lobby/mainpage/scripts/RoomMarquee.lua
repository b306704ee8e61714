-- Draws a game's two marquees. After a push, the top one shows each of the game's records in turn and the bottom one
-- each win that it has not shown yet, every one for as many seconds as the game's play rate; then they go.
local store = Hall.SmallMarqueeDataMgr.getInstance()

local USUAL_SECONDS = 5
local PLATE_MARGIN = 48
local HEADINGS = {
  frame_zmd_bc_1 = 903020, frame_zmd_vp_3 = 903020, frame_zmd_bc_2 = 903021, frame_zmd_bj2 = 903021,
  frame_zmd_slots_1 = 903022, frame_zmd_slots_2 = 903023, frame_zmd_slots_3 = 903024, frame_zmd_vp_1 = 903025,
  frame_zmd_vp_2 = 903026, frame_zmd_bj1 = 903027, frame_cf_bosscaught = 903028, frame_seaking_bosscaught = 903028,
  frame_catchbird_bosscaught = 903028,
}

local function part(path, component) return self.object:Find(path):GetComponent(component) end

local top = { root = "Top", waiting = {}, left = 0 }
local bottom = { root = "Bottom", waiting = {}, left = 0 }

function top.fill(mode_id)
  top.seconds, top.waiting = store:GetTopSmallMarqueePlayRate(mode_id), store:GetTopSmallMarqueeList(mode_id)
  self.object:Find("Top/Plaque").localPosition = store:GetTopMarqueeOffsets(mode_id).background
end

-- These two give false for a record of a type that they do not know.
function top.draw(record)
  local path = store:getTopMarqueeBgPath(record.iMarqueeType, true)
  local heading = HEADINGS[path:match "[^/]*$"]
  if not heading then return false end
  part("Top/Plaque", "Sprite").picture = "configimgres:" .. path
  part("Top/Plaque/Heading", "Label").text = Hall.LanUtil.getValue(heading)
  part("Top/Plaque/Figure", "Label").text = store:GetTopSmallMarqueeParam(record, true)
  return true
end

function bottom.fill(mode_id)
  bottom.seconds, bottom.waiting = store:GetBottomSmallMarqueePlayRate(mode_id), {}
  for _, record in ipairs(store:GetBottomSmallMarqueeList(mode_id)) do
    table.insert(bottom.waiting, record)
    if record == bottom.newest then bottom.waiting = {} end
  end
end

function bottom.draw(record)
  bottom.newest = record
  local sentence = store:GetBottomSmallMarqueeInfo(record)
  if sentence == "" then return false end
  local label = part("Bottom/Text", "RichTextContent")
  label:setData(sentence, 0)
  label.object.localPosition = { -label.width / 2, 13, 0 }
  part("Bottom", "Sprite").width = label.width + PLATE_MARGIN
  return true
end

local function advance(line)
  local root = self.object:Find(line.root)
  line.left = 0
  while #line.waiting > 0 do
    root.active = true
    if line.draw(table.remove(line.waiting, 1)) then
      line.left = line.seconds > 0 and line.seconds or USUAL_SECONDS
      return
    end
  end
  root.active = false
end

function Show(_, param)
  local line = param.line == "top" and top or bottom
  line.fill(param.mode_id)
  if line.left <= 0 then advance(line) end
end

local function step(line)
  if line.left <= 0 then return end
  line.left = line.left - Hall.Time.Delta()
  if line.left <= 0 then advance(line) end
end

function Update()
  step(top)
  step(bottom)
end
