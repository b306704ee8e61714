for index, country in ipairs(require "lobby.signin.countries") do
  row("CountyDataTable", { keyId = index, iID = country.code, iSort = index, szPath = "flag_" .. country.code,
                           szName = country.name })
end
