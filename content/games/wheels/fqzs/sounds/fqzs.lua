-- The park's music and the draw's, the round's calls, the countdown's voice and each model's cry.
music("fqzs_Betbgm", "kit_music_lively")
music("fqzs_bgm_lottery_run", "kit_music_table")
sound("fqzs_startbet", "voice_kaishixiazhu")
sound("fqzs_stopBet", "voice_tingzhixiazhu")
sound("fqzs_endlingdang", "kit_bell")
sound("fqzs_countdown_3", { notes { "E5:2", step = 0.12, wave = "triangle", gain = -8 } })
sound("fqzs_countdown_2", { notes { "E5:2", step = 0.12, wave = "triangle", gain = -8 } })
sound("fqzs_countdown_1", { notes { "E5:2", step = 0.12, wave = "triangle", gain = -8 } })
sound("fqzs_countdown_go", { notes { "A5:4", step = 0.12, wave = "triangle", gain = -6 } })
-- Birds chirp high, beasts call low; the sharks and the house's two results have calls of their own.
local CRIES = {
  [0] = "A6 C7 A6", [1] = "E6 G6", [4] = "C6 E6 G6 C7", [5] = "G6 E6:2",
  [6] = "C3:2 G2:3", [7] = "E4 C4", [9] = "C5 E5 C5 E5", [10] = "G5 A5",
}
for id, tune in pairs(CRIES) do
  sound("fqzs_animate" .. id, { notes { tune, step = 0.09, wave = id <= 5 and "sine" or "square", gain = -10 } })
end
sound("fqzs_animate8", { notes { "C4 E4 G4 C5:3", step = 0.1, wave = "square", gain = -8 } })
sound("fqzs_animate88", "kit_big_win")
sound("fqzs_animate100", "kit_lose")
sound("fqzs_animate-100", "kit_big_win")
