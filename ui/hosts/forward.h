// The hosts other headers name only by pointer or reference.
// Include this instead of their headers where a declaration is enough.
#pragma once

namespace ui {

class TestHost;
class ViewRoot;
class WindowHost;

}  // namespace ui
