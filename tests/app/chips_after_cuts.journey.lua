-- At every table, the chips that the server changed while a connection was down show as soon as it is back: the
-- game's own connection, whose join is answered with the chips, and the gate's, whose short data is.
local steps = require "app.steps"

steps.variant(47)
-- Figures whose digits share no beginning, so that a label showing one never passes for another.
local BEFORE = 7654321 * 1000
local AFTER_GAME = 3456789 * 1000
local AFTER_GATE = 5123987 * 1000
local AT_ONCE = 1 -- second, after the answer
local BACK = 15 -- seconds, for a connection to be back
local ONLY = os.getenv "HALL_TABLE" -- a run by hand may try one table, by the name this journey prints

-- Whether a label says `thousandths`, in any of the ways the tables write chips: grouped or not, with or without
-- decimals, whole or in thousandths, in thousands or tens of thousands; within a thousandth of it, for a shot
-- or a stake that a table may take meanwhile.
local function says(object, thousandths)
  local label = object:GetComponent "Label"
  local shown = label and label.plainText:gsub("%D", "") or ""
  if #shown < 4 or #shown > 15 then return false end
  local value = tonumber(shown)
  for scale = 0, 7 do
    local figure = thousandths / 10 ^ scale
    if figure >= 1000 and math.abs(value - figure) <= figure / 1000 then return true end
  end
  return false
end

local function labels_saying(thousandths)
  local found = {}
  for _, object in ipairs(find_all "*") do
    if says(object, thousandths) then found[#found + 1] = object end
  end
  return found
end

local wrong = {}
local function fault(text)
  wrong[#wrong + 1] = text
  print(text)
end

-- The `count` labels that said the chips say `after` within a second, and none says an older figure; a table
-- may lay its labels anew meanwhile.
local function expect_labels(after, count, name, cut_of)
  local function old()
    local seen = {}
    for _, figure in ipairs { BEFORE, AFTER_GAME } do
      for _, label in ipairs(figure ~= after and labels_saying(figure) or {}) do
        seen[#seen + 1] = driver.path_of(label)
      end
    end
    return seen
  end
  if pcall(wait_until, function() return #old() == 0 and #labels_saying(after) >= count end, "", AT_ONCE) then
    return
  end
  fault(("%s, after the %s's cut: %d labels of %d say %d, older figures on %s"):format(name, cut_of,
    #labels_saying(after), count, after // 1000, describe(old())))
end

local function at_table(tile)
  sandbox.account { chips = BEFORE }
  steps.back_to_lobby()
  in_client "Hall.PublicProxy.sendShortDataReq()"
  wait(0.5)
  steps.enter_game(tile)
  wait(2)
  steps.dismiss_windows()
end

sign_in_as_guest()
local visited = 0
for _, tile in ipairs(steps.tables()) do
  local name = steps.table_name(tile)
  if not ONLY or ONLY == name then
    visited = visited + 1
    at_table(tile)
    local count = #labels_saying(BEFORE)
    if count == 0 then fault(name .. " shows no label of the player's chips") end

    cut(tile.mode)
    sandbox.account { chips = AFTER_GAME }
    wait_until(function() return connected(tile.mode) or not steps.in_game() end, name .. "'s connection", BACK)
    frames(2)
    if steps.in_game() then
      expect_labels(AFTER_GAME, count, name, "game")
    else
      print(name .. " went back to the lobby after the game's cut")
      at_table(tile)
    end

    local asked = #sent "MSGID_NEWSHORTDATA_REQ"
    cut "gate"
    sandbox.account { chips = AFTER_GATE }
    wait_until(function() return #sent "MSGID_NEWSHORTDATA_REQ" > asked end, "the short data", BACK)
    frames(2)
    if steps.in_game() then expect_labels(AFTER_GATE, count, name, "gate") end
    steps.back_to_lobby()
  end
end
print(("%d tables"):format(visited))
expect(wrong, {})
