/*
 * Builds a table of named functions through which a journey's script acts on a Stage and reads
 * what came of it. Primitives passes a Table through the Add functions, one for each area, and
 * Finish hands over its contents. Names of servers and commands go through ServerOf and IdOf,
 * which throw on an unknown one. Shots and scripts run in the client also throw on faults in the
 * journal.
 */
#include "tools/drive/primitives.h"

#include <fmt/format.h>

#include "app/client.h"
#include "core/base/lua/lua_mgr.h"
#include "engine/base/type.h"
#include "engine/input/input.h"
#include "engine/render/draw_order.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "net/msg_registry.h"
#include "sandbox/device/device_forms.h"
#include "tools/drive/aim.h"
#include "tools/drive/hostile_bodies.h"
#include "tools/drive/object_path.h"
#include "tools/drive/preview.h"
#include "tools/drive/stage.h"

namespace hall::drive {
namespace {

class Table {
 public:
  // std::function deduces its signature from the callable, so a function or a lambda with plain
  // parameters will do, but not an overloaded name or a lambda with `auto` parameters.
  template <class Function>
  void Add(std::string name, Function function) {
    members_.emplace(std::move(name), std::function(function));
  }
  // Moves the members out, so it is the last call on a table.
  Value Finish() { return std::move(members_); }

