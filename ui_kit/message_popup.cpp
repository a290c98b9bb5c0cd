/*
 * Runs one shared message box through static calls. display empties the box and schedules its
 * opening, addButton then takes buttons from a fixed pool, and hide cancels a waiting opening and
 * gives the buttons back. The order matters: display begins with hide, so buttons added before it
 * are lost. The usable and active lists together hold the whole pool, and a button moves between
 * them without being created or destroyed.
 */
#include "ui_kit/message_popup.h"

#include "core/menu_sound_manager.h"
#include "ui_kit/ui_builder.h"
#include "ui_kit/ui_palette.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/text.h"

namespace game {

namespace {
MessagePopup* g_instance = nullptr;
const bool g_registered = engine::ProcessState::add("MessagePopup", [] { g_instance = nullptr; });

// Null when the button has no background or the background's object carries no Button; such an
// entry shows but takes no clicks.
engine::Button* clickable(const MessagePopupButton& b) {
  return b.buttonSprite ? b.buttonSprite->gameObject()->getComponent<engine::Button>() : nullptr;
}

}  // namespace

MessagePopup* MessagePopup::instance() {
  (void)g_registered;
  // The result is cached, so the scene is searched only while no box is stored.
  if (!g_instance) g_instance = engine::GameObject::findObjectOfType<MessagePopup>(true);
  return g_instance;
}

void MessagePopup::awake() { g_instance = this; }

void MessagePopup::onDestroy() {
  // A box that is no longer the stored one must not clear its successor's pointer.
  if (g_instance == this) g_instance = nullptr;
}

bool MessagePopup::isOpen() {
  auto* p = instance();
  return p && p->container && p->container->activeSelf();
}

// The end-of-frame wait is used only while the popup's object is active in the scene; otherwise
// the container and texts are set at once.
void MessagePopup::display(const std::string& title, const std::string& message) {
  auto* p = instance();
  if (!p) {
    engine::log::error("No message popup in the scene to show '{}'", title);
    return;
  }
  // Cancels an earlier display that has not opened yet, so of two calls in one frame only the
  // later message appears, without the first one's buttons.
  hide();
  // Callers add their buttons right after this call; the box opens once they have.
  if (p->gameObject()->activeInHierarchy()) p->pending_ = p->startRoutine(p->showAtEndOfFrame(title, message));
  else p->show(title, message);
}

// Takes the texts by value: the routine goes on after display has returned, when references to the
// caller's strings could be dangling.
engine::Routine MessagePopup::showAtEndOfFrame(std::string title, std::string message) {
  co_await engine::EndOfFrame{};
  show(title, message);
}

void MessagePopup::show(const std::string& title, const std::string& message) {
  // Each part is optional; a missing container or label is skipped and the sound still plays.
  if (container) {
    container->setActive(true);
    // Lay the buttons out now: the box opens after this frame's layout pass, and
    // a tap in the next frame must find each button where it is drawn.
    for (auto* layout : container->getComponentsInChildren<engine::LayoutGroup>()) layout->apply();
  }
  if (titleLabel) titleLabel->setText(title);
  if (messageLabel) messageLabel->setText(message);
  MenuSoundManager::play(SoundEffectId::UI_POPUP);
}

void MessagePopup::addButton(const std::string& text, std::function<void()> buttonDelegate,
                             MessageButtonColor color) {
  auto* p = instance();
  if (!p) {
    engine::log::error("No message popup in the scene for the button '{}'", text);
    return;
  }
  // With a pool of three, a fourth button for the same message is logged and dropped, and its
  // action never runs.
  if (p->usableButtons.empty()) {
    engine::log::warn("Message popup has no free button for '{}'", text);
    return;
  }
  // A copy, since erasing the front entry would invalidate a reference to it.
  MessagePopupButton b = p->usableButtons.front();
  p->usableButtons.erase(p->usableButtons.begin());
  p->activeButtons.push_back(b);
  if (b.buttonLabel) b.buttonLabel->setText(text);
  if (b.gameObject) {
    b.gameObject->setActive(true);
    b.gameObject->setAsLastSibling();  // buttons stand in the order of the calls
  }
  // The subscription is kept in clicks_ until hide clears it, so the handler lives as long as the
  // button is in use.
  if (auto* button = clickable(b))
    p->clicks_.push_back(button->onClick.subscribe([action = std::move(buttonDelegate)] {
      MenuSoundManager::play(SoundEffectId::UI_CLICK);
      auto run = action;  // hide drops this handler; keep the action
      // Hiding comes before the action so that the action can open a follow-up message; the other
      // way round, hide would close that new box.
      hide();
      // A null action makes a button that only closes the box.
      if (run) run();
    }));
  const bool yellow = color == MessageButtonColor::YELLOW;
  if (b.buttonSprite) b.buttonSprite->setSprite(yellow ? p->yellowSprite : p->graySprite);
  // Set on every use, because a pooled button still has the colours of its last message.
  if (b.buttonLabel) b.buttonLabel->setColor(yellow ? UiPalette::popupButtonYellow : UiPalette::popupButtonGray);
}

void MessagePopup::hide() {
  auto* p = instance();
  if (!p) return;
  // Stopped first, so that a display still waiting cannot reopen the box after it was hidden.
  p->pending_.stop();
  if (p->container) p->container->setActive(false);
  for (auto& b : p->activeButtons) {
    // Without this a reused button would still answer with its earlier action.
    if (auto* button = clickable(b)) button->onClick.clear();
    if (b.gameObject) b.gameObject->setActive(false);
    // Returned buttons go to the back. After a message with two buttons the pool reads button2,
    // button0, button1, so the next message starts with button2; this is why addButton also moves
    // each one to the last place among its siblings.
    p->usableButtons.push_back(b);
  }
  p->activeButtons.clear();
  p->clicks_.clear();
}

void MessagePopup::buttonCloseClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  hide();
}

