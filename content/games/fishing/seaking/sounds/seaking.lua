-- The two sets of rooms have a tune each for the sea and one for the tide; the king has his own.
local function tune(key, step, bass, melody, wave)
  music(key, { notes { bass, step = step, wave = "triangle", gain = -9, times = 2 },
               notes { melody, step = step, wave = wave or "pluck", gain = -7 }, after = "reverb 50" })
end

tune("seaking_bg_01", 0.34, "D3+A3:4 B2+F#3:4 G2+D3:4 A2+E3:4",
     "A4 D5 F#5:2 E5 D5 B4:2 D5 E5 F#5 A5 G5:4 F#5 E5 D5:2 B4 A4 B4:2 D5 E5 D5:4")
tune("seaking2_bg_01", 0.32, "E3+B3:4 C3+G3:4 A2+E3:4 B2+F#3:4",
     "B4 E5 G5:2 F#5 E5 B4:2 C5 E5 G5 B5 A5:4 G5 F#5 E5:2 B4 G4 A4:2 B4 E5 B4:4", "sine")
tune("seaking_bg_02", 0.2, "A2 A3 A2 A3 F2 F3 G2 G3", "E5 A5 C6 A5 E5 G5 B5 G5 F5 A5 C6 E6 D6:4")
tune("seaking2_bg_02", 0.19, "B2 B3 B2 B3 G2 G3 A2 A3", "F#5 B5 D6 B5 F#5 A5 C#6 A5 G5 B5 D6 F#6 E6:4")
tune("seaking_bg_king", 0.17, "D2 D2 D3 D2 D2 D3 D2 F2 A#1 A#1 A#2 A#1 A1 A1 A2 C#2",
     "D4:3 F4 A4:2 G#4:2 A#4:3 A4 E4:4 D5:3 C5 A4:2 F4:2 G4 A4 A#4 G4 A4:4", "sawtooth")

sound("SeaBossOut", { "synth 1.6 sawtooth 70:40 tremolo 9 60 lowpass 600 fade 0.1 1.6 0.8", after = "reverb 70" })
sound("seaking_announce_warn", { "synth 0.35 square 880 fade 0.01 0.35 0.1 gain -10 repeat 5", volume = 0.4 })
sound("seaking_get_coin", { like = "kit_coin", volume = 0.22 })
sound("seaking_result_MegaWin", "kit_win")
sound("seaking_bombcrab_bomb", "kit_explosion")
sound("seaking_bombcrab", "kit_explosion")
sound("seaking_lightning", "kit_zap")
sound("lightningshark_walk", { like = "kit_zap", volume = 0.5 })
sound("seaking_whirlwind", { "synth 2.6 pinknoise bandpass 700 1q tremolo 5 70 fade 0.4 2.6 1.2", after = "reverb 50" })
sound("seaking_storm", { "synth 2.4 brownnoise lowpass 900 tremolo 3 80 fade 0.2 2.4 1", after = "reverb 60" })
sound("seaking_eruption", { "synth 2 brownnoise lowpass 400 fade 0.05 2 1.4 gain 6", after = "reverb 40" })
sound("sea_voice4", { "synth 0.6 sine 620:220 tremolo 12 50 fade 0.02 0.6 0.4", after = "reverb 60", volume = 0.4 })
sound("seaking_frost", { notes { "E6 B6 E7 G#6 B6:3", step = 0.08, wave = "sine", gain = -10 }, after = "reverb 70" })
sound("seaking_catch_small", { like = "kit_coin", volume = 0.18 })
sound("seaking_catch_big", "kit_coins")
sound("seaking_catch_special", "kit_coins")
sound("seaking_catch_boss", "kit_big_win")
sound("seaking_firestorm_free", "kit_level_up")
sound("seaking_firestorm_over", "kit_zap")
-- The storm cannon, deeper than the four tiers that all the fishing games share.
for tier, pitch in ipairs { 300 } do
  sound("_catchFish_Weapon" .. tier + 4, { volume = 0.2 + 0.03 * tier,
    ("synth 0.16 sine %d:%d fade 0.002 0.16 0.14"):format(pitch, pitch // 6),
    ("synth 0.09 pinknoise bandpass %d 1q fade 0.002 0.09 0.08 gain -4"):format(pitch * 2) })
end

-- The lent guns: one comes, the drill leaves its gun and bursts, the eel discharges.
sound("seaking_drill_addgun", { "synth 0.5 square 180:360 fade 0.01 0.5 0.2 gain -8", "synth 0.2 pinknoise bandpass 2000 2q fade 0 0.2 0.1 gain -12", volume = 0.5 })
sound("seaking_drill_uncon", { "synth 0.7 sawtooth 900:120 fade 0.01 0.7 0.5 gain -10", after = "reverb 30", volume = 0.5 })
sound("seaking_drill_bomb", { like = "kit_explosion", volume = 0.9 })
sound("Seaking_Electric", { "synth 3 brownnoise tremolo 18 90 bandpass 1400 1q fade 0.02 3 1 gain 2", after = "reverb 40", volume = 0.6 })
sound("seaking_fish_attack", { "synth 0.9 sawtooth 110:55 tremolo 7 60 lowpass 700 fade 0.02 0.9 0.5", after = "reverb 60", volume = 0.6 })
