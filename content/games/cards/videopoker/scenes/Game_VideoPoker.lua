-- The machine's ground, with the pay table and the chips, lies under the UI root, below its window.
return node {
  kit.UiRoot { node { name = "Game", VideoPokerGame {} }, require("games.cards.videopoker.ground")() },
}
