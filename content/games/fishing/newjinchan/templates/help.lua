require "games.fishing.common.lineage.help" {
  key = "NewJinChanHelp", script = "NewJinChanHelpWindow", fish_item = "NewJinChanFishItem",
  info_item = "NewJinChanBuffItem", title = text("The lagoon of the golden toads", "新金蟾指南"), theme = "violet",
  pages = { { "Normal", "普通鱼", "fish" }, { "Bosses", "首领", "fish" }, { "Special", "特殊", "info" },
            { "Skills", "技能", "info" } },
}
