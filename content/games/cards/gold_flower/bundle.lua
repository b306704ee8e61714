return "goldflowerres"
