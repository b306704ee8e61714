-- The plate of a player at a fishing table: the kit's. Where the avatar is on the right, the name and the figure
-- end towards it, so both end further from its ring, and a long figure shrinks before it reaches the avatar; on
-- the left they begin beside it and grow away from it. Every seat shows its chips in this one form.
local GAP = 12

return function(spec)
  local plate = kit.Player(spec)
  if not spec.flip then return plate end
  for _, part in ipairs { "Name", "Chips" } do
    local line = plate:find(part)
    line.at = { line.at[1] - GAP, line.at[2] }
  end
  return plate
end
