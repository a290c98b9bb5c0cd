#include "engine/ui/mark_pictures.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// UTF-8 of the two marks.
constexpr std::string_view kCoinBytes = "\xC2\xA9", kTicketBytes = "\xC2\xAE";

// Both sit on the middle of the digits, which stand 0.73 of the font size tall.
constexpr float kDigitMiddle = 0.365f;
constexpr float kCoinSize = 0.78f;     // diameter, of the font size
constexpr float kTicketHeight = 0.6f;  // of the font size
constexpr float kTicketAspect = 1.6f;
constexpr float kGap = 0.09f;  // on either side, of the font size

int gapFor(int px) { return std::max(1, static_cast<int>(std::lround(kGap * static_cast<float>(px)))); }
int coinSize(int px) { return std::max(3, static_cast<int>(std::lround(kCoinSize * static_cast<float>(px)))); }
int ticketHeight(int px) { return std::max(3, static_cast<int>(std::lround(kTicketHeight * static_cast<float>(px)))); }
int ticketWidth(int px) { return static_cast<int>(std::lround(kTicketAspect * static_cast<float>(ticketHeight(px)))); }

// What a point of the picture shows: inside or not, and its shade (1 white).
struct Sample {
  bool inside = false;
  float shade = 1;
};

// A coin seen face on: a bright rim, a dark groove and a lighter face.
Sample coinAt(float dx, float dy, float radius) {
  const float r = std::sqrt(dx * dx + dy * dy) / radius;
  if (r > 1) return {};
  if (r > 0.82f) return {true, 1.0f};
  if (r > 0.68f) return {true, 0.55f};
  // A soft light from the top left on the face.
  return {true, 0.8f + 0.12f * std::clamp(-(dx + dy) / radius, -1.0f, 1.0f)};
}

// A ticket: a rounded card with a notch in each short side and a perforated
// line across its stub. (dx, dy) from its centre, (w, h) its size.
Sample ticketAt(float dx, float dy, float w, float h) {
  const float hw = w / 2, hh = h / 2, corner = 0.16f * h;
  const float qx = std::fabs(dx) - (hw - corner), qy = std::fabs(dy) - (hh - corner);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - corner;
  if (outside > 0) return {};
  const float notch = 0.22f * h;
  if (std::hypot(std::fabs(dx) - hw, dy) < notch) return {};
  const float perforation = hw * 0.36f;  // right of the centre, cutting off the stub
  const float dash = h / 5;
  if (std::fabs(dx - perforation) < std::max(0.5f, 0.06f * h) && std::fmod(dy + hh + dash * 0.25f, dash) < dash * 0.55f)
    return {true, 0.45f};
  if (outside > -0.1f * h) return {true, 0.72f};  // its edge
  return {true, 0.95f};
}

uint32_t decodeAt(std::string_view s, size_t i, size_t* length) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b == 0xC2 && i + 1 < s.size()) {
    *length = 2;
    return 0x80u | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
  }
  *length = 1;
  return b;
}

}  // namespace

bool MarkPictures::anyIn(std::string_view utf8) {
  return utf8.find(kCoinBytes) != std::string_view::npos || utf8.find(kTicketBytes) != std::string_view::npos;
}

std::vector<MarkPictures::Run> MarkPictures::split(std::string_view utf8) {
  std::vector<Run> runs;
  std::string text;
  for (size_t i = 0; i < utf8.size();) {
    size_t length = 1;
    const uint32_t c = decodeAt(utf8, i, &length);
    if (c == kCoin || c == kTicket) {
      if (!text.empty()) runs.push_back({std::move(text), 0});
      text.clear();
      runs.push_back({std::string(utf8.substr(i, length)), c});
    } else {
      text.append(utf8.substr(i, length));
    }
    i += length;
  }
  if (!text.empty()) runs.push_back({std::move(text), 0});
  return runs;
}

int MarkPictures::advance(uint32_t mark, int px) {
  px = std::max(1, px);
  return (mark == kTicket ? ticketWidth(px) : coinSize(px)) + 2 * gapFor(px);
}

void MarkPictures::draw(uint32_t mark, int px, int baseline, uint32_t* pixels, int pitch, int width, int height, int x) {
  px = std::max(1, px);
  const bool ticket = mark == kTicket;
  const float w = static_cast<float>(ticket ? ticketWidth(px) : coinSize(px));
  const float h = ticket ? static_cast<float>(ticketHeight(px)) : w;
  const float cx = static_cast<float>(x + gapFor(px)) + w / 2;
  const float cy = static_cast<float>(baseline) - kDigitMiddle * static_cast<float>(px);
  constexpr int kSub = 4;  // samples a side per pixel, for smooth edges
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - w / 2))), x1 = std::min(width, static_cast<int>(std::ceil(cx + w / 2)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - h / 2))), y1 = std::min(height, static_cast<int>(std::ceil(cy + h / 2)));
  for (int py = y0; py < y1; ++py)
    for (int qx = x0; qx < x1; ++qx) {
      int covered = 0;
      float light = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          const float dx = static_cast<float>(qx) + (static_cast<float>(sx) + 0.5f) / kSub - cx;
          const float dy = static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSub - cy;
          const Sample s = ticket ? ticketAt(dx, dy, w, h) : coinAt(dx, dy, w / 2);
          if (!s.inside) continue;
          ++covered;
          light += s.shade;
        }
      if (covered == 0) continue;
      const auto a = static_cast<uint32_t>(std::lround(255.0f * static_cast<float>(covered) / (kSub * kSub)));
      const auto g = static_cast<uint32_t>(std::lround(255.0f * light / static_cast<float>(covered)));
      pixels[static_cast<size_t>(py) * pitch + qx] = (a << 24) | (g << 16) | (g << 8) | g;
    }
}

}  // namespace engine
