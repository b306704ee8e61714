-- Quiet loops of eight bars. A feature gives them its own keys: music("music_niuniu", "kit_music_table").

-- Every bar has eight steps: a melody over a held chord and a bass that takes the chord's root.
local function loop(key, tune)
  local chords, bass = {}, {}
  for bar, chord in ipairs(tune.chords) do
    chords[bar] = chord .. ":8"
    bass[bar] = tune.bass:gsub("x", chord:match "^[A-G]#?" .. "2")
  end
  local function voice(bars, wave, gain, times)
    return notes { table.concat(bars, " "), step = tune.step, wave = wave, gain = gain, times = times }
  end
  music(key, { voice(tune.melody, tune.wave, -13, 1), voice(chords, "sine", -20, 2), voice(bass, "triangle", -18, 2),
               after = "lowpass 3200 reverb 55" })
end

loop("kit_music_lobby", { step = 0.3, wave = "pluck", bass = "x:3 x:3 x:2",
  chords = { "C4+E4+G4+B4", "A3+C4+E4+G4", "D4+F4+A4+C5", "G3+B3+D4+F4" },
  melody = { "E5:2 G5 B5:3 G5:2", "A5:3 E5 C5:4", "D5:2 F5 A5:3 C6:2", "B5:3 G5 D5:4",
             "E5:2 G5 C6:3 B5:2", "A5:2 G5 E5:5", "F5:2 E5 D5:3 A5:2", "G5:4 D5:2 -:2" } })

loop("kit_music_table", { step = 0.34, wave = "pluck", bass = "x:2 -:1 x:1 x:2 -:2",
  chords = { "D4+F4+A4+C5", "G3+B3+D4+F4", "C4+E4+G4+B4", "A3+C#4+E4+G4" },
  melody = { "-:2 A4 C5 D5:4", "-:1 F5:2 D5 B4:4", "-:2 G4 B4 E5:4", "-:1 E5:2 C#5 A4:4",
             "F5:3 E5 D5:2 A4:2", "B4:3 D5 F5:4", "E5:3 D5 B4:2 G4:2", "A4:6 -:2" } })

loop("kit_music_sea", { step = 0.4, wave = "sine", bass = "x:8",
  chords = { "F3+A3+C4+E4", "G3+B3+D4", "E3+G3+B3+D4", "A3+C4+E4" },
  melody = { "A4 C5 E5:2 G5:4", "D5 G5 B5:2 A5:4", "G5:2 E5:2 B4:4", "C5 E5 A5:6",
             "C6:2 A5:2 E5:4", "B5:2 G5:2 D5:4", "E5 G5 B5:2 G5:4", "A5:6 -:2" } })

loop("kit_music_lively", { step = 0.21, wave = "pluck", bass = "x - x - x - x x",
  chords = { "C4+E4+G4", "A3+C4+E4", "F3+A3+C4", "G3+B3+D4" },
  melody = { "C5 D5 E5 G5 A5 G5 E5:2", "A5 C6 A5 G5 E5:2 D5 E5", "C5 D5 C5 A4 C5:2 A5:2", "G5:2 E5 D5 G5:4",
             "E5 G5 A5 C6 D6 C6 A5:2", "C6 A5 G5 E5 A5:4", "A5 G5 E5 D5 C5:2 A4 C5", "D5:2 G5:2 D5:2 -:2" } })
