-- The gem-drop game's sounds: the cave's music, gems landing, a match bursting, a win, the scatter at the end.
music("lhdb_BACK_MUSIC", { notes { "A3+C4+E4:3 E4 G4 A4:2 - F3+A3+C4:3 C4 E4 F4:2 - G3+B3+D4:3 D4 F4 G4 E4:3 -", step = 0.3,
                                   wave = "pluck", gain = -7, times = 2 },
                           notes { "A2:6 F2:6 G2:6 E2:6", step = 0.3, wave = "triangle", gain = -12, times = 2 },
                           after = "reverb 40" })
sound("lhdb_GEM_LAND", { notes { "E6 B5 G5 E5 B4", step = 0.05, wave = "triangle", gain = -10 }, after = "reverb 20",
                         volume = 0.6 })
sound("lhdb_GEM_BOMB", { "synth 0.25 pinknoise fade 0 0.25 0.2 lowpass 2400 gain -6",
                         notes { "C6 G6", step = 0.04, wave = "square", gain = -16 }, volume = 0.7 })
sound("lhdb_INDINAN_AWARD", { notes { "E5 G5 B5 E6:3", step = 0.07, wave = "square", gain = -12 }, after = "reverb 30" })
sound("lhdb_GEM_SCATTERED", { "synth 0.5 pinknoise fade 0.02 0.5 0.4 highpass 1200 gain -10",
                              notes { "G6 E6 C6 G5", step = 0.06, wave = "triangle", gain = -14 }, volume = 0.6 })
