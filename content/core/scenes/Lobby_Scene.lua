-- The main page and every other lobby window open over this ground.
local splash = require "core.splash"

return node {
  node { name = "Downloads", ABDownLoadManager {} },
  node { name = "UIStart", UIStart {} },
  kit.UiRoot { splash.Ground() },
}
