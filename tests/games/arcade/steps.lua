-- What the arcade games' journeys share.
local steps = {}

-- An amount in thousandths as the chips label shows it: whole chips, grouped by three.
function steps.grouped(thousandths)
  local whole = tostring(thousandths // 1000)
  return (whole:reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", ""))
end

return steps
