-- The gems of Mfbs's plain columns, and the three special gems.
return { columns = { "gem-stone", "crystal-ball", "ring", "crown" }, specials = { [4] = "fire", [9] = "droplet", [14] = "high-voltage" } }
