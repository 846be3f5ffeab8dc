// The main program on the real window: start-up shows its labels, the close
// box asks the quit question, No keeps the program running, Exit and Yes end
// it with status 0.
#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <map>

#include "context/context.h"
#include "numerics/complex_optimiser.h"
#include "qt_test_support.h"
#include "resources/ids.h"
#include "runtime/uniform.h"
#include "shell/main_program.h"
#include "state/analysis_state.h"
#include "support/environment.h"
#include "toolkit/qt/dialog_widget.h"
#include "toolkit/qt/graph_field.h"
#include "toolkit/qt/grid_view.h"
#include "toolkit/qt/main_window.h"
#include "toolkit/qt/qt_toolkit.h"
#include "toolkit/qt/qt_window.h"
#include "window_fixture.h"

namespace tess::qt::test {
namespace {

// The program's objects on the real toolkit, as main() makes them.
class WindowMainTest : public ::testing::Test, protected ProgramOnToolkit {
 protected:
  // Every message box is answered Yes.
  void answer_yes() {
    window.set_box_hook([](QMessageBox& box) {
      QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Yes)->click(); });
    });
  }
  // The labels of the parameter grid's six rows, as the window shows them.
  QStringList parameter_row_labels() {
    QAbstractItemModel* parms = window.dialog_widget()->grid(id::GRID_PARMS)->model();
    QStringList labels;
    for (int r = 0; r < 6; ++r) labels << parms->headerData(r, Qt::Vertical).toString();
    return labels;
  }
  int run_main() { return MAIN(state, ctx, toolkit.window()); }
};

TEST_F(WindowMainTest, ProgramStartsAsksOnCloseAndEndsOnExitYes) {
  std::vector<QString> titles;
  window.set_box_hook([&titles](QMessageBox& box) {
    titles.push_back(box.windowTitle());
    // The close box is answered No, Exit is answered Yes.
    const auto answer = titles.size() == 1 ? QMessageBox::No : QMessageBox::Yes;
    QTimer::singleShot(0, &box, [&box, answer] { box.button(answer)->click(); });
  });

  QStringList row_labels, column_labels;
  QString model_shown;
  bool field_messages = false;
  QTimer::singleShot(0, [&] {
    // Start-up is done once the program waits for its first message.
    DialogWidget* ui = window.dialog_widget();
    ASSERT_NE(ui, nullptr);
    row_labels = parameter_row_labels();
    QAbstractItemModel* data = ui->grid(id::GRID_DATA)->model();
    for (int c = 0; c < 2; ++c) column_labels << data->headerData(c, Qt::Horizontal).toString();
    model_shown = ui->list(id::LIST_MODEL)->currentText();
    field_messages = window.queue().enabled(msg::FIELD_CHANGED);
    window.main_window()->close();
    window.main_window()->action(id::CMD_EXIT)->trigger();
  });

  EXPECT_EQ(run_main(), 0);
  EXPECT_EQ(row_labels, QStringList({"logLCMax", "logSlope", "logCaBrk", "StdDev", "", ""}));
  EXPECT_EQ(column_labels, QStringList({"logCa", "logTIon"}));
  EXPECT_EQ(model_shown, QStringLiteral("ModelB"));
  EXPECT_TRUE(field_messages);
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0], QStringLiteral("Exit Program"));
  EXPECT_EQ(window.main_window(), nullptr);  // closed down
}

TEST_F(WindowMainTest, ChoosingAnotherModelRelabelsTheParameterGrid) {
  answer_yes();

  QStringList row_labels;
  QTimer::singleShot(0, [&] {
    QComboBox* list = window.dialog_widget()->list(id::LIST_MODEL);
    press(list, Qt::Key_Up);  // ModelB -> ModelA
    when_idle(window, [&] {
      row_labels = parameter_row_labels();
      window.main_window()->action(id::CMD_EXIT)->trigger();
    });
  });

  EXPECT_EQ(run_main(), 0);
  EXPECT_EQ(state.MODOPT, 1);
  EXPECT_EQ(state.NPARM, 3);
  EXPECT_EQ(row_labels, QStringList({"logLCInt", "logSlope", "StdDev", "", "", ""}));
}

