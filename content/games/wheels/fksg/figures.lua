-- The fruits and lucky symbols of Fksg's four plain columns, and its three specials on the right-hand column:
-- the star, BAR (drawn as letters) and the bell.
return { columns = { "cherries", "lemon", "grapes", "four-leaf-clover" }, specials = { [4] = "glowing-star", [9] = "BAR", [14] = "bell" } }
