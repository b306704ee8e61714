// Spells out messages and table rows in tests.
#pragma once

#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <stdexcept>
#include <string>

namespace hall {

// Fills `message` from text such as "iRet: 10000 betData { areaId: 8 }". Required members may be left out.
inline void ParseText(const std::string& text, google::protobuf::Message& message) {
  google::protobuf::TextFormat::Parser parser;
  parser.AllowPartialMessage(true);
  if (!parser.ParseFromString(text, &message)) {
    throw std::invalid_argument("Not a " + message.GetTypeName() + ": " + text);
  }
}

template <typename T>
T ParseText(const std::string& text) {
  T message;
  ParseText(text, message);
  return message;
}

}  // namespace hall
