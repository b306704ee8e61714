return "lanPackage"
