/*
 * Splits marked-up text into runs of one colour each and counts UTF-8 characters. parse() walks
 * the bytes once, asks tagAt() at each '<' and keeps a stack of open colours; strip() joins the
 * text of its runs. escape() produces text that parse() turns back into the original characters.
 */
#include "engine/ui/rich_text.h"

namespace engine {
namespace {
// Length of a recognised tag at text[i], 0 when it is plain text. Sets the colour
// for an opening colour tag, `close` for a closing one, `literal` for <lt>.
size_t tagAt(const std::string& s, size_t i, bool& open, bool& close, bool& literal, Color& color) {
  open = close = literal = false;
  size_t end = s.find('>', i);
  // Without a closing '>' the '<' is ordinary text.
  if (end == std::string::npos) return 0;
  std::string tag = s.substr(i + 1, end - i - 1);
  size_t len = end - i + 1;
  if (tag == "lt") {
    literal = true;
    return len;
  }
  if (tag == "/color") {
    close = true;
    return len;
  }
  if (tag.rfind("color=", 0) == 0) {
    std::string value = tag.substr(6);
    // Drops one character at each end when the value starts with a quote.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
    // A colour that does not parse leaves the whole tag visible as text.
    if (!Color::parseHex(value, color)) return 0;
    open = true;
    return len;
  }
  if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" || tag.rfind("size=", 0) == 0) return len;
  return 0;
}
}  // namespace

std::vector<RichRun> RichText::parse(const std::string& s) {
  std::vector<RichRun> runs;
  std::vector<Color> stack;
  RichRun current;
  // Ends the run in progress. It must run before the stack changes, so that the text so far keeps
  // its own colour; empty runs are not stored.
  auto flush = [&] {
    if (!current.text.empty()) runs.push_back(current);
    current.text.clear();
    current.hasColor = !stack.empty();
    if (!stack.empty()) current.color = stack.back();
  };
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '<') {
      bool open, close, literal;
      Color c;
      if (size_t len = tagAt(s, i, open, close, literal, c)) {
        if (literal) current.text += '<';
        // A closing tag with no open colour is swallowed without splitting the run.
        if (open || (close && !stack.empty())) {
          flush();
          if (open) stack.push_back(c);
          else stack.pop_back();
          current.hasColor = !stack.empty();
          if (!stack.empty()) current.color = stack.back();
        }
        i += len;
        continue;
      }
    }
    current.text += s[i++];
  }
  flush();
  return runs;
}

std::string RichText::strip(const std::string& s) {
  std::string out;
  for (auto& r : parse(s)) out += r.text;
  return out;
}

std::string RichText::escape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    // "<b>" becomes "<lt>b>", which parses back to a literal "<b>".
    if (c == '<') out += "<lt>";
    else out += c;
  }
  return out;
}

// Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once.
int RichText::codepoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Counts from zero: in "aéb", n = 2 gives byte offset 3, because é takes two bytes.
size_t RichText::offsetOf(const std::string& s, int n) {
  if (n <= 0) return 0;
  int seen = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == n) return i;
  return s.size();
}

}  // namespace engine
