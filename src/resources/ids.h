#pragma once
// Numbers of the dialogs, controls, menu and commands.

namespace tess::id {

inline constexpr int DIALOG_MAIN = 110;
inline constexpr int TEMPLATE_PREDLINE = 101;
inline constexpr int TEMPLATE_HISTORY = 102;
inline constexpr int TEMPLATE_DATASET = 103;
inline constexpr int TEMPLATE_PARMS = 104;
inline constexpr int MENU_MAIN = 30001;

inline constexpr int GRAPH = 1019;          // graph field
inline constexpr int GRID_DATA = 1014;      // "Data Set"
inline constexpr int GRID_PARMS = 1017;     // "Model Parameters"
inline constexpr int GRID_PREDLINE = 1007;  // "Prediction Line"
inline constexpr int GRID_HISTORY = 1011;   // "Optimization History"
inline constexpr int LIST_MODEL = 1003;     // "Model Option"
inline constexpr int LIST_SPECIES = 1043;   // "Species"
inline constexpr int FIELD_HDRPREFIX = 1031;
inline constexpr int FIELD_AIC = 1034;
inline constexpr int FIELD_AICNULL = 1035;
inline constexpr int FIELD_FBEST = 1036;
inline constexpr int FIELD_CONVERGE = 1041;

// Captions above the controls they name.
inline constexpr int CAPTION_DATA = 1024;       // "Data Set"
inline constexpr int CAPTION_PARMS = 1021;      // "Model Parameters"
inline constexpr int CAPTION_MODEL = 1002;      // "Model Option"
inline constexpr int CAPTION_PREDLINE = 1005;   // "Prediction Line"
inline constexpr int CAPTION_HISTORY = 1006;    // "Optimization History"
inline constexpr int CAPTION_HDRPREFIX = 1030;  // "Header Prefix"
inline constexpr int CAPTION_FBEST = 1032;      // "logLikelihood"
inline constexpr int CAPTION_AIC = 1037;        // "Akaike Info. Crit."
inline constexpr int CAPTION_CONVERGE = 1042;   // "Converge Flag"
inline constexpr int CAPTION_LCL_FLAGS = 1022;  // "LCL Flags"
inline constexpr int CAPTION_UCL_FLAGS = 1023;  // "UCL Flags"
inline constexpr int CAPTION_SPECIES = 1033;    // "Species"
inline constexpr int CAPTION_AICNULL = 1038;    // "Akaike Info. Crit. Null"

// Columns of the grids, counted from 1; resources/dialog_resources.h checks
// each against its row template when it compiles.
namespace parms {  // grid 1017 "Model Parameters"
inline constexpr int GUESS = 1;
inline constexpr int INITSPREAD = 2;
inline constexpr int PARMMIN = 3;
inline constexpr int PARMMAX = 4;
inline constexpr int PARMEST = 5;
inline constexpr int CVG = 6;
inline constexpr int LCL = 7;
inline constexpr int LCL_FLAGS = 8;  // 8 the overall flag, 8 + j that of parameter j
inline constexpr int UCL = 13;
inline constexpr int UCL_FLAGS = 14;  // likewise
inline constexpr int SIMPCT = 19;
inline constexpr int SIMAVG = 20;
inline constexpr int COLUMNS = 20;
}  // namespace parms
namespace history {  // grid 1011 "Optimization History"
inline constexpr int ITER = 1;
inline constexpr int lo(int k) { return 2 * k; }  // smallest coordinate k over the complex
inline constexpr int hi(int k) { return 2 * k + 1; }
inline constexpr int LIKEBEST = 10;
inline constexpr int LIKEWORST = 11;
inline constexpr int COLUMNS = 11;
}  // namespace history
namespace predline {  // grid 1007 "Prediction Line"
inline constexpr int LOGCA = 1;
inline constexpr int LOGTOTION = 2;
inline constexpr int COLUMNS = 2;
}  // namespace predline
namespace dataset {  // grid 1014 "Data Set"
inline constexpr int LOGCA = 1;
inline constexpr int LOGTION = 2;
inline constexpr int COLUMNS = 2;
}  // namespace dataset

inline constexpr int CMD_POPUP = 40001;  // the "&Commands" popup itself
inline constexpr int CMD_ESTIMATE = 40002;
inline constexpr int CMD_OUTPUT = 40003;
inline constexpr int CMD_GRAPH = 40004;
inline constexpr int CMD_EXIT = 40005;
inline constexpr int CMD_CONFLIM = 40006;
inline constexpr int CMD_QASIM = 40007;

}  // namespace tess::id
