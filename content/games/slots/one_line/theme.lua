-- The one-line machine's ruby hall of sevens: its symbols' figures and colours by number.
return {
  name = "slot8_help", colour = "#7a0a1a",
  figures = { "keycap-7", "bell", "watermelon", "grapes", "strawberry", "tangerine", "lemon", "cherries", "red-apple",
              "glowing-star", "sparkles", "money-bag" },
  tiles = { "#c0102c", "#e0a800", "#2a9a3a", "#7a2ad0", "#e0284a", "#f07a00", "#d8c400", "#b0102c", "#d0302a",
            "#3a1a8a", "#c08a00", "#a0100a" },
}
