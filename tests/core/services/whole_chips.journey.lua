-- The scenes that show a rolling figure as whole chips, against what the games have registered: the five
-- fishing tables, Treasure Cave and the six wheel tables drop the fraction, every other scene keeps it.
start_bare()

local function shown_in(scene)
  Hall.GlobalVariable.CurrentScene = scene
  return Hall.CatchFishUtils.ConvertFloatNum("98765.40", "")
end

for _, scene in ipairs { "Game_SeaKing", "Game_Bncf", "Game_CatchBird", "Game_CatchFish", "Game_NewJinChan",
                         "Game_Lhdb", "Game_Jssk", "Game_MFBS", "Game_Wxhh", "Game_Fksg", "Game_Zwbs", "Game_Fqzs" } do
  expect({ scene, shown_in(scene) }, { scene, "98,765" })
end
for _, scene in ipairs { "Lobby_Scene", "Update_Scene", "Game_Baccarat", "Game_BlackJack", "Game_Slots" } do
  expect({ scene, shown_in(scene) }, { scene, "98,765.40" })
end
