-- The fruit machine's sounds: its music, the running light, its stop, four cheers and the coins of a collect.
music("sgju_background", { notes { "C4+E4+G4:2 G4 A4 G4 E4+G4:2 C5 - A3+C4+F4:2 F4 G4 A4 C4+E4+G4:3 -", step = 0.22,
                                   wave = "pluck", gain = -6, times = 2 },
                           notes { "C3:4 A2:4 F2:4 G2:4", step = 0.44, wave = "triangle", gain = -10, times = 2 } })
sound("sgju_guangbiao_start", { "synth 6 square 1480 tremolo 40 90 fade 0 6 0.1 gain -14", volume = 0.4 })
sound("sgju_zhuandongStop", { notes { "E5 C6", step = 0.08, wave = "square", gain = -12 }, volume = 0.6 })
sound("sgju_cheerBg1", { notes { "C5 E5 G5 C6:3", step = 0.09, wave = "square", gain = -10 }, after = "reverb 30" })
sound("sgju_cheerBg2", { notes { "G4 C5 E5 G5 E5 G5:3", step = 0.08, wave = "triangle", gain = -8 }, after = "reverb 30" })
sound("sgju_cheerBg3", { notes { "A4 C#5 E5 A5:2 E5 A5:3", step = 0.09, wave = "square", gain = -11 }, after = "reverb 25" })
sound("sgju_cheerBg4", "kit_big_win")
sound("sgju_defenGold", "kit_coins")
