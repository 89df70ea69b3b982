/*
 * The title stage of the program: titleDefaults resets drawing and pattern state, titleScreen
 * hides the stage menus and shows the title picture with its three buttons, and two timers run a
 * slide show. Timer2 or Command3 starts the show at slide 1, and Timer1 then steps through the
 * slides, skipping any file that fails to load, until endShow returns to the title picture. A
 * right click steps the show by hand, and a left click on the title ends it. titlePicture draws
 * the built-in title image, a seeded maze under a heading.
 */
#include "app.h"

#include "form/form.h"

#include <QPainter>
#include <array>
#include <random>
#include <vector>

namespace {
// showStep ends the show as soon as the slide number passes this.
constexpr int lastSlide = 13; // 1..11 examples, 12..13 credits
}

void App::titleDefaults()
{
    f.startcolor = 0xFF00FF;
    f.cell() = Square{0, 0, 0, 0};
    f.start() = Square{0, 0, 0, 0};
    f.pipeStart() = Solver::none;
    f.pipeFinish() = Solver::none;
    f.finish() = Square{0, 0, 0, 0};
    f.rndpatmode = 0;
    f.patuse = 0;
    tickOnly(f.ui.usepattern, {&f.ui.dontusepattern, &f.ui.crnd1});
    for (int n = 1; n <= 4; ++n)
        f.io.close(n);
    picturesaved = false;
    mbsub();
    f.automin = 0;
    f.rndpatmode = 0;
    f.patuse = 0;
    f.patdir = 0;
    f.patbreak = 0;
    f.rndany = 0;
    f.rndback = 0;
    f.stoptofinish = 0;
    f.rndmax = 5;
    f.patreqmode = -10;
}

void App::titleScreen()
{
    f.ui.setCaption(QStringLiteral("The Orvendel"));
    f.surface.setBackColour(titleYellow);
    for (MenuItem* top : {&f.ui.drawingt, &f.ui.printoptions, &f.ui.maze, &f.ui.mazemodes, &f.ui.patterns, &f.ui.help})
        top->setVisible(false);
    for (MenuItem* item : {&f.ui.create3dpipe, &f.ui.changewallsize}) {
        item->setVisible(false);
        item->setEnabled(false);
    }
    titleButtons(true);
    f.ui.Timer2.setEnabled(true);
    f.ui.Timer1.setEnabled(false);
    f.mode = Mode::Title;
    showTitlePicture();
}

void App::titleButtons(bool on)
{
    f.ui.Command3.setEnabled(on);
    f.ui.Command3.setVisible(on);
    f.ui.Command2.setEnabled(on);
    f.ui.Command2.setVisible(on);
    f.ui.Command7.setVisible(on);
}

// "title.bmp" is the program's own; where it could not be written or read, the picture it was
// made from is still at hand.
void App::showTitlePicture()
{
    if (!f.surface.setPicture(QStringLiteral("title.bmp")))
        f.surface.setPicture(builtInTitle);
}

bool App::showSlide(int n)
{
    // For example, n = 11 loads example11.bmp and n = 12 loads credit1.bmp.
    const QString file = n <= 11 ? QStringLiteral("example%1.bmp").arg(n) : QStringLiteral("credit%1.bmp").arg(n - 11);
    return f.surface.setPicture(file);
}

void App::Command2_Click()
{
    f.panelwait = 0;
    f.patedit = 0;
    f.mode = Mode::Drawing;
    titleButtons(false);
    f.ui.Timer1.setEnabled(false);
    f.ui.Timer2.setEnabled(false);
}

void App::Command3_Click()
{
    startShow();
}
void App::Timer2_Timer()
{
    startShow();
}

void App::startShow()
{
    f.slide = 1;
    f.ui.Timer1.setEnabled(true);
    f.ui.Timer2.setEnabled(false);
    if (!showSlide(1))
        f.ui.Timer1.setInterval(0); // the show waits for a click
    titleButtons(false);
}

void App::Timer1_Timer()
{
    // Each step puts back the five-second interval, which startShow may have set to 0.
    f.ui.Timer1.setInterval(5000);
    showStep();
}

// Steps to the next slide that can be shown, or ends the show after the last.
void App::showStep()
{
    for (;;) { // bounded: slide grows each round and the show ends past the last
        f.slide += 1;
        if (f.slide > lastSlide) {
            endShow();
            return;
        }
        if (showSlide(f.slide))
            return;
    }
}

void App::endShow()
{
    f.ui.Timer1.setEnabled(false);
    f.ui.Timer2.setEnabled(true);
    showTitlePicture();
    titleButtons(true);
}

