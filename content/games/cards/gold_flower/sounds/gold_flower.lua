-- The three-card table's sounds: a pentatonic loop of its own, and the spoken calls of the actions, each in
-- three voices.
local function voice_bars(bars) return table.concat(bars, " ") end
music("GFbackground", {
  notes { voice_bars { "E5:2 G5 A5:3 G5:2", "D5:2 E5 G5:5", "A5:2 C6 A5:3 G5:2", "E5:3 D5 C5:4",
                       "G4:2 A4 C5:3 D5:2", "E5:2 D5 C5:5", "D5:2 E5 G5:3 E5:2", "D5:4 C5:2 -:2" },
          step = 0.32, wave = "pluck", gain = -13, times = 1 },
  notes { voice_bars { "C4+E4+G4:8", "G3+B3+D4:8", "A3+C4+E4:8", "E3+G3+C4:8" }, step = 0.32, wave = "sine", gain = -21,
          times = 2 },
  notes { voice_bars { "C2:3 C2:3 G2:2", "G2:3 G2:3 D2:2", "A2:3 A2:3 E2:2", "E2:3 E2:3 G2:2" }, step = 0.32,
          wave = "triangle", gain = -18, times = 2 },
  after = "lowpass 3000 reverb 50" })

-- A short voiced call at a pitch.
local function call(pitch, length)
  return { ("synth %g sawtooth %d:%d bandpass %d 1.2q fade 0.01 %g %g gain -9"):format(
             length, pitch, math.floor(pitch * 0.92), pitch * 4, length, length * 0.6), volume = 0.5 }
end
local PITCHES = { 180, 220, 260 }
for n = 1, 3 do
  sound("gf_call_" .. n, call(PITCHES[n], 0.3))
  sound({ "GFgenzhu_voice" .. n, "GFaddmoney" .. n, "GFlookcard" .. n, "GFgiveup_voice" .. n, "GFbipai_voice" .. n },
        "gf_call_" .. n)
end
sound("GFgenzhu", "kit_chip")
sound("GFSEND_CARD", "kit_deal")
sound("GFgiveup", "kit_close")
sound("GFbipai", "kit_whoosh")
sound("GFbplk", "kit_sparkle")
sound("GFwin", "kit_big_win")
