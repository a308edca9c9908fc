/*
 * Implements SemanticsDebugger's render object, which paints its child and then draws the view's
 * semantics tree on top. While enabled and attached, it holds a SemanticsHandle from the pipeline
 * owner whose callback marks it for repaint, so each tree change redraws the overlay. Disabling or
 * detaching drops that handle. Painting walks the tree from the root's children down, maps each
 * node's root-space rect into local coordinates, outlines it in a colour chosen by flag, and
 * labels it with messageOf's text.
 */
#include "ui/widgets/semantics/semantics_debugger.h"

#include "ui/rendering/painting_context.h"
#include "ui/rendering/pipeline_owner.h"
#include "ui/rendering/render_box.h"
#include "ui/semantics/semantics_owner.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ui {

namespace {

// What a node's box says: its kind, label, value and hint.
QString messageOf(const SemanticsData& d) {
  QStringList lines;
  QString kind;
  if (d.flags.has(SemanticsFlag::textField)) kind = QStringLiteral("text field");
  else if (d.flags.has(SemanticsFlag::button)) kind = QStringLiteral("button");
  else if (d.flags.has(SemanticsFlag::header)) kind = QStringLiteral("header");
  // Example: a disabled button reads "[button (disabled)]", and a disabled node of no listed kind
  // reads "[disabled]".
  if (d.flags.get(SemanticsFlag::enabled) == false) kind += kind.isEmpty() ? "disabled" : " (disabled)";
  if (!kind.isEmpty()) lines << "[" + kind + "]";
  if (!d.label.empty()) lines << QString::fromStdString(d.label);
  // An obscured value, such as a password, is left out so the overlay never shows it.
  if (!d.value.empty() && !d.flags.has(SemanticsFlag::obscured)) lines << QString::fromStdString(d.value);
  if (!d.tooltip.empty()) lines << "tooltip: " + QString::fromStdString(d.tooltip);
  if (!d.hint.empty()) lines << QString::fromStdString(d.hint);
  return lines.join('\n');
}

// The colour priority matches messageOf: text field, then button, then header, and grey for
// anything else.
QColor outlineOf(const SemanticsData& d) {
  if (d.flags.has(SemanticsFlag::textField)) return QColor(0x2E, 0x7D, 0x32);
  if (d.flags.has(SemanticsFlag::button)) return QColor(0x15, 0x65, 0xC0);
  if (d.flags.has(SemanticsFlag::header)) return QColor(0xEF, 0x6C, 0x00);
  return QColor(0x75, 0x75, 0x75);
}

class RenderSemanticsDebugger final : public RenderSingleChildBox {
 public:
  explicit RenderSemanticsDebugger(bool enabled) : enabled_(enabled) {}

  // Toggling re-runs listen so the handle is taken or dropped to match, then repaints to show or
  // remove the overlay.
  void setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    listen();
    markNeedsPaint();
  }

  // After attaching, owner() is set, so the handle can be taken now if the debugger is enabled.
  void attach(PipelineOwner& owner) override {
    RenderSingleChildBox::attach(owner);
    listen();
  }

  // Dropping the handle stops tree-change callbacks to this object once it leaves the pipeline
  // owner.
  void detach() override {
    handle_.reset();
    RenderSingleChildBox::detach();
  }

  void paint(PaintingContext& context, Offset offset) override {
    RenderSingleChildBox::paint(context, offset);
    if (!enabled_ || !owner() || !owner()->semanticsOwner()) return;
    const SemanticsNode* root = owner()->semanticsOwner()->rootNode();
    if (!root) return;
    // Node rects are in root coordinates; the inverse of this box's transform to the root brings
    // them into local space, with the identity as the fallback when the inverse does not exist.
    const Matrix4 toLocal = getTransformTo(nullptr).inverted().value_or(Matrix4{});
    QPainter& painter = context.canvas();
    painter.save();
    // The clip keeps outlines and labels of nodes that reach past this box inside it.
    painter.setClipRect(Rect::fromOffsetSize(offset, size()).toQRectF(), Qt::IntersectClip);
    QFont font = painter.font();
    font.setFamily(QStringLiteral("Roboto"));
    font.setPixelSize(10);
    painter.setFont(font);
    // The root covers the view and says nothing of its own: its children first.
    for (const SemanticsNode* child : root->children()) paintNode(painter, *child, toLocal, offset);
    painter.restore();
  }

 private:
  // The active() check means the handle is taken only once, and only while attached; when
  // disabled, the handle is released so no semantics tree is kept alive for this object.
  void listen() {
    if (enabled_ && owner() && !handle_.active()) {
      handle_ = owner()->ensureSemantics([this] { markNeedsPaint(); });
    } else if (!enabled_) {
      handle_.reset();
    }
  }

  void paintNode(QPainter& painter, const SemanticsNode& node, const Matrix4& toLocal, Offset offset) const {
    // Example: a node at root (100,40), under a box whose root transform is a translation by
    // (100,0), maps to local (0,40) and is then shifted by the paint offset.
    const Rect box = toLocal.mapRect(node.rootRect()).shift(offset);
    const QRectF r = box.toQRectF();
    // Zero-area nodes get no outline or label, but their children are still visited below.
    if (r.width() > 0 && r.height() > 0) {
      painter.setPen(QPen(outlineOf(node.data()), 1.0));
      painter.setBrush(Qt::NoBrush);
      // The half-pixel inset keeps the 1-pixel outline inside the node's rect.
      painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
      const QString message = messageOf(node.data());
      if (!message.isEmpty()) {
        // The label on a pale plate in the box's top-left corner.
        const QFontMetricsF metrics(painter.font());
        const QRectF room = r.adjusted(2, 2, -2, -2);
        // The wrapped text's bounds are cut to the box minus a 2-pixel margin, so a long label
        // never paints outside its node.
        const QRectF text =
            metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message).intersected(room);
        painter.fillRect(text.adjusted(-1, 0, 1, 0), QColor(255, 255, 255, 220));
        painter.setPen(QColor(0x21, 0x21, 0x21));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message);
      }
    }
    for (const SemanticsNode* child : node.children()) paintNode(painter, *child, toLocal, offset);
  }

  bool enabled_;
  SemanticsHandle handle_;
};

}  // namespace

std::unique_ptr<RenderObject> SemanticsDebugger::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderSemanticsDebugger>(props.enabled);
}

void SemanticsDebugger::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderSemanticsDebugger&>(r).setEnabled(props.enabled);
}

}  // namespace ui
