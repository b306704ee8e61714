-- A first start fetches everything; a second, and a return to start-up, fetch nothing again.
local function downloads()
  local paths = {}
  for _, request in ipairs(fetched()) do
    local name = request.path:match "[^/]+%.assetBundle$" or request.path:match "Lua%.upk$"
    if name then paths[#paths + 1] = name end
  end
  table.sort(paths)
  return paths
end

wait_for_text("Splash/Tip2", "Connecting:1Success!!!")
expect(text "Splash/Progress", "0%")
shot "core/start-up"
wait_for_start_up()
wait_for_gone "Splash"

local FIRST = downloads()
for _, name in ipairs { "Lua.upk.sig", "configs.", "lanPackage.", "configimgres.", "initialres.", "sounds." } do
  expect(#fetched("/" .. name), 1, name)
end
expect(Hall.GlobalVariable.VersionId, "1003")
expect(Hall.GlobalVariable.gateIP, "127.0.0.1")
assert(Hall.GlobalVariable.gatePort > 0)
expect(Hall.TimeUtil.GetTimesBySecond(7200), "2h", "the language is loaded")
assert(Hall.AudioUtil.getAudioVo "PI_entering_game", "the tables are loaded")

restart()
wait_for_start_up()
expect(downloads(), FIRST, "after a second start")

-- Five minutes away from the lobby lead back to start-up, through the loading scene.
Hall.GlobalVariable.CurrentScene = "Lobby_Scene"
background(301)
wait_for_scene "Loading_Scene"
wait_for_text("Loading/Progress", "60%")
shot "core/loading"
wait_for_start_up()
expect(downloads(), FIRST, "after a return to start-up")
expect(count "SdkCallBack", 1)

-- The back key counts whichever of the three frames it falls on.
for offset = 1, 3 do
  key "Escape"
  wait_for_text("OperaPopUp", "Do you want to quit the game?", 0.1)
  tap "OperaPopUp/=Cancel"
  wait_for_gone "OperaPopUp"
  repeat frames(1) until (Hall.Time.Frame() + offset) % 3 == 0
end
key "Escape"
tap "OperaPopUp/=OK"
wait_for_quit()