engine::GameObject* MessagePopup::build(engine::GameObject* parent) {
  auto* root = engine::GameObject::create("MessagePopup", parent, false);
  engine::RectTransform::of(root)->stretch();
  // Only a box without a parent gets its own canvas; otherwise it relies on the one above it.
  if (!parent) root->addComponent<engine::Canvas>()->sortingOrder = 100;  // over every screen
  auto* popup = root->addComponent<MessagePopup>();
  popup->yellowSprite = engine::SpriteRegistry::find("button_yellow");
  popup->graySprite = engine::SpriteRegistry::find("button_grey");

  // The dimmed backdrop also swallows clicks meant for the screen behind.
  auto* container = engine::GameObject::create("container", root, false);
  engine::RectTransform::of(container)->stretch();
  container->addComponent<engine::Image>("square")->setColor({0, 0, 0, 0.6f});
  popup->container = container;

  auto* box = uiPlaced("box", container, {0, 0}, {780, 420});
  box->addComponent<engine::Image>("panel_panel");
  auto* frame = uiPlaced("frame", box, {0, 0}, {780, 420});
  // The frame covers the whole box, so it must not take the clicks meant for the buttons and the
  // close control.
  frame->addComponent<engine::Image>("frame_yellow")->raycastTarget = false;

  popup->titleLabel = uiText(uiPlaced("title", box, {0, 150}, {640, 70}), "", 40, engine::TextAnchor::MiddleCenter,
                             engine::Color::white(), true);
  popup->titleLabel->setColor(UiPalette::coinColor);
  popup->messageLabel = uiText(uiPlaced("message", box, {0, 25}, {680, 170}), "", 28);

  auto* close = uiPlaced("close", box, {350, 170}, {56, 56});
  close->addComponent<engine::Image>("icon_close");
  // Kept apart from clicks_, so hide leaves the close control working for the next message.
  popup->closeClick_ = close->addComponent<engine::Button>()->onClick.subscribe([popup] { popup->buttonCloseClicked(); });
  auto* buttons = uiPlaced("buttons", box, {0, -140}, {720, 96});
  auto* row = buttons->addComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 40;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  // The buttons start hidden and unused; raising kPoolSize is enough to allow more per message,
  // though the row is 720 wide and three buttons of 250 with two gaps of 40 already come to 830.
  for (int i = 0; i < kPoolSize; ++i) {
    auto* go = uiPlaced("button" + std::to_string(i), buttons, {0, 0}, {250, 84});
    MessagePopupButton b;
    b.gameObject = go;
    b.buttonSprite = go->addComponent<engine::Image>("button_grey");
    go->addComponent<engine::Button>();
    auto* text = engine::GameObject::create("label", go);
    engine::RectTransform::of(text)->stretch(6);
    b.buttonLabel = uiText(text, "", 30, engine::TextAnchor::MiddleCenter, engine::Color::white(), true);
    go->setActive(false);
    popup->usableButtons.push_back(b);
  }
  // Activated last, with the labels, sprites and button pool in place.
  root->setActive(true);
  return root;
}

void MessagePopup::registerTemplate() {
  // The check makes repeated calls harmless: an existing template under this path is kept.
  if (!engine::Resources::exists(kTemplatePath)) engine::Resources::registerPrefab(kTemplatePath, &MessagePopup::build);
}

}  // namespace game
