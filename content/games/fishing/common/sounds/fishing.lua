sound("catchFish_ChangeWeapon", { "synth 0.07 square 300:520 lowpass 1800 fade 0.003 0.07 0.05",
                                  "synth 0.05 pinknoise highpass 2000 fade 0.002 0.05 0.04 pad 0.07", volume = 0.22 })
-- The heavier the cannon, the deeper.
for tier, pitch in ipairs { 900, 700, 520, 380 } do
  sound("_catchFish_Weapon" .. tier, { volume = 0.2 + 0.03 * tier,
    ("synth 0.16 sine %d:%d fade 0.002 0.16 0.14"):format(pitch, pitch // 6),
    ("synth 0.09 pinknoise bandpass %d 1q fade 0.002 0.09 0.08 gain -4"):format(pitch * 2) })
end

sound("cf_NormalFishChip", { like = "kit_coin", volume = 0.22 })
sound("cf_SpecialFishChip", "kit_coins")
sound("cf_SpecialFishChip2", "kit_win")
sound("MegaBigWinBackground", "kit_big_win")

for n, cry in ipairs { 9, 16, 17, 18 } do
  sound("peiyin_hitFish" .. cry, { after = "reverb 60", volume = 0.45,
    ("synth 0.7 sawtooth %d:55 tremolo %d 70 lowpass 700 fade 0.06 0.7 0.4"):format(110 + 22 * n, 20 + 3 * n) })
end
sound("catchFish_YuZhen", { "synth 4 pinknoise lowpass 1100 tremolo 0.7 60 fade 1.2 4 2",
  notes { "C5 E5 G5 C6 E6 G6:6", step = 0.13, wave = "sine", gain = -12 }, after = "reverb 60" })

local function tune(key, step, bass, melody)
  music(key, { notes { bass, step = step, wave = "triangle", gain = -9, times = 2 },
               notes { melody, step = step, wave = "pluck", gain = -7 }, after = "reverb 45" })
end

music({ "_bgm_scene1", "_bgm_scene5" }, "kit_music_sea")
tune("_bgm_scene2", 0.3, "D3+A3:4 B2+F#3:4 G2+D3:4 A2+E3:4",
     "F#4 A4 D5:2 B4 D5 F#5:2 G5 F#5 D5 B4 A4:4 D5 F#5 A5:2 B5 A5 F#5:2 G5 E5 D5 B4 D5:4")
tune("_bgm_scene3", 0.36, "A2+E3:4 F2+C3:4 D3+A3:4 E2+B2:4",
     "A4:2 C5 E5 F5:2 E5 C5 D5:2 F5 A5 E5:4 A5:2 G5 E5 C5:2 A4 C5 D5 E5 F5 D5 B4:4")
tune("_bgm_scene4", 0.32, "E3+B3:4 C3+G3:4 G2+D3:4 D3+A3:4",
     "E5 G5 A5 B5 G5:2 E5:2 D5 E5 G5 B4 A4:4 B4 D5 E5 G5 A5:2 G5 E5 D5:2 B4 D5 E5:4")
tune("catchFish_Boss", 0.17, "D2 D2 D3 D2 D2 D3 D2 F2 A#1 A#1 A#2 A#1 A1 A1 A2 C#2",
     "D4:3 F4 A4:2 G#4:2 A#4:3 A4 E4:4 D5:3 C5 A4:2 F4:2 G4 A4 A#4 G4 A4:4")
music("bgm_fever", "kit_music_lively")
sound("cf_splash", "kit_splash")
