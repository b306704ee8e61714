-- "chip_500" and "plaque_500" show 500 whole chips.
bundle "chipsres"

local CHIPS = {
  { 1, "1", "#6f7f9c" }, { 2, "2", "#c9679a" }, { 5, "5", "#d8343f" }, { 10, "10", "#2472dc" },
  { 20, "20", "#12a0a6" }, { 50, "50", "#ec7a1c" }, { 100, "100", "#1f9e4c" }, { 200, "200", "#8a9a1e" },
  { 500, "500", "#8440d6" }, { 1000, "1K", "#c81e46" }, { 2000, "2K", "#a45c2c" }, { 5000, "5K", "#2456cf" },
  { 10000, "10K", "#b22cae" }, { 20000, "20K", "#0f8a78" }, { 50000, "50K", "#d9560f" },
  { 100000, "100K", "#2b2a40" }, { 500000, "500K", "#5b2bb5" }, { 1000000, "1M", "#c9921a" },
}

for _, chip in ipairs(CHIPS) do
  local value, label, color = table.unpack(chip)
  picture("chip_" .. value, kit.art.chip(label, color))
  if value >= 1000 then picture("plaque_" .. value, kit.art.plaque(label, color)) end
end

picture("chip_half", kit.art.chip("0.5", "#8d8d99"))
