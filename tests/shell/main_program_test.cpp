#include "shell/main_program.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/confidence_limits.h"
#include "commands/estimate.h"
#include "commands/qa_simulation.h"
#include "dataset/read_data.h"
#include "graph/plot_data.h"
#include "numerics/model_forms.h"
#include "report/output_results.h"
#include "shell/shell_fixture.h"

namespace tess {
namespace {

using test::all_empty;
using test::cells;
using test::field_text;
using test::row_labels;
using test::ScriptedWindow;

const std::string kBlank8 = "        ";
const std::vector<std::string> kLabelsB = {"logLCMax", "logSlope", "logCaBrk", "StdDev  ", kBlank8, kBlank8};
const std::vector<std::string> kLabelsA = {"logLCInt", "logSlope", "StdDev  ", kBlank8, kBlank8, kBlank8};
const std::vector<std::string> kClearGraph = {"IGrSelect 3 1019", "GraphicsClear"};

using MainProgramTest = test::ShellTest;

TEST(MainProgramStartUp, OpensTheWindowLabelsTheGridsAndEndsWithStatusZero) {
  auto owned = std::make_unique<test::Environment>();
  test::Environment& env = *owned;
  env.state.MODOPT = 0;  // as at process start
  env.state.NPARM = 0;
  ScriptedWindow window;
  const int status = MAIN(env.state, env.ctx, window);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(window.initialised);
  EXPECT_TRUE(window.opened);
  EXPECT_EQ(window.open_flags, 67);
  EXPECT_EQ(window.open_x, 500);
  EXPECT_EQ(window.open_y, 100);
  EXPECT_EQ(window.open_menu, 30001);
  EXPECT_EQ(window.open_dialog, 110);
  EXPECT_EQ(window.open_title, "Tessivane Development");
  EXPECT_TRUE(window.field_messages);
  EXPECT_TRUE(window.closed);
  EXPECT_EQ(window.boxes.size(), 1u);  // the close request of the empty script

  EXPECT_EQ(env.dialog.selected_dialog(), 110);
  EXPECT_EQ(env.state.MODOPT, 2);
  EXPECT_EQ(env.state.NPARM, 4);
  EXPECT_EQ(row_labels(env.dialog, id::GRID_PARMS), kLabelsB);
  const GridModel& data = env.dialog.grid(id::GRID_DATA);
  EXPECT_EQ(data.column_labels[0], "logCa  ");
  EXPECT_EQ(data.column_labels[1], "logTIon");
  const ListModel& models = env.dialog.list(id::LIST_MODEL);
  ASSERT_EQ(models.selected, 2);
  EXPECT_EQ(models.items[1], "ModelB");
  // Nothing else at start: no drawing, no console line, the state untouched.
  EXPECT_TRUE(env.calls.empty());
  EXPECT_TRUE(env.console.lines.empty());
  EXPECT_EQ(env.state.NDATA, 0);
  EXPECT_EQ(env.state.MODE, 0);
  EXPECT_EQ(env.state.KFIX, 0);
  EXPECT_FALSE(env.state.GRAPHSHOWN);
}

TEST_F(MainProgramTest, StartUpRunsInOrderBeforeTheFirstWait) {
  std::vector<std::string> labels_at_first_wait;
  window.then(msg::EXPOSE, 0, [&] { labels_at_first_wait = row_labels(env.dialog, id::GRID_PARMS); });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(labels_at_first_wait, kLabelsB);
  const std::vector<std::string> expected = {"WInitialise",
                                             "WindowOpen 67 500 100 30001 110 Tessivane Development",
                                             "WMessageEnable 10 1",
                                             "WMessage",  // the expose: nothing shown yet, nothing drawn
                                             "WMessage",  // the close request
                                             "WMessageBox",
                                             "WInfoDialog 4",
                                             "WindowClose"};
  EXPECT_EQ(window.log, expected);
  EXPECT_TRUE(env.calls.empty());
  EXPECT_TRUE(ran.empty());
}

TEST(MainProgramCommands, TheMenuStartsTheEngineAndTheReport) {
  using Fn = void (*)(AnalysisState&, Context&);
  const Commands c = program_commands();
  ASSERT_NE(c.estimate.target<Fn>(), nullptr);
  EXPECT_EQ(*c.estimate.target<Fn>(), &ESTIMATE);
  ASSERT_NE(c.conf_limits.target<Fn>(), nullptr);
  EXPECT_EQ(*c.conf_limits.target<Fn>(), &CLCALC);
  ASSERT_NE(c.qa_sim.target<Fn>(), nullptr);
  EXPECT_EQ(*c.qa_sim.target<Fn>(), &QASIM);
  ASSERT_NE(c.output.target<Fn>(), nullptr);
  EXPECT_EQ(*c.output.target<Fn>(), &OUTPUTRESULTS);
}

// --- The quit question -------------------------------------------------------

struct QuitCase {
  int type;  // Exit or the close request
  int value1;
  int answer;
  bool quits;
};

class QuitTest : public test::ShellTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, OnlyNoKeepsTheLoopRunning) {
  const QuitCase q = GetParam();
  window.then(q.type, q.value1);
  window.answer(q.answer);
  window.then(msg::MENU, id::CMD_OUTPUT);  // handled only when the loop goes on
  EXPECT_EQ(run(), 0);
  ASSERT_GE(window.boxes.size(), 1u);
  for (const ScriptedWindow::Box& b : window.boxes) {
    EXPECT_EQ(b.buttons, 3);
    EXPECT_EQ(b.icon, 2);
    EXPECT_EQ(b.default_button, 1);
    EXPECT_EQ(b.text, "Do you really want to quit?");
    EXPECT_EQ(b.title, "Exit Program");
  }
  if (q.quits) {
    EXPECT_EQ(window.boxes.size(), 1u);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(window.pending(), 1u);  // no wait after the answer
  } else {
    EXPECT_EQ(window.boxes.size(), 2u);  // the second: the script's closing request
    EXPECT_EQ(ran, std::vector<std::string>{"OUTPUTRESULTS"});
    EXPECT_EQ(window.pending(), 0u);
  }
  ASSERT_GE(window.log.size(), 3u);
  EXPECT_EQ(window.log.back(), "WindowClose");
  EXPECT_EQ(window.log[window.log.size() - 2], "WInfoDialog 4");
  EXPECT_TRUE(env.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuitTest,
    ::testing::Values(QuitCase{msg::MENU, id::CMD_EXIT, 2, false}, QuitCase{msg::MENU, id::CMD_EXIT, 1, true},
                      QuitCase{msg::MENU, id::CMD_EXIT, 0, true}, QuitCase{msg::CLOSE_REQUEST, 0, 2, false},
                      QuitCase{msg::CLOSE_REQUEST, 0, 1, true}, QuitCase{msg::CLOSE_REQUEST, 0, 0, true}));

TEST(MainProgramQuit, ScriptedNoThenYes) {
  auto owned = std::make_unique<test::Environment>();
  test::Environment& env = *owned;
  ScriptedWindow window;
  window.then(msg::CLOSE_REQUEST);
  window.answer(2);
  window.then(msg::MENU, id::CMD_EXIT);
  window.answer(2);
  window.then(msg::MENU, id::CMD_EXIT);
  window.answer(1);
  window.then(msg::MENU, id::CMD_GRAPH);
  EXPECT_EQ(MAIN(env.state, env.ctx, window), 0);
  EXPECT_EQ(window.boxes.size(), 3u);
  EXPECT_EQ(window.boxes.back().text, "Do you really want to quit?");
  EXPECT_EQ(window.boxes.back().title, "Exit Program");
  EXPECT_TRUE(window.closed);
  EXPECT_EQ(window.pending(), 1u);  // Graph Data never waited for
  EXPECT_TRUE(env.calls.empty());
}

TEST(ConfirmQuit, FlagIsFalseOnlyForNo) {
  for (const auto& [answer, flag] : std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {0, true}}) {
    ScriptedWindow window;
    window.answer(answer);
    bool quit = !flag;
    CONFIRMQUIT(window, quit);
    EXPECT_EQ(quit, flag) << answer;
    EXPECT_EQ(window.boxes.size(), 1u);
  }
}

// --- The menu commands ------------------------------------------------------

TEST_F(MainProgramTest, EstimateParametersClearsItsOutputsThenRunsInModeOne) {
  fill_parameters();
  fill_outputs();
  fill_data();
  env.state.GRAPHSHOWN = true;  // left by an earlier Confidence Limits
  const std::vector<std::string> before = cells(env.dialog, id::GRID_PARMS);
  const std::vector<std::string> data_before = cells(env.dialog, id::GRID_DATA);
  const std::string aic = field_text(env.dialog, id::FIELD_AIC);
  const std::string aicnull = field_text(env.dialog, id::FIELD_AICNULL);
  const std::string fbest = field_text(env.dialog, id::FIELD_FBEST);
  const std::string converge = field_text(env.dialog, id::FIELD_CONVERGE);
  bool checked = false;
  on_estimate = [&](AnalysisState& s, Context&) {
    checked = true;
    EXPECT_EQ(s.MODE, 1);
    EXPECT_TRUE(s.GRAPHSHOWN);
    EXPECT_TRUE(all_empty(env.dialog, id::GRID_PREDLINE));
    EXPECT_TRUE(all_empty(env.dialog, id::GRID_HISTORY));
    const std::vector<std::string> now = cells(env.dialog, id::GRID_PARMS);
    for (int r = 1; r <= 6; ++r) {
      for (int c = 1; c <= 20; ++c) {
        const std::size_t k = static_cast<std::size_t>((r - 1) * 20 + (c - 1));
        if (r <= 4 && c >= 5 && c <= 18) {
          EXPECT_EQ(now[k], "") << "column " << c << " row " << r;
        } else {
          EXPECT_NE(before[k], "");
          EXPECT_EQ(now[k], before[k]) << "column " << c << " row " << r;
        }
      }
    }
    EXPECT_EQ(field_text(env.dialog, id::FIELD_AIC), aic);
    EXPECT_EQ(field_text(env.dialog, id::FIELD_AICNULL), aicnull);
    EXPECT_EQ(field_text(env.dialog, id::FIELD_FBEST), fbest);
    EXPECT_EQ(field_text(env.dialog, id::FIELD_CONVERGE), converge);
    EXPECT_EQ(cells(env.dialog, id::GRID_DATA), data_before);
    EXPECT_EQ(test::describe(env.calls), kClearGraph);
    // The grids first, in order, then the graph.
    std::vector<std::vector<int>> expected = {{id::GRID_PREDLINE, 0, 0}, {id::GRID_HISTORY, 0, 0}};
    for (int r = 1; r <= 4; ++r)
      for (int c = 5; c <= 18; ++c) expected.push_back({id::GRID_PARMS, c, r});
    std::vector<std::vector<int>> seen;
    for (const Change& ch : changes) {
      seen.push_back({ch.control, ch.column, ch.row});
      EXPECT_EQ(ch.graphics_calls, 0u);
    }
    EXPECT_EQ(seen, expected);
  };
  window.then(msg::MENU, id::CMD_ESTIMATE, [&] { watch(); });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(checked);
  EXPECT_EQ(ran, std::vector<std::string>{"ESTIMATE"});
  ASSERT_FALSE(env.screen.primitives.empty());
  EXPECT_EQ(env.screen.primitives.back().kind, Primitive::Kind::Clear);
}

TEST_F(MainProgramTest, ConfidenceLimitsClearsOnlyTheLimitsThenRunsInModeTwo) {
  fill_parameters();
  fill_outputs();
  const std::vector<std::string> before = cells(env.dialog, id::GRID_PARMS);
  const std::vector<std::string> predline = cells(env.dialog, id::GRID_PREDLINE);
  const std::vector<std::string> history = cells(env.dialog, id::GRID_HISTORY);
  bool checked = false;
  on_limits = [&](AnalysisState& s, Context&) {
    checked = true;
    EXPECT_EQ(s.MODE, 2);
    const std::vector<std::string> now = cells(env.dialog, id::GRID_PARMS);
    for (int r = 1; r <= 6; ++r) {
      for (int c = 1; c <= 20; ++c) {
        const std::size_t k = static_cast<std::size_t>((r - 1) * 20 + (c - 1));
        if (r <= 4 && c >= 7 && c <= 18) {
          EXPECT_EQ(now[k], "") << "column " << c << " row " << r;
        } else {
          EXPECT_EQ(now[k], before[k]) << "column " << c << " row " << r;
        }
      }
    }
    EXPECT_EQ(cells(env.dialog, id::GRID_PREDLINE), predline);
    EXPECT_EQ(cells(env.dialog, id::GRID_HISTORY), history);
    EXPECT_TRUE(env.calls.empty());  // the graph keeps its contents
    std::vector<std::vector<int>> expected;
    for (int r = 1; r <= 4; ++r)
      for (int c = 7; c <= 18; ++c) expected.push_back({id::GRID_PARMS, c, r});
    std::vector<std::vector<int>> seen;
    for (const Change& ch : changes) seen.push_back({ch.control, ch.column, ch.row});
    EXPECT_EQ(seen, expected);
  };
  window.then(msg::MENU, id::CMD_CONFLIM, [&] { watch(); });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(checked);
  EXPECT_EQ(ran, std::vector<std::string>{"CLCALC"});
}

TEST_F(MainProgramTest, SimulationAndReportRunAsTheyAreWithTheModeLeftAlone) {
  fill_parameters();
  fill_outputs();
  std::vector<int> modes;
  on_estimate = [&](AnalysisState& s, Context&) { modes.push_back(s.MODE); };
  on_limits = [&](AnalysisState& s, Context&) {
    modes.push_back(s.MODE);
    s.GRAPHSHOWN = true;
  };
  on_qasim = [&](AnalysisState& s, Context&) {
    modes.push_back(s.MODE);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(env.calls.empty());
    s.MODE = 4;  // as the simulation leaves it
  };
  on_output = [&](AnalysisState& s, Context&) {
    modes.push_back(s.MODE);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(env.calls.empty());
  };
  window.then(msg::MENU, id::CMD_ESTIMATE);
  window.then(msg::MENU, id::CMD_CONFLIM);
  window.then(msg::MENU, id::CMD_QASIM, [&] { watch(); });
  window.then(msg::MENU, id::CMD_OUTPUT, [&] { watch(); });
  window.then(msg::MENU, id::CMD_ESTIMATE);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(ran, (std::vector<std::string>{"ESTIMATE", "CLCALC", "QASIM", "OUTPUTRESULTS", "ESTIMATE"}));
  EXPECT_EQ(modes, (std::vector<int>{1, 2, 2, 4, 1}));
  EXPECT_TRUE(env.state.GRAPHSHOWN);  // Estimate Parameters leaves it set
}

TEST_F(MainProgramTest, GraphDataReadsTheGridAndDrawsTheLineOnlyWhileShown) {
  fill_data();
  for (int i = 1; i <= NPRED; ++i) {
    env.state.PREDX(i) = -2.0f + 0.035f * static_cast<float>(i);
    env.state.PREDY(i) = 0.5f + 0.02f * static_cast<float>(i);
  }
  std::vector<std::string> first, second;
  window.then(msg::MENU, id::CMD_GRAPH, [&] { watch(); });
  window.then(msg::MENU, id::CMD_CONFLIM, [&] { first = test::describe(env.calls); });
  on_limits = [](AnalysisState& s, Context&) { s.GRAPHSHOWN = true; };
  window.then(msg::MENU, id::CMD_GRAPH, [&] { watch(); });
  window.then(msg::RESIZE, 0, [&] { second = test::describe(env.calls); });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(env.state.NDATA, 4);
  EXPECT_EQ(env.console.lines.size(), 8u);  // the echo of each reading
  EXPECT_EQ(env.console.lines[3], "  4  -2.50000  -0.50000");
  EXPECT_EQ(first, test::graph_trace(env.state, false));
  EXPECT_EQ(second, test::graph_trace(env.state, true));
  EXPECT_NE(first, second);
}

TEST_F(MainProgramTest, ExposeRedrawsOnlyWhileTheGraphIsShown) {
  fill_data();
  std::vector<std::string> at_start, after_estimate, after_limits, after_change;
  on_estimate = [](AnalysisState& s, Context& c) {
    READDATA(s, c);
    PLOTDATA(s, c);
  };
  on_limits = [](AnalysisState& s, Context&) { s.GRAPHSHOWN = true; };
  window.then(msg::EXPOSE, 0, [&] { watch(); });
  window.then(msg::MENU, id::CMD_ESTIMATE, [&] { at_start = test::describe(env.calls); });
  window.then(msg::EXPOSE, 0, [&] { watch(); });
  window.then(msg::MENU, id::CMD_CONFLIM, [&] { after_estimate = test::describe(env.calls); });
  window.then(msg::EXPOSE, 0, [&] { watch(); });
  window.then(msg::FIELD_CHANGED, id::LIST_MODEL, [&] {
    after_limits = test::describe(env.calls);
    env.dialog.user_select_item(id::LIST_MODEL, 1);
  });
  window.then(msg::EXPOSE, 0, [&] { watch(); });
  window.then(msg::MENU, id::CMD_GRAPH, [&] {
    after_change = test::describe(env.calls);
    watch();
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(at_start.empty());
  EXPECT_TRUE(after_estimate.empty());
  EXPECT_EQ(after_limits, test::graph_trace(env.state, true));
  EXPECT_TRUE(after_change.empty());
  EXPECT_FALSE(env.state.GRAPHSHOWN);
  // Graph Data after the change: axes and dots, no line.
  EXPECT_EQ(test::describe(env.calls), test::graph_trace(env.state, false));
}

// --- The model list ----------------------------------------------------------

struct FormCase {
  int item;
  const char* typed;  // or null: the item chosen from the list
  int modopt;
  int nparm;
  std::vector<std::string> labels;
};

class ModelChangeTest : public test::ShellTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(ModelChangeTest, AnotherFormRelabelsAndClearsAllOutputs) {
  const FormCase f = GetParam();
  fill_parameters();
  fill_outputs();
  fill_data();
  env.state.GRAPHSHOWN = true;
  env.state.PEST(1) = 1.5;
  env.state.LCL(2) = -0.25;
  env.state.MODE = 2;
  const std::vector<std::string> data_before = cells(env.dialog, id::GRID_DATA);
  const std::vector<std::string> parm_columns = env.dialog.grid(id::GRID_PARMS).column_labels;
  const std::string aic = field_text(env.dialog, id::FIELD_AIC);
  const std::string aicnull = field_text(env.dialog, id::FIELD_AICNULL);
  const std::string fbest = field_text(env.dialog, id::FIELD_FBEST);
  const std::string converge = field_text(env.dialog, id::FIELD_CONVERGE);
  window.then(msg::FIELD_CHANGED, id::LIST_MODEL, [&] {
    if (f.typed)
      env.dialog.user_set_list_text(id::LIST_MODEL, f.typed);
    else
      env.dialog.user_select_item(id::LIST_MODEL, f.item);
    watch();
  });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(env.state.MODOPT, f.modopt);
  EXPECT_EQ(env.state.NPARM, f.nparm);
  EXPECT_EQ(env.state.NPARM, NPARMS(f.modopt));
  EXPECT_EQ(row_labels(env.dialog, id::GRID_PARMS), f.labels);
  EXPECT_EQ(env.dialog.grid(id::GRID_PARMS).column_labels, parm_columns);
  EXPECT_TRUE(all_empty(env.dialog, id::GRID_PARMS));
  EXPECT_TRUE(all_empty(env.dialog, id::GRID_PREDLINE));
  EXPECT_TRUE(all_empty(env.dialog, id::GRID_HISTORY));
  EXPECT_FALSE(env.state.GRAPHSHOWN);
  EXPECT_EQ(test::describe(env.calls), kClearGraph);
  ASSERT_FALSE(env.screen.primitives.empty());
  EXPECT_EQ(env.screen.primitives.back().kind, Primitive::Kind::Clear);
  EXPECT_EQ(env.dialog.selected_dialog(), 110);
  // What a model change leaves alone.
  EXPECT_EQ(field_text(env.dialog, id::FIELD_AIC), aic);
  EXPECT_EQ(field_text(env.dialog, id::FIELD_AICNULL), aicnull);
  EXPECT_EQ(field_text(env.dialog, id::FIELD_FBEST), fbest);
  EXPECT_EQ(field_text(env.dialog, id::FIELD_CONVERGE), converge);
  EXPECT_EQ(cells(env.dialog, id::GRID_DATA), data_before);
  EXPECT_EQ(env.state.PEST(1), 1.5);
  EXPECT_EQ(env.state.LCL(2), -0.25);
  EXPECT_EQ(env.state.MODE, 2);
  EXPECT_EQ(env.state.NDATA, 0);
  EXPECT_TRUE(ran.empty());
  // Relabelled first, then the three grids emptied.
  std::vector<int> controls;
  for (const Change& ch : changes) controls.push_back(ch.control);
  ASSERT_GE(controls.size(), 3u);
  EXPECT_EQ(std::vector<int>(controls.end() - 3, controls.end()),
            (std::vector<int>{id::GRID_PARMS, id::GRID_PREDLINE, id::GRID_HISTORY}));
  for (const Change& ch : changes) EXPECT_EQ(ch.graphics_calls, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ModelChangeTest,
    ::testing::Values(
        FormCase{1, nullptr, 1, 3, kLabelsA},
        FormCase{3, nullptr, 3, 4, {"logLCMax", "logCaMin", "logSharp", "StdDev  ", kBlank8, kBlank8}},
        FormCase{4, nullptr, 4, 4, kLabelsB},
        FormCase{5, nullptr, 5, 4, {"logLCMax", "logSlope", "logLCInt", "StdDev  ", kBlank8, kBlank8}},
        FormCase{0, "modela", 1, 3, kLabelsA},
        FormCase{0, "MODELE", 5, 4, {"logLCMax", "logSlope", "logLCInt", "StdDev  ", kBlank8, kBlank8}}));

struct NoChangeCase {
  const char* name;
  int item;                      // chosen from the list, when typed is null
  const char* typed;             // typed into the list's edit part
  const char* shown = "ModelB";  // what the list shows afterwards
};

class ModelNoChangeTest : public test::ShellTest, public ::testing::WithParamInterface<NoChangeCase> {};

TEST_P(ModelNoChangeTest, NothingChangesAndTheListShowsTheCurrentForm) {
  const NoChangeCase n = GetParam();
  fill_parameters();
  fill_outputs();
  env.state.GRAPHSHOWN = true;
  const std::vector<std::string> parms = cells(env.dialog, id::GRID_PARMS);
  const std::vector<std::string> predline = cells(env.dialog, id::GRID_PREDLINE);
  const std::vector<std::string> history = cells(env.dialog, id::GRID_HISTORY);
  std::vector<Change> list_changes;
  window.then(msg::FIELD_CHANGED, id::LIST_MODEL, [&] {
    if (n.typed)
      env.dialog.user_set_list_text(id::LIST_MODEL, n.typed);
    else
      env.dialog.user_select_item(id::LIST_MODEL, n.item);
    watch();
  });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(env.state.MODOPT, 2);
  EXPECT_EQ(env.state.NPARM, 4);
  EXPECT_TRUE(env.state.GRAPHSHOWN);
  EXPECT_EQ(row_labels(env.dialog, id::GRID_PARMS), kLabelsB);
  EXPECT_EQ(cells(env.dialog, id::GRID_PARMS), parms);
  EXPECT_EQ(cells(env.dialog, id::GRID_PREDLINE), predline);
  EXPECT_EQ(cells(env.dialog, id::GRID_HISTORY), history);
  EXPECT_TRUE(env.calls.empty());
  for (const Change& ch : changes) EXPECT_EQ(ch.control, id::LIST_MODEL);
  int item = 0;
  std::string text;
  env.dialog.WDialogGetMenu(id::LIST_MODEL, item, text);
  EXPECT_EQ(item, 2);
  EXPECT_EQ(text, n.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ModelNoChangeTest,
    ::testing::Values(NoChangeCase{"SameForm", 2, nullptr}, NoChangeCase{"Blank6", 6, nullptr},
                      NoChangeCase{"Blank7", 7, nullptr}, NoChangeCase{"Blank8", 8, nullptr},
                      NoChangeCase{"Blank9", 9, nullptr},
                      NoChangeCase{"TypedSameForm", 0, "modelb", "modelb"},
                      NoChangeCase{"TypedNoForm", 0, "ModelZ"}, NoChangeCase{"TypedPrefix", 0, "Model"},
                      NoChangeCase{"Empty", 0, ""}),
    [](const ::testing::TestParamInfo<NoChangeCase>& i) { return std::string(i.param.name); });

TEST_F(MainProgramTest, TheSameFormChosenAgainChangesNothingAtAll) {
  fill_parameters();
  fill_outputs();
  env.state.GRAPHSHOWN = true;
  window.then(msg::FIELD_CHANGED, id::LIST_MODEL, [&] { watch(); });  // the list still on "ModelB"
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(env.calls.empty());
  EXPECT_TRUE(env.state.GRAPHSHOWN);
}

TEST_F(MainProgramTest, ABlankEntryAfterAChangePutsTheListBackOnTheNewForm) {
  window.then(msg::FIELD_CHANGED, id::LIST_MODEL, [&] { env.dialog.user_select_item(id::LIST_MODEL, 1); });
  window.then(msg::FIELD_CHANGED, id::LIST_MODEL, [&] { env.dialog.user_select_item(id::LIST_MODEL, 7); });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(env.state.MODOPT, 1);
  EXPECT_EQ(env.state.NPARM, 3);
  EXPECT_EQ(row_labels(env.dialog, id::GRID_PARMS), kLabelsA);
  EXPECT_EQ(env.dialog.list(id::LIST_MODEL).selected, 1);
}

TEST_F(MainProgramTest, BackToTheStartFormRelabelsItsRows) {
  window.then(msg::FIELD_CHANGED, id::LIST_MODEL, [&] { env.dialog.user_select_item(id::LIST_MODEL, 1); });
  window.then(msg::FIELD_CHANGED, id::LIST_MODEL, [&] { env.dialog.user_select_item(id::LIST_MODEL, 2); });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(env.state.MODOPT, 2);
  EXPECT_EQ(env.state.NPARM, 4);
  EXPECT_EQ(row_labels(env.dialog, id::GRID_PARMS), kLabelsB);
}

// --- Messages that do nothing --------------------------------------------------

struct IgnoredCase {
  const char* name;
  int type;
  int value1;
};

class IgnoredMessageTest : public test::ShellTest, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredMessageTest, DoesNothing) {
  const IgnoredCase m = GetParam();
  fill_parameters();
  fill_outputs();
  fill_data();
  const std::vector<std::string> parms = cells(env.dialog, id::GRID_PARMS);
  window.then(m.type, m.value1, [&] {
    // What the user did to raise a field-changed message.
    env.dialog.user_select_item(id::LIST_SPECIES, 3);
    env.dialog.user_set_field_text(id::FIELD_HDRPREFIX, "Lab 7");
    env.dialog.user_select_item(id::LIST_MODEL, 4);  // not yet reported
    watch();
  });
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(env.calls.empty());
  EXPECT_TRUE(env.console.lines.empty());
  EXPECT_EQ(window.boxes.size(), 1u);  // the closing request only
  EXPECT_EQ(env.state.MODOPT, 2);
  EXPECT_EQ(env.state.NDATA, 0);
  EXPECT_EQ(env.state.MODE, 0);
  EXPECT_EQ(cells(env.dialog, id::GRID_PARMS), parms);
  EXPECT_EQ(row_labels(env.dialog, id::GRID_PARMS), kLabelsB);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, IgnoredMessageTest,
    ::testing::Values(IgnoredCase{"SpeciesList", msg::FIELD_CHANGED, id::LIST_SPECIES},
                      IgnoredCase{"HeaderPrefix", msg::FIELD_CHANGED, id::FIELD_HDRPREFIX},
                      IgnoredCase{"DataGrid", msg::FIELD_CHANGED, id::GRID_DATA},
                      IgnoredCase{"PopupCommand", msg::MENU, id::CMD_POPUP},
                      IgnoredCase{"UnknownCommand", msg::MENU, 40008},
                      IgnoredCase{"CommandZero", msg::MENU, 0}, IgnoredCase{"Resize", msg::RESIZE, 0},
                      IgnoredCase{"ModelListAsOtherType", 99, id::LIST_MODEL},
                      IgnoredCase{"ExposeNotShown", msg::EXPOSE, 0}),
    [](const ::testing::TestParamInfo<IgnoredCase>& i) { return std::string(i.param.name); });

// --- The real commands ---------------------------------------------------------

TEST(MainProgramSamples, GraphDataOnASampleDataSet) {
  auto owned = std::make_unique<test::Environment>();
  test::Environment& env = *owned;
  ScriptedWindow window;
  env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data('B'));
  window.then(msg::MENU, id::CMD_GRAPH);
  EXPECT_EQ(MAIN(env.state, env.ctx, window), 0);
  EXPECT_EQ(env.state.NDATA, 36);
  EXPECT_EQ(env.console.lines.size(), 36u);
  EXPECT_EQ(test::describe(env.calls), test::graph_trace(env.state, false));
}

// The whole road on a sample data set with the real commands: the loop's
// clearing around the engine keeps the user's inputs and the simulation's
// columns, Confidence Limits makes the line part of every redraw, and a
// model change takes it out again.
TEST(MainProgramSamples, EstimateThenLimitsThenAnotherForm) {
  auto owned = std::make_unique<test::Environment>();
  test::Environment& env = *owned;
  ScriptedWindow window;
  env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data('B'));
  env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters('B'));
  for (int r = 1; r <= 4; ++r) {
    env.dialog.WGridPutCellDouble(id::GRID_PARMS, 19, r, 90.0 + r);
    env.dialog.WGridPutCellDouble(id::GRID_PARMS, 20, r, 0.25 * r);
  }
  auto column = [&](int c) {
    std::vector<std::string> out;
    for (int r = 1; r <= 6; ++r) out.push_back(test::describe(env.dialog.grid(id::GRID_PARMS).at(c, r)));
    return out;
  };
  std::vector<std::vector<std::string>> inputs;
  for (int c : {1, 2, 3, 4, 19, 20}) inputs.push_back(column(c));
  std::vector<std::vector<std::string>> after_estimate, after_limits;
  auto numbers = [&](int c) {
    int n = 0;
    for (int r = 1; r <= 4; ++r) n += env.dialog.grid(id::GRID_PARMS).at(c, r).state == Cell::State::Number;
    return n;
  };
  int estimates = 0, limits_after_estimate = -1, limits = 0;
  bool shown_after_estimate = true;
  std::vector<std::string> expose_trace;
  window.then(msg::MENU, id::CMD_ESTIMATE);
  window.then(msg::MENU, id::CMD_CONFLIM, [&] {
    shown_after_estimate = env.state.GRAPHSHOWN;
    estimates = numbers(5);
    limits_after_estimate = numbers(7) + numbers(13);
    for (int c : {1, 2, 3, 4, 19, 20}) after_estimate.push_back(column(c));
  });
  window.then(msg::EXPOSE, 0, [&] {
    for (int c : {1, 2, 3, 4, 19, 20}) after_limits.push_back(column(c));
    limits = numbers(7) + numbers(13);
    env.calls.clear();
  });
  window.then(msg::FIELD_CHANGED, id::LIST_MODEL, [&] {
    expose_trace = test::describe(env.calls);
    env.dialog.user_select_item(id::LIST_MODEL, 1);
  });
  window.then(msg::EXPOSE, 0, [&] { env.calls.clear(); });
  EXPECT_EQ(MAIN(env.state, env.ctx, window), 0);

  EXPECT_EQ(env.state.NDATA, 36);
  EXPECT_FALSE(shown_after_estimate);
  EXPECT_EQ(estimates, 4);
  EXPECT_EQ(limits_after_estimate, 0);
  EXPECT_EQ(limits, 8);
  EXPECT_EQ(after_estimate, inputs);
  EXPECT_EQ(after_limits, inputs);
  EXPECT_EQ(expose_trace, test::graph_trace(env.state, true));
  EXPECT_TRUE(env.calls.empty());  // the expose after the change
  EXPECT_FALSE(env.state.GRAPHSHOWN);
  EXPECT_EQ(env.state.MODOPT, 1);
  EXPECT_EQ(env.state.MODE, 2);
  EXPECT_EQ(env.state.KFIX, 0);
  EXPECT_TRUE(all_empty(env.dialog, id::GRID_PARMS));
}

}  // namespace
}  // namespace tess
