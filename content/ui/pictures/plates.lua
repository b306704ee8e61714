local plates = require "ui.plates"

picture("frame_buyhead", plates.toast)
picture("frame_blackmask", plates.mask)
