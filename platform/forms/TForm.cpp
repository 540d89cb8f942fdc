// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/forms/TForm.h"

#include "platform/controls/TControl.h"
#include "platform/kernel/AccessibleRole.h"
#include "platform/kernel/KeyInput.h"
#include "platform/kernel/MouseInput.h"
#include "platform/kernel/SaturatedExtent.h"
#include "platform/kernel/ScreenReader.h"
#include "platform/logic/ClientInsideFrame.h"
#include "platform/logic/Saturate.h"
#include "platform/logic/ScreenFit.h"
#include "platform/x11/FrameExtents.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {

QMargins ScaledMargins(const QMargins& margins, qreal scale)
{
    return QMargins(qRound(margins.left() * scale), qRound(margins.top() * scale), qRound(margins.right() * scale),
        qRound(margins.bottom() * scale));
}

// The client rectangle that `outer` keeps inside a frame given in pixels of
// `scale`; nothing where the frame cannot be one.
std::optional<QRect> ClientInside(const QRect& outer, const QMargins& frame, qreal scale)
{
    const std::optional<TBounds> client
        = ClientInsideFrame({ outer.x(), outer.y(), outer.width(), outer.height() },
            { frame.left(), frame.top(), frame.right(), frame.bottom() }, scale);
    if (!client)
        return std::nullopt;
    return QRect(client->Left, client->Top, client->Width, client->Height);
}

} // namespace

TForm::TForm(TApplication*)
    : TComponent(this)
    , m_focusRects(this)
    , m_canvas(&m_focusRects)
{
    // Moves without a button held reach the form too, as handlers expect.
    setMouseTracking(true);
    // Its layout counts from the left, so everything on it reads left to
    // right whatever the locale; windows of their own, such as a box or a
    // menu, still follow the application's direction.
    setLayoutDirection(Qt::LeftToRight);
    SetAccessibleRole<TForm, QAccessible::Window>();
    WhenScreenReaderListens(this, [this] {
        for (QObject* child : children()) {
            if (auto* control = dynamic_cast<TControl*>(child))
                control->Describe();
        }
    });
}

TForm::~TForm()
{
    DestroyComponents();
}

int TForm::ClientWidth() const
{
    return SaturatedWidthOf(*this);
}

int TForm::ClientHeight() const
{
    return SaturatedHeightOf(*this);
}

void TForm::DoCreate()
{
    OnCreate(this);
}

void TForm::DropFocusRects()
{
    const QList<TRect> standing = m_focusRects.Standing();
    for (const TRect& rect : standing)
        m_focusRects.Toggle(rect);
}

void TForm::SetOuterBounds(int left, int top, int width, int height)
{
    m_outerBounds = QRect(left, top, width, height);
    m_outerSizePending = true;
    move(left, top);
    resize(width, height);
}

QRect TForm::FitOnScreen(const QRect& client, const QMargins& deviceFrame) const
{
    // The screen Qt has put the window on, by its place.
    const QScreen* screen = this->screen();
    const QRect available = screen->availableGeometry();
    const QPoint origin = screen->geometry().topLeft();
    // At a scale that overflows Qt's sizes, the area's corners are 2^32 apart.
    const std::int32_t availableWidth = SaturatedInt32(std::int64_t { available.right() } - available.left() + 1);
    const std::int32_t availableHeight = SaturatedInt32(std::int64_t { available.bottom() } - available.top() + 1);
    const TPoint fitted = ::FitOnScreen({ client.x(), client.y(), client.width(), client.height() },
        { deviceFrame.left(), deviceFrame.top(), deviceFrame.right(), deviceFrame.bottom() },
        { { available.x(), available.y(), availableWidth, availableHeight }, { origin.x(), origin.y() },
            screen->devicePixelRatio() });
    return QRect(QPoint(fitted.x, fitted.y), client.size());
}

