// The image classes other headers name only by pointer or reference.
// Include this instead of their headers where a declaration is enough.
#pragma once

namespace ui {

class ImageCache;
class ImageSource;
class SvgDocumentCache;

}  // namespace ui
