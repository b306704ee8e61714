local splash = require "core.splash"

return node {
  node { name = "Loading", script = "Loading", LoadingWindow {},
    kit.UiRoot {
      splash.Ground(), splash.Emblem(), splash.Progress(),
      kit.Text { name = "Tip", bind = "LoadingTips", style = "body", size = { 1000, 76 }, lines = 2,
                 at = { 0, -306 } } } },
}
