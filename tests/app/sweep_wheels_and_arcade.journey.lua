-- At the wheels and arcade machines, a seeded share of the faults generated from the messages that each table handles, each
-- followed by the table's way on (app/sweep.lua says how to play them all, or one).
local sweep = require "app.sweep"
local way_on = require "app.way_on"

sweep.run(way_on.of "wheels_and_arcade", 24)
