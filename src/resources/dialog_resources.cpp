#include "resources/dialog_resources.h"

#include <string>

#include "numerics/model_forms.h"
#include "resources/ids.h"
#include "runtime/edit_format_syntax.h"

namespace tess::res {
namespace {

// The dialog font, and the two control fonts that the extras give.
constexpr Font kDialogFont{8, "MS Shell Dlg", 400, false};
constexpr Font kBoldFont{10, "MS Sans Serif", 700, false};
constexpr Font kSpeciesFont{10, "Microsoft Sans Serif", 400, false};
constexpr Font kTemplateFont{10, "MS Shell Dlg", 400, false};

// A control of `kind` at its place in the dialog, in the given font.
Control placed(int id, ControlKind kind, int x, int y, int w, int h, Font font) {
  Control c;
  c.id = id;
  c.kind = kind;
  c.x = x, c.y = y, c.width = w, c.height = h;
  c.font = font;
  return c;
}

Control caption(int id, std::string_view text, int x, int y, int w, int h) {
  Control c = placed(id, ControlKind::Caption, x, y, w, h, kBoldFont);
  c.caption = text;
  c.centred = true;
  c.sunken = true;
  return c;
}

Control grid(int id, int x, int y, int w, int h, bool vscroll) {
  Control c = placed(id, ControlKind::Grid, x, y, w, h, kBoldFont);
  c.border = true;
  c.vscroll = vscroll;
  return c;
}

// A read-only, centred result field with a border.
Control result_field(int id, ControlKind kind, int x, int y, int w, int h, EditFormat format, Font font) {
  Control c = placed(id, kind, x, y, w, h, font);
  c.border = true;
  c.read_only = true;
  c.centred = true;
  c.format = format.text();
  return c;
}

Control list(int id, int x, int y, int w, int open_height, Font font) {
  return placed(id, ControlKind::DropDownList, x, y, w, open_height, font);
}

std::vector<Control> controls() {
  Control graph = placed(id::GRAPH, ControlKind::GraphField, 216, 14, 450, 300, kDialogFont);
  graph.border = true;
  graph.disabled = true;

  Control prefix = placed(id::FIELD_HDRPREFIX, ControlKind::TextField, 677, 290, 108, 14, kBoldFont);
  prefix.border = true;
  prefix.centred = true;
  prefix.max_length = 75;

  // In the dialog's order.
  return {
      graph,
      grid(id::GRID_DATA, 13, 24, 180, 484, true),
      caption(id::CAPTION_DATA, "Data Set", 66, 8, 70, 12),
      grid(id::GRID_PARMS, 216, 340, 712, 72, false),
      caption(id::CAPTION_PARMS, "Model Parameters", 440, 324, 100, 12),
      caption(id::CAPTION_MODEL, "Model Option", 690, 8, 80, 12),
      grid(id::GRID_PREDLINE, 796, 24, 134, 289, true),
      caption(id::CAPTION_PREDLINE, "Prediction Line", 818, 8, 84, 12),
      grid(id::GRID_HISTORY, 244, 436, 658, 72, true),
      caption(id::CAPTION_HDRPREFIX, "Header Prefix", 692, 272, 80, 12),
      prefix,
      caption(id::CAPTION_FBEST, "logLikelihood", 690, 96, 80, 12),
      result_field(id::FIELD_AIC, ControlKind::DoubleField, 690, 156, 80, 14, "(F10.4)", kBoldFont),
      list(id::LIST_MODEL, 690, 24, 80, 298, kBoldFont),
      result_field(id::FIELD_FBEST, ControlKind::DoubleField, 690, 112, 80, 14, "(F13.8)", kBoldFont),
      caption(id::CAPTION_HISTORY, "Optimization History", 484, 420, 120, 12),
      caption(id::CAPTION_AIC, "Akaike Info. Crit.", 690, 140, 80, 12),
      caption(id::CAPTION_CONVERGE, "Converge Flag", 690, 52, 80, 12),
      result_field(id::FIELD_CONVERGE, ControlKind::IntegerField, 710, 68, 40, 14, "", kDialogFont),
      caption(id::CAPTION_LCL_FLAGS, "LCL Flags", 638, 330, 50, 10),
      caption(id::CAPTION_UCL_FLAGS, "UCL Flags", 760, 330, 50, 10),
      caption(id::CAPTION_SPECIES, "Species", 690, 228, 80, 12),
      list(id::LIST_SPECIES, 677, 244, 108, 70, kSpeciesFont),
      caption(id::CAPTION_AICNULL, "Akaike Info. Crit. Null", 682, 184, 98, 12),
      result_field(id::FIELD_AICNULL, ControlKind::DoubleField, 690, 200, 80, 15, "(F10.4)", kBoldFont),
  };
}

// The data-set grid numbers rows 1 to 150; rows 151 to 200 have no label.
std::vector<std::string_view> data_row_labels() {
  static const std::vector<std::string> numbers = [] {
    std::vector<std::string> n;
    for (int i = 1; i <= 150; ++i) n.push_back(std::to_string(i));
    return n;
  }();
  std::vector<std::string_view> labels(numbers.begin(), numbers.end());
  labels.resize(200, "");
  return labels;
}

std::vector<GridSpec> grids() {
  return {
      {id::GRID_DATA, "Data Set", 2, 200, id::TEMPLATE_DATASET, 18, data_row_labels()},
      {id::GRID_PARMS,
       "Model Parameters",
       20,
       6,
       id::TEMPLATE_PARMS,
       43,
       {"logLCMax", "logSlope", "logCaTran", "StdDev", "", ""}},
      {id::GRID_PREDLINE, "Prediction Line", 2, 200, id::TEMPLATE_PREDLINE, 0, {}},
      {id::GRID_HISTORY, "Optimization History", 11, 520, id::TEMPLATE_HISTORY, 0, {}},
  };
}

std::vector<ListSpec> lists() {
  return {
      {id::LIST_MODEL, "Model Option", model_list_items(9), 2},
      {id::LIST_SPECIES,
       "Species",
       {"Ceriodaphnia dubia", "Pimephales promelas", "Hyalella azteca", "Chironomus dilutus",
        "Lumbriculus variegatus", "Lymnaea stagnalis", "Neocloeon triangulifer", "Lampsilis siliquoidea"},
       0},
  };
}

template <std::size_t N>
std::vector<Column> columns_of(const Column (&columns)[N]) {
  return std::vector<Column>(std::begin(columns), std::end(columns));
}

RowTemplate predline_template() {
  return {id::TEMPLATE_PREDLINE, "Prediction Line", 1000, 16, kTemplateFont, columns_of(kPredlineColumns)};
}

RowTemplate history_template() {
  return {id::TEMPLATE_HISTORY, "Optimization History", 1000, 16, kTemplateFont, columns_of(kHistoryColumns)};
}

RowTemplate dataset_template() {
  return {id::TEMPLATE_DATASET, "Data Set", 1000, 16, kTemplateFont, columns_of(kDatasetColumns)};
}

RowTemplate parms_template() {
  return {id::TEMPLATE_PARMS, "Model Parameters", 1000, 16, kTemplateFont, columns_of(kParmsColumns)};
}

std::vector<RowTemplate> row_templates() {
  return {predline_template(), history_template(), dataset_template(), parms_template()};
}

}  // namespace

const MenuResource& main_menu() {
  static const MenuResource m{id::MENU_MAIN,
                              "&Commands",
                              id::CMD_POPUP,
                              {
                                  {id::CMD_GRAPH, "Graph Data"},
                                  {id::CMD_ESTIMATE, "Estimate Parameters"},
                                  {id::CMD_CONFLIM, "Confidence Limits"},
                                  {id::CMD_OUTPUT, "Output Results"},
                                  {id::CMD_QASIM, "QASimulation"},
                                  {id::CMD_EXIT, "Exit"},
                              }};
  return m;
}

const DialogResource& main_dialog() {
  static const DialogResource d{id::DIALOG_MAIN, 949,          525, kDialogFont, controls(), grids(), lists(),
                                row_templates(), {main_menu()}};
  return d;
}

std::string_view command_text(int command) { return main_menu().item_text(command); }

}  // namespace tess::res
