/*
 * Takes questions to customer service, answers each with the same text after a delay, and serves a
 * few plain web pages. OnQuestion stores the question under the asker's id and starts a timer;
 * Answer then fills in the reply at that place in the list and lights the dot, which OnList puts
 * out. The pages' addresses are published as server info and settings.
 */
#include "sandbox/lobby/social/help_desk.h"

#include "protocol/result_code.h"
#include "sandbox/lobby/social/red_dots.h"

namespace hall::sandbox {
namespace {

constexpr double kAnswerSeconds = 8;
constexpr char kAnswer[] = "Thank you for writing to us. We have looked into it, and all is in order now.";

}  // namespace

HelpDesk::HelpDesk(Sandbox& sandbox) : Feature(sandbox, "help desk") {
  Handle(gate(), MsgID::MSGID_SEND_SERVICE_REQ, &HelpDesk::OnQuestion);
  Handle(gate(), MsgID::MSGID_SERVICELIST_REQ, &HelpDesk::OnList);
  sandbox.settings()["service_QQ"] = "800 000 000";
  sandbox.settings()["service_PhoneNumber"] = "555 0100";
  OpenPages();
}

void HelpDesk::OpenPages() {
  // Serves a fixed text at a path and yields its address, so that the lines below can publish it
  // or build on it.
  const auto page = [this](const std::string& path, const std::string& text) {
    return Route(path, [text](const WebRequest&) { return WebAnswer{text}; });
  };
  const std::string join = page("/join", "Welcome to Game Hall.");
  // Answers with an address as its text: for user 7, the join address followed by `?from=7`. The
  // published form ends in `?user=`, ready for the id.
  const std::string link = Route("/invitation", [join](const WebRequest& request) {
    return WebAnswer{join + "?from=" + request.field("user")};
  });
  sandbox().SetServerInfo("shareCode", join);
  sandbox().SetServerInfo("reqQRCode", link + "?user=");
  sandbox().SetServerInfo("ServerCallBack", page("/feedback", "Received."));
  sandbox().settings()["feedbackUrl"] = page("/survey", "Tell us what you think of Game Hall.");
  sandbox().settings()["groupPageUrl"] = page("/community", "The players of Game Hall.");
}

void HelpDesk::OnQuestion(Client& client, const pb::SendServiceReq& request) {
  const Account& asker = client.account();
  pb::RecentServiceListes& list = questions_[asker.id];
  // The size is read before the question is added, so it is the new entry's index: 2 if two are
  // stored. It stays right as long as entries are only appended.
  After(kAnswerSeconds, [this, &asker, index = list.astmessage_size()] { Answer(asker, index); });
  pb::ServiceMessageItem& question = *list.add_astmessage()->mutable_stquestion();
  // The copy replaces the whole item, so the type has to be set after it.
  question = request.stmessage();
  question.set_type(request.type());
  pb::SendServiceRes reply;
  reply.set_iresultid(kResultSuccess);
  client.Send(MsgID::MSGID_SEND_SERVICE_RES, reply);
}

void HelpDesk::OnList(Client& client) {
  pb::RecentServiceListes& list = questions_[client.account().id];
  list.set_iresultid(kResultSuccess);
  client.Send(MsgID::MSGID_SERVICELIST_RES, list);
  sandbox().Get<RedDots>().Light(client.account(), Dot::Service, false);
}

void HelpDesk::Answer(const Account& asker, int index) {
  pb::ServiceMessageGroup& group = *questions_[asker.id].mutable_astmessage(index);
  group.mutable_streply()->set_szcontent(kAnswer);
  group.mutable_streply()->set_type(group.stquestion().type());
  sandbox().Get<RedDots>().Light(asker, Dot::Service);
}

}  // namespace hall::sandbox
