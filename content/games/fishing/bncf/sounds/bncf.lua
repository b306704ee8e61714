-- The dawn's three tunes, the bow-strings of the cannons, the court's bell and drum, and the birds' cries,
-- named as the server's sounds name them.
local function tune(key, step, bass, melody, wave)
  music(key, { notes { bass, step = step, wave = "triangle", gain = -9, times = 2 },
               notes { melody, step = step, wave = wave or "pluck", gain = -7 }, after = "reverb 60" })
end

tune("bncf_back1", 0.32, "D3+A3:4 G2+D3:4 A2+E3:4 D3+A3:4",
     "F#5 A5 D6:2 B5 A5 F#5:2 E5 F#5 A5 B5 D6:4 B5 A5 F#5:2 E5 D5 E5:2 F#5 A5 F#5:4", "sine")
tune("bncf_back2", 0.36, "C3+G3:4 A2+E3:4 F2+C3:4 G2+D3:4",
     "E5 G5 C6:2 A5 G5 E5:2 D5 E5 G5 A5 C6:4 A5 G5 E5:2 D5 C5 D5:2 E5 G5 E5:4")
tune("bncf_back3", 0.3, "E3+B3:4 C3+G3:4 A2+E3:4 B2+F#3:4",
     "G#5 B5 E6:2 C#6 B5 G#5:2 F#5 G#5 B5 C#6 E6:4 C#6 B5 G#5:2 F#5 E5 F#5:2 G#5 B5 G#5:4", "sine")

sound("lockFire", { volume = 0.3, "synth 0.22 pinknoise bandpass 1600 2q fade 0.002 0.22 0.2",
  "synth 0.12 sawtooth 1200:260 fade 0.002 0.12 0.1 gain -8" })
sound("bncf_hit", { volume = 0.3, "synth 0.12 pinknoise bandpass 2200 2q fade 0.002 0.12 0.1",
  "synth 0.1 sine 980:490 fade 0.002 0.1 0.08 gain -8" })
sound("bncf_common", { like = "kit_coin", volume = 0.25 })
sound("bncf_zhengtiangu", "kit_big_win")
sound("bncf_boss_coming", { "synth 1.8 sawtooth 90:50 tremolo 7 60 lowpass 700 fade 0.1 1.8 0.9", after = "reverb 70" })

local function cry(key, spec)
  sound(key, { after = "reverb 50", volume = spec.volume or 0.35,
    notes { spec.notes, step = spec.step or 0.08, wave = spec.wave or "sine", gain = -6 } })
end
cry("bncf_eagle", { notes = "A6:2 E6:4", step = 0.09, wave = "triangle" })
cry("banf_goldAndSilverPhoenix", { notes = "E6 G6 B6 E7:3", step = 0.07 })
cry("bacf_fireBird", { notes = "C6 E6 G6:2 C7:3", step = 0.06, wave = "triangle" })
cry("bncf_Louddrums", { notes = "C3 C3 G2 C3:3", step = 0.12, wave = "square", volume = 0.3 })
cry("bncf_chiyanfenghaung", { notes = "D6 F#6 A6 D7:4 A6 D7:6", step = 0.09 })
cry("bncf_phoenix", { notes = "C6 E6 G6 C7:4 G6 C7 E7:8", step = 0.1, wave = "triangle" })
cry("bncf_organBird", { notes = "C5+E5 F5+A5 G5+B5 C6+E6:4", step = 0.12, wave = "sine" })
cry("bncf_tianruifegnhuang", { notes = "E6 G#6 B6 E7:4 B6 E7 G#7:8", step = 0.1 })
