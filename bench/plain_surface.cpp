// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "bench/OnScreenLayout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The plain Qt program the on-screen benchmark holds formsketch against: a
// window with as many bare buttons at the same places, where a press on
// the last one moves it or, on its bottom-right corner, resizes it, and a
// drag on the window draws a dotted band and places a bare button from the
// press to the release. The buttons come as formsketch's controls come,
// one placing release at a time, the driver dragging each out; the
// COUNT + 1st is the one the gestures grip. With --all-at-once the window
// makes them all before it is shown instead, the densest layout in memory
// a program can give them. With one of the other two options it adds one
// piece that formsketch's behaviour needs, so that piece can be measured
// alone.
//
//   bench_plain_surface COUNT X Y WIDTH HEIGHT [--all-at-once | --focus-frame | --input-filter]

namespace {

constexpr int GripBorder = 4;

// The focus frame as formsketch's buttons draw it, in Qt's plainest terms:
// the outline, dotted, inverted (Difference with white), over the face and
// with the face's own painter, where the control was at the press.
void PaintFocusFrame(QPainter& painter, QRect frame)
{
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    const QBrush dots(Qt::white, Qt::Dense4Pattern);
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 1), dots);
    painter.fillRect(QRect(frame.left(), frame.bottom(), frame.width(), 1), dots);
    painter.fillRect(QRect(frame.left(), frame.top() + 1, 1, frame.height() - 2), dots);
    painter.fillRect(QRect(frame.right(), frame.top() + 1, 1, frame.height() - 2), dots);
}

// A press inside moves the button, one near its bottom-right corner resizes it.
class GestureButton : public QPushButton {
public:
    GestureButton(QWidget* parent, bool focusFrame)
        : QPushButton(parent)
        , m_focusFrame(focusFrame)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_origin = geometry();
        m_press = event->globalPosition().toPoint();
        const QPoint at = event->position().toPoint();
        m_resizing = at.x() >= width() - GripBorder && at.y() >= height() - GripBorder;
        if (m_focusFrame) {
            m_frame = rect();
            update();
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint travel = event->globalPosition().toPoint() - m_press;
        if (m_resizing)
            setGeometry(QRect(m_origin.topLeft(), m_origin.size() + QSize(travel.x(), travel.y())));
        else
            move(m_origin.topLeft() + travel);
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (!m_frame.isNull()) {
            m_frame = QRect();
            update();
        }
    }
    // QPushButton's own paint, with the frame over it.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButton, option);
        if (!m_frame.isNull())
            PaintFocusFrame(painter, m_frame);
    }

private:
    bool m_focusFrame;
    bool m_resizing = false;
    QRect m_origin;
    QPoint m_press;
    QRect m_frame;
};

// Sees every event of the buttons and lets each through, as an input
// filter on every control does before it decides anything.
class PassingFilter : public QObject {
protected:
    bool eventFilter(QObject*, QEvent*) override { return false; }
};

class PlainSurface : public QWidget {
public:
    PlainSurface(int count, QRect geometry, bool allAtOnce, bool focusFrame, bool inputFilter)
        : m_count(count)
        , m_focusFrame(focusFrame)
        , m_inputFilter(inputFilter)
    {
        setGeometry(geometry);
        if (!allAtOnce)
            return;
        for (const QRect& bounds : PlacedInOrder(count, geometry.size()))
            Adopt(new QPushButton(this), bounds);
        Adopt(new GestureButton(this, focusFrame), GestureBounds);
        m_placed = count + 1;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_anchor = event->position().toPoint();
        Repaint(QRect());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            Repaint(QRect(m_anchor, event->position().toPoint()).normalized().adjusted(0, 0, -1, -1));
    }
    // A release away from the press places a bare button there, or the
    // gripped one once the others are all there.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        Repaint(QRect());
        const QPoint travel = event->position().toPoint() - m_anchor;
        if (travel.x() <= 0 || travel.y() <= 0)
            return;
        QPushButton* button = m_placed == m_count ? new GestureButton(this, m_focusFrame) : new QPushButton(this);
        ++m_placed;
        Adopt(button, QRect(m_anchor, QSize(travel.x(), travel.y())));
        button->show();
    }
    void paintEvent(QPaintEvent*) override
    {
        if (m_band.isEmpty())
            return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(m_band.adjusted(0, 0, -1, -1));
    }

private:
    void Adopt(QPushButton* button, QRect bounds)
    {
        button->setGeometry(bounds);
        if (m_inputFilter)
            button->installEventFilter(&m_filter);
    }
    // Only the old and the new outline, the least a band can repaint.
    void Repaint(QRect band)
    {
        update(Outline(m_band));
        m_band = band;
        update(Outline(m_band));
    }
    static QRegion Outline(QRect band)
    {
        if (band.isEmpty())
            return {};
        return QRegion(band) - QRegion(band.adjusted(1, 1, -1, -1));
    }

    int m_count;
    int m_placed = 0;
    bool m_focusFrame;
    bool m_inputFilter;
    PassingFilter m_filter;
    QPoint m_anchor;
    QRect m_band;
};

} // namespace

int main(int argc, char** argv)
{
    const auto option = [&](const char* name) { return argc == 7 && std::strcmp(argv[6], name) == 0; };
    const bool allAtOnce = option("--all-at-once");
    const bool focusFrame = option("--focus-frame");
    const bool inputFilter = option("--input-filter");
    if (argc != 6 && !allAtOnce && !focusFrame && !inputFilter) {
        std::fprintf(stderr, "usage: %s COUNT X Y WIDTH HEIGHT [--all-at-once | --focus-frame | --input-filter]\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const QRect geometry(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    PlainSurface surface(std::atoi(argv[1]), geometry, allAtOnce, focusFrame, inputFilter);
    surface.show();
    return application.exec();
}
