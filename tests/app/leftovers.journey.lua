-- A kill between writing a file and putting it in place leaves its temporary copy; the next start removes it,
-- and only it: beside its finished file, or named as a file that the client writes there (a bundle of the index,
-- an avatar, a preference file) though a first write never finished it.
sign_in_as_guest()
local folder = in_client "return Hall.GlobalVariable.PersistentDataPath"
local function files()
  local names = {}
  for _, file in ipairs(data_files()) do names[file.path] = true end
  setmetatable(names, { __index = function() return false end })
  return names
end
local cached
for path in pairs(files()) do
  if path:find "%.assetBundle$" then cached = path end
end
assert(cached, "a cached bundle")

stop()
local function write(path, bytes)
  local out = assert(io.open(folder .. "/" .. path, "wb"))
  out:write(bytes)
  out:close()
end
local leftovers = { cached .. ".k3Xq9Z", "preferences.json.AbC123" }
for _, path in ipairs(leftovers) do write(path, "half of it") end
write("notes.Xq9Z", "another name")
write("notes.k3Xq9Z.txt", "another name")
write("notes.k3Xq9Z", "beside no file of its name")
-- First writes that never finished.
local avatar = "HeadImageCache/" .. ("0123456789abcdef"):rep(2)
local unfinished = { "resources/blackjackres.assetBundle.Q1w2E3", avatar .. ".Zz9Yy8", "avatar.png.Mn0Pq1" }
for _, path in ipairs(unfinished) do
  os.execute(("mkdir -p %q"):format((folder .. "/" .. path):match "^(.*)/"))
  write(path, "the first half of it")
end
local strangers = { "resources/notabundle.assetBundle.Q1w2E3", "HeadImageCache/notes.Zz9Yy8", "avatar.jpg.Mn0Pq1" }
for _, path in ipairs(strangers) do write(path, "nobody's") end
expect(files()[leftovers[1]], true)

start()
sign_in_as_guest()
local after = files()
expect({ after[leftovers[1]], after[leftovers[2]], after[cached] }, { false, false, true })
expect({ after["notes.Xq9Z"], after["notes.k3Xq9Z.txt"], after["notes.k3Xq9Z"], after["preferences.sealed"] },
       { true, true, true, true })
for _, path in ipairs(unfinished) do expect(after[path], false, path) end
for _, path in ipairs(strangers) do expect(after[path], true, path) end

-- A kill in the middle of the first download of the scripts leaves the pack and its version list unfinished,
-- with no finished file beside them: the next start removes them too.
stop()
os.remove(folder .. "/Lua/Lua.upk")
os.remove(folder .. "/Lua/LuaVersion.ver")
local pack = { "Lua/Lua.upk.Ab12Cd", "Lua/LuaVersion.ver.Ef34Gh" }
for _, path in ipairs(pack) do write(path, "the first half of it") end
write("Lua/notes.txt.Ij56Kl", "nobody's")
start()
sign_in_as_guest()
after = files()
expect({ after[pack[1]], after[pack[2]], after["Lua/notes.txt.Ij56Kl"] }, { false, false, true })
