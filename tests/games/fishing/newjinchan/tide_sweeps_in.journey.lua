-- A tide's new sea at each shape of screen, and across a change of shape in mid-sweep: it slides in with its
-- edge under the middle of the wave, where the wave is whole, so that no straight seam shows between the seas,
-- and the wave runs under the tide's banner. Once the sea has swept in, a change of shape leaves the wave out
-- of sight and the new sea where the old one lay.
local steps = require "games.fishing.newjinchan.steps"

local NEW_SEA, OLD_SEA, WAVE = "Sea/Layers/Coming", "Sea/Layers/Near", "Sea/Wave"
local BANNER = "NewJinChanWindow/SpecialFish"
-- Where the wave is whole, as parts of its width from its front.
local WHOLE = { 0.3, 0.6 }
local TABLET, PHONE, LONG_PHONE = { 1024, 768 }, { 1334, 750 }, { 1600, 720 }

-- Each sweep at a shape of screen, and where it changes shape once the new sea has come a third of the way.
local CASES = {
  { at = TABLET, after = PHONE },
  { at = PHONE, after = LONG_PHONE },
  { at = LONG_PHONE, after = TABLET },
  { at = PHONE, midway = LONG_PHONE, after = TABLET },
  { at = LONG_PHONE, midway = TABLET, after = PHONE },
}

local function size(shape) return ("%dx%d"):format(shape[1], shape[2]) end

-- Once the sea rests: the wave lies out of sight, and the new sea where the old one lies.
local function expect_rest(what)
  local wave, sea, old = screen_extent(WAVE), screen_extent(NEW_SEA), screen_extent(OLD_SEA)
  assert(not wave or wave[3] <= 0, ("%s: the wave stands on the screen at %s"):format(what, describe(wave)))
  assert(math.abs(sea[1] - old[1]) <= 1 and math.abs(sea[3] - old[3]) <= 1,
         ("%s: the new sea %s does not lie where the old one %s does"):format(what, describe(sea), describe(old)))
end

sign_in_as_guest()
for _, case in ipairs(CASES) do
  local what = "at " .. size(case.at) .. (case.midway and (", turned to " .. size(case.midway)) or "")
  local shape = case.at
  screen(shape[1], shape[2])
  steps.sit_at(0)
  sandbox.newjinchan_event { name = "tide" }
  wait_for(BANNER)
  -- The new sea comes in from the right: from then on, until it lies where the old one lay.
  wait_until(function() return screen_extent(NEW_SEA)[1] > screen_extent(OLD_SEA)[1] + shape[1] / 2 end,
             what .. ": the new sea", 5)
  local checked, banner_seen, turned = 0, false, false
  while true do
    local sea, wave, rest = screen_extent(NEW_SEA), screen_extent(WAVE), screen_extent(OLD_SEA)[1]
    if sea[1] <= rest + 1 then break end
    if case.midway and not turned and sea[1] < rest + shape[1] * 2 / 3 then
      turned, shape = true, case.midway
      screen(shape[1], shape[2])
      -- The layers take the new shape at the end of the frame.
      frames(2)
      shot("newjinchan/tide-turned-to-" .. size(shape))
    else
      local width = wave[3] - wave[1]
      local from, to = wave[1] + WHOLE[1] * width, wave[1] + WHOLE[2] * width
      if sea[1] < from or sea[1] > to then
        error(("%s: the new sea's edge at %.0f is not under the wave's middle %.0f to %.0f (the wave %s)"):format(
          what, sea[1], from, to, describe(wave)), 0)
      end
      if shown(BANNER) and boxes_meet(screen_extent(BANNER), wave) then
        banner_seen = true
        assert(drawn_above(BANNER, WAVE), what .. ": the wave runs over the banner")
      end
      checked = checked + 1
      frames(2)
    end
  end
  assert(checked > 20, what .. ": the new sea came in at once")
  assert(banner_seen, what .. ": the wave never ran past the banner")
  assert(turned == (case.midway ~= nil), what .. ": the screen never changed shape in mid-sweep")
  -- Out of sight, the wave goes on a few seconds more.
  wait(8)
  expect_rest(what)
  screen(case.after[1], case.after[2])
  wait(1)
  expect_rest(what .. ", then " .. size(case.after))
  if case.midway then shot("newjinchan/tide-turned-to-" .. size(case.midway) .. "-then-" .. size(case.after)) end
  tap "NewJinChanWindow/Back"
  wait_for_lobby()
end
screen(1334, 750)
