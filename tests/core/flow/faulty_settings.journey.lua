-- Settings whose texts are not of their form: start-up names them, in the log and in its dialog, in the
-- player's language, and goes no further; the dialog's button quits.
settings { scriptPublicKey = "not a key", guestTokenSalt = "Salt!" }
wait_for_text_containing("OperaPopUp", "guestTokenSalt, scriptPublicKey")
expect(#logged '"guestTokenSalt" must be six lower-case letters', 1)
expect(#logged '"scriptPublicKey" must be 64 hexadecimal digits', 1)
wait(2)
expect({ #fetched "version.ver", start_ups() }, { 0, 0 })
shot "core/faulty-settings"
tap "OperaPopUp/=OK"
wait_for_quit()

stop()
language(40)
settings { scriptPublicKey = "", guestTokenSalt = "", xorHexKey = "short" }
wait_for_text("OperaPopUp", "本安装的设置有误，格式不对的设置：xorHexKey。")
shot "core/faulty-settings-zh"
tap "OperaPopUp/=确定"
wait_for_quit()

-- A value of the wrong kind is told the same way, by its name.
stop()
language(10)
settings { scriptPublicKey = "", xorHexKey = "", guestTokenSalt = 123456 }
wait_for_text_containing("OperaPopUp", "guestTokenSalt")
expect(#logged '"guestTokenSalt" must be a text', 1)
expect({ #fetched "version.ver", start_ups() }, { 0, 0 })
shot "core/setting-of-the-wrong-kind"
tap "OperaPopUp/=OK"
wait_for_quit()
