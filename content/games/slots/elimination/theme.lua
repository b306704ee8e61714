-- The elimination machine's candy hall: its symbols' figures and colours by number.
return {
  name = "ico_slots_elm_paytable", colour = "#6a1a6a",
  figures = { "large-blue-diamond", "red-heart", "yellow-heart", "green-heart", "purple-heart", "lollipop", "candy",
              "doughnut", "cupcake", "rainbow", "unicorn", "wrapped-gift" },
  tiles = { "#1c6fd8", "#e0284a", "#e0a800", "#2a9a3a", "#7a2ad0", "#e07aa0", "#f07a00", "#b06a2a", "#d86aa0",
            "#3a1a8a", "#c08a00", "#a0100a" },
}
