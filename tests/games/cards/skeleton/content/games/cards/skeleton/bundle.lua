return "cardskeletonres"
