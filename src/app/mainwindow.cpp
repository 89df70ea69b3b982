/*
 * Builds the main window: the canvas as central widget, the menu bar from the ORVENDEL_MENU_TREE
 * entries, and every control placed in twips that are converted to pixels. Each Qt action or
 * widget is handed to its Controls counterpart through attach, and the rest of the program works
 * only through Controls. Most controls start hidden and disabled through hiddenOff. The title
 * buttons start visible. onClose, when set, runs after a close is accepted.
 */
#include "mainwindow.h"

#include "surface/canvas.h"
#include "surface/ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <map>
#include <set>

namespace {

// Bit flags combined in an entry's state and tested with &.
enum MenuState
{
    Ticked = 1,
    Hidden = 2,
    Disabled = 4
};

constexpr int twips(int t)
{
    // Integer division truncates, so 120 twips become 8 pixels and 1695 become 113.
    return t / 15;
}

QRect place(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

// Palette box n of 16: seven a row, three rows.
QRect gridPlace(int n)
{
    // Box 1 sits at (120,840), and box 8 starts the second row at (120,1800). Box 16 is at column
    // 1, row 2, which is (1680,2760), so the rows hold 7, 7 and 2 boxes.
    return place(120 + 1560 * ((n - 1) % 7), 840 + 960 * ((n - 1) / 7), 1215, 495);
}

const char* roleCaption(int k)
{
    // Slots 1–8 are backgrounds, 9–15 borders, and 16 the maze colour.
    return k <= 8 ? "Background" : k <= 15 ? "Border Color" : "Maze Color";
}

// Returns the widget so creation, hiding and geometry can be chained.
template <class W> W* hiddenOff(W* w)
{
    w->hide();
    w->setEnabled(false);
    return w;
}

} // namespace

// The canvas is created with the window as its Qt parent, which makes the window own it.
MainWindow::MainWindow(Surface& surface, Controls& ui) : view(new Canvas(surface, this))
{
    setCentralWidget(view);
    // The controls are laid out for a small, narrow dialog font.
    QFont small = view->font();
    // Narrow families are tried first, with the canvas's own family last as a fallback.
    small.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                       QStringLiteral("Arial Narrow"), QStringLiteral("DejaVu Sans Condensed"), small.family()});
    small.setPointSizeF(8);
    view->setFont(small);
    // Zero padding lets the captions fit the small twip-sized buttons.
    view->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    buildMenus(ui);
    buildControls(ui);
    // The window is handed to ui only after every menu item and control has been attached.
    ui.attachWindow(this);
    view->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    // The close is always accepted. An empty onClose is simply not called.
    e->accept();
    if (onClose)
        onClose();
}

