-- Into a skeleton game under tests/games/, which has no tile in the lobby: the way in that the lobby takes, step
-- by step. `bundles` are the ones that its scene needs; `port` is its server's, from its sandbox control.
function enter_skeleton(scene, bundles, port)
  local task, quoted = 39000, {}
  for i, name in ipairs(bundles) do quoted[i] = ("%q"):format(name) end
  local list = "{ " .. table.concat(quoted, ", ") .. " }"
  in_client(("Hall.ABDownLoadManager.instance():PushDownLoad(%d, %s)"):format(task, list))
  wait_until(function()
    return in_client(("return Hall.ABDownLoadManager.instance():GetDownLoadProgress(%d)"):format(task)) >= 1
  end, "the bundles of " .. scene, 20)
  in_client(([[
    Hall.GlobalVariable.gameIP = "127.0.0.1"
    Hall.GlobalVariable.gamePort = %d
    Hall.GlobalVariable.loadingCheckRes = %s
    Hall.SceneChange:changeScene(%q, "")
  ]]):format(port, list, scene))
  wait_for_scene(scene, 20)
end
