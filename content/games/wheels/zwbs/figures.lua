-- The four legends of Zwbs's plain columns (the monkey king, the red boy, the sand monk and the bull demon),
-- and its three specials: the banker, the tie and the player of the battle.
return { columns = { "monkey-face", "fire", "prayer-beads", "ox" }, specials = { [4] = "crossed-swords", [9] = "handshake", [14] = "shield" } }
