/*
 * Loads an SVG document through the shared document cache and builds a leaf that paints it, or the
 * error or placeholder while no document is available. load() tags each request with a generation
 * number and a weak handle to alive_, so answers for a replaced source or a disposed state are
 * dropped.
 */
#include "ui/widgets/images/svg_picture.h"

#include "ui/framework/error_widget.h"
#include "ui/images/svg_document_cache.h"
#include "ui/rendering/render_svg.h"
#include "ui/widgets/images/raw_image.h"
#include "ui/widgets/layout/sized_box.h"


namespace ui {

std::unique_ptr<StateBase> SvgPicture::createState() const { return std::make_unique<SvgPictureState>(); }

void SvgPictureState::didUpdateWidget(const SvgPicture& old) {
  // Only a source change reloads; a change of settings rebuilds with the same document.
  if (!(old.props.source == widget().props.source)) load();
}

void SvgPictureState::load() {
  const int generation = ++generation_;
  // Cleared first so that the placeholder shows while the new source loads.
  document_.reset();
  error_.clear();
  std::weak_ptr<int> alive = alive_;
  // Stays true while the cache answers inside this call. A synchronous answer then sets the fields
  // without setState, and the coming build picks them up; later answers call setState.
  auto sync = std::make_shared<bool>(true);
  SvgDocumentCache::instance().load(widget().props.source,
                                    [this, alive, generation, sync](std::shared_ptr<SvgDocument> doc,
                                                                    std::string error) {
                                      // A newer source or a disposed widget ignores an old answer.
                                      if (alive.expired() || generation != generation_) return;
                                      document_ = std::move(doc);
                                      error_ = std::move(error);
                                      if (!*sync && mounted()) setState();
                                    });
  *sync = false;
}

WidgetRef SvgPictureState::build(BuildContext& context) {
  const SvgPicture::Props& p = widget().props;
  if (document_) return make<SvgLeaf>({.document = document_, .settings = p.settings});
  if (!error_.empty()) {
    if (p.errorBuilder) return p.errorBuilder(context, error_);
    return ErrorWidget::create("SVG failed to load: " + error_);
  }
  return make<SizedBox>({.width = p.settings.width, .height = p.settings.height, .child = p.placeholder});
}

std::unique_ptr<RenderObject> SvgLeaf::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderSvg>(props.document, withAmbientDirection(props.settings, context));
}

void SvgLeaf::updateRenderObject(BuildContext& context, RenderObject& renderObject) const {
  auto& r = static_cast<RenderSvg&>(renderObject);
  r.setSettings(withAmbientDirection(props.settings, context));
  r.setDocument(props.document);
}

}  // namespace ui
