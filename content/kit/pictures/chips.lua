-- "chip_500" and "plaque_500" show 500 whole chips.
bundle "chipsres"

-- From a thousand on, a chip counts as the player's language does: thousands and millions, or thousands and
-- ten thousands.
local CHIPS = {
  { 1, "1", "#6f7f9c" }, { 2, "2", "#c9679a" }, { 5, "5", "#d8343f" }, { 10, "10", "#2472dc" },
  { 20, "20", "#12a0a6" }, { 50, "50", "#ec7a1c" }, { 100, "100", "#1f9e4c" }, { 200, "200", "#8a9a1e" },
  { 500, "500", "#8440d6" }, { 1000, text("1K", "1千"), "#c81e46" }, { 2000, text("2K", "2千"), "#a45c2c" },
  { 5000, text("5K", "5千"), "#2456cf" }, { 10000, text("10K", "1万"), "#b22cae" },
  { 20000, text("20K", "2万"), "#0f8a78" }, { 50000, text("50K", "5万"), "#d9560f" },
  { 100000, text("100K", "10万"), "#2b2a40" }, { 500000, text("500K", "50万"), "#5b2bb5" },
  { 1000000, text("1M", "100万"), "#c9921a" },
}

for _, chip in ipairs(CHIPS) do
  local value, label, color = table.unpack(chip)
  picture("chip_" .. value, kit.art.chip(label, color))
  if value >= 1000 then picture("plaque_" .. value, kit.art.plaque(label, color)) end
end

picture("chip_half", kit.art.chip("0.5", "#8d8d99"))
