/*
 * Registers the sandbox controls that read and change accounts, list the house players, edit the
 * server information and give web addresses. A control's argument arrives as a Value; the handler
 * applies it through the wallet or the sandbox and returns the state after the change. Summary
 * fixes the shape of an account both in the answers and in the check of which members may be
 * given.
 */
#include "sandbox/general_controls.h"

namespace hall::sandbox {
namespace {

const std::map<std::string_view, Currency> kCurrencies = {{"chips", Currency::Chips},
                                                          {"diamonds", Currency::Diamonds},
                                                          {"bank", Currency::Bank},
                                                          {"points", Currency::Points}};

// Balances are added from kCurrencies, so a currency entered there is both reported and settable.
Value Summary(const Account& account) {
  Value::Map summary = {{"id", account.id},
                        {"name", account.name},
                        {"head", account.head},
                        {"vip", account.vip},
                        {"level", account.level}};
  for (const auto& [name, currency] : kCurrencies) summary.emplace(name, account.balance(currency));
  return summary;
}

}  // namespace

GeneralControls::GeneralControls(Sandbox& sandbox) : Feature(sandbox, "general") {
  Control("account", &GeneralControls::ChangeAccount);
  Control("house_players", &GeneralControls::HousePlayers);
  Control("server_info", &GeneralControls::ChangeServerInfo);
  Control("url", [this](const Value& path) { return web().Url(path.AsText()); });
}

// Sets the members given, on the account with that `id` or else on the player's, and returns them all.
Value GeneralControls::ChangeAccount(const Value& changes) {
  // Without an `id` the change goes to the sandbox's own player.
  Account* account = changes["id"].IsNil() ? &sandbox().player() : wallet().Find(changes["id"].As<int32_t>());
  if (!account) throw ValueError("there is no account " + changes["id"].ToString());
  // Its members are the ones that may be given; a misspelt name is nil in it and throws below.
  const Value known = Summary(*account);
  for (const auto& [name, value] : changes.AsMap()) {
    if (known[name].IsNil()) throw ValueError("an account has no " + name);
    // Balances go through the wallet, while the plain members are assigned after the loop; `id`
    // passes the check but is not changed.
    if (kCurrencies.contains(name)) wallet().Set(*account, value.AsInt(), kCurrencies.at(name));
  }
  account->name = changes["name"].Or(account->name);
  account->head = changes["head"].Or(account->head);
  account->vip = changes["vip"].Or(account->vip);
  account->level = changes["level"].Or(account->level);
  return Summary(*account);
}

Value GeneralControls::HousePlayers(const Value&) const {
  Value::List players;
  for (const Account* account : wallet().house_players()) players.push_back(Summary(*account));
  return players;
}

// Sets the members given, removes those that are `false`, and returns them all.
Value GeneralControls::ChangeServerInfo(const Value& members) {
  for (const auto& [name, value] : members.AsMap()) {
    // An empty Value stands for removal, so this control cannot store `false` itself.
    sandbox().SetServerInfo(name, value.Same(false) ? Value() : value);
  }
  return sandbox().server_info();
}

}  // namespace hall::sandbox
