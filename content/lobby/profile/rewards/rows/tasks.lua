-- The daily tasks, and each day's gift of the login streak.
local rewards = { 2000, 3000, 1500, 5000, 1000, 1500 }
for i, reward in ipairs(rewards) do
  row("Task", { keyId = i, iID = i, iTaskDes = 29300 + i, iAwardCount = reward * 1000 })
end
local gifts = { 1000, 2000, 3000, 5000, 8000, 12000, 20000 }
for day, chips in ipairs(gifts) do
  row("ContinusLogReward", { keyId = day, iDays = day, iBaseChips = chips * 1000 })
end
