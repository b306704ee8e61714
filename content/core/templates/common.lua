local splash = require "core.splash"

template("Common/GameSetting", node { GameSeting {} })

-- A root with a layer and a camera of its own, out of every other camera's sight, that draws over them all.
local OVERLAY_LAYER = 30

local function overlay(children)
  return node { at = { 0, 20000 }, layer = OVERLAY_LAYER,
    Camera { depth = 1000, layerMask = 1 << OVERLAY_LAYER }, UiRoot { camera = "." }, children }
end

-- The lobby's ground over a scene that is being left, from the moment its windows close until the next scene
-- comes, so that what lay under them never shows bare. Its camera draws over the scene's, below the overlay.
local COVER_LAYER = 29

template("Common/SceneCover", node { name = "SceneCover", at = { 0, 22000 }, layer = COVER_LAYER,
  Camera { depth = 900, layerMask = 1 << COVER_LAYER }, UiRoot { camera = "." }, splash.Ground() })

template("Common/FpsShow", overlay {
  kit.Text { "FPS: 0", name = "Fps", fontSize = 40, color = "#ff0000", width = 200, anchor = "top" } })

template("Common/LogConsole", overlay {
  kit.Box { name = "Console", style = "solid", size = { 1180, 560 }, at = { 0, -20 }, active = false, BoxCollider {},
    kit.Box { name = "TitleBar", style = "card", size = { 1156, 44 }, anchor = "top", margin = 12,
      kit.Text { "Console", style = "heading" } },
    kit.Article { name = "Lines", size = { 1156, 410 }, fontSize = 20, at = { 0, 10 } },
    kit.Button { "Clear", name = "Clear", style = "red", size = { 170, 56 }, at = { -480, -236 } },
    kit.Button { "Copy", name = "Copy", style = "blue", size = { 170, 56 }, at = { -290, -236 } },
    kit.Toggle { "Collapse", name = "Collapse", at = { -70, -236 } } },
  kit.Text { " FPS:0.00", name = "Fps", fontSize = 30, color = "#ffff00", outline = true, width = 200,
             anchor = "top-left" },
  -- Left of the corner's buttons, where the sign-in, the lobby's bar and the tables leave the top free.
  kit.RoundButton { "menu", name = "Open", style = "dark", size = 56, anchor = "top-right", margin = { 280, 12 } },
})
