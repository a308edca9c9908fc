// The focus classes other headers name only by pointer or reference.
// Include this instead of their headers where a declaration is enough.
#pragma once

namespace ui {

class FocusManager;
class FocusNode;
class FocusScopeNode;
struct KeyEvent;
class TextInputClient;

}  // namespace ui
