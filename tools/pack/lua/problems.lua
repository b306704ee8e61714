-- What is wrong with the content. A place is "file:line".
local problems = { list = {}, count = 0 }

local seen = {}

function problems.add(place, format, ...)
  local line = place .. ": " .. format:format(...)
  if not seen[line] then problems.list[#problems.list + 1] = line end
  seen[line], problems.count = true, problems.count + 1
end

-- The innermost running line of content. A kit is blamed only when nothing else runs: what it is given is the
-- likelier cause.
function problems.here()
  local in_kit
  for level = 2, math.huge do
    local frame = debug.getinfo(level, "Sl")
    if not frame then return in_kit or "content" end
    local file = frame.source:match("^=(content/.*)")
    if file and not file:find("^content/kit/") then return file .. ":" .. frame.currentline end
    in_kit = file and file .. ":" .. frame.currentline or in_kit
  end
end

-- Gives up the work that the nearest `attempt` runs.
function problems.refuse(format, ...)
  error(format:format(...), 0)
end

-- The same, when the cause has been noted already.
function problems.give_up()
  error(problems)
end

-- Runs `work`, and notes its failure at `place`, or else at the line of content that was running.
function problems.attempt(place, work, ...)
  local function note(message)
    if message == problems then return end
    local at, why = tostring(message):match("^(content/[^:]+:%d+): (.*)")
    local blamed = place or problems.here()
    if at and at ~= blamed and at:find("^content/kit/") then why, at = ("%s (in %s)"):format(why, at), blamed end
    problems.add(at or blamed, "%s", why or message)
  end
  local ok, result = xpcall(work, note, ...)
  if ok then return result end
end

function problems.check_keys(what, given, allowed, also_allowed)
  for key in next, given do
    if type(key) ~= "number" and not allowed[key] and not (also_allowed and also_allowed[key]) then
      problems.refuse("%s does not take '%s'", what, key)
    end
  end
end

-- A function that claims keys of one sort, and says false for one that is given twice.
function problems.unique(what)
  local places = {}
  return function(key, place, shown)
    if places[key] then
      problems.add(place, "%s %s is given twice; first at %s", what, shown or key, places[key])
      return false
    end
    places[key] = place
    return true
  end
end

return problems
