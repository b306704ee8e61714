-- The landlord table's sounds. The spoken calls of the cards are many names over a few voiced recipes: each
-- single, pair and triple says its rank by pitch.
music("landlordBg", "kit_music_lively")
sound("landlordXuanPai", "kit_toggle")
sound("landlordSendPoker", "kit_deal")
sound({ "landlordCall0", "landlordUnDouble" }, "kit_close")
sound({ "landlordCall1", "landlordCall2", "landlordCall3", "landlordDouble" }, "kit_notify")
sound({ "L_wingame" }, "kit_big_win")
sound({ "L_losegame" }, "kit_lose")
sound({ "L_common_alert" }, "kit_alarm")
sound({ "L_E_Boom", "L_E_huojian" }, "kit_explosion")
sound({ "L_E_shunzi", "L_E_liandui", "L_E_feiji" }, "kit_whoosh")
sound({ "L_E_chuntian" }, "kit_sparkle")

-- A short voiced syllable: a vowel-like buzz through a band filter, at a pitch.
local function voice(pitch, length, low)
  return { ("synth %g sawtooth %d:%d bandpass %d 1.2q fade 0.01 %g %g gain -9"):format(
             length, pitch, math.floor(pitch * 0.94), low, length, length * 0.6), volume = 0.5 }
end
sound("landlord_voice_low", voice(150, 0.22, 700))
sound("landlord_voice_mid", voice(200, 0.22, 900))
sound("landlord_voice_high", voice(260, 0.22, 1100))
sound("landlord_voice_call", voice(220, 0.36, 1000))
sound("landlord_voice_cheer", voice(300, 0.45, 1300))

local low, mid, high = {}, {}, {}
for value = 1, 13 do
  local rank = value <= 2 and value + 13 or value
  local group = rank <= 7 and low or rank <= 11 and mid or high
  for _, prefix in ipairs { "L_", "L_D_", "L_T_" } do table.insert(group, prefix .. value) end
end
table.insert(high, "L_501")
table.insert(high, "L_502")
sound(low, "landlord_voice_low")
sound(mid, "landlord_voice_mid")
sound(high, "landlord_voice_high")
sound({ "L_pass0", "L_pass1", "L_pass2", "L_residue1", "L_residue2" }, "landlord_voice_call")
sound({ "L_sandaiyi", "L_sandaiyidui", "L_shunzi", "L_liandui", "L_feiji", "L_sidaier" }, "landlord_voice_call")
sound({ "L_zhadan", "L_wangzha", "L_chuntian" }, "landlord_voice_cheer")
