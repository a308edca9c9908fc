// Rows, columns, stacks and responsive rows laid out with real children.
#include "tests/tundel/widgets/control_harness.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/utils/responsive_number.h"
#include "ui/framework/state.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

namespace tundel::test {
namespace {

// "Mounted": a 10 x 20 box whose state counts, by control id, how often it
// was created: a second count means the state was lost.
class MountCountingExtension final : public TundelExtension {
 public:
  // Builds the "Mounted" test widget and records how many times each control's state is created.
  std::string name() const override { return "mount counting"; }
  // Returns null for every type but "Mounted", declining all other controls.
  std::shared_ptr<const ui::Widget> createWidget(const ui::Key& key, const ControlRef& control) override {
    if (control->type() != "Mounted") return nullptr;
    // The key is passed on so that a keyed control's widget keeps its identity. The mounts pointer
    // refers to this extension's map, so the extension must outlive the widgets it makes.
    return ui::make<Box>({.id = control->id(), .mounts = &mounts, .key = key});
  }
  std::map<int64_t, int> mounts;

 private:
  class Box final : public ui::StatefulWidget {
   public:
    struct Props {
      int64_t id = 0;
      std::map<int64_t, int>* mounts = nullptr;
      ui::Key key = {};
    };
    explicit Box(Props p) : ui::StatefulWidget(p.key), props(p) {}
    std::unique_ptr<ui::StateBase> createState() const override;
    const Props props;
  };
  class BoxState final : public ui::State<Box> {
   public:
    // initState runs once for each new state, so a count above 1 means the state was thrown away
    // and built again.
    void initState() override { ++(*widget().props.mounts)[widget().props.id]; }
    ui::WidgetRef build(ui::BuildContext&) override { return ui::make<ui::SizedBox>({.width = 10, .height = 20}); }
  };
};

std::unique_ptr<ui::StateBase> MountCountingExtension::Box::createState() const { return std::make_unique<BoxState>(); }

// The extra text is spliced in before the closing brace, so it must start with a comma.
std::string probe(int id, int w = 40, int h = 20, const std::string& extra = "") {
  return R"({"_c": "Probe", "_i": )" + std::to_string(id) + R"(, "w": )" + std::to_string(w) + R"(, "h": )" +
         std::to_string(h) + extra + "}";
}

// The row is 400 wide: two 40 px probes and two 10 px gaps leave 400 - 80 - 20 = 300 for the
// expanded one, which starts at 40 + 10 = 50. The last probe then sits at 360.
TEST(RowControl, ExpandedChildTakesTheRest) {
  ControlHarness h({}, {400, 100});
  // The backend marks rows as hosts that hand out their free space.
  h.show(R"({"_c": "Row", "_i": 1, "spacing": 10, "_internals": {"host_expanded": true}, "controls": [)" +
         probe(2) + "," + probe(3, 40, 20, R"(, "expand": true)") + "," + probe(4) + "]}");
  EXPECT_EQ(h.boundsOf(2), ui::Rect::fromLTWH(0, 0, 40, 20));
  EXPECT_EQ(h.boundsOf(3), ui::Rect::fromLTWH(50, 0, 300, 20));
  EXPECT_EQ(h.boundsOf(4), ui::Rect::fromLTWH(360, 0, 40, 20));
}

// With the default spacing of 10, the second probe sits at 20 + 10 = 30. Centred, the 50 px pair
// starts at (300 - 50) / 2 = 125 and x = (400 - 40) / 2 = 180. With end alignment it starts at
// 250. spaceBetween pushes the second probe to 300 - 20 = 280. A tight column has no free space,
// so end looks like start.
TEST(ColumnControl, AlignmentPlacesTheChildren) {
  const struct {
    const char* props;
    ui::Rect first, second;
  } cases[] = {
      {R"("alignment": "start")", ui::Rect::fromLTWH(0, 0, 40, 20), ui::Rect::fromLTWH(0, 30, 40, 20)},
      {R"("alignment": "center", "horizontal_alignment": "center")", ui::Rect::fromLTWH(180, 125, 40, 20),
       ui::Rect::fromLTWH(180, 155, 40, 20)},
      {R"("alignment": "END", "horizontal_alignment": "end")", ui::Rect::fromLTWH(360, 250, 40, 20),
       ui::Rect::fromLTWH(360, 280, 40, 20)},
      {R"("alignment": "spaceBetween", "spacing": 0)", ui::Rect::fromLTWH(0, 0, 40, 20),
       ui::Rect::fromLTWH(0, 280, 40, 20)},
      {R"("tight": true, "alignment": "end")", ui::Rect::fromLTWH(0, 0, 40, 20), ui::Rect::fromLTWH(0, 30, 40, 20)},
      {R"("horizontal_alignment": "stretch")", ui::Rect::fromLTWH(0, 0, 400, 20), ui::Rect::fromLTWH(0, 30, 400, 20)},
  };
  for (const auto& c : cases) {
    ControlHarness h({}, {400, 300});
    h.show(R"({"_c": "Column", "_i": 1, "width": 400, )" + std::string(c.props) + R"(, "controls": [)" + probe(2) +
           "," + probe(3) + "]}");
    EXPECT_EQ(h.boundsOf(2), c.first) << c.props;
    EXPECT_EQ(h.boundsOf(3), c.second) << c.props;
  }
}

// The run is as high as its tallest child (30), so the 10 px child sits at (30 - 10) / 2 = 10. The
// second child starts after 60 plus a 10 gap.
TEST(RowControl, WrapCentresChildrenAcrossTheirRun) {
  // One run 30 high: the short child sits in its middle.
  ControlHarness centred({}, {200, 300});
  centred.show(R"({"_c": "Row", "_i": 1, "wrap": true, "width": 200, "controls": [)" + probe(2, 60, 10) + "," +
               probe(3, 60, 30) + "]}");
  EXPECT_EQ(centred.boundsOf(2), ui::Rect::fromLTWH(0, 10, 60, 10));
  EXPECT_EQ(centred.boundsOf(3), ui::Rect::fromLTWH(70, 0, 60, 30));
}

// Alignment (1, 1) puts the unpositioned probe at the bottom right: (200 - 40, 100 - 20). The
// probe with left 100 and right 0 is stretched to 100 wide, and bottom 0 puts it at 80.
TEST(StackControl, PositionedChildrenAndAlignment) {
  ControlHarness h({}, {400, 300});
  h.show(R"({"_c": "Stack", "_i": 1, "width": 200, "height": 100, "alignment": {"x": 1, "y": 1},
      "_internals": {"host_positioned": true}, "controls": [)" +
         probe(2) + "," + probe(3, 40, 20, R"(, "left": 10, "top": 5)") + "," +
         probe(4, 40, 20, R"(, "right": 0, "bottom": 0, "left": 100)") + "]}");
  EXPECT_EQ(h.boundsOf(2), ui::Rect::fromLTWH(160, 80, 40, 20));
  EXPECT_EQ(h.boundsOf(3), ui::Rect::fromLTWH(10, 5, 40, 20));
  EXPECT_EQ(h.boundsOf(4), ui::Rect::fromLTWH(100, 80, 100, 20));
  EXPECT_TRUE(h.errorBoxes().empty());
}

// With no alignment given, a right-to-left stack starts at its top right: 200 - 40 = 160.
TEST(StackControl, WithoutAlignmentStartsAtTheRightInRightToLeft) {
  ControlHarness h({}, {400, 300});
  h.show(R"({"_c": "Stack", "_i": 1, "width": 200, "height": 100, "rtl": true, "controls": [)" + probe(2) + "]}");
  EXPECT_EQ(h.boundsOf(2), ui::Rect::fromLTWH(160, 0, 40, 20));
}

// The largest breakpoint not above the width wins, whatever the map's order: sm, md and lg at 1000
// give lg's 2. The default 3 fills a missing "" entry and unknown names. A value that is not a
// number gives 0.
TEST(ResponsiveNumber, ResolvesAgainstThePageWidth) {
  const Breakpoints breakpoints = {{"xs", 0}, {"sm", 576}, {"md", 768}, {"lg", 992}};
  const struct {
    Value value;
    double width;
    double expected;
  } cases[] = {
      {Value(6), 100, 6},
      {Value(ValueMap{{"", 12}, {"md", 6}}), 800, 6},
      {Value(ValueMap{{"", 12}, {"md", 6}}), 700, 12},
      {Value(ValueMap{{"md", 6}}), 700, 3},  // the default fills the empty name
      {Value(ValueMap{{"sm", 4}, {"lg", 2}, {"md", 3}}), 1000, 2},
      {Value(ValueMap{{"md", "x"}}), 800, 0},
      {Value(ValueMap{{"unknown", 1}}), 800, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(resolveResponsiveNumber(parseResponsiveNumber(c.value, 3), breakpoints, c.width), c.expected)
        << c.value.debugString() << " at " << c.width;
  // A half span (6 of 12) of a 1000 width gives 495, the cell width the responsive row case below
  // expects.
  EXPECT_DOUBLE_EQ(responsiveCellWidth(1000, 12, 10, 6), 495);
  EXPECT_EQ(responsiveCellWidth(10, 12, 10, 1), 0);
}

TEST(ResponsiveRowControl, ColumnsFollowThePageWidth) {
  const struct {
    double pageWidth;
    ui::Rect first, second;
  } cases[] = {
      // Two half cells on one line, 495 wide, 9.9 apart.
      {800, ui::Rect::fromLTWH(0, 0, 495, 20), ui::Rect::fromLTWH(504.9, 0, 495, 20)},
      // Full-width cells wrap onto two lines 10 apart.
      {700, ui::Rect::fromLTWH(0, 0, 1000, 20), ui::Rect::fromLTWH(0, 30, 1000, 20)},
  };
  for (const auto& c : cases) {
    ControlHarness h({}, {1000, 300});
    ControlRef page = h.session.build(R"({"_c": "Page", "_i": 99})");
    // The page width, not the row's own 1000, chooses the breakpoint: 800 reaches md (768) and
    // gives span 6, while 700 falls back to the full span of 12.
    h.backend->updatePageSize({c.pageWidth, 600}, page);
    h.show(R"({"_c": "ResponsiveRow", "_i": 1, "width": 1000, "controls": [)" +
           probe(2, 10, 20, R"(, "col": {"": 12, "md": 6})") + "," + probe(3, 10, 20, R"(, "col": {"": 12, "md": 6})") +
           "]}");
    const ui::Rect first = h.boundsOf(2), second = h.boundsOf(3);
    EXPECT_EQ(first, c.first) << c.pageWidth;
    // The second cell's left of 504.9 is fractional, so it is compared within a tolerance.
    EXPECT_NEAR(second.left, c.second.left, 1e-6) << c.pageWidth;
    EXPECT_EQ(second.top, c.second.top) << c.pageWidth;
    EXPECT_EQ(second.width(), c.second.width()) << c.pageWidth;
  }
}

TEST(ResponsiveRowControl, UnboundedWidthShowsTheErrorBox) {
  ControlHarness h({}, {400, 300});
  // A scrolling row gives its children unbounded width, which the responsive row reports in an
  // error box instead of laying out.
  h.show(R"({"_c": "Row", "_i": 1, "scroll": "auto", "controls": [{"_c": "ResponsiveRow", "_i": 2, "controls": [)" +
         probe(3) + "]}]}");
  EXPECT_EQ(h.errorBoxes(),
            std::vector<std::string>{"Error displaying ResponsiveRow: width is unbounded. | Set a fixed width, a "
                                     "non-zero expand, or place it inside a control with bounded width."});
}

TEST(ResponsiveRowControl, ZeroSpanHidesTheCell) {
  ControlHarness h({}, {400, 300});
  h.show(R"({"_c": "ResponsiveRow", "_i": 1, "width": 400, "controls": [)" + probe(2, 10, 20, R"(, "col": 0)") + "," +
         probe(3, 10, 20, R"(, "col": 6)") + "]}");
  // A cell with span 0 takes no room, so the next cell starts at 0.
  EXPECT_EQ(h.boundsOf(3).left, 0);
}

TEST(ResponsiveRowControl, CellsKeepTheirStateWhenReordered) {
  auto counting = std::make_shared<MountCountingExtension>();
  ControlHarness h({counting}, {400, 300});
  ControlRef row = h.show(R"({"_c": "ResponsiveRow", "_i": 1, "width": 400, "controls": [)"
                          R"({"_c": "Mounted", "_i": 2, "col": 4}, {"_c": "Mounted", "_i": 3, "col": 4},)"
                          R"({"_c": "Mounted", "_i": 4, "col": 4, "key": "k"}]})");
  // Each of the three cells starts with one mount.
  ASSERT_EQ(counting->mounts, (std::map<int64_t, int>{{2, 1}, {3, 1}, {4, 1}}));
  const double firstLeft = h.boundsOf(2).left;

  // The first cell moves to the end, then the keyed one to the front.
  for (const char* move : {R"([[0, {"controls": [1]}], [3, 1, 0, 1, 2]])", R"([[0, {"controls": [1]}], [3, 1, 1, 1, 0]])"}) {
    SCOPED_TRACE(move);
    // Each patch reorders the row's controls; the pump lets the rebuild run before the counts are
    // read.
    row->applyPatch(wire(move));
    h.host.pump();
    // Counts still at 1 mean that both the unkeyed and the keyed cells kept their state through
    // the move.
    EXPECT_EQ(counting->mounts, (std::map<int64_t, int>{{2, 1}, {3, 1}, {4, 1}}));
  }
  // The first cell now lies further right, which shows the reorder took place.
  EXPECT_GT(h.boundsOf(2).left, firstLeft) << "the cells did not move";
}

}  // namespace
}  // namespace tundel::test
