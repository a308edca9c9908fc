// How a render object clips its content; shared by clips, stacks, physical
// shapes and (later) scroll views.
#pragma once

namespace ui {

enum class Clip { none, hardEdge, antiAlias, antiAliasWithSaveLayer };

}  // namespace ui
