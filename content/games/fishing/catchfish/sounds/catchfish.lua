sound("cf_whirlpool", { "synth 1.8 pinknoise bandpass 800 1q tremolo 6 70 fade 0.3 1.8 1", after = "reverb 50" })
sound("cf_double", "kit_level_up")
sound("cf_lightning", "kit_zap")
sound("cf_bomb", "kit_explosion")
