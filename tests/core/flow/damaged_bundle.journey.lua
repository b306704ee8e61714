-- A start-up bundle that arrives whole and will not load: the dialog says that the download arrived damaged, and
-- once the server's copy is mended its button is enough.
spoil("sounds.assetBundle", { corrupt = true })
wait_for_text_containing("OperaPopUp", "arrived damaged", 60)
expect(start_ups(), 0)
mend()
tap "OperaPopUp/=OK"
wait_for_start_up()

-- So does an index that arrives but cannot be read.
stop()
spoil("BM.data", { corrupt = true })
wait_for_text_containing("OperaPopUp", "arrived damaged", 60)
mend()
tap "OperaPopUp/=OK"
wait_for_start_up()
