picture("bg_login", kit.art.background "midnight")
picture("bg_login_LOGO", "core/emblem")
picture("icon_bind_phone", "noto:mobile-phone-with-arrow@96")
picture("icon_bind_facebook", "noto:link@96")
