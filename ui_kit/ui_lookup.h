// Finds a named child of an interface object (and optionally a named child of
// that child) and returns it or one of its widgets. Screens use it instead of
// keeping a link to every label of a row or card, and do not check the result:
// a miss logs an error and hands back a hidden stand-in of the asked kind, so
// a fault of the scene shows in the log rather than as a crash.
#pragma once

#include <string>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class UiLookup {
 public:
  static engine::GameObject* Object(engine::GameObject* obj, const std::string& objName,
                                    const std::string& childName = "");
  static engine::RectTransform* RectTransform(engine::GameObject* obj, const std::string& objName,
                                              const std::string& childName = "");
  static engine::Text* Text(engine::GameObject* obj, const std::string& objName, const std::string& childName = "");
  // This engine draws sprites through images: the image that shows the child's sprite.
  static engine::Image* Sprite(engine::GameObject* obj, const std::string& objName, const std::string& childName = "");
  static engine::Canvas* Canvas(engine::GameObject* obj, const std::string& name);
  static engine::Canvas* Widget(engine::GameObject* obj, const std::string& objName, const std::string& childName);
  static engine::Image* Image(engine::GameObject* obj, const std::string& objName, const std::string& childName = "");
  static engine::RawImage* RawImage(engine::GameObject* obj, const std::string& objName,
                                    const std::string& childName = "");
  static engine::Button* Button(engine::GameObject* obj, const std::string& objName, const std::string& childName = "");
  static engine::Toggle* Toggle(engine::GameObject* obj, const std::string& objName, const std::string& childName = "");
  static engine::Slider* Slider(engine::GameObject* obj, const std::string& objName, const std::string& childName = "");

  // The inactive object that misses hand back (built on first use, kept across loads).
  static engine::GameObject* standIn();
};

}  // namespace game
