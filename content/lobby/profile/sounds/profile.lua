sound("openLevelUpSound", "kit_level_up")
sound("closeLevelUpSound", "kit_coins")
