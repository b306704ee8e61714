-- Where the parts of a window lie, in the window's own units, and whether two of them meet.

local function xy(v) return v.x or v[1], v.y or v[2] end

-- The places of a widget's pivot, in the order of its names from the top left to the bottom right, from (0, 0)
-- at the bottom left to (1, 1) at the top right.
local PIVOTS = { [0] = { 0, 1 }, { 0.5, 1 }, { 1, 1 }, { 0, 0.5 }, { 0.5, 0.5 }, { 1, 0.5 }, { 0, 0 }, { 0.5, 0 }, { 1, 0 } }

local function widget_of(object)
  for _, kind in ipairs { "Widget", "Sprite", "Label" } do
    local ok, size = pcall(driver.field, object, kind, "size")
    if ok then
      local has_pivot, pivot = pcall(driver.field, object, kind, "pivot")
      return size, PIVOTS[has_pivot and pivot or 4]
    end
  end
  error(driver.path_of(object) .. " has no widget to measure")
end

-- The box of `object` in the units of its ancestor named `window`: { left, bottom, right, top }.
function layout_box(window, object)
  local root = window:match "[^/]+$"
  local x, y, scale, at = 0, 0, 1, object
  while at and at.name ~= root do
    local p, s = at.localPosition, at.localScale
    local px, py = xy(p)
    local sx, sy = xy(s)
    x, y, scale = x * sx + px, y * sy + py, scale * sx
    at = at.parent
  end
  assert(at, driver.path_of(object) .. " lies outside " .. root)
  local size, pivot = widget_of(object)
  local w, h = xy(size)
  local ax, ay = xy(pivot)
  local left, bottom = x - w * scale * ax, y - h * scale * ay
  return { left, bottom, left + w * scale, bottom + h * scale }
end

function boxes_meet(a, b) return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4] end

-- Two parts of the window `window` that show at once do not meet: `a` and `b` are paths below it.
function expect_apart(window, a, b)
  local function box(path)
    local object, why = find(window .. "/" .. path)
    if not object then error(("no %s to measure: %s"):format(path, why), 3) end
    return layout_box(window, object)
  end
  local one, other = box(a), box(b)
  if boxes_meet(one, other) then error(("%s %s meets %s %s"):format(a, describe(one), b, describe(other)), 2) end
end

-- Where what `target` shows lies on the screen, its pictures and texts and all below it but glows:
-- { left, bottom, right, top } in pixels, or nil while nothing of it shows.
function screen_extent(target)
  local object = type(target) == "string" and find(target) or target
  return object and driver.extent(object) or nil
end

-- The kit's rims draw their ring out to a little under half their width.
local RIM_EDGE = 0.495

-- A face shown in a round rim is cut to it: the two share a centre, and no corner of the face's picture reaches
-- past the ring's outer edge. `head` and `rim` are objects below the window `window`.
function expect_inside_rim(window, head, rim)
  local face, ring = layout_box(window, head), layout_box(window, rim)
  local half = math.min(face[3] - face[1], face[4] - face[2]) / 2
  local scale = (face[3] - face[1]) / xy(driver.field(head, "Sprite", "size"))
  local radius = math.min(driver.field(head, "Sprite", "cornerRadius") * scale, half)
  local reach = (half - radius) * math.sqrt(2) + radius
  local edge = (ring[3] - ring[1]) * RIM_EDGE
  local off = math.max(math.abs(face[1] + face[3] - ring[1] - ring[3]), math.abs(face[2] + face[4] - ring[2] - ring[4])) / 2
  if reach + off > edge + 0.01 then
    error(("%s reaches %.1f from its rim's centre, past the ring's edge at %.1f"):format(driver.path_of(head), reach + off,
      edge), 2)
  end
end

-- Whether the screen paints `a` over `b`, two objects that the same camera sees.
function drawn_above(a, b) return driver.drawn_above(find(a) or error("no " .. tostring(a), 2), find(b) or error("no " .. tostring(b), 2)) end

-- For `seconds` of play (3), no star of the sparkles on and below `sparks` is drawn over a text within `scope` that
-- a player sees, out to the tips of its points.
function sparks_cover_no_words(sparks, scope, seconds)
  local root = find(sparks) or error("no " .. tostring(sparks), 2)
  local within = find(scope) or error("no " .. tostring(scope), 2)
  local deadline = now() + (seconds or 3)
  repeat
    local covered = driver.words_under_sparks(root, within)
    if #covered > 0 then error(("the sparkles of %s lie on %s"):format(driver.path_of(root), table.concat(covered, "; ")), 2) end
    frames(1)
  until now() >= deadline
end
