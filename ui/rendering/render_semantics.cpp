/*
 * Implements the semantics render objects. Each one fills its part of a SemanticsConfiguration and
 * requests a semantics update only when what it reports would change. Annotations copy their
 * properties' description and add one action for each callback the properties have. Merge and
 * block only set flags, and exclude leaves the configuration empty.
 */
#include "ui/rendering/render_semantics.h"

#include "ui/rendering/pipeline_owner.h"
#include "ui/semantics/semantics_configuration.h"

namespace ui {

RenderSemanticsAnnotations::RenderSemanticsAnnotations(std::shared_ptr<const SemanticsProperties> properties,
                                                       Options options)
    : properties_(std::move(properties)), options_(options) {}

void RenderSemanticsAnnotations::setProperties(std::shared_ptr<const SemanticsProperties> properties,
                                               Options options) {
  // The same properties pointer with the same options changes nothing.
  if (properties == properties_ && options == options_) return;
  // Handlers read the current properties, so new callbacks alone change nothing.
  bool changed = options != options_;
  // With equal options, the old and new properties are described and the results compared. If
  // there is no semantics owner, changed stays false and no update is requested.
  if (!changed && owner() && owner()->semanticsOwner()) {
    SemanticsConfiguration before;
    describeSemanticsConfiguration(before);
    // Assigned early so that the second describe reads the new properties. The line below assigns
    // them again.
    properties_ = properties;
    SemanticsConfiguration after;
    describeSemanticsConfiguration(after);
    changed = !before.data.sameDescription(after.data);
  }
  properties_ = std::move(properties);
  options_ = options;
  if (changed) markNeedsSemanticsUpdate(*this);
}

void RenderSemanticsAnnotations::describeSemanticsConfiguration(SemanticsConfiguration& config) const {
  config.isSemanticBoundary = options_.container;
  config.explicitChildNodes = options_.explicitChildNodes;
  if (!properties_) return;
  properties_->describe(config.data);
  for (int a = 0; a < kSemanticsActionCount; ++a) {
    const auto action = SemanticsAction(a);
    if (!properties_->hasCallback(action)) continue;
    // The handler captures this rather than the properties, so it calls whatever properties_ holds
    // when it runs. The handler must not be called after this object is gone.
    config.data.addAction(action, [this, action](const SemanticsActionArgs& args) {
      if (properties_) properties_->perform(action, args);
    });
  }
}

void RenderMergeSemantics::describeSemanticsConfiguration(SemanticsConfiguration& config) const {
  config.isSemanticBoundary = true;
  config.isMergingSemanticsOfDescendants = true;
}

void RenderExcludeSemantics::setExcluding(bool excluding) {
  if (excluding_ == excluding) return;
  excluding_ = excluding;
  markNeedsSemanticsUpdate(*this);
}

void RenderBlockSemantics::setBlocking(bool blocking) {
  if (blocking_ == blocking) return;
  blocking_ = blocking;
  markNeedsSemanticsUpdate(*this);
}

void RenderBlockSemantics::describeSemanticsConfiguration(SemanticsConfiguration& config) const {
  // Only the blocking flag is set here. Boundary and merging stay at the configuration's defaults.
  config.isBlockingSemanticsOfPreviouslyPaintedNodes = blocking_;
}

}  // namespace ui
