-- What the wheel games' journeys share.
local steps = {}

local function grouped(thousandths)
  local whole = tostring(thousandths // 1000)
  return (whole:reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", ""))
end

function steps.wait_for_betting(window, seconds)
  wait_for(window .. "/TableChipsPanel", seconds or 60)
  wait(0.3)
end

function steps.expect_chips_of_the_sandbox(window)
  wait_until(function() return text(window .. "/Me/Chips") == grouped(sandbox.account {}.chips) end,
             "the sandbox's chips on " .. window, 5)
end

function steps.wait_for_toast(words)
  wait_until(function() return shown("=" .. words) end, "the toast " .. words, 3)
end

-- The win's or the loss's banner keeps clear of every area, the lit ones among them, and of the player's plate.
function steps.expect_result_clear(window)
  local banner = shown(window .. "/ResultPanel/WinAnim") and "ResultPanel/WinAnim/Banner" or "ResultPanel/LoseAnim/Mask/Banner"
  for area = 0, 14 do expect_apart(window, banner, "MyBetPanel/" .. area) end
  expect_apart(window, banner, "Me")
end

-- The icon under Jssk's light stands for the area, on the side given.
function steps.expect_light_on(area, left)
  local light = find "TurntableMask/Light"
  local found
  for _, icon in ipairs(find_all "Turntable/Icon*") do
    local a, b = icon.position, light.position
    local x, y = (a.x or a[1]) - (b.x or b[1]), (a.y or a[2]) - (b.y or b[2])
    if x * x + y * y < 100 then found = icon end
  end
  expect(found ~= nil, true)
  expect(field(found, "JsskTurntableSet", "inputKey"), area)
  expect(field(found, "JsskTurntableSet", "iLeft"), left)
end

-- The gem nearest to Mfbs's pointer stands for the area, on the side given.
function steps.expect_gem_on(area, left)
  local pointer = find "IsTheLotteryPanel/Pointer"
  local nearest, best
  for _, gem in ipairs(find_all "Zero/Gem*") do
    local a, b = gem.position, pointer.position
    local x, y = (a.x or a[1]) - (b.x or b[1]), (a.y or a[2]) - (b.y or b[2])
    if not best or x * x + y * y < best then nearest, best = gem, x * x + y * y end
  end
  expect(field(nearest, "MfbsTurntableSet", "inputKey"), area)
  expect(field(nearest, "MfbsTurntableSet", "iLeft"), left)
end

return steps
