#include "canvas.h"

#include "keys.h"
#include "surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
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

// Where the painter ends in a plain image of the window's format at the canvas's own scale (the
// window's backing store, or an image the canvas is rendered into) and may paint all of the asked
// region, the surface's words are converted straight into it; the offset is where the canvas
// lies in that image.
QImage* Canvas::directTarget(QPainter& p, const QRegion& asked, QPoint& offset)
{
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || p.hasClipping())
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const bool wordPerPixel = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                              format == QImage::Format_ARGB32_Premultiplied;
    const QTransform t = p.deviceTransform();
    if (!wordPerPixel || !image->isDetached() || image->devicePixelRatio() != 1.0 ||
        t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return nullptr;
    offset = QPoint(int(t.dx()), int(t.dy()));
    const QRegion allowed = engine->systemClip();
    if (!allowed.isEmpty() && !(asked.translated(offset) - allowed).isEmpty())
        return nullptr;
    return image;
}

// Rows of r, the temporary layer over the persistent picture, in the window's format.
void Canvas::convert(const QRect& r, uchar* to, qsizetype bytesPerLine) const
{
    const QRect over = r.intersected(surface.temporaryRect());
    const QImage& persistentImage = surface.persistentBacking();
    const QImage& shownImage = surface.shownBacking();
    for (int y = r.top(); y <= r.bottom(); ++y, to += bytesPerLine) {
        auto* row = reinterpret_cast<uint32_t*>(to);
        toScreen(reinterpret_cast<const uint32_t*>(persistentImage.constScanLine(y)) + r.left(), row, r.width());
        if (!over.isEmpty() && y >= over.top() && y <= over.bottom())
            toScreen(reinterpret_cast<const uint32_t*>(shownImage.constScanLine(y)) + over.left(),
                     row + (over.left() - r.left()), over.width());
    }
}

// Otherwise the window's format is drawn as a plain copy; handing Qt the surface's format would
// make it convert every repainted area on a pool of threads.
void Canvas::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    QPoint offset;
    QImage* direct = directTarget(p, e->region(), offset);
    QRect all(0, 0, surface.width(), surface.height());
    if (direct)
        all = all.intersected(direct->rect().translated(-offset));
    for (const QRect& asked : e->region()) {
        const QRect r = asked.intersected(all);
        if (r.isEmpty())
            continue;
        if (direct) {
            const QPoint at = r.topLeft() + offset;
            convert(r, direct->bits() + at.y() * direct->bytesPerLine() + at.x() * 4, direct->bytesPerLine());
            continue;
        }
        if (screen.width() < r.width() || screen.height() < r.height())
            screen = QImage(std::max(screen.width(), r.width()), std::max(screen.height(), r.height()),
                            QImage::Format_RGB32);
        convert(r, screen.bits(), screen.bytesPerLine());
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
