// The painting classes other headers name only by pointer or reference.
// Include this instead of their headers where a declaration is enough.
#pragma once

namespace ui {

class Canvas;
class OffscreenLayer;
class Path;
class Shader;

}  // namespace ui
