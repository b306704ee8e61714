-- Every fishing table in English as it opens, on a 4:3 tablet, a 16:9 phone and a 20:9 phone.
require "games.fishing.shapes" (10)
