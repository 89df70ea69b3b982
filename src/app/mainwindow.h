#pragma once

#include <QMainWindow>
#include <functional>

class Canvas;
class Surface;
struct Controls;

// The main window: the menu bar, the canvas that shows the surface, and every named control
// laid on the canvas where the program places it (twips are 1/15 pixel).
class MainWindow : public QMainWindow
{
public:
    MainWindow(Surface& surface, Controls& ui);
    Canvas* canvas() const { return view; }
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus(Controls& ui);
    void buildControls(Controls& ui);
    Canvas* view;
};
