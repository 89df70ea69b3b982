#include "canvas.h"

#include "keys.h"
#include "surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>

Canvas::Canvas(Surface& s, QWidget* parent) : QWidget(parent), surface(s)
{
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// The surface keeps 0xFFBBGGRR words, the window shows 0xFFRRGGBB.
void toScreen(const uint32_t* from, uint32_t* to, int n)
{
    for (int i = 0; i < n; ++i) {
        const uint32_t v = from[i];
        to[i] = 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
    }
}

} // namespace

void Canvas::flush()
{
    const QRegion changed = surface.takeDirty();
    if (!changed.isEmpty())
        update(changed);
}

// The window's own format is drawn as a plain copy; handing Qt the surface's format would make
// it convert every repainted area on a pool of threads.
void Canvas::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect all(0, 0, surface.width(), surface.height());
    const QRect temporary = surface.temporaryRect();
    const QImage& persistentImage = surface.persistentBacking();
    const QImage& shownImage = surface.shownBacking();
    for (const QRect& asked : e->region()) {
        const QRect r = asked.intersected(all);
        if (r.isEmpty())
            continue;
        if (screen.width() < r.width() || screen.height() < r.height())
            screen = QImage(std::max(screen.width(), r.width()), std::max(screen.height(), r.height()),
                            QImage::Format_RGB32);
        const QRect over = r.intersected(temporary);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* to = reinterpret_cast<uint32_t*>(screen.scanLine(y - r.top()));
            const auto* persistentRow = reinterpret_cast<const uint32_t*>(persistentImage.constScanLine(y));
            toScreen(persistentRow + r.left(), to, r.width());
            if (!over.isEmpty() && y >= over.top() && y <= over.bottom()) {
                const auto* shownRow = reinterpret_cast<const uint32_t*>(shownImage.constScanLine(y));
                toScreen(shownRow + over.left(), to + (over.left() - r.left()), over.width());
            }
        }
        p.drawImage(r.topLeft(), screen, QRect(0, 0, r.width(), r.height()));
    }
}

void Canvas::resizeEvent(QResizeEvent*)
{
    surface.resize(width(), height());
    update();
}

void Canvas::keyPressEvent(QKeyEvent* e)
{
    const int code = keyCode(*e);
    if (code && keyDown)
        keyDown(code, shiftState(e->modifiers()));
}

void Canvas::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    if (!mouseDown)
        return;
    const QPoint pos = e->position().toPoint();
    mouseDown(mouseButton(e->button()), shiftState(e->modifiers()), pos.x(), pos.y());
}
