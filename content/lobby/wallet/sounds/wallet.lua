sound("zb_bank", "kit_coins")
