-- Looking at the client. A `target` is a path (see tools/drive/object_path.h) or an object that `find` returned.

local function name_of(target)
  return ("%q"):format(type(target) == "string" and target or driver.path_of(target))
end

-- Every active object that matches, in tree order.
function find_all(target)
  start()
  if type(target) == "string" then return driver.find(target, false) end
  return driver.active(target) and { target } or {}
end

-- The first match, or nil and why there is none.
function find(target)
  local found = find_all(target)[1]
  if found then return found end
  if type(target) ~= "string" then return nil, "it is gone or inactive" end
  local hidden = driver.find(target, true)[1]
  return nil, hidden and ("%s is inactive"):format(name_of(hidden)) or "nothing has that path"
end

function shown(target) return find(target) ~= nil end
function count(target) return #find_all(target) end

function wait_for(target, seconds)
  return wait_until(function() return find(target) end, name_of(target), seconds)
end

function wait_for_gone(target, seconds)
  wait_until(function() return not shown(target) end, name_of(target) .. " to go", seconds)
end

function scene()
  start()
  return driver.scene()
end

function wait_for_scene(name, seconds)
  wait_until(function() return scene() == name, "the scene is " .. scene() end, "the scene " .. name, seconds)
end

-- What the active labels on and below the target say, in tree order: nothing when it is not there. Like every
-- check, a read lets no time pass; `wait_for_text` is the one that waits.
function texts(target)
  local found = find(target)
  return found and driver.texts(found) or {}
end
function text(target) return texts(target)[1] or "" end

local function wait_for_label(target, wanted, seconds, agrees)
  wait_until(function()
    local seen = {}
    for _, object in ipairs(find_all(target)) do
      for _, said in ipairs(driver.texts(object)) do
        if agrees(said, wanted) then return true end
        seen[#seen + 1] = said
      end
    end
    return false, select(2, find(target)) or "it says " .. describe(seen)
  end, ("%s to say %q"):format(name_of(target), wanted), seconds)
end

-- Until a label on or below the target says exactly that.
function wait_for_text(target, wanted, seconds)
  wait_for_label(target, tostring(wanted), seconds, function(said, whole) return said == whole end)
end

function wait_for_text_containing(target, wanted, seconds)
  wait_for_label(target, tostring(wanted), seconds, function(said, part) return said:find(part, 1, true) end)
end

-- A field that the component's Describe declares, as it is now. A read lets no time pass, so that reading
-- every frame watches the client without holding it up; a target that is not there fails at once.
function field(target, component, name)
  local found, why = find(target)
  if not found then error(("no %s.%s to read on %s: %s"):format(component, name, name_of(target), why), 2) end
  return driver.field(found, component, name)
end

-- The active objects below the target, or everywhere, as indented text for print().
function tree(target)
  start()
  return driver.tree(target and wait_for(target))
end

-- Saves what is on the screen as NAME.png, and checks it against its reference (docs/journeys.md). Without a
-- folder for pictures or a reference to check, it only draws.
function shot(name)
  start()
  driver.shot(name)
end

-- What the picture check would say of the screen as the picture NAME, or nil when it would pass. It neither
-- fails nor takes a reference.
function picture_differs(name)
  start()
  return driver.picture_differs(name)
end

-- Shows one template, such as "kitres:KitScreen", over everything else and in place of the last one.
function preview(address)
  start()
  driver.preview(address)
  frames(2)
end

-- Runs Lua inside the client and returns its first result.
function in_client(code)
  start()
  return driver.run_in_client(code)
end

-- The log lines so far that contain `part`.
-- The log lines that contain `part`; with `level` ("warning" or "error"), only those of that level or above.
function logged(part, level) return driver.log(part or "", level) end

function wait_for_log(part, seconds)
  return wait_until(function() return logged(part)[1] end, ("a log line with %q"):format(part), seconds)
end

-- Faults whose text contains `part` no longer fail the journey.
function allow_fault(part) driver.allow_fault(part) end

-- The window or panel whose place a toast stands at, if it stands at one.
local function toast_owner(toast)
  local at = toast.position
  for _, place in ipairs(find_all "ToastPlace") do
    local there = place.position
    if math.abs(there[1] - at[1]) < 1e-3 and math.abs(there[2] - at[2]) < 1e-3 then return place.parent end
  end
end

-- How many toasts that say `words` come up over the next `seconds` (a toast that stays counts once).
function toasts_told(words, seconds)
  local told, before = 0, {}
  local till = now() + seconds
  while now() < till do
    local up = {}
    for _, toast in ipairs(find_all "OperaAlert") do
      if table.concat(texts(toast), " "):find(words, 1, true) then
        local known = false
        for _, old in ipairs(before) do known = known or old == toast end
        if not known then told = told + 1 end
        up[#up + 1] = toast
      end
    end
    before = up
    frames(1)
  end
  return told
end

-- Waits for a toast that says `words`, then follows it frame by frame until it goes, failing at the first frame
-- where it lies on a text or a control that a player sees in `scope` (a path: a window or a table's root; by
-- default both what owns the place it stands at and the window in front).
function toast_covers_nothing(words, scope)
  wait_for_text_containing("OperaAlert", words)
  while shown "OperaAlert" do
    local front = in_client "return Hall.UIManager.Ins().CurrentOpenWinName"
    for _, toast in ipairs(find_all "OperaAlert") do
      local owner = toast_owner(toast)
      -- What a panel of the window in front dims is no longer needed.
      local inside = owner and front ~= "" and driver.path_of(owner):find("/" .. front .. "/", 1, true)
      for _, part in ipairs(scope and { scope } or inside and { owner } or { owner or front, front }) do
        local within = find(part)
        local covered = within and driver.covered_by(toast, within) or {}
        if #covered > 0 then
          error(("the toast %q lies on %s"):format(text(toast), table.concat(covered, ", ")), 2)
        end
      end
    end
    frames(1)
  end
end
