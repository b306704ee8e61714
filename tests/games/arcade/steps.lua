-- What the arcade games' journeys share.
local steps = {}

-- An amount in thousandths as the chips label shows it: whole chips, grouped by three.
function steps.grouped(thousandths)
  local whole = tostring(thousandths // 1000)
  return (whole:reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", ""))
end

-- Leaves by a cut of `server` or for 3 s in the background, and waits for the join that follows; `stays`
-- for a table that the background leaves connected, which joins again after a cut alone.
function steps.leave_and_return(server, join, way, case, stays)
  local joins = #sent(join)
  if way == "cut" then cut(server) else background(3) end
  if way == "cut" or not stays then
    wait_until(function() return #sent(join) > joins end, case .. ": the join again", 15)
  end
  wait(1)
end

-- Shots of the screen as it is, at 4:3 and at 20:9, named `name` and the shape; back to 16:9 after.
function steps.shots_at_other_shapes(name)
  for _, size in ipairs { { 1024, 768, "four-by-three" }, { 1600, 720, "twenty-by-nine" } } do
    screen(size[1], size[2])
    wait(0.3)
    shot(name .. "-" .. size[3])
  end
  screen(1334, 750)
end

return steps
