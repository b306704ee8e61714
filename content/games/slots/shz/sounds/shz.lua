-- Shz's sounds: the hall's music and the free rolls', the reels, the coins by the size of a win, the lines,
-- the all-same screens, the dragons, the marquee's runner, and the dealer of the double-up.
music("shz_room", "kit_music_lively")
music({ "shz_free_bg", "shz_mary_bonusBk" }, "kit_music_table")
sound("shz_startRoll", "kit_spin")
sound("shz_stopRoll", "kit_stop")
sound("shz_coindrop_s", "kit_coin")
sound("shz_coindrop_m", "kit_coins")
sound({ "shz_coindrop_L", "shz_allhero", "shz_allweapon", "shz_alldragon" }, "kit_big_win")
sound({ "shz_showLine0", "shz_showLine1", "shz_showLine2", "shz_mary_xiaomali_jiefen", "shz_bibei_win" }, "kit_win")
sound({ "shz_long_attack", "shz_mary_bonusExit" }, "kit_explosion")
sound({ "shz_free_jushu", "shz_mary_xiaomali01" }, "kit_bell")
sound("shz_mary_xiaomali_zhuandong02", { "synth 3 square 880 tremolo 10 90 fade 0.02 3 0.2 gain -18", volume = 0.3 })
sound({ "shz_bibei_yaoshaizi", "shz_bibei_yaowanshaizi" }, "kit_shuffle")
sound({ "shz_bibei_cuicu01", "shz_bibei_cuicu02", "shz_bibei_cuicu03", "shz_bibei_cuicu04", "shz_bibei_cuicu05" }, "kit_notify")
sound("shz_bibei_lost", "kit_lose")
local pips = {}
for sum = 2, 12 do table.insert(pips, "shz_bibei_" .. sum .. "dian") end
sound(pips, "kit_tick")
