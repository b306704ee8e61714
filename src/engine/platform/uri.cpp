/*
 * Turns address text into a Uri by way of libcurl's URL parser, and escapes text for use inside an
 * address. Parse and Resolve each feed a parser of their own, then read the parts back out of it,
 * so no state is shared between calls. An address that the parser refuses gives nothing.
 */
#include "engine/platform/uri.h"

#include <curl/curl.h>

#include <memory>

namespace hall {
namespace {

using Parser = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

Parser NewParser() { return {curl_url(), curl_url_cleanup}; }

// A parser that already holds an address takes `address` as a reference from there.
bool Feed(const Parser& parser, std::string_view address) {
  // The text goes on as a C string, which would end at the first null byte and drop the rest
  // unnoticed.
  if (address.find('\0') != std::string_view::npos) return false;
  std::string text;
  for (const char c : address) text += c == ' ' ? std::string_view("%20") : std::string_view(&c, 1);
  return curl_url_set(parser.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
}

std::string PartOf(const Parser& parser, CURLUPart part, unsigned flags = 0) {
  char* value = nullptr;
  if (curl_url_get(parser.get(), part, &value, flags) != CURLUE_OK) return {};
  // The string is copied out before the temporary owner frees curl's buffer.
  return CurlText(value, curl_free).get();
}

Uri UriOf(const Parser& parser) {
  return {.text = PartOf(parser, CURLUPART_URL),
          .scheme = PartOf(parser, CURLUPART_SCHEME),
          .host = PartOf(parser, CURLUPART_HOST),
          .path = PartOf(parser, CURLUPART_PATH, CURLU_URLDECODE)};
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view address) {
  const Parser parser = NewParser();
  if (!Feed(parser, address.starts_with('/') ? "file://" + std::string(address) : std::string(address)))
    return {};
  return UriOf(parser);
}

std::optional<Uri> Uri::Resolve(std::string_view reference) const {
  if (reference.empty()) return *this;
  const Parser parser = NewParser();
  // The order matters: the base "/maps/old" fed first, then "new", gives "/maps/new".
  if (!Feed(parser, text) || !Feed(parser, reference)) return {};
  return UriOf(parser);
}

std::string EscapeUriComponent(std::string_view text) {
  // curl takes a length of 0 as a request to measure the text itself, which a view need not
  // terminate.
  if (text.empty()) return {};
  const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace hall
