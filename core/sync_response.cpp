#include "core/sync_response.h"

#include <fmt/format.h>

#include <vector>

namespace game {
namespace {

void replaceAll(std::string& text, const std::string& secret) {
  if (secret.empty()) return;
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, from)) {
    out.append(text, from, at - from).append("***");
    from = at + secret.size();
  }
  if (from == 0) return;
  out.append(text, from, std::string::npos);
  text = std::move(out);
}

// Replaces the value of every "pass" member, collecting the texts it held.
// Walks with a stack of its own, so no depth of the reply can exhaust the real one.
void redactPassMembers(Json& root, std::vector<std::string>& passes) {
  std::vector<Json*> pending{&root};
  while (!pending.empty()) {
    Json* value = pending.back();
    pending.pop_back();
    if (value->is_object()) {
      for (auto it = value->begin(); it != value->end(); ++it) {
        if (it.key() == "pass") {
          if (it->is_string()) passes.push_back(it->get<std::string>());
          *it = "***";
        } else {
          pending.push_back(&*it);
        }
      }
    } else if (value->is_array()) {
      for (auto& item : *value) pending.push_back(&item);
    }
  }
}

// Cuts at a character boundary of UTF-8 text.
std::string cut(std::string text, size_t limit) {
  if (text.size() <= limit) return text;
  const size_t total = text.size();
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text + fmt::format("... ({} bytes in all)", total);
}

}  // namespace

bool SyncResponse::tooDeep(const std::string& text) { return jsonNestingDepth(text) > kMaxDepth; }

std::optional<SyncResponse> SyncResponse::parse(const std::string& text) {
  if (tooDeep(text)) return std::nullopt;
  Json data = Json::parse(text, nullptr, false);
  if (data.is_discarded() || !data.is_object()) return std::nullopt;
  JsonReader r(data, "reply");
  SyncResponse reply;
  if (auto it = data.find("settings"); it != data.end() && it->is_object()) reply.settings = std::move(*it);
  reply.userID = r.getInt("userID", 0);
  reply.level = r.getFloat("level", 0.0f);
  reply.pass = r.getOptionalString("pass");
  return reply;
}

std::string SyncResponse::redactedForLog(const std::string& text, const std::string& storedPass) {
  if (tooDeep(text)) return fmt::format("({} bytes, nested too deep to show)", text.size());
  Json data = Json::parse(text, nullptr, false);
  if (data.is_discarded()) return fmt::format("({} bytes, not JSON)", text.size());
  std::vector<std::string> secrets{storedPass};
  redactPassMembers(data, secrets);
  std::string shown = data.dump();
  // By value too: in any text, key or number, as written and as JSON escapes it.
  for (const std::string& secret : secrets) {
    replaceAll(shown, secret);
    const std::string escaped = Json(secret).dump();
    replaceAll(shown, escaped.substr(1, escaped.size() - 2));
  }
  return cut(std::move(shown), kMaxLoggedBytes);
}

}  // namespace game
