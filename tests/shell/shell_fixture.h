#pragma once
// What the shell tests share: a program environment, the scripted window,
// recorders in place of the analysis commands, and ways to fill the dialog's
// grids; support/descriptions.h compares them.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graph/plot_data.h"
#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "shell/main_program.h"
#include "support/descriptions.h"
#include "support/environment.h"
#include "support/scripted_window.h"

namespace tess::test {

class ShellTest : public ::testing::Test {
 protected:
  using Hook = std::function<void(AnalysisState&, Context&)>;

  int run() {
    auto recorder = [this](const char* name, Hook* hook) {
      return [this, name, hook](AnalysisState& s, Context& c) {
        ran.push_back(name);
        if (*hook) (*hook)(s, c);
      };
    };
    Commands commands{recorder("ESTIMATE", &on_estimate), recorder("CLCALC", &on_limits),
                      recorder("QASIM", &on_qasim), recorder("OUTPUTRESULTS", &on_output)};
    return MAIN(env.state, env.ctx, window, commands);
  }

  // From here on the trace and the list of dialog changes start empty.
  void watch() {
    env.calls.clear();
    changes.clear();
    env.dialog.set_observer([this](const DialogChange& c) {
      changes.push_back({c.control, c.column, c.row, env.calls.size()});
    });
  }

  // Every cell of the parameter grid holds something: the user's inputs in
  // columns 1..4, program results elsewhere.
  void fill_parameters() {
    const res::RowTemplate& t = res::main_dialog().row_template(id::TEMPLATE_PARMS);
    for (int r = 1; r <= 6; ++r) {
      for (int c = 1; c <= 20; ++c) {
        if (c <= 4) {
          ASSERT_TRUE(
              env.dialog.user_set_cell(id::GRID_PARMS, c, r, std::to_string(r) + "." + std::to_string(c)));
        } else if (t.columns[static_cast<std::size_t>(c - 1)].kind == res::CellKind::Integer) {
          env.dialog.WGridPutCellInteger(id::GRID_PARMS, c, r, (c + r) % 3 - 1);
        } else {
          env.dialog.WGridPutCellDouble(id::GRID_PARMS, c, r, r + c / 100.0);
        }
      }
    }
  }

  void fill_outputs() {
    for (int r = 1; r <= 100; ++r) {
      env.dialog.WGridPutCellReal(id::GRID_PREDLINE, 1, r, -2.0f + 0.035f * static_cast<float>(r));
      env.dialog.WGridPutCellReal(id::GRID_PREDLINE, 2, r, 1.0f + 0.01f * static_cast<float>(r));
    }
    for (int r = 1; r <= 20; ++r) {
      env.dialog.WGridPutCellInteger(id::GRID_HISTORY, 1, r, 10 * r);
      for (int c = 2; c <= 11; ++c) env.dialog.WGridPutCellDouble(id::GRID_HISTORY, c, r, c + r / 8.0);
    }
    env.dialog.WDialogPutDouble(id::FIELD_AIC, 123.4567);
    env.dialog.WDialogPutDouble(id::FIELD_AICNULL, 130.5);
    env.dialog.WDialogPutDouble(id::FIELD_FBEST, 58.12345678);
    env.dialog.WDialogPutInteger(id::FIELD_CONVERGE, 1);
  }

  void fill_data() {
    env.dialog.user_paste(id::GRID_DATA, 1, 1, "-1.5\t0.75\n-1.0\t1.25\n\n0.5\t2.5\n-2.5\t-0.5\n");
  }

  struct Change {
    int control, column, row;
    std::size_t graphics_calls;  // trace length when it happened
  };

  Environment env;
  ScriptedWindow window;
  std::vector<std::string> ran;
  Hook on_estimate, on_limits, on_qasim, on_output;
  std::vector<Change> changes;
};

}  // namespace tess::test
