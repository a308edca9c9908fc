// The steps follow the source's classification: error, bytes (SVG or
// raster), empty, inline SVG text, then a URL or a file. Files are read only
// from inside the assets directory.
#include "tundel/controls/image_builder.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/utils/borders.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/image_sources.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/widgets/images/image.h"
#include "ui/widgets/images/svg_picture.h"

#include <QUrl>

namespace tundel {

namespace {

// Wraps an error handler for the image widgets. On failure it first reports the message through
// options.onError, then shows errorContent if one is given, else the fallback's widget, else null.
// Options and fallback are captured by value, so the builder stays valid after the caller returns.
ui::Image::ErrorBuilder errorBuilder(const ImageOptions& options, std::function<ui::WidgetRef(const std::string&)> fallback) {
  return [options, fallback](ui::BuildContext&, const std::string& error) -> ui::WidgetRef {
    if (options.onError) options.onError(error);
    if (options.errorContent) return options.errorContent;
    return fallback ? fallback(error) : nullptr;
  };
}

// For SVG, a missing fit defaults to contain, and a tint color without an explicit blend mode
// paints with srcIn. Only the paint settings, placeholder and error builder reach the SvgPicture;
// cache sizes, semantics and onLoaded are not passed.
ui::WidgetRef svg(ui::ImageSource source, const ImageOptions& options, ui::Image::ErrorBuilder onError) {
  ui::ImagePaintSettings settings = options.settings;
  if (!settings.fit) settings.fit = ui::BoxFit::contain;
  if (settings.color && !options.hasBlendMode) settings.colorBlendMode = ui::BlendMode::srcIn;
  return ui::make<ui::SvgPicture>({
      .source = std::move(source),
      .settings = settings,
      .placeholder = options.placeholder,
      .errorBuilder = std::move(onError),
  });
}

ui::WidgetRef raster(ui::ImageSource source, const ImageOptions& options, ui::Image::ErrorBuilder onError) {
  return ui::make<ui::Image>({
      .source = std::move(source),
      .settings = options.settings,
      .cacheWidth = options.cacheWidth,
      .cacheHeight = options.cacheHeight,
      .placeholder = options.placeholder,
      .errorBuilder = std::move(onError),
      .gaplessPlayback = options.gaplessPlayback,
      .onLoaded = options.onLoaded,
      .semanticsLabel = options.semanticsLabel,
      .excludeFromSemantics = options.excludeFromSemantics,
  });
}

// The suffix test is case-sensitive: "a.svg" matches but "a.SVG" does not, and a path shorter than
// four characters never matches.
bool endsWithSvg(const std::string& path) { return path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0; }

// A URI source resolved against the session: a URL, or a file that may be
// read (inside the assets directory), or the reason it may not.
struct UriSource {
  // Holds a value when the URI can be loaded; when it is empty, refusal holds the reason.
  std::optional<ui::ImageSource> source;
  bool svg = false;
  std::string refusal;
};

// Asks the backend to classify the URI; without a backend, resolveAssetSource gets empty base
// strings. A non-file source becomes a URL, and the URL's path decides whether it is SVG. A file
// is first confined to the assets directory, which is an empty string when there is no backend.
UriSource resolveUri(ui::BuildContext& context, const std::string& uri) {
  TundelBackend* backend = TundelBackend::of(context);
  const AssetSource asset = backend ? backend->getAssetSource(uri) : resolveAssetSource(uri, "", "");
  if (!asset.isFile) {
    const QUrl url(QString::fromStdString(asset.path));
    return {ui::ImageSource::fromUrl(url), endsWithSvg(url.path().toStdString()), {}};
  }
  // A file outside the assets directory (by "..", an absolute path or a
  // link) is never read.
  const std::optional<std::string> path = confinedAssetPath(asset.path, backend ? backend->assetsDir() : "");
  if (!path) {
    ui::debugPrint("Image: refused file outside the assets directory: " + asset.path);
    return {std::nullopt, false, "Asset is outside the assets directory: " + uri};
  }
  return {ui::ImageSource::fromFile(QString::fromStdString(*path)), endsWithSvg(asset.path), {}};
}

}  // namespace

// Follows the same classification as buildImage but skips the SVG checks. Bytes are returned as
// they are, and URIs go through resolveUri, so a refused file gives nothing, just as an error or
// an empty source does.
std::optional<ui::ImageSource> getImageProvider(ui::BuildContext& context, const Value& value) {
  const ResolvedAssetSource source = ResolvedAssetSource::from(value);
  if (source.error) {
    ui::debugPrint("getImageProvider failed decoding src: " + *source.error);
    return std::nullopt;
  }
  if (source.bytes) return ui::ImageSource::fromBytes(*source.bytes);
  if (!source.uri) return std::nullopt;
  return resolveUri(context, *source.uri).source;
}

// Each property is read on its own, and any that does not parse stays at its ImagePaintSettings
// default.
ImageOptions getImageOptions(const Control& c) {
  ImageOptions options;
  ui::ImagePaintSettings& s = options.settings;
  s.width = parseLength(rawProperty(c, "width"));
  s.height = parseLength(rawProperty(c, "height"));
  s.fit = parseBoxFit(rawProperty(c, "fit"));
  s.repeat = parseImageRepeat(rawProperty(c, "repeat"));
  s.color = getColor(c, "color");
  // Records that a blend mode was chosen explicitly, so that svg() does not replace it with srcIn.
  if (auto mode = parseBlendMode(rawProperty(c, "color_blend_mode"))) {
    s.colorBlendMode = *mode;
    options.hasBlendMode = true;
  }
  // Filter quality falls back to medium both when the property is absent and when it cannot be
  // parsed.
  s.filterQuality = parseFilterQuality(rawProperty(c, "filter_quality"), ui::FilterQuality::medium)
                        .value_or(ui::FilterQuality::medium);
  s.isAntiAlias = c.getBool("anti_alias");
  // Cache sizes are kept only when positive: 0 or -5 leaves them unset, so the image is decoded at
  // full size.
  if (auto cw = parseInt(rawProperty(c, "cache_width")); cw && *cw > 0) options.cacheWidth = int(*cw);
  if (auto ch = parseInt(rawProperty(c, "cache_height")); ch && *ch > 0) options.cacheHeight = int(*ch);
  options.gaplessPlayback = c.getBool("gapless_playback");
  options.semanticsLabel = optionalText(c, "semantics_label");
  options.excludeFromSemantics = c.getBool("exclude_from_semantics");
  return options;
}

ui::WidgetRef buildImage(ui::BuildContext& context, const Value& value, const ImageOptions& options) {
  const ResolvedAssetSource source = ResolvedAssetSource::from(value);
  // 1.
  if (source.error) return options.errorContent ? options.errorContent : errorControl("Error decoding src", *source.error);
  // 2.
  if (source.bytes) {
    // A decode failure of inline bytes is reported through the options. Without errorContent, it
    // shows an error box whose title names base64.
    const auto decodeError = errorBuilder(options, [](const std::string& error) {
      return errorControl("Error decoding base64: " + error);
    });
    // Bytes are sniffed for the SVG namespace rather than checked for a type. Anything else goes
    // to the raster decoder.
    if (containsSvgNamespace(*source.bytes)) return svg(ui::ImageSource::fromBytes(*source.bytes), options, decodeError);
    return raster(ui::ImageSource::fromBytes(*source.bytes), options, decodeError);
  }
  // 3.
  if (!source.uri) return errorControl("A valid src value must be specified.");
  // 4.
  const QByteArray text = QByteArray::fromStdString(*source.uri);
  // A src string that itself holds SVG markup is drawn from its own bytes before it can be taken
  // for a path or URL. With no fallback, a failure shows errorContent or nothing.
  if (containsSvgNamespace(text)) return svg(ui::ImageSource::fromBytes(text), options, errorBuilder(options, {}));

  // 5.
  const UriSource resolved = resolveUri(context, *source.uri);
  // A refused file never reaches an image widget, so onError is called here directly rather than
  // through the error builder.
  if (!resolved.source) {
    if (options.onError) options.onError(resolved.refusal);
    return options.errorContent ? options.errorContent : errorControl("Error loading asset", resolved.refusal);
  }
  // URL and file sources share one error builder with no fallback, so a load failure without
  // errorContent shows no error box.
  if (resolved.svg) return svg(*resolved.source, options, errorBuilder(options, {}));
  return raster(*resolved.source, options, errorBuilder(options, {}));
}

}  // namespace tundel
