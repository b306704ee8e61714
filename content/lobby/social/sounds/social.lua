sound({ "zb_notice", "zb_activity" }, "kit_notify")
sound("zb_QRcode", "kit_sparkle")
sound("photograph", "kit_camera")