 private:
  Value::Map members_;
};

// A number is taken as it stands, without a check that a command has it; a text must be a known
// name.
MsgID IdOf(const Value& id) {
  if (id.IsNumber()) return id.As<MsgID>();
  if (const auto named = MsgIDFromName(id.AsText())) return *named;
  throw ValueError("there is no command id " + id.AsText());
}

// Nil stands for no id at all, while an unknown name still throws.
std::optional<MsgID> OptionalId(const Value& id) {
  if (id.IsNil()) return std::nullopt;
  return IdOf(id);
}

sandbox::Server& ServerOf(const Stage& stage, const std::string& name) {
  if (sandbox::Server* server = stage.sandbox().FindServer(name)) return *server;
  throw ValueError("the sandbox has no server " + name);
}

// With neither kept shots nor a picture check, the screen is only prepared and no image is made.
// Faults are thrown last, so a changed picture, which throws from Take, is reported ahead of them.
void Shoot(Stage& stage, const std::string& name) {
  PictureCheck* const pictures = stage.pictures();
  if (stage.options().shots.empty() && !pictures) {
    The<Renderer>().Prepare();
  } else {
    // The screen as it stands is drawn whether it is kept or not, so that the check sees the same pixels with
    // or without kept shots: a drawing with the particles changes the last bits of what later drawings filter
    // (the shared texture places each picture's copy as it is first drawn).
    const Image screen = The<Renderer>().Capture();
    // Written before Take, which throws on a change, so that a failed check still leaves the kept
    // shot behind.
    if (!stage.options().shots.empty()) {
      const std::filesystem::path file = JoinInside(stage.options().shots, name + ".png").value();
      if (!ReplaceFile(file, screen.EncodePng())) throw std::runtime_error("cannot write " + file.string());
    }
    if (pictures) pictures->Take(name, CheckedScreen());
  }
  stage.journal().ThrowOnFaults();
}

// What the check would say of the screen under that name, or nil when it passes.
Value PictureDiffers(Stage& stage, const std::string& name) {
  PictureCheck* const pictures = stage.pictures();
  if (!pictures) throw std::runtime_error("pictures are not checked in this run");
  const std::optional<std::string> failure = pictures->Differs(name, CheckedScreen());
  // Comes before the result, so faults in the journal end the call even when the picture passes.
  stage.journal().ThrowOnFaults();
  return failure ? Value(*failure) : Value();
}

void AddLife(Table& table, Stage& stage) {
  table.Add("start", [&](const Value& setup) { stage.Start(setup); });
  table.Add("skip_start_up", SkipStartUp);
  table.Add("stop", [&] { stage.Stop(); });
  table.Add("running", [&] { return stage.running(); });
  table.Add("step", [&](std::optional<float> seconds) { stage.Step(seconds.value_or(kFrameSeconds)); });
  table.Add("now", [&] { return stage.now(); });
  table.Add("background", [&](bool away) { stage.client().SetInBackground(away); });
  table.Add("wants_to_quit", [&] { return stage.client().WantsToQuit(); });
  table.Add("resize", [](int width, int height) { The<Screen>().Resize(width, height); });
  table.Add("device", [] { return &The<sandbox::DeviceScript>(); });
  // Without a level the journal is asked for the part alone. `least` takes just the two words, so
  // a misspelt level throws instead of finding nothing.
  table.Add("log", [&](const std::string& part, const std::optional<std::string>& least) {
    if (!least) return stage.journal().LinesWith(part);
    if (*least != "warning" && *least != "error") throw ValueError("a level is \"warning\" or \"error\"");
    return stage.journal().LinesWith(part, *least == "error" ? LogLevel::Error : LogLevel::Warn);
  });
  table.Add("allow_fault", [&](const std::string& part) { stage.journal().AllowFault(part); });
  // Faults in the journal are thrown before the result is used; of several results only the first
  // comes back.
  table.Add("run_in_client", [&](const std::string& script) {
    const Value results = LuaMgr::DoString(script, "journey");
    stage.journal().ThrowOnFaults();
    return results[0];
  });
}

void AddSight(Table& table, Stage& stage) {
  table.Add("find", FindObjects);
  table.Add("texts", TextsOf);
  table.Add("scene", [] { return The<Scenes>().current(); });
  table.Add("shot", [&](const std::string& name) { Shoot(stage, name); });
  table.Add("picture_differs", [&](const std::string& name) { return PictureDiffers(stage, name); });
  table.Add("in_flight", SomethingInFlight);
  table.Add("preview", [&](const std::string& address) { Preview(stage.options().content, address); });
  table.Add("tree", [](const Object* object) { return Outline(object ? *object : The<World>().top()); });
  table.Add("active", [](const Object* object) { return object && object->activeInHierarchy(); });
  // Takes null, so that a failure message can still be put together when the object is gone.
  table.Add("path_of", [](const Object* object) { return object ? object->Path() : "a destroyed object"; });
  table.Add("field", [](const Object& object, const std::string& type, const std::string& name) {
    const Component* component = object.GetComponentNamed(type);
    if (!component) throw ValueError(object.Path() + " has no " + type);
    return GetField(component, name);
  });
}

void AddTouch(Table& table, Stage& stage) {
  // The result has one of two shapes: `obstacle` alone when something is in the way, or the point
  // as `x` and `y`. The caller must look for `obstacle` first.
  table.Add("aim", [](const Object& object) -> Value {
    const Aim aim = AimAt(object);
    if (!aim.obstacle.empty()) return Value::Map{{"obstacle", aim.obstacle}};
    return Value::Map{{"x", aim.point.x}, {"y", aim.point.y}};
  });
  table.Add("covered_by", [](const Object& cover, const Object& scope) {
    Value::List paths;
    for (std::string& path : CoveredBy(cover, scope)) paths.emplace_back(std::move(path));
    return paths;
  });
  table.Add("words_under_sparks", [](const Object& sparks, const Object& scope) {
    Value::List paths;
    for (std::string& path : WordsUnderSparks(sparks, scope)) paths.emplace_back(std::move(path));
    return paths;
  });
  // Two corners, not a corner and a size: an extent at 10, 20 that reaches to 110, 70 comes back
  // as 10, 20, 110, 70. Nil if the object has no extent.
  table.Add("extent", [](const Object& object) -> Value {
    const std::optional<Rect> extent = ExtentOnScreen(object, false);
    if (!extent) return {};
    return Value::List{extent->x, extent->y, extent->Max().x, extent->Max().y};
  });
  table.Add("drawn_above", [](const Object& a, const Object& b) { return DrawnAbove(a, b); });
  table.Add("stroke_towards", [](const Object& object) -> Value {
    const std::optional<Stroke> stroke = StrokeTowards(object);
    if (!stroke) throw ValueError(object.Path() + " is in no scroll view");
    return Value::Map{{"from", stroke->from}, {"by", stroke->by}};
  });
  table.Add("pointer", [&](PointerPhase phase, float x, float y, int finger, std::optional<int> framesAgo) {
    stage.Touch(phase, {x, y}, finger, framesAgo.value_or(0));
  });
  // Queues the press and then the release in one call, both with the same `control`, so a key
  // cannot be held down across steps this way.
  table.Add("key", [](Key key, bool control) {
    for (const bool down : {true, false})
      The<Input>().Push(KeyEvent{.key = key, .down = down, .control = control});
  });
  table.Add("type", [](const std::string& text) { The<Input>().Push(TextEvent{text}); });
}

void AddServers(Table& table, Stage& stage) {
  table.Add("control",
            [&](const std::string& name, const Value& with) { return stage.sandbox().Operate(name, with); });
  table.Add("push", [&](const std::string& server, const Value& id, const Value& message) {
    Prompter::Push(ServerOf(stage, server), IdOf(id), message);
  });
  // Queues a cue that answers the next such request in place of the server; nothing is sent until
  // that request comes.
  table.Add("reply_next", [&](const Value& request, const Value& reply, const Value& message) {
    stage.prompter().ReplyNext(IdOf(request), IdOf(reply), message);
  });
  table.Add("drop_next",
            [&](const Value& request, int times) { stage.prompter().DropNext(IdOf(request), times); });
  table.Add("answer_twice", [&](const std::optional<std::string>& server) {
    if (!server) return stage.sandbox().AnswerTwice(true);
    ServerOf(stage, *server).AnswerTwice(true);
  });
  table.Add("push_twice", [&](const std::optional<std::string>& server) {
    if (!server) return stage.sandbox().PushTwice(true);
    ServerOf(stage, *server).PushTwice(true);
  });
  table.Add("answer_normally", [&] {
    stage.prompter().AnswerNormally();
    stage.sandbox().AnswerTwice(false);
    stage.sandbox().PushTwice(false);
  });
  table.Add("sent", [&](const Value& id) { return Value(stage.prompter().Received(IdOf(id))); });
  table.Add("sent_ids", [&] {
    std::vector<int> ids;
    for (const MsgID id : stage.prompter().ReceivedIds()) ids.push_back(ToInt(id));
    return ids;
  });
  table.Add("sent_count", [&](const Value& id) { return stage.prompter().ReceivedCount(IdOf(id)); });
  table.Add("befall",
            [&](const std::string& kind, const std::string& server, const Value& id, const Value& how) {
              static const std::map<std::string, Prompter::Fault::Kind, std::less<>> kKinds{
                  {"lose", Prompter::Fault::Lose},
                  {"replace", Prompter::Fault::Replace},
                  {"hold", Prompter::Fault::Hold},
                  {"cut", Prompter::Fault::Cut}};
              const auto fault = kKinds.find(kind);
              if (fault == kKinds.end()) throw ValueError("there is no fault " + kind);
              // Called just for its exception: the fault keeps the server's name alone, and a
              // misspelt one would match no message and wait for ever.
              ServerOf(stage, server);
              // Adds a fault that is used up by the first message it fits. For `hold` with
              // `seconds` 2, that message waits on the sandbox's timers for up to 2 seconds;
              // `body` matters to `replace` alone. `answers` narrows the fault to replies to that
              // request, `pushed` to messages that answer none.
              stage.prompter().Befall({.kind = fault->second,
                                       .server = server,
                                       .id = IdOf(id),
                                       .body = how["body"],
                                       .seconds = how["seconds"].Or(0.0),
                                       .answers = OptionalId(how["answers"]),
                                       .pushed = how["pushed"].AsBool()});
            });
  table.Add("faults_left", [&] { return stage.prompter().FaultsLeft(); });
  // `from` is an index into the messages told so far, so a caller can ask for what came after a
  // certain moment: with five messages, 3 gives the last two, and 9, cut down to 5, gives none.
  table.Add("told_by_servers", [&](size_t from) {
    const std::vector<Prompter::Told>& told = stage.prompter().told();
    Value::List messages;
    for (size_t index = std::min(from, told.size()); index < told.size(); ++index) {
      Value::Map message{{"server", told[index].server}, {"id", ToInt(told[index].id)}};
      if (told[index].answers) message["answers"] = ToInt(*told[index].answers);
      messages.emplace_back(std::move(message));
    }
    return messages;
  });
  table.Add("refuse",
            [&](const std::string& server, bool refuse) { ServerOf(stage, server).Refuse(refuse); });
  table.Add("cut", [&](const std::string& server) {
    // A copy of the list, so that the loop does not depend on the server's own while connections
    // close.
    const std::vector<sandbox::Client*> clients = ServerOf(stage, server).clients();
    if (clients.empty()) throw std::runtime_error("the client is not connected to " + server);
    for (sandbox::Client* client : clients) client->Close();
  });
}

Hostility HostilityOf(std::string_view kind) {
  if (kind == "none") return Hostility::NoBody;
  if (kind == "empty") return Hostility::Empty;
  if (kind == "members") return Hostility::Members;
  if (kind == "garbage") return Hostility::Garbage;
  throw ValueError(fmt::format("there is no kind of body {}", kind));
}

// For journeys that send the client everything that it listens to.
void AddHostility(Table& table, Stage& stage) {
  table.Add("handled", [&](const std::string& server) {
    // Everything but the gate, the login server included, is looked up in the game registry. The
    // cast gives both branches one type, so that the reference binds to the manager itself.
    const ANetMsgManager& registry = KindOf(ServerOf(stage, server)) == ServerKind::Gate
                                         ? static_cast<ANetMsgManager&>(AGateNetManager::Instance())
                                         : AGameNetMsgManager::Instance();
    std::vector<int> ids;
    for (const MsgID id : registry.HandledIds()) ids.push_back(ToInt(id));
    return ids;
  });
  table.Add("hostile_body",
            [&](const std::string& server, const Value& id, const std::string& kind, int64_t seed) {
              // A negative seed is allowed: the cast wraps it, so -1 becomes the largest unsigned
              // 64-bit number.
              return HostileBody(KindOf(ServerOf(stage, server)), IdOf(id), HostilityOf(kind),
                                 static_cast<uint64_t>(seed));
            });
  table.Add("id_number", [](const Value& id) { return ToInt(IdOf(id)); });
  table.Add("id_name", [](const Value& id) { return std::string(MsgIDName(IdOf(id))); });
  table.Add("connected",
            [&](const std::string& server) { return !ServerOf(stage, server).clients().empty(); });
  table.Add("games", [&] {
    std::vector<std::string> games;
    for (const auto& server : stage.sandbox().servers()) {
      // KindOf counts a server as a game unless its name is "login" or "gate".
      if (KindOf(*server) == ServerKind::Game) games.push_back(server->name());
    }
    return games;
  });
}

// For journeys that look for secrets where they must not be.
void AddSecrets(Table& table, Stage& stage) {
  table.Add("tokens", [&] {
    std::vector<std::string> tokens;
    for (const sandbox::Account& account : stage.sandbox().wallet().accounts()) {
      // An account without a token is left out: a search for an empty text succeeds anywhere and
      // would report a secret that is not there.
      if (!account.token.empty()) tokens.push_back(account.token);
    }
    return tokens;
  });
  table.Add("data_files", [&] {
    Value::List files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(stage.data_folder())) {
      if (!entry.is_regular_file()) continue;
      // Paths are relative to the data folder. A file that cannot be read is listed with empty
      // bytes, not left out.
      files.push_back(Value::Map{{"path", entry.path().lexically_relative(stage.data_folder()).string()},
                                 {"bytes", ReadFile(entry.path()).value_or("")}});
    }
    return files;
  });
}

void AddWeb(Table& table, Stage& stage) {
  // `status`, `body` and `cut_asset` stay optional, so that an empty body can be told from none
  // given; `corrupt` and `cut` are plain switches.
  table.Add("spoil", [&](const std::string& path, const Value& how) {
    stage.sandbox().web().Spoil({.path = path,
                                 .times = how["times"].Or(-1),
                                 .status = how["status"].As<std::optional<int>>(),
                                 .body = how["body"].As<std::optional<std::string>>(),
                                 .corrupt = how["corrupt"].AsBool(),
                                 .cut = how["cut"].AsBool(),
                                 .cutAsset = how["cut_asset"].As<std::optional<std::string>>()});
  });
  table.Add("mend", [&] { stage.sandbox().web().Mend(); });
  table.Add("fetched", [&](const std::string& part) -> Value {
    Value::List requests;
    for (const auto& [method, path, body, fields] : stage.sandbox().web().requests()) {
      // `part` may stand anywhere in the path, and an empty one matches every request.
      if (path.find(part) == path.npos) continue;
      requests.push_back(Value::Map{{"method", method}, {"path", path}, {"body", body}, {"fields", fields}});
    }
    return requests;
  });
}

}  // namespace

// The functions refer to the stage itself, not to locals of this call, so they stay valid after it
// returns, but only for as long as the stage lives.
Value Primitives(Stage& stage) {
  Table table;
  AddLife(table, stage);
  AddSight(table, stage);
  AddTouch(table, stage);
  AddServers(table, stage);
  AddHostility(table, stage);
  AddSecrets(table, stage);
  AddWeb(table, stage);
  return table.Finish();
}

}  // namespace hall::drive
