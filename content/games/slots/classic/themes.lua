-- The classic machine's two listed themes: their symbols' figures and colours, from symbol 1 (the best) to
-- 9, then the scatter, the wild and the jackpot.
return {
  fruit = {
    name = "fruit", colour = "#8a0e2a",
    figures = { "gem-stone", "bell", "watermelon", "grapes", "strawberry", "tangerine", "lemon", "cherries", "peach",
                "glowing-star", "sparkles", "money-bag" },
    tiles = { "#1c6fd8", "#e0a800", "#2a9a3a", "#7a2ad0", "#e0284a", "#f07a00", "#d8c400", "#c0102c", "#f08a7a",
              "#3a1a8a", "#c08a00", "#b0102c" },
  },
  plum = {
    name = "jinpingmei", colour = "#1e4a3a",
    figures = { "peacock", "folding-hand-fan", "lotus", "red-paper-lantern", "teapot", "cherry-blossom", "wind-chime", "mirror",
                "hibiscus", "butterfly", "ribbon", "crown" },
    tiles = { "#0f7a6a", "#b0224a", "#d86aa0", "#c0201a", "#6a4a2a", "#e07aa0", "#2a6ab0", "#8a6a2a", "#c03a6a",
              "#5a2a9a", "#b08a10", "#a0100a" },
  },
}
