#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;
class Surface;

// The widget that shows the drawing surface and takes the window's keys and mouse clicks.
// It repaints only what changed, when the platform flushes it.
class Canvas : public QWidget
{
public:
    Canvas(Surface& surface, QWidget* parent = nullptr);

    std::function<void(int keycode, int shift)> keyDown;
    std::function<void(int button, int shift, int x, int y)> mouseDown;

    // Schedules a repaint of everything drawn since the last flush.
    void flush();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    static QImage* directTarget(QPainter& p, const QRegion& asked, QPoint& offset);
    void convert(const QRect& r, uchar* to, qsizetype bytesPerLine) const;

    Surface& surface;
    QImage screen; // a repainted area in the window's format
};
