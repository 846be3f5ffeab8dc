#pragma once
// The sizes of the analysis' fixed arrays. Every array that holds one of
// these things is declared with its name, so a reader can tell a parameter
// index from an optimiser coordinate or a snapshot row.

namespace tess {

inline constexpr int MAXDATA = 200;  // points of a data set
inline constexpr int MAXHIST = 500;  // optimisation-history rows
inline constexpr int MAXSIM = 1000;  // simulated data sets
inline constexpr int NPRED = 100;    // points of the prediction line

inline constexpr int MAXPARM = 4;             // parameters of the largest model form
inline constexpr int NOTHER = MAXPARM - 1;    // the parameters beside the one a limit search holds
inline constexpr int MAXCOORD = 6;            // coordinates the optimiser's vectors have room for
inline constexpr int MAXIERR = MAXCOORD + 1;  // last flag of IERR(0..7): the overall flag, one per
                                              // coordinate, and a last entry that stays 0
inline constexpr int LASTSNAP = 4;            // report snapshots 0..4

}  // namespace tess