void App::Form_MouseDown(int button, int, int, int)
{
    // Timer2 is off only while a show runs, so a left click ends a running show. A right click
    // steps it only while Timer1 is on.
    if (button == 1 && f.mode == Mode::Title && !f.ui.Timer2.enabled()) {
        endShow();
    } else if (button == 2 && f.ui.Timer1.enabled()) {
        f.ui.Timer1.setInterval(5000);
        f.ui.Timer1.setEnabled(false);
        f.ui.Timer1.setEnabled(true);
        showStep();
    }
}

void App::Command7_Click()
{
    f.platform.end();
}
void App::Form_Unload()
{
    f.platform.end();
}

void App::quit2_Click()
{
    if (!f.gate())
        return;
    f.ui.keyspattern.setVisible(false);
    f.ui.srndpatterns.setVisible(true);
    f.patreqmode = -10;
    f.patedit = 0;
    // These include the create entries that the print prompt hides outside the drawing stage.
    for (MenuItem* item : {&f.ui.importdrawing, &f.ui.ndrawing, &f.ui.sdrawing, &f.ui.ldrawing, &f.ui.changewallsize,
                           &f.ui.choosew, &f.ui.selectcolor, &f.ui.createreg, &f.ui.create3d, &f.ui.create3dpipe})
        item->setVisible(true);
    f.mode = Mode::LeavingForTitle;
}

// The title picture: a maze grown in a frame, on the window's yellow, with room on the left for
// the three title buttons.
QImage App::titlePicture()
{
    // The picture is always 800 by 600, whatever the window's size.
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(toQRgb(titleYellow)));
    QPainter p(&picture);

    const QColor navy = QColor::fromRgb(toQRgb(0x800000));
    const QColor white = QColor::fromRgb(toQRgb(0xFFFFFF));
    const QColor magenta = QColor::fromRgb(toQRgb(0xFF00FF));
    const QColor grey = QColor::fromRgb(toQRgb(0x808080));

    // A regular maze, carved by a seeded depth-first walk so the picture is the same every time.
    constexpr int cols = 27, rows = 17, pitch = 20, left = 240, top = 190;
    // The frame reaches 10 px past the grid on each side: 27*20+20 = 560 wide from x 230, and
    // 17*20+20 = 360 high from y 180.
    p.fillRect(left - 10, top - 10, cols * pitch + 20, rows * pitch + 20, navy);
    std::mt19937 rng(1995);
    // Cells are numbered row by row, c = cy*cols + cx. The walk starts at cell 0, the top-left.
    std::vector<bool> seen(cols * rows, false);
    std::vector<int> stack{0};
    seen[0] = true;
    auto cellRect = [&](int c) {
        // Each cell is 16 by 16, inset 2 px, so the navy between cells shows as wall. For example,
        // cell 28 is column 1, row 1, at (262, 212).
        return QRect(left + (c % cols) * pitch + 2, top + (c / cols) * pitch + 2, pitch - 4, pitch - 4);
    };
    p.fillRect(cellRect(0), white);
    while (!stack.empty()) { // every cell is pushed once
        const int c = stack.back();
        const int cx = c % cols, cy = c / cols;
        std::array<int, 4> next{};
        int n = 0;
        // The column checks keep a cell at an edge column from wrapping into the neighbouring row.
        if (cx > 0 && !seen[c - 1])
            next[n++] = c - 1;
        if (cx < cols - 1 && !seen[c + 1])
            next[n++] = c + 1;
        if (cy > 0 && !seen[c - cols])
            next[n++] = c - cols;
        if (cy < rows - 1 && !seen[c + cols])
            next[n++] = c + cols;
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        // n is 1 to 4 here, so the pick only ever reads entries that were filled.
        const int to = next[rng() % unsigned(n)];
        seen[to] = true;
        // The union of two neighbouring cells also covers the 4 px gap between them, which opens
        // the wall. Cells 0 and 1 give x 242 to 277 at y 192.
        p.fillRect(cellRect(c).united(cellRect(to)), white);
        stack.push_back(to);
    }
    // The start (top-left) and finish (cell 458, bottom-right) are painted after the walk so that
    // their colours stay on top.
    p.fillRect(cellRect(0), magenta);
    p.fillRect(cellRect(cols * rows - 1), grey);

    QFont heading(QStringLiteral("Serif"), 54, QFont::Bold);
    p.setFont(heading);
    p.setPen(navy);
    p.drawText(QRect(230, 20, 560, 90), Qt::AlignCenter, QStringLiteral("The Orvendel"));
    QFont line(QStringLiteral("Sans Serif"), 16);
    p.setFont(line);
    p.drawText(QRect(230, 110, 560, 40), Qt::AlignCenter, QStringLiteral("Paint a picture, and mazes grow inside it"));
    // Painting ends before the image is returned.
    p.end();
    return picture;
}
