-- The level-up and chip-gain pop-ups.
sign_in_as_guest()

local function level_up(from)
  in_client(([[Closings = 0
    Hall.UIManager.Show("LevelUp", %d, function() Closings = Closings + 1 end)]]):format(from))
end
local function closings() return in_client "return Closings" end

-- The callback waits for the window to close, and runs once.
level_up(4)
wait_for_text("LevelUp/Level", "5")
wait_for_text("LevelUp/Reward", "400.00")
shot "profile/level-up"
-- The celebration runs down the card's sides, clear of its words.
sparks_cover_no_words("LevelUp", "LevelUp")
expect(closings(), 0)
tap "LevelUp/Collect"
-- Past the moment that the window would have closed by itself.
wait(4)
expect(shown "LevelUp", false)
expect(closings(), 1)

level_up(5)
wait(5.8)
expect(closings(), 0)
wait(0.4)
expect(shown "LevelUp", false)
expect(closings(), 1)

local function gain(kind, base, extra)
  in_client(([[local gain = Hall.getChips()
    gain.chipsType, gain.Basechips, gain.Extrachips, gain.Viplevel = %q, %d, %d, 3
    Hall.UIManager.Show("GetChip", gain)]]):format(kind, base, extra))
  wait(0.3)
end

gain("get", 1200000, 36000)
expect(text "GetChip/Total", "1236")
-- The parts read in the total's form.
expect(texts "GetChip/Detailed", { "Base amount", "1200", "VIP 3 bonus", "36.0" })
shot "profile/gain-detailed"
wait(1.6)
expect(shown "GetChip", true)
wait(0.2)
expect(shown "GetChip", false)

gain("win", 1200000, 36000)
expect(shown "GetChip/Detailed", false)
shot "profile/gain"
