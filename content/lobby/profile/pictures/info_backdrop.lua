-- The player-information window's frame, which its code fetches from the configuration pictures.
bundle "configimgres"

picture("image/gamehall/hall_playeinfoBg", kit.art.frame())
