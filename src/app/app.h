#pragma once

#include "surface/colour.h"
#include "surface/controls.h"

#include <QImage>
#include <QString>

class Form;

// The application shell: the main loop and its stages, the title screen and slide show, the
// settings defaults and resets, the menus by stage with the panel blocks, and printing.
class App
{
public:
    explicit App(Form& form) : f(form) {}
    void connect();

    // The main loop: raised once when the window is first shown; returns only by ProgramEnd.
    void Form_Activate();

    // Title screen and slide show
    void Command2_Click(); // "Click to Begin"
    void Command3_Click(); // "Click to see examples and credits"
    void Command7_Click(); // "Click to Quit Program"
    void Timer2_Timer();
    void Timer1_Timer();
    void Form_MouseDown(int button, int shift, int x, int y);
    void Form_Unload();
    void quit2_Click(); // "Quit to Main Menu"

    // Defaults and resets
    void mbsub();
    void resetsettings_Click();
    void aon_Click();
    void aoff_Click();

    // Panels and prompts: the blocks every opener and closer runs.
    enum class PanelKind
    {
        Prompt,
        CountPrompt,
        PatternEditor
    };
    void openPanel(PanelKind kind = PanelKind::Prompt);
    void closePanel();
    // The part of closing that every panel shares: the wait ends, the print menu and the refresh
    // item come back.
    void endPanelWait();
    // The 3-d settings offered for the maze kind.
    void settingsRule();
    // Menu procedures of the solving stage.
    void keysmenu();
    void mazemenus();
    void printmenus();
    void printmenu2();

    // Printing and print batches
    void printfff_Click();
    void printwithsolutions_Click();
    void printnosolutions_Click();
    void Text3_KeyDown(int keycode);
    void stopallprintings_Click();
    // Prints the window image as one page; false when it failed (a batch then stops).
    bool printPage();
    // The batch's progress line in the menu item "printing".
    void printProgress();
    // Each turn of making and placing: the progress while a batch runs, else the print items.
    void printStatus();

    // Every maze colour that a pixel of the picture holds moves aside, until none is left.
    void moveMazeColoursOffThePicture();

    // The end-point colours while they are on the screen: one unit off their palette colour.
    Colour shiftOff(Colour c) const;
    Colour shiftBack(Colour c) const;

    // The window's caption by maze kind while its picture is drawn and while its maze is made; an
    // empty text for a kind the program has not.
    static QString drawingCaption(int mazetype);
    static QString makingCaption(int mazetype);

    // The built-in title picture, 800 x 600, and the window's colour around it.
    static QImage titlePicture();
    static constexpr Colour titleYellow = 0x00FFFF;

private:
    enum class Stage
    {
        Title,
        Drawing,
        Maze,
        EndPoint
    };

    // The main loop's stretches, in the order the loop runs them.
    void startup();
    void defaultpathsanddifficulty();
    void defaultplay();
    void defaultpatternsandfill();
    void titleDefaults();
    void titleScreen();
    void begin();
    void panelWait();
    Stage drawingStage();
    void drawingpass();
    bool picturechecks();
    int freeCells(int limit);
    void setbackextra();
    void defaultends();
    void saveCursor();
    Stage mazeStage();
    void mazepass();
    Colour borderWalk();
    void aftermaking();
    Stage endPointStage();
    void endpointpass();
    void solvepass();

    // Printing
    void openPrintPrompt(int request);
    void stopBatch();
    bool pdfToldForBatch = false;

    // Slide show
    void startShow();
    void showStep();
    void endShow();
    bool showSlide(int n);
    void showTitlePicture();
    void titleButtons(bool on);

    // The menu updates of every loop turn, each run only when it could change something.
    MenuUpdate<2> settingsMenus, printMenus, progressCaption;
    MenuUpdate<0> keysMenus;

    Form& f;
    bool picturesaved = false;
    QImage builtInTitle;
};
