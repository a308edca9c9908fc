// The rendering classes other headers name only by pointer or reference.
// Include this instead of their headers where a declaration is enough.
#pragma once

namespace ui {

class HitTestResult;
class Layer;
class OffsetLayer;
class PaintingContext;
class PipelineOwner;
class RenderBox;
class RenderObject;
class RenderParagraph;
class RenderView;
struct HitTestEntry;

}  // namespace ui
