#pragma once
// Debug builds only: a small tab in the bottom-left corner that opens a panel over the game with the
// live events' state (season, rush, win streak, competition and its standings), refreshed twice a
// second, and tools: joining a competition with the signed-in account, running what the level map
// runs of the events each time it shows, and opening the events' screens.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"

namespace eng {
class Text;
}

class EventsDebugOverlay : public eng::Component {
 public:
  // The panel's text as it stands now.
  static std::string Describe();
  // The events' part of the level map's chain: the rush's schedule and its commit with its rewards,
  // the season's end, and, while joined, the standings and the stop of an ended competition.
  static eng::Task<void> RunMapChecks(eng::CancellationToken token);

  void SetOpen(bool open);
  bool isOpen() const { return open_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Refresh();

  eng::Ref<eng::GameObject> tab_;
  eng::Ref<eng::GameObject> panel_;
  eng::Ref<eng::Text> text_;
  eng::Ref<eng::Text> status_;
  bool open_ = false;
  float sinceRefresh_ = 1;
};
