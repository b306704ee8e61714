-- Dead entrances and download lines are passed over, in order.
local function asked(path) return #fetched(path) end

settings { FormalDress = { sandbox.url "/dead/", sandbox.url "/" } }
sandbox.server_info { assetBundleRootURL = { sandbox.url "/dead-line", sandbox.url "/also-dead" },
                      assetBundleRootURLGlobal = ('["%s"]'):format(sandbox.url "") }
wait_for_text("Splash/Tip3", "Connecting:3Success!!!")
expect(texts "Splash", { "0%", "Line 2 cannot be reached...", "Connecting:3...", "Connecting:3Success!!!" })
shot "core/dead-lines"
wait_for_start_up()
expect(asked "/dead/version.ver", 6)
assert(now() > 6, "each retry waits a second")
expect({ asked "/dead-line/", asked "/also-dead/" }, { 1, 1 })

-- A player outside China begins with the global lines; the border itself is inside.
settings { FormalDress = { sandbox.url "/" } }
for _, place in ipairs { { longitude = 135.06, dead = 1 }, { longitude = 135.05, dead = 2 } } do
  stop()
  device { location = "Success", longitude = place.longitude, latitude = 53.33 }
  wait_for_start_up()
  expect(asked "/dead-line/", place.dead)
end

-- An unusable version file counts as a failed request.
stop()
spoil("/version.ver", { body = "<html>", times = 2 })
wait_for_start_up()
expect(#logged "no version number", 2)

-- With every line dead, and then with every entrance, start-up ends there.
local finished = start_ups()
stop()
spoil("Ping.txt", { status = 503 })
wait_for_log "警告！所有线路均失效！"
settings { FormalDress = { sandbox.url "/gone/a/", sandbox.url "/gone/b/" } }
restart()
wait_for_log "所有配置均已失效！！"
wait(5)
expect(asked "/gone/", 12)
expect(#logged "所有域名均已失效", 0)
expect(start_ups(), finished)
