require "games.fishing.common.lineage.help" {
  key = "JinChanHelp", script = "JinChanHelpWindow", fish_item = "JinChanFishItem", info_item = "JinChanBuffItem",
  title = text("The Golden Toad's guide", "金蟾指南"), theme = "amber",
  pages = { { "Normal", "普通鱼", "fish" }, { "Bosses", "首领", "fish" }, { "Special", "特殊", "info" } },
}
