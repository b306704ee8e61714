-- The plaques of the games' top marquee, each lit and ("_a") pale.
bundle "configimgres"

local FIGURES = {
  frame_zmd_bc_1 = "money-bag", frame_zmd_bc_2 = "crown", frame_zmd_slots_1 = "trophy",
  frame_zmd_slots_2 = "slot-machine", frame_zmd_slots_3 = "gem-stone", frame_zmd_vp_1 = "star",
  frame_zmd_vp_2 = "joker", frame_zmd_vp_3 = "money-bag", frame_zmd_bj1 = "joker", frame_zmd_bj2 = "crown",
  frame_cf_bosscaught = "shark", frame_seaking_bosscaught = "octopus", frame_catchbird_bosscaught = "eagle",
}

local function plaque(figure, fill)
  return { size = { 300, 76 },
    svg.rect { inset = 2, radius = 36, fill = fill, stroke = kit.gradient "gold", strokeWidth = 2.5 },
    svg.figure { figure, at = { 44, 38 }, size = 50, shadow = true } }
end

for name, figure in pairs(FIGURES) do
  picture("gamehall/" .. name, plaque(figure, svg.linear { "#33196ee6", "#140a30e6" }))
  picture("gamehall/" .. name .. "_a", plaque(figure, svg.linear { "#fff3b4", "#ffca3e" }))
end
