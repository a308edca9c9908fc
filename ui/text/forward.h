// The text classes other headers name only by pointer or reference.
// Include this instead of their headers where a declaration is enough.
#pragma once

namespace ui {

class FontRegistry;
class Paragraph;
struct TextSpan;
struct TextStyle;

}  // namespace ui
