// The application's life-cycle states in the order an application passes
// through them, and the steps between two states that the page reports as
// "app_lifecycle_state_change". Qt jumps between states (a window shown
// again goes from hidden straight to active); the steps fill the gaps.
#pragma once

#include <Qt>

#include <string>
#include <vector>

namespace tundel {

// From the most to the least present; detached is the end.
enum class AppLifecycleState { resumed, inactive, hidden, paused, detached };

AppLifecycleState lifecycleStateOf(Qt::ApplicationState state);

// The names of the steps from `from` to `to`, in order: "inactive", "hide",
// "pause" going down; "restart", "show", "resume" going up; "detach" last
// when the application ends.
std::vector<std::string> lifecycleSteps(AppLifecycleState from, AppLifecycleState to);

}  // namespace tundel
