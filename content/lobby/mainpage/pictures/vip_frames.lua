-- The main page loads the avatar's frame from this bundle, unlike every other window.
bundle "configimgres"

for level = 0, 15 do picture(("vip/ico_vip%d_face"):format(level), ("kit/ico_vip%d_face"):format(level)) end
