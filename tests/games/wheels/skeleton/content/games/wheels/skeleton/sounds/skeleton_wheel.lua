sound("SkeletonWheel_betting", "kit_start")
sound("SkeletonWheel_drawing", "kit_spin")
sound("SkeletonWheel_result", "kit_bell")
sound("SkeletonWheel_win", "kit_win")
