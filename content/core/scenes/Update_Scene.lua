-- Start-up and sign-in. The sign-in window opens over the ground once the splash has gone.
local splash = require "core.splash"

local function tip(line)
  return kit.Text { name = "Tip" .. line, bind = "loadTipArr[]", style = "caption", width = 760,
                    at = { 0, -262 - 28 * line }, with = { markup = false } }
end

return node {
  node { name = "SdkCallBack", SdkCallBack {} },
  node { name = "GameStart", script = "GameStart",
    kit.UiRoot {
      splash.Ground(),
      kit.Group { name = "Splash", bind = "downloadCfgTips", splash.Emblem(), splash.Progress(), each(3, tip) } } },
}
