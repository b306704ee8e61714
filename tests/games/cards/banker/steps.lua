-- What the journeys of the banker tables share: `local banker = require "games.cards.banker.steps"`.
local banker = {}

local function xy(v) return v.x or v[1], v.y or v[2] end

-- The box of an object in the layout of the window `window` (the object's ancestor of that name), its size its
-- own: { left, bottom, right, top }.
local function layout_box(window, object, size)
  local root = window:match "[^/]+$"
  local x, y, scale, at = 0, 0, 1, object
  while at and at.name ~= root do
    local p, s = at.localPosition, at.localScale
    x, y = x * xy(s) + xy(p), y * select(2, xy(s)) + select(2, xy(p))
    scale = scale * xy(s)
    at = at.parent
  end
  local w, h = xy(size)
  return { x - w * scale / 2, y - h * scale / 2, x + w * scale / 2, y + h * scale / 2 }
end

-- The places of a widget's pivot, in the order of its names from the top left to the bottom right, from (0, 0)
-- at the bottom left to (1, 1) at the top right.
local PIVOTS = { [0] = { 0, 1 }, { 0.5, 1 }, { 1, 1 }, { 0, 0.5 }, { 0.5, 0.5 }, { 1, 0.5 }, { 0, 0 }, { 0.5, 0 }, { 1, 0 } }

-- The same, for an object whose widget's pivot may lie off its middle (a bubble growing from its left).
local function pivoted_box(window, object, size, pivot)
  local box = layout_box(window, object, size)
  local px, py = xy(pivot)
  local w, h = box[3] - box[1], box[4] - box[2]
  local dx, dy = (0.5 - px) * w, (0.5 - py) * h
  return { box[1] + dx, box[2] + dy, box[3] + dx, box[4] + dy }
end

local function size_of(object)
  local ok, size = pcall(field, object, "Widget", "size")
  if ok then return size end
  return field(object, "Sprite", "size")
end

local function meet(a, b) return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4] end

-- From now (a round's hands open) through the next round's deal, frame by frame: no card of the two hands meets the
-- phase badge, its clock included, while the badge shows. Fails unless some card was seen on its way.
-- `hands` are the numbers of the hands' rows, Hand1 and Hand2 unless given.
function banker.expect_deal_clear_of_badge(window, seconds, hands)
  local function cards()
    local found = {}
    for _, hand in ipairs(hands or { 1, 2 }) do
      for card = 1, 5 do
        local path = ("%s/Hand%d/Card%d"):format(window, hand, card)
        if shown(path) then found[#found + 1] = find(path) end
      end
    end
    return found
  end
  local last, moved, still = {}, 0, 0
  local deadline = now() + (seconds or 30)
  while now() < deadline do
    frames(1)
    local badge = shown(window .. "/Phase") and find(window .. "/Phase")
    local parts = badge and { layout_box(window, badge, size_of(badge)) } or {}
    local face = badge and find(window .. "/Phase/Face")
    if face then parts[2] = layout_box(window, face, size_of(face)) end
    local moving = false
    for _, card in ipairs(cards()) do
      local path = driver.path_of(card)
      local box = layout_box(window, card, size_of(card))
      if last[path] and (last[path][1] ~= box[1] or last[path][2] ~= box[2]) then moving = true end
      last[path] = box
      for _, part in ipairs(parts) do
        if meet(box, part) then
          error(("%s, dealt, meets the phase badge: %s against %s"):format(path, describe(box), describe(part)), 2)
        end
      end
    end
    if moving then moved = moved + 1 end
    still = (moved > 0 and not moving) and still + 1 or 0
    if still > 10 then return end
  end
  error("no card was dealt within " .. (seconds or 30) .. " s", 2)
end

-- The window of the amount won shows over the veil, and `under`, a part of the table, takes no tap till it goes;
-- `picture` is taken while it shows.
function banker.expect_veiled_gain(under, picture)
  wait_for("GetChip/Box", 5)
  expect(shown "WinCollider/Veil/Dimmer", true, "the veil under the amount won")
  local reached, why = touchable(under)
  expect(reached, nil, "a tap on " .. under .. " under the amount won")
  expect(why ~= nil, true)
  if picture then shot(picture) end
  wait_for_gone("GetChip", 5)
  expect(shown "WinCollider/Veil/Dimmer", false, "the veil once the amount has gone")
  expect(touchable(under) ~= nil, true, "a tap on " .. under .. " once the amount has gone")
end

-- Two parts of the window `window` that show at once do not meet: `a` and `b` are paths below it.
function banker.expect_apart(window, a, b)
  local function box(path)
    local object = find(window .. "/" .. path)
    assert(object, "no " .. path .. " shows")
    local ok, pivot = pcall(field, object, "Sprite", "pivot")
    return pivoted_box(window, object, size_of(object), PIVOTS[ok and pivot or 4])
  end
  local one, other = box(a), box(b)
  if meet(one, other) then error(("%s %s meets %s %s"):format(a, describe(one), b, describe(other)), 2) end
end

return banker
