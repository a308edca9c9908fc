// SvgPicture: an SVG document from a file, URL, bytes or text, sized and
// fitted like an image (contain by default) and tinted with a colour (srcIn
// by default). Shows the placeholder while loading and the error builder
// (or an error mark) when the document cannot be loaded or parsed.
// Next: ui/rendering/render_svg.h, ui/images/svg_document_cache.h.
#pragma once

#include "ui/framework/leaf_render_object_widget.h"
#include "ui/images/svg_document.h"
#include "ui/widgets/images/image.h"


namespace ui {

class SvgPicture final : public StatefulWidget {
 public:
  struct Props {
    ImageSource source = {};
    ImagePaintSettings settings = {};
    WidgetRef placeholder = {};
    Image::ErrorBuilder errorBuilder = {};
    Key key = {};
  };
  explicit SvgPicture(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  // An SVG given as text.
  static ImageSource fromString(const std::string& svg) {
    return ImageSource::fromBytes(QByteArray::fromStdString(svg));
  }
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class SvgPictureState final : public State<SvgPicture> {
 public:
  void initState() override { load(); }
  void didUpdateWidget(const SvgPicture& old) override;
  void dispose() override { alive_.reset(); }
  WidgetRef build(BuildContext& context) override;
  bool isLoaded() const { return document_ != nullptr; }
  const std::string& error() const { return error_; }

 private:
  void load();
  std::shared_ptr<SvgDocument> document_;
  std::string error_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // outlived by late downloads
  int generation_ = 0;
};

class SvgLeaf final : public LeafRenderObjectWidget {
 public:
  struct Props {
    std::shared_ptr<SvgDocument> document = {};
    ImagePaintSettings settings = {};
    Key key = {};
  };
  explicit SvgLeaf(Props p) : LeafRenderObjectWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
