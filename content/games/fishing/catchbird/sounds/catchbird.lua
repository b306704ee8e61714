-- The sky's two tunes and its storm, the bow-strings of the cannons, and the birds' calls.
local function tune(key, step, bass, melody, wave)
  music(key, { notes { bass, step = step, wave = "triangle", gain = -9, times = 2 },
               notes { melody, step = step, wave = wave or "pluck", gain = -7 }, after = "reverb 55" })
end

tune("catchBird_bgm1", 0.3, "G2+D3:4 E2+B2:4 C3+G3:4 D3+A3:4",
     "D5 G5 B5:2 A5 G5 D5:2 E5 G5 A5 B5 D6:4 B5 A5 G5:2 E5 D5 E5:2 G5 A5 G5:4", "sine")
tune("catchBird_bgm2", 0.34, "F2+C3:4 D2+A2:4 A#2+F3:4 C3+G3:4",
     "C5 F5 A5:2 G5 F5 C5:2 D5 F5 G5 A5 C6:4 A5 G5 F5:2 D5 C5 D5:2 F5 G5 F5:4")
tune("catchBird_bgm3", 0.17, "E2 E2 E3 E2 E2 E3 E2 G2 C2 C2 C3 C2 B1 B1 B2 D#2",
     "E4:3 G4 B4:2 A#4:2 C5:3 B4 F#4:4 E5:3 D5 B4:2 G4:2 A4 B4 C5 A4 B4:4", "sawtooth")

-- The heavier the cannon, the deeper its string; a locked shot cracks like thunder.
for tier, pitch in ipairs { 1200, 950, 760, 560 } do
  sound("_seaFish_Weapon" .. tier, { volume = 0.2 + 0.03 * tier,
    ("synth 0.14 triangle %d:%d fade 0.002 0.14 0.12"):format(pitch, pitch // 4),
    ("synth 0.06 pinknoise highpass %d fade 0.002 0.06 0.05 gain -6"):format(pitch * 2) })
end
sound("lockBirdFire", { volume = 0.3, "synth 0.22 pinknoise bandpass 1800 2q fade 0.002 0.22 0.2",
  "synth 0.12 sawtooth 1400:300 fade 0.002 0.12 0.1 gain -8" })

-- A call for each bird that has one: a few chirps, whistles or cries.
local function call(key, spec)
  sound(key, { after = "reverb 40", volume = spec.volume or 0.35,
    notes { spec.notes, step = spec.step or 0.07, wave = spec.wave or "sine", gain = -6 } })
end
call("Maotouying", { notes = "A4:3 F4:4", step = 0.12, wave = "triangle" })
call("Xuanniao", { notes = "D#4:2 D4:3", step = 0.1, wave = "sawtooth", volume = 0.25 })
call("Feitu", { notes = "E7 G7 E7 G7", step = 0.05 })
call("YoucaiYing", { notes = "A6:2 E6:4", step = 0.09, wave = "triangle" })
call("Feishu", { notes = "C7 D7 C7", step = 0.05 })
call("Jingtouhu", { notes = "G6 B6 D7:2", step = 0.06 })
call("Haiou", { notes = "E6:2 C6 E6:2 C6", step = 0.08, wave = "triangle" })
call("Shanque", { notes = "A6 A6 A6 G6", step = 0.05, wave = "square", volume = 0.2 })
call("Baige", { notes = "G4:3 E4:3 G4:4", step = 0.1 })
call("Feilong", { notes = "C4:2 E4:2 G3:6", step = 0.1, wave = "sawtooth", volume = 0.3 })
call("Xiongmao", { notes = "F5 A5 C6:3", step = 0.07 })
call("JingXianhe", { notes = "C6:3 G5:3 C6:5", step = 0.09, wave = "triangle" })
call("ShuiLanfu", { notes = "D5:2 A4:4", step = 0.09, wave = "triangle" })
call("Tiankonglong", { notes = "A3:3 C4:2 E3:6", step = 0.1, wave = "sawtooth", volume = 0.3 })
call("JingFenghuang", { notes = "E6 G6 B6 E7:4", step = 0.07 })
call("Mofalong", { notes = "F3:3 G#3:2 C3:6", step = 0.1, wave = "sawtooth", volume = 0.3 })
call("Fenghuang", { notes = "C6 E6 G6 C7:5", step = 0.07 })
sound("HitBird", { volume = 0.3, "synth 0.12 pinknoise bandpass 2400 2q fade 0.002 0.12 0.1",
  "synth 0.1 sine 880:440 fade 0.002 0.1 0.08 gain -8" })
sound("8Beiniao", "kit_coins")
