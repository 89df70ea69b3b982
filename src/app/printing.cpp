#include "app.h"

#include "form/form.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A caption number: a leading blank when not negative, a minus sign otherwise.
QString captionNumber(int n)
{
    return n >= 0 ? QStringLiteral(" %1").arg(n) : QString::number(n);
}

// The count prompt starts a batch only for a whole number of mazes, 1 or more; 0 otherwise.
int mazeCount(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty() || text.size() > 9)
        return 0;
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > '9')
            return 0;
    return text.toInt();
}

} // namespace

void App::printfff_Click()
{
    if (!f.gate())
        return;
    printPage();
}

// One page, the window image. Without a printer the page goes to a PDF file and the user is told
// where: for a single print in a message, for a batch once, in a notice that does not stop it, since
// a confirmed batch runs to its end by itself. A page that failed stops the batch: it is not counted
// as printed.
bool App::printPage()
{
    QString pdfFile;
    const bool batch = f.printkind != 0;
    if (!f.platform.print(f.surface.windowImage(), &pdfFile)) {
        if (batch) {
            stopBatch();
            f.platform.msgbox(QStringLiteral("Error: a page could not be printed, so the print batch has stopped."));
        } else {
            f.platform.msgbox(QStringLiteral("Error: the window could not be printed."));
        }
        return false;
    }
    if (pdfFile.isEmpty())
        return true;
    if (!batch) {
        f.platform.msgbox(QStringLiteral("There is no printer, so the window was saved as %1.")
                              .arg(QDir::toNativeSeparators(pdfFile)));
    } else if (!pdfToldForBatch) {
        pdfToldForBatch = true;
        const QFileInfo first(pdfFile);
        f.platform.notice(QStringLiteral("There is no printer, so the pages of this print batch are saved as PDF "
                                         "files in %1, the first as %2.")
                              .arg(QDir::toNativeSeparators(first.absolutePath()), first.fileName()));
    }
    return true;
}

void App::printProgress()
{
    const int total = f.printtotal, left = total - f.printcount;
    progressCaption.run({total, left}, [&] {
        f.ui.printing.setCaption(captionNumber(left) + QStringLiteral(" mazes left to print out of ") +
                                 captionNumber(total));
    });
}

void App::printStatus()
{
    if (f.printkind != 0)
        printProgress();
    else
        printmenus();
}

void App::printwithsolutions_Click()
{
    openPrintPrompt(1);
}
void App::printnosolutions_Click()
{
    openPrintPrompt(2);
}

void App::openPrintPrompt(int request)
{
    if (!f.gate())
        return;
    Controls& ui = f.ui;
    if (f.mode == Mode::Solving) {
        f.printnotrail = f.notrail;
        f.printplaylevel = short(int(f.playlevel));
    }
    f.nrefreshshow = 0;
    f.printautoredraw = f.surface.persistent() ? 1 : 0;
    openPanel(PanelKind::Prompt);
    if (f.mode != Mode::Drawing)
        for (MenuItem* item : {&ui.createreg, &ui.create3d, &ui.create3dpipe})
            item->setVisible(false);
    f.saveprintrequest = int(f.printrequest);
    f.printrequest = request;
    ui.Text3.setText(QString());
    ui.Text3.setEnabled(true);
    ui.Text3.setVisible(true);
    ui.Label1.setEnabled(true);
    ui.Label1.setVisible(true);
    ui.Text3.setFocus();
    f.surface.setPersistent(false);
}

void App::Text3_KeyDown(int keycode)
{
    Controls& ui = f.ui;
    const bool enter = keycode == 13, esc = keycode == 27;
    if (enter || esc)
        ui.quit2.setVisible(true);
    // The player without a trail chose the print command and the computer solves now: its walk
    // starts again at the start, while the prompt holds the walker still.
    if (f.mode == Mode::Solving && f.printnotrail == 1 && f.printplaylevel != 0 && f.playlevel == 0 &&
        (f.endpointmode == 0 || f.finishfound == 1))
        f.solver.restartWalker(true);
    if (!enter && !esc)
        return;

    if (f.nrefreshshow == 1)
        ui.nrefresh.setVisible(true);
    if (f.mode != Mode::Drawing)
        for (MenuItem* item : {&ui.createreg, &ui.create3d, &ui.create3dpipe})
            item->setVisible(true);
    f.surface.setPersistent(f.printautoredraw != 0);

    if (enter) {
        f.printcount = 0;
        f.printtotal = mazeCount(ui.Text3.text());
        if (f.printtotal != 0) {
            f.printkind = int(f.printrequest);
            pdfToldForBatch = false;
            ui.stopallprintings.setVisible(true);
            printProgress();
            ui.printing.setVisible(true);
            ui.printing.setEnabled(true);
            ui.printwithsolutions.setVisible(false);
            ui.printnosolutions.setVisible(false);
        }
        f.printrequest = int(f.saveprintrequest);
    }
    ui.Text3.setEnabled(false);
    ui.Text3.setVisible(false);
    ui.Label1.setEnabled(false);
    ui.Label1.setVisible(false);
    if (enter) {
        ui.printwithsolutions.setChecked(f.printkind == 1);
        ui.printnosolutions.setChecked(f.printkind == 2);
    }
    closePanel();
    if (f.mode >= Mode::Solving)
        ui.srndpatterns.setVisible(false);
    if (esc && (f.printtotal == 0 || !ui.printing.enabled()) && f.patedit == 0) {
        ui.printwithsolutions.setVisible(true);
        ui.printnosolutions.setVisible(true);
    }
    f.promptopen = 0;
    f.surface.setPersistent(f.printautoredraw != 0);
}

void App::stopallprintings_Click()
{
    if (!f.gate())
        return;
    stopBatch();
}

// The batch ends where it stands; printcount keeps its value.
void App::stopBatch()
{
    f.printkind = 0;
    f.printtotal = 0;
    printmenus();
}
