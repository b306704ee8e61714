require "games.fishing.common.lineage.help" {
  key = "JinChanHelp", script = "JinChanHelpWindow", fish_item = "JinChanFishItem", info_item = "JinChanBuffItem",
  title = text("The Golden Toad's guide", "金蟾指南"), theme = "amber",
  pages = { { "Normal fish", "普通鱼", "fish", name = "Normal" }, { "Boss fish", "首领鱼", "fish", name = "Bosses" },
            { "Special play", "特殊玩法", "info", name = "Special" } },
}
