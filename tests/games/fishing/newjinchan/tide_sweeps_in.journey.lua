-- A tide's new sea at each shape of screen: it slides in with its edge under the middle of the wave, where the
-- wave is whole, so that no straight seam shows between the seas, and the wave runs under the tide's banner.
local steps = require "games.fishing.newjinchan.steps"

local NEW_SEA, WAVE = "Sea/Layers/Coming", "Sea/Wave"
local BANNER = "NewJinChanWindow/SpecialFish"
-- Where the wave is whole, as parts of its width from its front.
local WHOLE = { 0.3, 0.6 }

sign_in_as_guest()
for _, shape in ipairs { { 1024, 768 }, { 1334, 750 }, { 1600, 720 } } do
  local what = ("at %dx%d"):format(shape[1], shape[2])
  screen(shape[1], shape[2])
  steps.sit_at(0)
  local rest = screen_extent(NEW_SEA)[1]
  sandbox.newjinchan_event { name = "tide" }
  wait_for(BANNER)
  -- The new sea comes in from the right: from then on, until it lies where the old one lay.
  wait_until(function() return screen_extent(NEW_SEA)[1] > rest + shape[1] / 2 end, what .. ": the new sea", 5)
  local checked, banner_seen = 0, false
  while true do
    local sea, wave = screen_extent(NEW_SEA), screen_extent(WAVE)
    if sea[1] <= rest + 1 then break end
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
  assert(checked > 20, what .. ": the new sea came in at once")
  assert(banner_seen, what .. ": the wave never ran past the banner")
  tap "NewJinChanWindow/Back"
  wait_for_lobby()
end
screen(1334, 750)
