/*
 * Wires each solver menu item's click to the Solver handler of the same name. The lambdas capture
 * this, so the Solver must stay alive for as long as the controls can fire them.
 */
#include "solver.h"

#include "form/form.h"

void Solver::connect()
{
    Controls& ui = f.ui;
    ui.sandf.onClick([this] { sandf_Click(); });
    ui.rfinish.onClick([this] { rfinish_Click(); });
    ui.userplace.onClick([this] { userplace_Click(); });
    ui.largestsolution.onClick([this] { largestsolution_Click(); });
    ui.includeunderpasses.onClick([this] { includeunderpasses_Click(); });
    ui.mostunderpasses.onClick([this] { mostunderpasses_Click(); });
    ui.solvemaze.onClick([this] { solvemaze_Click(); });
    ui.playmodeoff.onClick([this] { playmodeoff_Click(); });
    ui.easymode.onClick([this] { easymode_Click(); });
    ui.hardmode.onClick([this] { hardmode_Click(); });
    ui.leavetrail.onClick([this] { leavetrail_Click(); });
}
