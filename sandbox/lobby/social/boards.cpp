/*
 * Lists the fixed entries of both boards and remembers what each player has read. The constructor
 * publishes the texts on the web server; OnList then sends every entry with its address and read
 * mark, and OnRead adds the mark that later lists show. Marks are held in memory, in `read_`.
 */
#include "sandbox/lobby/social/boards.h"

#include "protocol/lobby/board.pb.h"

namespace hall::sandbox {
namespace {

// OnList sends these numbers as they are, so reordering either enum changes what the client
// receives.
enum Board { kEvents = 1, kNotices = 2 };
enum Tag { kPlain, kHot, kNew };

struct Entry {
  int32_t id;
  Board board;
  Tag tag;
  const char* title;
  const char* path;
  const char* text = nullptr;  // Without one, the path is a poster's.
};

// Ids must stay unique across both boards, because a read mark holds the id but not the board.
constexpr Entry kEntries[] = {
    {1, kNotices, kPlain, "Welcome", "/boards/welcome.txt",
     "Welcome to Game Hall!\n\nPick a game on the main page and choose a room that suits your chips. When "
     "you "
     "run low, look in your mail, spin the daily wheel or finish a task.\n\nFriends can send each other a "
     "free "
     "gift, so bring yours along.\n\nHave fun, and good luck!"},
    {2, kNotices, kPlain, "Play fair", "/boards/fair_play.png"},
    {3, kNotices, kPlain, "Maintenance", "/boards/maintenance.txt",
     "The hall closes for maintenance every Tuesday from 04:00 to 04:30.\n\nRounds that are under way are "
     "played "
     "to their end, and your chips are safe throughout."},
    {4, kEvents, kHot, "Fishing festival", "/boards/fishing.png"},
    {5, kEvents, kNew, "Daily wheel", "/boards/wheel.png"},
    {6, kEvents, kPlain, "Bring a friend", "/boards/friends.png"},
};

}  // namespace

Boards::Boards(Sandbox& sandbox) : Feature(sandbox, "boards") {
  Handle(gate(), MsgID::MSGID_ACTIVITY_NOTICE_CONFIG_C2S, &Boards::OnList);
  Handle(gate(), MsgID::MSGID_ACTIVITY_NOTICE_READ, &Boards::OnRead);
  for (const Entry& entry : kEntries) {
    // Posters have no content here and are skipped, though OnList still builds their address from
    // the path.
    if (entry.text) web().Publish(entry.path, entry.text);
  }
}

void Boards::OnList(Client& client) {
  pb::ActivityAndNoticeConfigS2C reply;
  for (const Entry& entry : kEntries) {
    pb::ActivityAndNoticeConfig& config = *reply.add_activityandnoticeconfig();
    config.set_id(entry.id);
    config.set_type(entry.board);
    config.set_tag(entry.tag);
    config.set_title(entry.title);
    config.set_readstate(read_.contains({client.account().id, entry.id}));
    *(entry.text ? config.mutable_texturl() : config.mutable_picurl()) = web().Url(entry.path);
  }
  client.Send(MsgID::MSGID_ACTIVITY_NOTICE_CONFIG_S2C, reply);
}

void Boards::OnRead(Client& client, const pb::ActivityAndNoticeReadC2S& request) {
  // Reading an entry twice changes nothing, since the set holds each pair once. The request's type
  // is only echoed back.
  read_.emplace(client.account().id, request.id());
  pb::ActivityAndNoticeReadS2C reply;
  reply.set_id(request.id());
  reply.set_type(request.type());
  client.Send(MsgID::MSGID_ACTIVITY_NOTICE_READ, reply);
}

}  // namespace hall::sandbox
