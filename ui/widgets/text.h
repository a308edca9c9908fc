// A small placeholder Text widget (one style, wrapping, no spans) until the
// text layer lands; its props are the subset that layer will keep.
#pragma once

#include "ui/rendering/render_simple_text.h"
#include "ui/widgets/render_object_element.h"

namespace ui {

class Text final : public LeafRenderObjectWidget {
 public:
  struct Props {
    std::string data = {};
    SimpleTextStyle style = {};
    Key key = {};
  };
  UI_LEAF_WIDGET(Text);
};

}  // namespace ui
