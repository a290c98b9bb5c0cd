/*
 * Stores the screen size and display flags as plain process-wide values.
 */
#include "engine/app/screen.h"

namespace engine {
namespace {
int g_width = 1280, g_height = 720;
bool g_fullscreen = false, g_neverSleep = false;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::setSize(int w, int h) {
  // Neither side drops below one pixel, so dividing by the size is defined: 0 by 720 becomes 1 by
  // 720.
  g_width = w > 0 ? w : 1;
  g_height = h > 0 ? h : 1;
}
bool Screen::fullscreen() { return g_fullscreen; }
void Screen::setFullscreen(bool on) { g_fullscreen = on; }
void Screen::setSleepTimeoutNever(bool never) { g_neverSleep = never; }
bool Screen::sleepTimeoutNever() { return g_neverSleep; }

}  // namespace engine
