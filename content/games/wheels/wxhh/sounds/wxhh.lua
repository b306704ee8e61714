music("wxhh_bg_music", "kit_music_lively")
sound("wxhh_PleaseBet_music", "kit_start")
sound("wxhh_StopBet_music", "kit_stop")
sound("wxhh_isBetting_music", "kit_chip")
sound("wxhh_win_music", "kit_win")
sound("wxhh_heitao", { notes { "C4:2", step = 0.12, wave = "square", gain = -10 } })
sound("wxhh_hongtao", { notes { "E4:2", step = 0.12, wave = "square", gain = -10 } })
sound("wxhh_meihua", { notes { "G4:2", step = 0.12, wave = "square", gain = -10 } })
sound("wxhh_fakuai", { notes { "B4:2", step = 0.12, wave = "square", gain = -10 } })
local RANK_NOTES = { "C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6", "D6", "E6", "F6", "G6", "A6" }
for rank = 0, 12 do sound("wxhh_sound_poker_" .. rank, { notes { RANK_NOTES[rank + 1] .. ":2", step = 0.1, wave = "sine" } }) end
sound("wxhh_xiaowang", { notes { "C5 E5 G5:3", step = 0.09, wave = "triangle" } })
sound("wxhh_dawang", { notes { "G5 C6 E6 G6:4", step = 0.09, wave = "square", gain = -8 } })
