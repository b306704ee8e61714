-- The shared sounds. A feature gives them its own keys: sound({ "niu_win", "hhdz_win" }, "kit_win").
local function chime(tune, step, gain) return notes { tune, step = step, wave = "pluck", gain = gain or -6 } end
local function clack(delay)
  return ("synth 0.045 whitenoise bandpass 3600 3q fade 0 0.045 0.043 gain 4 pad %g"):format(delay)
end
local function flick(delay)
  return ("synth 0.05 pinknoise highpass 1400 fade 0.004 0.05 0.04 gain -3 pad %g"):format(delay)
end
local function room(size) return ("pad 0 0.35 reverb %d fade 0 -0 0.25"):format(size) end

-- Controls
sound("kit_click", { "synth 0.07 sine 880:520 fade 0.002 0.07 0.06 gain -7", volume = 0.45 })
sound("kit_toggle", { notes { "A5 E6", step = 0.04, wave = "sine", gain = -11 }, volume = 0.3 })
sound("kit_open", { notes { "E5 A5 E6:2", step = 0.045, wave = "sine", gain = -11 }, after = room(25), volume = 0.3 })
sound("kit_close", { notes { "A5 D5:2", step = 0.045, wave = "sine", gain = -11 }, volume = 0.3 })
sound("kit_error", { notes { "E3 - C3:3", step = 0.06, wave = "triangle", gain = -7 } })
sound("kit_notify", { chime("G5 C6:5", 0.1), after = room(40) })
sound("kit_pop", { "synth 0.09 sine 320:980 fade 0.003 0.09 0.06 gain -7" })
sound("kit_whoosh", { "synth 0.38 pinknoise bandpass 1100 0.8q fade q 0.16 0.38 0.2 gain -3" })
sound("kit_camera", { clack(0), flick(0.08) })

-- Money, cards and clocks
sound("kit_coin", { notes { "B5 E6:4", step = 0.065, wave = "triangle", gain = -9 }, after = room(30) })
sound("kit_coins", { chime("E6 B6 G6 D7 A6 E7 G6 B6 D7 A6 E7 B6:4", 0.06, -9), after = room(45) })
sound("kit_chip", { clack(0), clack(0.05) })
sound("kit_chips", each({ 0, 0.05, 0.13, 0.17, 0.26, 0.33, 0.37, 0.47 }, clack))
sound("kit_deal", { "synth 0.13 pinknoise highpass 1100 fade 0.03 0.13 0.09 gain -3" })
sound("kit_flip", { flick(0), "synth 0.05 sine 240:140 fade 0 0.05 0.045 gain -12 pad 0.04" })
sound("kit_shuffle", each(16, function(n) return flick(n * 0.042) end))
sound("kit_tick", { "synth 0.06 sine 1250 fade 0.001 0.06 0.055 gain -9" })
sound("kit_alarm", { notes { "A6 - A6:2", step = 0.055, wave = "triangle", gain = -10 } })
sound("kit_bell", { "synth 1.1 sine 1318 fade l 0.002 1.1 1.09 gain -9",
                    "synth 0.6 sine 3320 fade l 0.002 0.6 0.59 gain -18", after = room(40) })

-- Rounds and rewards
sound("kit_start", { chime("C5 G5 C6:5", 0.11), after = room(40) })
sound("kit_stop", { chime("G5 E5 C5:5", 0.11), after = room(40) })
sound("kit_win", { chime("C5 E5 G5 C6+E6:7", 0.1), chime("C4:3 G4+C5:7", 0.1, -10), after = room(50) })
sound("kit_big_win", {
  notes { "G4 C5 E5 G5:2 E5 G5:3 A4 D5 F5 A5:2 F5 A5:3 B5 B5 B5 C6+E6+G5:10",
          step = 0.11, wave = "triangle", gain = -9 },
  chime("C3+G3:9 D3+A3:9 G3:3 C3+G3+C4:10", 0.11, -8), after = room(55) })
sound("kit_lose", { notes { "E4:2 D4:2 C4:2 A3:6", step = 0.1, wave = "triangle", gain = -10 }, after = room(35) })
sound("kit_level_up", { chime("C5 D5 E5 G5 A5 C6 E6 G6+C6:8", 0.07), after = room(55) })
sound("kit_sparkle", { notes { "E7 B6 G7 D7 A7:3", step = 0.05 }, after = room(70), volume = 0.3 })
sound("kit_count", { chime("E6 G6 E6 G6 E6 G6 E6 G6 E6 G6 E6 G6", 0.06, -13), volume = 0.3 })

-- Machines and guns
sound("kit_spin", { "synth 1.2 pinknoise bandpass 700 1q tremolo 15 85 fade 0.05 1.2 0.1 gain -3" })
sound("kit_thud", { "synth 0.14 sine 190:60 fade 0.002 0.14 0.12 gain -4", flick(0) })
sound("kit_shot", { "synth 0.13 triangle 900:180 fade 0.002 0.13 0.11 gain -11", flick(0), volume = 0.3 })
sound("kit_zap", { "synth 0.45 sawtooth 1500:160 tremolo 42 80 lowpass 3200 fade 0.005 0.45 0.3 gain -14" })
sound("kit_splash", { "synth 0.45 pinknoise bandpass 1500 0.6q fade 0.015 0.45 0.42 gain -4",
                      "synth 0.1 sine 280:760 fade 0.005 0.1 0.07 gain -14 pad 0.06" })
sound("kit_explosion", { "synth 0.9 brownnoise lowpass 900 fade 0.004 0.9 0.86 gain -2",
                         "synth 0.5 sine 110:35 fade 0.004 0.5 0.45 gain -6", after = room(30) })

-- Keys that several features play
sound("click_buttons", "kit_click")
sound("effect_fapai", "kit_deal")
sound("shuffle", "kit_shuffle")
sound("effect_daojishi", "kit_tick")
sound("effect_daojishijieshu", "kit_alarm")
sound("voice_kaishixiazhu", "kit_start")
sound("voice_tingzhixiazhu", "kit_stop")
sound("hhdz_start", "kit_start")
sound("compare_victory", "kit_big_win")
sound("compare_failure", "kit_lose")
sound("boom", "kit_explosion")
sound("pijiu", "kit_bell")
sound("rose", "kit_sparkle")
