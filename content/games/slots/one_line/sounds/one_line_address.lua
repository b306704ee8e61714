-- The sounds of the one-line address's machines: their reels' hum and free-spin music, and the
-- elimination machine's bursts and crumbling.
for _, room in ipairs { "OLSLOTO_NL", "OLSLOTO_COMMON", "OLSLOTO_ELM" } do
  sound("ReelSpin_" .. room, { "synth 1.6 pinknoise bandpass 900 1q tremolo 18 80 fade 0.05 1.6 0.2 gain -12", volume = 0.35 })
  music("FreeSpins_" .. room, "kit_music_lively")
end
sound("SlotWin", "kit_pop")
sound("SlotELMPosui", "kit_thud")