void MainWindow::buildMenus(Controls& ui)
{
    struct Entry
    {
        MenuItem* item;
        const char* parent;
        const char* caption;
        int state;
    };
// Each tree entry expands to an Entry, with its parent's name turned into a string for lookup by
// name.
#define ORVENDEL_MENU_ENTRY(name, parent, caption, state) Entry{&ui.name, #parent, caption, state},
    const Entry entries[] = {ORVENDEL_MENU_TREE(ORVENDEL_MENU_ENTRY)};
#undef ORVENDEL_MENU_ENTRY

    // The first pass maps names to items and collects every name used as a parent. Items whose
    // name is in that set become submenus, and all others become plain actions.
    std::map<QByteArray, MenuItem*> byName;
    std::set<QByteArray> parents;
    for (const Entry& e : entries) {
        byName[e.item->name] = e.item;
        parents.insert(e.parent);
    }
    // Listed after their parents, so every parent's menu exists when its items come.
    for (const Entry& e : entries) {
        // A lone & would mark a Qt mnemonic, so it is doubled to show literally.
        const QString caption = QString::fromUtf8(e.caption).replace(QLatin1Char('&'), QLatin1String("&&"));
        const bool isRoot = qstrcmp(e.parent, "ROOT") == 0;
        // byName.at throws if a parent name matches no entry.
        QMenu* parentMenu = isRoot ? nullptr : byName.at(e.parent)->submenu();
        QAction* action = nullptr;
        QMenu* submenu = nullptr;
        if (parents.count(e.item->name)) {
            submenu = isRoot ? menuBar()->addMenu(caption) : parentMenu->addMenu(caption);
            action = submenu->menuAction();
        } else {
            action = parentMenu->addAction(caption);
        }
        // Only ticked entries become checkable. Every other entry is left as a plain action.
        if (e.state & Ticked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        // Qt reports a hidden action as disabled, so the item takes its states through itself.
        e.item->attach(action, submenu);
        e.item->setVisible(!(e.state & Hidden));
        e.item->setEnabled(!(e.state & Disabled));
    }
}

void MainWindow::buildControls(Controls& ui)
{
    // Buttons skip hiddenOff, so they start visible and enabled.
    auto button = [&](Button& b, const char* caption, QRect r) {
        auto* w = new QPushButton(QString::fromUtf8(caption), view);
        w->setGeometry(r);
        b.attach(w);
        return w;
    };
    auto label = [&](Label& l, const char* caption, QRect r, Colour back) {
        auto* w = hiddenOff(new QLabel(QString::fromUtf8(caption), view));
        w->setGeometry(r);
        l.attach(w);
        // A negative colour, as passed for the plain prompt labels, leaves the label's background
        // unchanged.
        if (back >= 0)
            l.setBackColour(back);
    };
    auto textBox = [&](TextBox& t, QRect r, int maxLength) {
        auto* w = hiddenOff(new QLineEdit(view));
        w->setGeometry(r);
        t.attach(w);
        t.setMaxLength(maxLength);
    };
    auto fileList = [&](FileList& l, QRect r, const char* pattern) {
        auto* w = hiddenOff(new QListWidget(view));
        w->setGeometry(r);
        l.attach(w);
        l.setPattern(QString::fromLatin1(pattern));
    };
    auto checkBox = [&](int n, const char* caption, QRect r, int value) {
        auto* w = hiddenOff(new QCheckBox(QString::fromUtf8(caption), view));
        w->setGeometry(r);
        // A value of 1 means ticked, and any other value means unticked.
        w->setChecked(value == 1);
        ui.Check(n).attach(w);
        return w;
    };

    // The title buttons.
    button(ui.Command2, "Click to Begin", place(240, 480, 1695, 495));
    button(ui.Command3, "Click to see examples and credits", place(240, 1560, 2655, 495));
    button(ui.Command7, "Click to Quit Program", place(240, 2640, 1695, 495));
    // Both timers get their intervals here, but only Timer2 is enabled. begin disables both.
    ui.Timer1.setInterval(5000);
    ui.Timer2.setInterval(10000);
    ui.Timer2.setEnabled(true);

    // The palette panels: role boxes under the drawing-colour swatches under the maze-colour
    // swatches, one rectangle per entry.
    // Bold, so a caption in the control text colour still reads on the dark palette colours.
    QFont colourBoxFont = view->font();
    colourBoxFont.setBold(true);
    auto colourBox = [&](int n, const char* caption, int k, int value) {
        checkBox(n, caption, gridPlace(k), value)->setFont(colourBoxFont);
    };
    // Check1–16 fill the grid with role captions, and only the eight background slots start
    // ticked. Check17–32 take the same 16 rectangles, and Check35–50 take them a third time,
    // without captions.
    for (int k = 1; k <= 16; ++k)
        colourBox(k, roleCaption(k), k, k <= 8 ? 1 : 0);
    for (int k = 1; k <= 16; ++k)
        colourBox(16 + k, roleCaption(k), k, 0);
    checkBox(33, "Right click chooses individual maze color", place(120, 3600, 3375, 495), 0);
    // Of the two right-click choices, only Check34 starts ticked.
    checkBox(34, "Right click chooses every background's maze color", place(4080, 3600, 4095, 495), 1);
    for (int k = 1; k <= 16; ++k)
        colourBox(34 + k, "", k, 0);
    // White text goes on the first two boxes of the first two sets.
    for (int n : {1, 2, 17, 18})
        ui.Check(n).setForeColour(0xFFFFFF);
    label(ui.Label5,
          "Click the left button to change a color from \"border\" to \"background\" (right click changes \"maze\" "
          "colors)",
          place(120, 120, 7575, 255), 0xFF00FF);
    label(ui.Label7, "Please select a maze color for this background:", place(120, 120, 3375, 255), 0xFFFF00);
    label(ui.Label6, "Please choose a \"background\" or \"border\" color to draw with:", place(120, 120, 4455, 255),
          0x00FF00);
    ui.Label6.setForeColour(0x000000);
    // The Done button is made by the button helper, which leaves it shown, so it is hidden and
    // disabled explicitly.
    button(ui.Command1, "Done", place(120, 4440, 975, 375));
    ui.Command1.setVisible(false);
    ui.Command1.setEnabled(false);

    // One-line prompts.
    label(ui.Label1, "Print how many mazes?:", place(120, 120, 1815, 255), -1);
    textBox(ui.Text3, place(1980, 120, 615, 285), 0);
    label(ui.Label4, "Please enter a new wall size (between 5 and 50):", place(120, 120, 3615, 255), -1);
    textBox(ui.Text2, place(3780, 120, 615, 285), 0);
    label(ui.Label10, "Please type in a maximum size for random patterns:", place(120, 120, 3735, 255), -1);
    textBox(ui.Text7, place(3840, 120, 375, 285), 2);

    // File prompts: label, text box and file list side by side.
    label(ui.Label8, "Please type in a name to save your patterns as:", place(120, 120, 3495, 255), -1);
    // The text box starts 45 twips (3 pixels) right of its label, and the file list starts 45
    // twips right of the box: 3660 + 1215 = 4875, and the list is at 4920.
    textBox(ui.Text5, place(3660, 120, 1215, 285), 25);
    // The list is given *.pat as its file pattern. The drawing lists below use *.maze and *.bmp.
    fileList(ui.File3, place(4920, 120, 1215, 870), "*.pat");
    label(ui.Label9, "Please choose the name of the pattern to load:", place(120, 120, 3495, 255), -1);
    textBox(ui.Text6, place(3660, 120, 1215, 285), 25);
    fileList(ui.File4, place(4920, 120, 1215, 870), "*.pat");
    label(ui.Label2, "Please enter a name to save your drawing as:", place(120, 120, 3375, 255), 0x8080FF);
    textBox(ui.text1, place(3480, 120, 1215, 285), 25);
    fileList(ui.File1, place(4680, 120, 1215, 870), "*.maze");
    label(ui.Label3, "Please choose the name of the drawing to load:", place(120, 120, 3495, 255), 0x8080FF);
    textBox(ui.Text4, place(3600, 120, 1215, 285), 25);
    fileList(ui.File2, place(4800, 120, 1215, 870), "*.maze");
    label(ui.Label11, "Please choose the name of the drawing to import:", place(120, 120, 3615, 255), 0x8080FF);
    textBox(ui.Text8, place(3720, 120, 1215, 285), 25);
    fileList(ui.File5, place(4920, 120, 1215, 870), "*.bmp");
}
