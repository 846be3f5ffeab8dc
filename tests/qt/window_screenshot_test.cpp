// A picture of the main window with the sample data pasted and drawn, for a
// person to compare with the dialog's layout. The picture goes to the folder
// named by TESS_SCREENS, else to the temporary folder.
#include <QImage>

#include "context/context.h"
#include "dataset/plot_data.h"
#include "dataset/read_data.h"
#include "model/analysis_state.h"
#include "model/model_table.h"
#include "numerics/complex_optimiser.h"
#include "qt_test_support.h"
#include "resources/ids.h"
#include "runtime/uniform.h"
#include "support/environment.h"
#include "toolkit/qt/graph_field.h"
#include "toolkit/qt/image_canvas.h"
#include "window_fixture.h"

namespace tess::qt::test {
namespace {

using ScreenshotTest = WindowFixture;

TEST_F(ScreenshotTest, WindowWithTheSampleDataPastedAndGraphed) {
  Dialog& d = dialog();
  // The labels that start-up writes.
  for (int i = 1; i <= 6; ++i) d.WGridLabelRow(id::GRID_PARMS, i, PNAMES(i, 2));
  d.WGridLabelColumn(id::GRID_DATA, 1, "logCa  ");
  d.WGridLabelColumn(id::GRID_DATA, 2, "logTIon");

  paste_with_keys(grid(id::GRID_DATA), 1, 1, QString::fromStdString(::tess::test::sample_data('B')));
  paste_at(grid(id::GRID_PARMS), 1, 1, QString::fromStdString(::tess::test::sample_parameters('B')));

  AnalysisState state;
  state.MODOPT = 2;
  state.NPARM = NPARMS(2);
  UniformGenerator uniform;
  OptimiserWork optimiser;
  Context ctx{console, uniform, clock, d, toolkit->graphics(), optimiser, [this] { window().keep_alive(); }};
  READDATA(state, ctx);
  PLOTDATA(state, ctx);
  settle();
  EXPECT_EQ(state.NDATA, 36);

  const QImage shot = main_window().grab().toImage();
  EXPECT_EQ(shot.width(), main_window().width());
  const QString path = screens_path("window.png");
  EXPECT_TRUE(shot.save(path)) << path.toStdString();

  // The data markers are red and lie inside the graph field.
  const QImage graph = ui().graph()->grab().toImage();
  int red = 0;
  for (int y = 0; y < graph.height(); ++y) {
    for (int x = 0; x < graph.width(); ++x) {
      const QColor c = graph.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
    }
  }
  EXPECT_GT(red, 36);
}

}  // namespace
}  // namespace tess::qt::test
