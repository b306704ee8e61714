-- The configuration script that ships with the client. It runs before anything is downloaded, and names the entrance
-- addresses. A script pack that holds Global/AppConfig.lua takes its place from the next start on.
TestDress = Hall.Deployment.TestDress
FormalDress = Hall.Deployment.FormalDress
