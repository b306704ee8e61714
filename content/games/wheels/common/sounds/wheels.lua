sound("zb_jiesuandaliang", "kit_coins")
