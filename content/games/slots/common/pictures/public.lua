-- The seats' chips strip, which the seats take from the shared bundle.
bundle "initialres"
picture("ico_vipface_mask", { size = { 118, 24 }, svg.rect { radius = 12, fill = "#000000" } })
