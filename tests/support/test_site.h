// A small web server on a loopback port, for unit tests of whatever downloads. Unknown paths answer 404.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hall {

class TestSite {
 public:
  enum class Manner {
    Whole,
    Cut,      // The connection ends halfway through the body.
    Stalled,  // Half the body comes at once, the rest after Resume().
  };
  struct Page {
    std::string body;
    int status = 200;
    std::string location;
    Manner manner = Manner::Whole;
  };
  struct Request {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
    std::map<std::string, std::string> fields;  // A file is "name|type|content".
  };

  TestSite();
  ~TestSite();

  std::string Url(const std::string& path) const;
  void Serve(const std::string& path, Page page);
  void Resume();

  std::vector<Request> Requests() const;
  int CountOf(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hall