void TForm::FitOuterBoundsBeforeMap()
{
    // Asked now, the window manager maps the frame at its final size; found
    // out only once framed, the window would visibly shrink into place.
    const std::optional<QMargins> frame = RequestFrameExtents(windowHandle());
    // An answer no frame can give is no answer.
    const std::optional<QRect> client
        = frame ? ClientInside(m_outerBounds, *frame, devicePixelRatioF()) : std::optional<QRect>();
    if (!frame || !client) {
        // With no frame known yet the window is kept on screen as it is,
        // and once more when a frame turns up. Placed by its client area:
        // Qt counts a move from the frame it has been told of, whatever
        // that was.
        setGeometry(FitOnScreen(m_outerBounds, QMargins()));
        return;
    }
    m_outerSizePending = false;
    setGeometry(FitOnScreen(*client, *frame));
}

void TForm::FitOuterSize()
{
    // Qt's frame, in layout pixels, is what the window manager has said,
    // so it is taken only where it can be a frame.
    const QWindow* window = windowHandle();
    const qreal scale = devicePixelRatioF();
    if (!window || !IsUsableScale(scale))
        return;
    const QMargins frame = window->frameMargins();
    const std::optional<QRect> wanted = ClientInside(m_outerBounds, frame, 1);
    if (!wanted || frame.isNull())
        return;
    m_outerSizePending = false;
    const QRect fitted = FitOnScreen(*wanted, ScaledMargins(frame, scale));
    resize(fitted.size());
    if (fitted.topLeft() != wanted->topLeft())
        move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
}

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // The first show comes before the window is mapped: the one moment
        // to ask for the frame, so that the window maps at its final size.
        if (m_outerSizePending && !m_watchedWindow)
            FitOuterBoundsBeforeMap();
        WatchWindow();
    }
    // Otherwise frame extents are known only once the window manager has
    // framed the window, which shows up as a move of the client area.
    if (m_outerSizePending && (event->type() == QEvent::Move || event->type() == QEvent::Show))
        FitOuterSize();
    return QWidget::event(event);
}

void TForm::WatchWindow()
{
    QWindow* window = windowHandle();
    if (!window || window == m_watchedWindow)
        return;
    m_watchedWindow = window;
    window->installEventFilter(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_watchedWindow || event->type() != QEvent::MouseButtonRelease
        || static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
        return QWidget::eventFilter(watched, event);
    // A focus rectangle that a drag on the form draws stands only while
    // the drag goes on. Once the last button is up none may stay, whichever
    // widget took the release (a gesture or a box may have taken it from
    // the form): so the window delivers the release here, and then what is
    // left is taken away. A band the keys draw stands with no button held,
    // and is held while they draw it.
    static_cast<QObject*>(watched)->event(event);
    if (!m_focusRectsHeld)
        DropFocusRects();
    return true;
}

void TForm::CallMouseSlots(QMouseEvent* event)
{
    CallMouseSlot(*event, this, ToClientPoint(event->position()), OnMouseDown, OnMouseMove, OnMouseUp);
}

void TForm::mousePressEvent(QMouseEvent* event)
{
    m_buttonsPressedHere |= event->button();
    CallMouseSlots(event);
}

void TForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_buttonsPressedHere |= event->button();
    CallMouseSlots(event);
}

void TForm::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & ~m_buttonsPressedHere) != Qt::NoButton)
        return;
    CallMouseSlots(event);
}

void TForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_buttonsPressedHere.testFlag(event->button()))
        return;
    m_buttonsPressedHere.setFlag(event->button(), false);
    CallMouseSlots(event);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (CallKeySlot(*event, this, OnKeyDown))
        return;
    QWidget::keyPressEvent(event);
}

void TForm::paintEvent(QPaintEvent* event)
{
    // Qt has filled the background already; a move or a resize of a
    // control repaints what it uncovers, mostly with no band standing.
    if (m_focusRects.Standing().isEmpty())
        return;
    QPainter painter(this);
    m_focusRects.Paint(painter, event->region());
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // What of each placed control Qt is given depends on the form's size.
    for (QObject* child : children()) {
        if (auto* control = dynamic_cast<TControl*>(child))
            control->UpdateShownGeometry();
    }
}
