-- The nine-line machine's jade hall: its symbols' figures and colours by number (8 and 9 are the tall
-- wild's pieces, drawn apart).
return {
  name = "ico_slots_ol9_paytable", colour = "#0c5a4a",
  figures = { "keycap-7", "crown", "gem-stone", "bell", "four-leaf-clover", "cherries", "lemon", "dragon-face", "dragon-face",
              "glowing-star", "dragon-face", "money-bag" },
  tiles = { "#c0102c", "#c79a12", "#1c6fd8", "#e08a00", "#2a9a3a", "#b0224a", "#c8b400", "#0f7a6a", "#0f7a6a",
            "#3a1a8a", "#0f7a6a", "#a0100a" },
  reels = { "#0f7a6a", "#1a6a9a", "#7a1a4a" },
}
