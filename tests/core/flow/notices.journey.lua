-- The service switches, the two version notices and the retry dialog, all readable before any language is loaded.
local function opened_store()
  local calls = device_calls()
  return calls[#calls]
end

sandbox.server_info { stopPlatform = "We have moved to a new app.", closerServer = "Back at noon.",
                      newPlatformUrl = "https://example.com/new-app", loginIP = false }
wait_for_text("OperaPopUp", "We have moved to a new app.")
wait_for_text("OperaPopUp", "Notice")
wait(0.5)
shot "core/service-notice"
tap "OperaPopUp/=OK"
expect(opened_store(), "OpenAddress https://example.com/new-app")
wait(3)
expect(#fetched "Ping.txt", 0, "requests after the notice")

stop()
sandbox.server_info { stopPlatform = " \n" }
language(40)
wait_for_text("OperaPopUp", "Back at noon.")
tap "OperaPopUp/=确定"
wait_for_quit()
expect(start_ups(), 0)

-- "loginIP" is still missing: four readings, then the dialog, whose button starts over.
stop()
language(10)
sandbox.server_info { closerServer = "" }
local readings = #fetched "ip.txt"
wait_for_text_containing("OperaPopUp", "cannot be reached")
expect(#fetched "ip.txt" - readings, 4)
expect(Hall.GlobalVariable.ASSETBUNDLE_ROOT_URL, {}, "lines from an unusable file")
wait(0.5)
shot "core/retry"

-- A newer third number is no news.
sandbox.server_info { loginIP = "127.0.0.1:1", version = "1.2.9" }
tap "OperaPopUp/=OK"
wait_for_start_up()
assert(not shown "OperaPopUp")

-- A newer second number is, and start-up goes on behind the notice.
sandbox.server_info { version = "1.3.0", newVersionUrl = "https://example.com/store" }
restart()
wait_for_start_up()
wait_for_text("OperaPopUp", "A new version is available.")
wait(0.5)
shot "core/newer-version"
wait_for "OperaPopUp/=Later"
tap "OperaPopUp/=Update"
expect(opened_store(), "OpenAddress https://example.com/store")

-- A version file that names another version than the client's own asks for the update, except on a LAN.
sandbox.server_info { version = "1.2.3" }
spoil("/version.ver", { body = '{"versionNumber": "1.2.4"}' })
restart()
wait_for_start_up()
wait_for "OperaPopUp/=Update now"
assert(shown "Splash")

settings { isLan = true, lanIP = "localhost", lanURL = sandbox.url "" }
local pings = #fetched "Ping.txt"
restart()
wait_for_start_up()
wait_for_gone "Splash"
assert(not shown "OperaPopUp")
expect({ Hall.GlobalVariable.loginIP, Hall.GlobalVariable.loginPort, #fetched "Ping.txt" }, { "localhost", 1, pings })
