-- The achievements tab of the player-information window, 800x500. The options are those of its node.
local function badge()
  return kit.Box { name = "Badge", script = "AchievementItem", style = "card", size = { 148, 156 },
    kit.ImageButton { name = "Picture", bind = { "body", "texture" }, size = 116, at = { 0, 16 } },
    kit.Text { name = "Name", bind = "achievementName", fontSize = 19, width = 138, at = { 0, -58 } } }
end

local function detail()
  return kit.Dialog { name = "Detail", bind = "popWindow", dim = true, close = "btnClose", size = { 560, 420 },
    active = false,
    kit.Glow { size = 300, at = { 0, 104 } },
    kit.Image { name = "Picture", bind = "titleTexture", size = 160, at = { 0, 104 } },
    kit.Text { name = "Name", bind = "title", style = "title", width = 480, at = { 0, -4 } },
    kit.Text { name = "Goal", bind = "desc", style = "body", width = 500, at = { 0, -54 } },
    kit.Progress { name = "Progress", bind = { "sliderObj", "slider" }, size = { 440, 38 }, at = { 0, -134 }, "",
                   parts = { Label = "sliderLabel" } },
    kit.Row { name = "Buttons", bind = "buttonGroup", gap = 24, at = { 0, -134 },
      kit.Button { text("Take off", "卸下称号"), name = "TakeOff", bind = "btnRemoveTitle", style = "purple" },
      kit.Button { text("Wear title", "使用称号"), name = "Wear", bind = "btnUseTitle" } } }
end

return function(options)
  local popup = detail()
  popup:get "Panel".fields.depth = 5
  return node { name = "Achievements", script = "AchievementInfoPanel", Widget { size = { 800, 500 } },
    kit.WrapList { badge(), name = "Badges", bind = "scrollWrapper", columns = 5, size = { 800, 500 } },
    popup }:set(options)
end
