// The foundation classes other headers name only by pointer or reference.
// Include this instead of their headers where a declaration is enough.
#pragma once

namespace ui {

class ChangeNotifier;
class GlobalKey;
class Key;
class Listenable;
class Matrix4;
struct EdgeInsets;
struct Offset;
struct Rect;
struct RRect;
struct Size;

}  // namespace ui
