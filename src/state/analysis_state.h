#pragma once
// The one record of all analysis data: the data set, the selected model form,
// the per-parameter inputs and results, the optimisation history and its
// report snapshots, the confidence limits and their flags, the prediction line
// and the switches that steer the commands. One instance lives for the whole
// run; the main program owns it and every command receives it by reference.
// Start values: everything zero or false, but NSIM (1000).
#include <limits>

#include "state/farray.h"
#include "state/fixed_text.h"
#include "state/optimisation_history.h"
#include "state/sizes.h"

namespace tess {

// Powers of ten of the data's x values, kept by the likelihood
// (numerics/likelihood.cpp): pow(i) = 10^key(i). An entry whose key is not
// XDATA(i) is recomputed, so the cache follows any change of the data; the
// keys start as NaN, which matches nothing.
struct XPow10Cache {
  XPow10Cache() { key.fill(std::numeric_limits<double>::quiet_NaN()); }
  FArray<double, 1, MAXDATA> key;
  FArray<double, 1, MAXDATA> pow;
};

// What the last Estimate Parameters fitted: its form (0 for none since start
// or since the form was changed) and its data set. Limits and simulation
// work around the estimates, so they run only on the same form and data.
struct FitRecord {
  int form = 0;
  int ndata = 0;
  FArray<double, 1, MAXDATA> x;
  FArray<double, 1, MAXDATA> y;
};

// The optimisation history of the last estimation (NHIST, HISTITER,
// HISTBEST, HISTWORST, HIST) is the base: one table type for the state and
// for every search that keeps a history of its own.
struct AnalysisState : OptimisationHistory {
  // Data set: points 1..NDATA, single-precision grid values widened.
  int NDATA = 0;
  FArray<double, 1, MAXDATA> XDATA;
  FArray<double, 1, MAXDATA> YDATA;
  XPow10Cache x_pow10;  // the likelihood's, derived from XDATA

  // Model selection; MODOPT 1..5 and NPARM = NPARMS(MODOPT) change together.
  int MODOPT = 0;
  int NPARM = 0;

  // Per-parameter inputs and results (entries 1..NPARM used).
  FArray<double, 1, MAXCOORD> GUESS;
  FArray<double, 1, MAXCOORD> DELTA;
  FArray<double, 1, MAXCOORD> PMIN;
  FArray<double, 1, MAXCOORD> PMAX;
  FArray<double, 1, MAXCOORD> PEST;
  // Trial vector: what the likelihood evaluated last, what the prediction reads.
  FArray<double, 1, MAXCOORD> PT;

  // Fit results of the last estimation.
  double FBEST = 0;
  double AIC = 0;
  double AICNULL = 0;
  FArray<int, 0, MAXIERR> IERR;
  int NITER = 0;

  // Null model of the last estimation (mean only).
  double MEAN = 0;
  double STDV = 0;
  double NLLNULL = 0;

  // Five history rows kept for the printed report.
  FArray<int, 0, LASTSNAP> SNAPITER;
  FArray<double, 0, LASTSNAP> SNAPBEST;
  FArray<double, 0, LASTSNAP> SNAPWORST;
  FArray2<double, 0, LASTSNAP, 1, MAXCOORD> SNAPLO;
  FArray2<double, 0, LASTSNAP, 1, MAXCOORD> SNAPHI;

  // Confidence limits (parameters 1..4).
  int KFIX = 0;  // parameter held fixed by a limit search; 0 otherwise
  double CLVALUE = 0;
  double CLLIKETARGET = 0;
  FArray<double, 1, MAXPARM> LCL;
  FArray<double, 1, MAXPARM> UCL;
  FArray<double, 1, MAXPARM> LCLLIKE;
  FArray<double, 1, MAXPARM> UCLLIKE;
  FArray2<double, 1, MAXPARM, 1, NOTHER> LCLOTHER;
  FArray2<double, 1, MAXPARM, 1, NOTHER> UCLOTHER;
  FArray2<int, 1, MAXPARM, 0, MAXPARM> LCLFLAG;
  FArray2<int, 1, MAXPARM, 0, MAXPARM> UCLFLAG;

  // Prediction line: the only single-precision members.
  FArray<float, 1, NPRED> PREDX;
  FArray<float, 1, NPRED> PREDY;

  // Run control.
  int MODE = 0;  // 1 estimate, 2 limits, 3 simulated estimate, 4 simulated limits
  int NVERT = 0;
  bool TRACE = false;
  int NSIM = 1000;
  bool GRAPHSHOWN = false;
  int PRINTING = 0;

  // Page header texts of the printed report, rewritten by every page header:
  // the first 30 characters of the header prefix and of the species, the
  // species item number (unused) and the 100-character title line.
  FText<30> HDRPREFIX;
  FText<30> SPECIES;
  int ISPECIES = 0;
  FText<100> TITLE;

  FitRecord fitted;

  // Quality-assurance simulation.
  FArray<double, 1, MAXPARM> PARMTRUE;
  FArray<int, 1, MAXPARM> SIMCOUNT;
  FArray<double, 1, MAXPARM> SIMAVG;
  FArray2<double, 1, MAXSIM, 1, MAXPARM> PSIM;
};

}  // namespace tess
