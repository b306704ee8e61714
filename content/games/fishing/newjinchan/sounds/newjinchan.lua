-- The lagoon's three night tunes, the toad's coins, the thunder and the net, the lock's click, and the kill
-- sounds of the fish, named as the server's sounds name them.
local function tune(key, step, bass, melody, wave)
  music(key, { notes { bass, step = step, wave = "triangle", gain = -9, times = 2 },
               notes { melody, step = step, wave = wave or "pluck", gain = -7 }, after = "reverb 70" })
end

tune("newjinchan_fishbg01", 0.34, "A2+E3:4 F2+C3:4 C3+G3:4 G2+D3:4",
     "E5 A5 C6:2 B5 A5 E5:2 D5 E5 G5 A5 C6:4 B5 A5 G5:2 E5 D5 E5:2 G5 A5 E5:4", "sine")
tune("newjinchan_fishbg02", 0.38, "D3+A3:4 B2+F#3:4 G2+D3:4 A2+E3:4",
     "F#5 A5 D6:2 C#6 B5 A5:2 F#5 E5 F#5 A5 B5:4 A5 F#5 E5:2 D5 E5 F#5:2 A5 F#5:4")
tune("newjinchan_fishbg03", 0.3, "C3+G3:4 A2+E3:4 F2+C3:4 G2+D3:4",
     "G5 C6 E6:2 D6 C6 G5:2 A5 G5 E5 G5 C6:4 D6 E6 D6:2 C6 A5 G5:2 E5 G5:4", "sine")

sound("newjinchan_jumpCoin", { volume = 0.25, notes { "E6 B6:2", step = 0.05, wave = "square", gain = -14 },
  after = "reverb 20" })
sound("newjinchan_hit", { volume = 0.25, "synth 0.1 pinknoise bandpass 2600 2q fade 0.002 0.1 0.08" })
sound("newjinchan_lockFire", { volume = 0.3, "synth 0.2 pinknoise bandpass 1800 2q fade 0.002 0.2 0.18",
  "synth 0.12 sawtooth 1400:300 fade 0.002 0.12 0.1 gain -8" })
sound("newjinchan_thunder", { volume = 0.4, "synth 1.1 brownnoise lowpass 900 fade 0.01 1.1 0.9", after = "reverb 60" })
sound("newjinchan_net", { volume = 0.3, "synth 0.6 pinknoise bandpass 700 1q tremolo 14 80 fade 0.05 0.6 0.4" })
sound("newjinchan_boss", { "synth 1.6 sawtooth 110:60 tremolo 6 60 lowpass 800 fade 0.1 1.6 0.8", after = "reverb 70" })
sound("newjinchan_buffEnd", "kit_big_win")

local function croak(key, tune_notes, step, wave)
  sound(key, { after = "reverb 40", volume = 0.3, notes { tune_notes, step = step or 0.08, wave = wave or "triangle", gain = -6 } })
end
croak("newjinchan_fish-kill-small-ID1-9", "C6 G6:2", 0.05, "sine")
local KILLS = { "D5 A5:2", "E5 B5:2", "F5 C6:2", "G5 D6:2", "A5 E6:2", "B5 F#6:2", "C6 G6:2", "D6 A6:2", "E4 B4 E5:2",
                "C5 E5 G5:3", "D5 F#5 A5:3", "E5 G#5 B5:3", "F5 A5 C6:3", "G5 B5 D6:3", "A5 C#6 E6:3", "C4 G4 C5 E5:4" }
local NUMBERS = { 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26 }
for n, number in ipairs(NUMBERS) do
  croak(("newjinchan_fish%d_1"):format(number), KILLS[n], number > 23 and 0.12 or 0.08, number > 23 and "square" or nil)
end
