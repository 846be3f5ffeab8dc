#include "graph/plot_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/descriptions.h"

namespace tess {
namespace {

using test::call;

double f(float v) { return static_cast<double>(v); }

// PLOTDATA's calls up to the y axis, the same at every call.
std::vector<std::string> frame_calls() {
  return {
      call("IGrSelect", {3, 1019}),
      call("GraphicsClear"),
      call("IGrUnits", {0.0, 0.0, 1.0, 1.0}),
      call("PlotArea", {f(0.15f), f(0.15f), f(0.95f), f(0.95f)}),
      call("PlotUnits", {-2.0, 0.0, 1.5, 3.0}),
      call("PresentationLayout", {}, "G"),
      call("FontKind", {}, "P"),
      call("FontNumber", {1}),
      call("LineWidth", {1, 15}),
      call("CharacterSize", {1.25, 1.25}),
      call("AxisLines", {-2.0, 0.0}),
      call("XTitleOffset", {f(0.6f)}),
      call("XAxisTitle", {}, "log ApproxCa+2 (mM)", "C"),
      call("YTitleOffset", {0.5}),
      call("YAxisTitle", {}, "log Total Ions (mM)", "C9"),
      call("LineWidth", {1, 15}),
      call("CharacterSize", {1.0, 1.0}),
      call("AxisDecimals", {1}),
      call("TickOption", {0.25}),
      call("XTickPositions", {-2.0, -1.5, -1.0, -0.5, 0.0, 0.5, 1.0, 1.5, 8}),
      call("XAxis", {}, "NI"),
      call("AxisDecimals", {1}),
      call("AxisOption", {1.0}),
      call("YAxisPositionRange", {-2.0, 1.5}),
      call("YTickPositions", {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 7}),
      call("YAxis", {}, "NI"),
  };
}

const double kRadius = 0.0083333337679505348;  // the single-precision 1.0 / 120
const double kPaperRatio = 2.190000057220459;  // the single-precision 2.19

std::vector<std::string> dot_calls(double px, double py, double ratio) {
  return {call("IGrColour", {}, "Red"), call("FillStyle", {4}), call("IGrEllipse", {px, py, kRadius, ratio}),
          call("IGrColour", {}, "Black")};
}

class PlotDataTest : public ::testing::Test {
 protected:
  void points(std::initializer_list<std::pair<double, double>> xy) {
    env.state.NDATA = 0;
    for (const auto& [x, y] : xy) {
      ++env.state.NDATA;
      env.state.XDATA(env.state.NDATA) = x;
      env.state.YDATA(env.state.NDATA) = y;
    }
  }
  std::vector<std::string> plot() {
    env.calls.clear();
    PLOTDATA(env.state, env.ctx);
    return test::describe(env.calls);
  }
  std::vector<GraphicsCall> ellipses() const {
    std::vector<GraphicsCall> out;
    for (const GraphicsCall& c : env.calls)
      if (c.op == "IGrEllipse") out.push_back(c);
    return out;
  }

  test::Environment env;
};

TEST_F(PlotDataTest, WithoutPointsDrawsTheAxesAndTitlesOnly) {
  EXPECT_EQ(plot(), frame_calls());
  bool lines = false, texts = false;
  for (const Primitive& p : env.screen.primitives) {
    EXPECT_NE(p.kind, Primitive::Kind::Ellipse);
    lines |= p.kind == Primitive::Kind::Line || p.kind == Primitive::Kind::Polyline;
    texts |= p.kind == Primitive::Kind::Text;
  }
  EXPECT_TRUE(lines);
  EXPECT_TRUE(texts);
}

TEST_F(PlotDataTest, EachPointIsARedDotAfterTheAxes) {
  points({{double(-1.788158f), double(1.037319f)}, {0.0, 1.5}, {-2.0, 3.0}});
  std::vector<std::string> expected = frame_calls();
  for (const auto& d : {dot_calls(0.19842101633548737, 0.42661836743354797, 1.0),
                        dot_calls(0.60714280605316162, 0.54999995231628418, 1.0),
                        dot_calls(0.15000000596046448, 0.94999992847442627, 1.0)})
    expected.insert(expected.end(), d.begin(), d.end());
  EXPECT_EQ(plot(), expected);
}

struct DotCase {
  double x, y;
  double px, py;  // as drawn
};

class DotPositionTest : public PlotDataTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(DotPositionTest, PlacedByTheFormulaInFieldUnits) {
  const DotCase d = GetParam();
  points({{d.x, d.y}});
  plot();
  const std::vector<GraphicsCall> e = ellipses();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].args[0], d.px);
  EXPECT_EQ(e[0].args[1], d.py);
  // Worked in double from single-precision spans, the position is rounded to single.
  EXPECT_EQ(e[0].args[0], f(static_cast<float>(e[0].args[0])));
  EXPECT_EQ(e[0].args[1], f(static_cast<float>(e[0].args[1])));
  // The dot lands where it was computed: the field's units run 0..1.
  const Primitive* dot = nullptr;
  for (const Primitive& p : env.screen.primitives)
    if (p.kind == Primitive::Kind::Ellipse) dot = &p;
  if (d.px >= 0.0 && d.px <= 1.0 && d.py >= 0.0 && d.py <= 1.0) {
    ASSERT_NE(dot, nullptr);
    EXPECT_NEAR(dot->points[0].x, d.px, 1e-12);
    EXPECT_NEAR(dot->points[0].y, d.py, 1e-12);
  }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Points, DotPositionTest,
                         ::testing::Values(
                             // Plot corners.
                             DotCase{-2.0, 3.0, 0.15000000596046448, 0.94999992847442627},
                             DotCase{1.5, 1.5, 0.94999992847442627, 0.54999995231628418},
                             // The mixed precision differs from an all-float or all-double sum here.
                             DotCase{double(-1.928f), double(0.15f), 0.1664571613073349, 0.1900000125169754},
                             DotCase{double(0.1f), double(2.7f), 0.62999999523162842, 0.87000000476837158},
                             // On the x axis: zero, negative, not a number.
                             DotCase{0.0, 0.0, 0.60714280605316162, 0.15000000596046448},
                             DotCase{0.0, -1.0, 0.60714280605316162, 0.15000000596046448},
                             DotCase{0.0, kNaN, 0.60714280605316162, 0.15000000596046448},
                             // Outside the plot units, placed by the same formula.
                             DotCase{-2.5, 1.5, 0.035714298486709595, 0.54999995231628418},
                             DotCase{40.0, 1.5, 9.7499990463256836, 0.54999995231628418},
                             DotCase{0.0, 3.5, 0.60714280605316162, 1.0833332538604736}));