TEST_F(WindowMainTest, EstimateAndLimitsFromTheMenuFillTheWindow) {
  answer_yes();

  std::map<int, QString> fields;
  QStringList estimates, lower, upper;
  QString prediction_first, prediction_after;
  int marked = 0;
  bool saved = false;
  QTimer::singleShot(0, [&] {
    DialogWidget* ui = window.dialog_widget();
    paste_with_keys(*ui->grid(id::GRID_DATA), 1, 1, QString::fromStdString(::tess::test::sample_data('B')));
    paste_with_keys(*ui->grid(id::GRID_PARMS), 1, 1,
                    QString::fromStdString(::tess::test::sample_parameters('B')));
    window.main_window()->action(id::CMD_ESTIMATE)->trigger();
    window.main_window()->action(id::CMD_CONFLIM)->trigger();
    when_idle(window, [&] {
      DialogWidget* ui = window.dialog_widget();
      GridView* parms = ui->grid(id::GRID_PARMS);
      for (int f : {id::FIELD_AIC, id::FIELD_AICNULL, id::FIELD_FBEST, id::FIELD_CONVERGE}) {
        fields[f] = ui->field(f)->text().trimmed();
      }
      QAbstractItemModel* p = parms->model();
      for (int r = 0; r < 4; ++r) {
        estimates << p->index(r, 4).data().toString().trimmed();
        lower << p->index(r, 6).data().toString().trimmed();
        upper << p->index(r, 12).data().toString().trimmed();
      }
      QAbstractItemModel* line = ui->grid(id::GRID_PREDLINE)->model();
      prediction_first = line->index(0, 1).data().toString();
      prediction_after = line->index(100, 1).data().toString();
      const QImage graph = ui->graph()->grab().toImage();
      for (int y = 0; y < graph.height(); ++y) {
        for (int x = 0; x < graph.width(); ++x) {
          if (graph.pixelColor(x, y) != QColor(Qt::white)) ++marked;
        }
      }
      // A picture of the results for a person to look at.
      saved = window.main_window()->grab().save(screens_path("window-results.png"));
      window.main_window()->action(id::CMD_EXIT)->trigger();
    });
  });

  EXPECT_EQ(run_main(), 0);
  EXPECT_TRUE(saved);
  EXPECT_EQ(state.NDATA, 36);
  EXPECT_TRUE(state.GRAPHSHOWN);
  for (auto& [f, text] : fields) {
    EXPECT_FALSE(text.isEmpty()) << f;
    EXPECT_FALSE(text.contains(QLatin1Char('*'))) << f;
  }
  // The fields show the state's numbers in their own formats.
  bool ok = false;
  EXPECT_NEAR(fields[id::FIELD_FBEST].toDouble(&ok), state.FBEST, 1e-8);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(fields[id::FIELD_AIC].toDouble(&ok), state.AIC, 1e-4);
  EXPECT_TRUE(ok);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(estimates[k].toDouble(), state.PEST(k + 1), 1e-6);
    EXPECT_FALSE(lower[k].isEmpty());
    EXPECT_FALSE(upper[k].isEmpty());
  }
  EXPECT_FALSE(prediction_first.isEmpty());
  EXPECT_TRUE(prediction_after.isEmpty());  // 100 points
  EXPECT_GT(marked, 1000);                  // axes, numbers, markers and the line
}

// A command refused for its inputs shows its warning on the window; once it
// is answered, the window shows what it showed before.
TEST_F(WindowMainTest, ARefusedCommandWarnsAndLeavesTheWindowAsItWas) {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int boxes = 0;
  window.set_box_hook([&](QMessageBox& box) {
    if (++boxes == 1) {
      title = box.windowTitle();
      text = box.text();
      icon = box.icon();
      QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
    } else {
      QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Yes)->click(); });
    }
  });

  auto shown = [this] {
    QStringList out;
    DialogWidget* ui = window.dialog_widget();
    for (int g : {id::GRID_DATA, id::GRID_PARMS, id::GRID_PREDLINE, id::GRID_HISTORY}) {
      QAbstractItemModel* m = ui->grid(g)->model();
      for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) out << m->index(r, c).data().toString();
    }
    for (int f : {id::FIELD_AIC, id::FIELD_AICNULL, id::FIELD_FBEST, id::FIELD_CONVERGE})
      out << ui->field(f)->text();
    return out;
  };
  QStringList before, after;
  QImage graph_before, graph_after;
  QTimer::singleShot(0, [&] {
    DialogWidget* ui = window.dialog_widget();
    paste_with_keys(*ui->grid(id::GRID_DATA), 1, 1, QString::fromStdString(::tess::test::sample_data('B')));
    paste_with_keys(*ui->grid(id::GRID_PARMS), 1, 1,
                    QString::fromStdString(::tess::test::sample_parameters('B')));
    paste_with_keys(*ui->grid(id::GRID_PARMS), 3, 2, QStringLiteral("2,5"));  // ParmMin of logSlope
    window.main_window()->action(id::CMD_GRAPH)->trigger();
    when_idle(window, [&] {
      before = shown();
      graph_before = window.dialog_widget()->graph()->grab().toImage();
      window.main_window()->action(id::CMD_ESTIMATE)->trigger();
      when_idle(window, [&] {
        after = shown();
        graph_after = window.dialog_widget()->graph()->grab().toImage();
        window.main_window()->action(id::CMD_EXIT)->trigger();
      });
    });
  });

  EXPECT_EQ(run_main(), 0);
  EXPECT_EQ(boxes, 2);  // the warning, then the quit question
  EXPECT_EQ(title, QStringLiteral("Estimate Parameters"));
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_TRUE(
      text.contains(QStringLiteral("logSlope, ParmMin: \"2,5\" is not a number (a decimal comma; type 2.5)")))
      << text.toStdString();
  EXPECT_FALSE(before.isEmpty());
  EXPECT_EQ(after, before);
  EXPECT_EQ(graph_after, graph_before);
  EXPECT_EQ(state.MODE, 0);  // never set: the command did not run
  EXPECT_EQ(state.fitted.form, 0);
}

}  // namespace
}  // namespace tess::qt::test
