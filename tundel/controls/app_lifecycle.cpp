/*
 * Maps Qt's application states onto the life-cycle enum and walks between two states one level at
 * a time, naming each step passed.
 */
#include "tundel/controls/app_lifecycle.h"

namespace tundel {

AppLifecycleState lifecycleStateOf(Qt::ApplicationState state) {
  switch (state) {
    case Qt::ApplicationActive: return AppLifecycleState::resumed;
    case Qt::ApplicationInactive: return AppLifecycleState::inactive;
    case Qt::ApplicationHidden: return AppLifecycleState::hidden;
    case Qt::ApplicationSuspended: return AppLifecycleState::paused;
  }
  // Reached only for a value outside the four cases, which is read as inactive.
  return AppLifecycleState::inactive;
}

std::vector<std::string> lifecycleSteps(AppLifecycleState from, AppLifecycleState to) {
  // Entering state i from above is downs[i]; leaving it upwards is ups[i].
  static const char* const downs[] = {"", "inactive", "hide", "pause"};
  static const char* const ups[] = {"", "resume", "show", "restart"};
  std::vector<std::string> steps;
  // Nothing follows detached, and an unchanged state needs no step.
  if (from == AppLifecycleState::detached || from == to) return steps;
  const bool ending = to == AppLifecycleState::detached;
  int at = int(from);
  // Ending walks down to paused first. For example, resumed to detached gives inactive, hide,
  // pause, detach; hidden to resumed gives ups[2] "show", then ups[1] "resume".
  const int target = ending ? int(AppLifecycleState::paused) : int(to);
  for (; at < target; ++at) steps.push_back(downs[at + 1]);
  for (; at > target; --at) steps.push_back(ups[at]);
  if (ending) steps.push_back("detach");
  return steps;
}

}  // namespace tundel
