-- What the journeys of several card tables share.
local common = {}

-- A stake at every moment: taps the middle of `target` every quarter of a second, for `seconds` at most, until
-- the sandbox holds fewer of the player's chips than before, as once the server has taken a stake; a tap that
-- lands while no stake can be placed does nothing. Returns the chips before.
function common.tap_until_staked(target, seconds)
  local box = screen_extent(target)
  local x, y = (box[1] + box[3]) / 2, (box[2] + box[4]) / 2
  local before = sandbox.account {}.chips
  for _ = 1, seconds * 4 do
    if sandbox.account {}.chips < before then break end
    tap_at(x, y)
    wait(0.25)
  end
  return before
end

return common
