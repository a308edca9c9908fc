// The semantics classes other headers name only by pointer or reference.
#pragma once

namespace ui {

class SemanticsConfiguration;
class SemanticsHandle;
class SemanticsNode;
class SemanticsOwner;
struct SemanticsData;

}  // namespace ui
