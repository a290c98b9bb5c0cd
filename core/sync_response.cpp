#include "core/sync_response.h"

#include <fmt/format.h>

namespace game {
namespace {

// Replaces `secret` in every string of `value`, and the value of every "pass" key.
void redact(Json& value, const std::string& secret) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (it.key() == "pass") *it = "***";
      else redact(*it, secret);
    }
  } else if (value.is_array()) {
    for (auto& item : value) redact(item, secret);
  } else if (value.is_string() && !secret.empty()) {
    const std::string& text = value.get_ref<const std::string&>();
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, from)) {
      out.append(text, from, at - from).append("***");
      from = at + secret.size();
    }
    out.append(text, from, std::string::npos);
    value = std::move(out);
  }
}

}  // namespace

std::optional<SyncResponse> SyncResponse::parse(const std::string& text) {
  Json data = Json::parse(text, nullptr, false);
  if (data.is_discarded() || !data.is_object()) return std::nullopt;
  JsonReader r(data, "reply");
  SyncResponse reply;
  if (auto it = data.find("settings"); it != data.end() && it->is_object()) reply.settings = *it;
  reply.userID = r.getInt("userID", 0);
  reply.level = r.getFloat("level", 0.0f);
  reply.pass = r.getOptionalString("pass");
  return reply;
}

std::string SyncResponse::redactedForLog(const std::string& text) {
  Json data = Json::parse(text, nullptr, false);
  if (data.is_discarded()) return fmt::format("({} bytes, not JSON)", text.size());
  std::string secret;
  if (data.is_object())
    if (auto it = data.find("pass"); it != data.end() && it->is_string()) secret = it->get<std::string>();
  redact(data, secret);
  return data.dump();
}

}  // namespace game
