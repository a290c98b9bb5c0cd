#include "menus/recommend_gift_page.h"

namespace game {

void RecommendGiftPage::Display() { setOpen(true); }

void RecommendGiftPage::hide() { setOpen(false); }

}  // namespace game
