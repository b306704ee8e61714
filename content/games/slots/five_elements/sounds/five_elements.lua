-- The five-elements machine's sounds: the columns' wooden clatter while they spin, and the bonus: each small
-- column's knock as it stops, and the gong of the gold board.
sound({ "ReelSpin_SLOTO_FSZ", "FreeSpins_SLOTO_FSZ" },
      { "synth 1.6 brownnoise bandpass 600 2q tremolo 14 70 fade 0.05 1.6 0.2 gain -12", volume = 0.35 })
sound("fsz_bonus_knock", { "synth 0.08 sine 420:180 fade 0.002 0.08 0.07 gain -8",
                           "synth 0.05 pinknoise bandpass 1200 2q fade 0.001 0.05 0.04 gain -16", volume = 0.6 })
sound("fsz_gold_gong", { notes { "C4 G4 C5:10", step = 0.06, wave = "sine" }, after = "reverb 60", volume = 0.7 })
sound("fsz_bonus_open", "kit_bell")
