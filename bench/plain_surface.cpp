// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "bench/OnScreenLayout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The plain Qt program the on-screen benchmark holds formsketch against: a
// window with as many bare buttons at the same places, where a press on
// the last one moves it or, on its bottom-right corner, resizes it, and a
// drag on the window draws a dotted band and places a bare button from the
// press to the release. With one of the two options it adds one piece that
// formsketch's behaviour needs, so that piece can be measured alone.
//
//   bench_plain_surface COUNT X Y WIDTH HEIGHT [--focus-frame | --input-filter]

namespace {

constexpr int GripBorder = 4;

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
            // Drawn where the control was at the press, as formsketch draws it.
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
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (m_frame.isNull())
            return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(m_frame.adjusted(0, 0, -1, -1));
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
    PlainSurface(int count, QRect geometry, bool focusFrame, bool inputFilter)
        : m_inputFilter(inputFilter)
    {
        setGeometry(geometry);
        for (const QRect& bounds : PlacedInOrder(count, geometry.size()))
            Adopt(new QPushButton(this), bounds, inputFilter);
        Adopt(new GestureButton(this, focusFrame), GestureBounds, inputFilter);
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
    // A release away from the press places a bare button there.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        Repaint(QRect());
        const QPoint travel = event->position().toPoint() - m_anchor;
        if (travel.x() <= 0 || travel.y() <= 0)
            return;
        auto* button = new QPushButton(this);
        Adopt(button, QRect(m_anchor, QSize(travel.x(), travel.y())), m_inputFilter);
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
    void Adopt(QPushButton* button, QRect bounds, bool inputFilter)
    {
        button->setGeometry(bounds);
        if (inputFilter)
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

    bool m_inputFilter;
    PassingFilter m_filter;
    QPoint m_anchor;
    QRect m_band;
};

} // namespace

int main(int argc, char** argv)
{
    const bool focusFrame = argc == 7 && std::strcmp(argv[6], "--focus-frame") == 0;
    const bool inputFilter = argc == 7 && std::strcmp(argv[6], "--input-filter") == 0;
    if (argc != 6 && !focusFrame && !inputFilter) {
        std::fprintf(stderr, "usage: %s COUNT X Y WIDTH HEIGHT [--focus-frame | --input-filter]\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const QRect geometry(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    PlainSurface surface(std::atoi(argv[1]), geometry, focusFrame, inputFilter);
    surface.show();
    return application.exec();
}
