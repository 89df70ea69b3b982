#include "canvas.h"

#include "keys.h"
#include "surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

Canvas::Canvas(Surface& s, QWidget* parent) : QWidget(parent), surface(s)
{
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::flush()
{
    const QRect changed = surface.takeDirty();
    if (!changed.isEmpty())
        update(changed);
}

void Canvas::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect area = e->rect();
    const QRect inside = area.intersected(QRect(0, 0, surface.width(), surface.height()));
    p.drawImage(inside.topLeft(), surface.persistentBacking(), inside);
    const QRect temporary = inside.intersected(surface.temporaryRect());
    if (!temporary.isEmpty())
        p.drawImage(temporary.topLeft(), surface.shownBacking(), temporary);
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
