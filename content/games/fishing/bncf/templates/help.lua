require "games.fishing.common.lineage.help" {
  key = "BncfHelp", script = "BncfHelpWindow", fish_item = "BncfFishItem", info_item = "BncfBuffItem",
  title = text("The court of a hundred birds", "百鸟朝凤指南"), theme = "rose",
  pages = { { "Normal", "普通鸟", "fish" }, { "Bosses", "首领", "fish" }, { "Special", "特殊", "info" },
            { "Skills", "技能", "info" } },
}
