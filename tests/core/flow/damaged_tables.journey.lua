-- A table cut short inside a whole bundle: the retry dialog, which says that the download arrived damaged, in
-- either language, and a log line that names the table. The bundle is dropped, so that the server's mended copy
-- arrives at the next try, and at the next start on the same data folder.
local BUNDLE = "configs.assetBundle"
local function wait_for_retry(words) wait_for_text_containing("OperaPopUp", words or "arrived damaged") end

spoil(BUNDLE, { cut_asset = "ChipsInfo" })
wait_for_retry()
expect(#logged "Table ChipsInfo:", 1)
shot "core/damaged-table"

-- Still damaged: the try fetches the bundle again, and says so again.
local fetches = #fetched(BUNDLE)
tap "OperaPopUp/=OK"
wait_until(function() return #fetched(BUNDLE) > fetches end, "the bundle fetched again")
wait_for_retry()
expect(#logged "Table ChipsInfo:", 2)

mend()
tap "OperaPopUp/=OK"
wait_for_login_window()

-- Damaged at the first start, mended before the second: the second finds nothing of it left.
local folder = in_client "return Hall.GlobalVariable.PersistentDataPath"
stop()
assert(os.remove(folder .. "/resources/" .. BUNDLE))
spoil(BUNDLE, { cut_asset = "ChipsInfo" })
language(40)
start()
wait_for_retry "已损坏"
expect(shown "OperaPopUp/=确定", true)
shot "core/damaged-table-zh"
mend()
fetches = #fetched(BUNDLE)
restart()
wait_for_login_window()
expect(#fetched(BUNDLE), fetches + 1)