TEST_F(PlotDataTest, DotsTakeThePaperRatioWhilePrinting) {
  points({{0.0, 1.5}, {1.0, 2.0}});
  for (const auto& [printing, ratio] :
       std::vector<std::pair<int, double>>{{0, 1.0}, {1, kPaperRatio}, {2, kPaperRatio}}) {
    env.state.PRINTING = printing;
    plot();
    const std::vector<GraphicsCall> e = ellipses();
    ASSERT_EQ(e.size(), 2u);
    for (const GraphicsCall& c : e) {
      EXPECT_EQ(c.args[2], kRadius);
      EXPECT_EQ(c.args[3], ratio) << printing;
    }
  }
}

TEST_F(PlotDataTest, TheColourIsBlackAfterPointsAndUnchangedWithout) {
  auto colour_of_next_dot = [](test::Environment& e) {
    e.graphics.FillStyle(4);
    e.graphics.IGrEllipse(0.5, 0.5, 0.01, 1.0);
    return e.screen.primitives.back().colour;
  };
  test::Environment reference;
  reference.graphics.IGrColour("Black");
  const Rgb black = colour_of_next_dot(reference);
  reference.graphics.IGrColour("Blue");
  const Rgb blue = colour_of_next_dot(reference);
  ASSERT_NE(black, blue);

  env.graphics.IGrColour("Blue");
  points({{0.0, 1.0}});
  plot();
  EXPECT_EQ(env.calls.back().op, "IGrColour");
  EXPECT_EQ(env.calls.back().text, "Black");
  EXPECT_EQ(colour_of_next_dot(env), black);

  env.graphics.IGrColour("Blue");
  points({});
  plot();
  for (const GraphicsCall& c : env.calls) EXPECT_NE(c.op, "IGrColour");
  EXPECT_EQ(colour_of_next_dot(env), blue);
}

TEST_F(PlotDataTest, DrawsTheStateNotTheGrid) {
  points({{0.5, 2.0}});
  env.dialog.user_set_cell(1014, 1, 1, "1.0");
  env.dialog.user_set_cell(1014, 2, 1, "1.0");
  plot();
  ASSERT_EQ(ellipses().size(), 1u);
  EXPECT_EQ(env.state.NDATA, 1);
  EXPECT_TRUE(env.console.lines.empty());
}

TEST_F(PlotDataTest, PredictionLineThroughTheHundredPoints) {
  std::vector<double> args;
  for (int i = 1; i <= NPRED; ++i) {
    env.state.PREDX(i) = -2.0f + 0.035f * static_cast<float>(i - 1);
    env.state.PREDY(i) = 0.4f + 0.021f * static_cast<float>(i - 1);
  }
  for (int i = 1; i <= NPRED; ++i) args.push_back(f(env.state.PREDX(i)));
  for (int i = 1; i <= NPRED; ++i) args.push_back(f(env.state.PREDY(i)));
  plot();
  const std::size_t primitives_before = env.screen.primitives.size();
  env.calls.clear();
  PLOTPREDLINE(env.state, env.ctx);
  const std::vector<std::string> expected = {
      call("IGrSelect", {3, 1019}),
      call("PresentationLayout", {}, "P"),
      call("LineWidth", {2, 23}),
      call("NewGraph", {6, 1, 100, 0, 0}),
      call("DataSetStyle", {1, 0, 0, 0, 223, 223}),
      call("PlotXY", args),
  };
  EXPECT_EQ(test::describe(env.calls), expected);

  // The line adds to the graph: nothing cleared, one line through the points
  // in order, placed by the plot units of the last PLOTDATA.
  const Primitive* line = nullptr;
  for (std::size_t k = primitives_before; k < env.screen.primitives.size(); ++k) {
    const Primitive& p = env.screen.primitives[k];
    EXPECT_NE(p.kind, Primitive::Kind::Clear);
    if (p.kind == Primitive::Kind::Polyline) line = &p;
  }
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->points.size(), static_cast<std::size_t>(NPRED));
  for (int i = 1; i <= NPRED; ++i) {
    const FPoint& q = line->points[static_cast<std::size_t>(i - 1)];
    EXPECT_NEAR(q.x, 0.15 + (f(env.state.PREDX(i)) + 2.0) * 0.8 / 3.5, 1e-6) << i;
    EXPECT_NEAR(q.y, 0.15 + f(env.state.PREDY(i)) * 0.8 / 3.0, 1e-6) << i;
  }
  EXPECT_EQ(line->pen.screen_width, 2);
  EXPECT_EQ(line->pen.hardcopy_width, 23);
  EXPECT_EQ(line->pen.colour, (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace tess
