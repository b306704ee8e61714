-- The horse race's sounds: a stake, the buttons, the paddock's tune while the board is open, the gallop of the
-- race, the bell and bugle at the gate, and the fanfare of the finish.
sound("horsebet", "kit_chip")
sound("horsebutton", "kit_click")
music("horsewaitting", { notes { "G4 C5 E5 G5:2 E5 C5:2 D5 F5 A5:2 G5:3 -", step = 0.2, wave = "pluck", gain = -8 },
                         notes { "C3:4 F2:4 G2:4 C3:4", step = 0.4, wave = "triangle", gain = -12 } })
music("HorseRunBG", { notes { "C5 C5 G4 C5 E5:2 D5 C5 D5 D5 A4 D5 F5:2 E5 D5", step = 0.12, wave = "square", gain = -14, times = 4 },
                      notes { "C3 G3 C3 G3 D3 A3 D3 A3", step = 0.24, wave = "triangle", gain = -10, times = 4 },
                      { "synth 0.05 brownnoise fade 0 0.05 0.04 pad 0 0.07 repeat 63 gain -16" } })
sound("horserace", { notes { "G4 C5 E5 G5:2 E5 G5:4", step = 0.11, wave = "square", gain = -9 }, after = "reverb 30" })
sound("horsewin", "kit_big_win")
