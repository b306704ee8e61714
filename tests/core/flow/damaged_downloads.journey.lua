-- Nothing runs from a tampered pack, and a download that is cut short leaves nothing that blocks the next start.
-- The dialog tells a pack that came damaged from a download that did not come.
local function wait_for_retry(words) wait_for_text_containing("OperaPopUp", words or "cannot be reached") end

spoil("Lua.upk", { corrupt = true })
wait_for_retry "arrived damaged"
expect(#logged "does not bear the operator's signature", 1)
expect(Hall.GlobalVariable.LuaScriptsDic, {})
expect(#fetched ".assetBundle", 0)

mend()
spoil("initialres.assetBundle", { cut = true })
tap "OperaPopUp/=OK"
wait_until(function() return #fetched "initialres.assetBundle" == 3 end, "three attempts at the bundle")
wait_for_retry()
expect(start_ups(), 0)

mend()
restart()
wait_for_start_up()
expect({ #fetched "initialres.assetBundle", #fetched "sounds.assetBundle" }, { 4, 1 })

-- An unreachable index ends in the dialog too, and its button is enough.
stop()
spoil("BM.data", { status = 500 })
wait_for_retry()
mend()
tap "OperaPopUp/=OK"
wait_for_start_up()

-- Debug mode needs no bundle from the server, and the console shows the log.
settings { debugMode = true, iOpenDebugTxt = true }
local indexes = #fetched "BM.data"
restart()
wait_for_start_up()
expect(#fetched "BM.data", indexes)
tap "LogConsole/Open"
wait_for_text_containing("Console/Lines", "Connecting:1Success!!!")
wait_for_text("LogConsole/Fps", " FPS:60.00")
shot "core/console"
