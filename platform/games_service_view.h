// The desktop games service's own views (its leaderboards, its achievements):
// a plain full-screen panel over every canvas with a title, columns of ranked
// lines or a note, and a close button; Escape closes it too.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace platform {

class GamesServiceView : public engine::Component {
 public:
  struct Line {
    std::string name;
    std::string value;
    bool highlight = false;  // the local user's own line
  };
  struct Column {
    std::string heading;
    std::vector<Line> lines;
  };

  // Opens the panel "GamesServiceView" (closing one already open); `note` shows when there are no columns.
  static GamesServiceView* open(const std::string& title, const std::vector<Column>& columns, const std::string& note);
  static GamesServiceView* current();
  // The term's text in the current language, or `fallback` where the tables have none.
  static std::string term(const std::string& key, const std::string& fallback);
  void close();

  void update() override;
  void onDestroy() override;

  engine::SubscriptionSet bindings;
};

}  // namespace platform
