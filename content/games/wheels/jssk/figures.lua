-- The figures of the four plain columns of Jssk's table.
return { "cherries", "watermelon", "bell", "crown" }
