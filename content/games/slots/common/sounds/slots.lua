-- The slot machines' sounds. Many names share a recipe; the reels' clacks rise with the count of scatters.
local function clack(pitch, gain)
  return ("synth 0.06 square %d:%d fade 0.002 0.06 0.05 gain %d"):format(pitch, pitch // 2, gain or -14)
end

sound({ "Spin", "FivelionSpin" }, "kit_start")
sound({ "autospin", "TurboClick" }, "kit_toggle")
for n = 1, 30 do sound("PI_bet" .. n, { like = "kit_click", volume = 0.35 + n * 0.01 }) end
sound({ "reelStop", "Reel_Stop", "RotaryStop" }, { clack(300, -12), "synth 0.09 sine 160:70 fade 0.002 0.09 0.08 gain -10",
                                                    volume = 0.5 })
for n = 1, 5 do
  sound({ tostring(n), "Spe" .. n, "Fg_symbol" .. n },
        { notes { ({ "C6", "E6", "G6", "C7", "E7" })[n] .. ":2", step = 0.06, wave = "pluck", gain = -6 }, volume = 0.6 })
end
sound({ "Slotfire", "Fg_NearWin" }, { "synth 2.2 sawtooth 180:620 tremolo 11 70 lowpass 1800 fade 0.05 2.2 0.3 gain -16",
                                      volume = 0.45 })
sound({ "chime1", "num_stop" }, "kit_bell")
sound("5ofAKind_VO", "kit_big_win")
sound("num_rolling", { "synth 0.9 square 900 tremolo 24 90 lowpass 2400 fade 0.01 0.9 0.05 gain -22", volume = 0.4 })
sound({ "fade_in_MegaWin", "DF_coinEff_A3" }, "kit_big_win")
sound({ "jackpot", "Fg_Total" }, "kit_level_up")
sound({ "wheeloffun_wheel_land", "free_spins_end", "floweropens" }, "kit_sparkle")
sound({ "girl_smile", "js_Win", "DF_coinEff_A1" }, "kit_win")
for _, stem in ipairs { "Win_Five", "Win_Four", "Win_Three" } do
  for n = 1, 3 do sound(stem .. n, "kit_coins") end
end
for _, room in ipairs { "SLOTO_FRUIT", "SLOTO_YSR", "SLOTO_JPM", "SLOTO_JS", "SLOTO_CS", "OLSLOTO_WSZB", "OLSLOTO_WLZB" } do
  sound("ReelSpin_" .. room, { "synth 1.6 pinknoise bandpass 900 1q tremolo 18 80 fade 0.05 1.6 0.2 gain -12", volume = 0.35 })
  music("FreeSpins_" .. room, "kit_music_lively")
end
sound("PI_reg_panel_open", "kit_open")
sound("PI_panel_close", "kit_close")
