// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/ScreenReader.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#else
#include "platform/kernel/AccessibleRole.h"
#endif

#include <utility>
#include <vector>

namespace {

// Told by the platform when a reader starts or stops listening, and by
// Qt's own QAccessible::setActive.
class TReaderPresence : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        m_listening = active;
        if (!active)
            return;
        std::erase_if(m_describers, [](const auto& describer) { return describer.first.isNull(); });
        for (const auto& describer : m_describers)
            describer.second();
    }

    bool Listening() const { return m_listening; }
    void Add(QObject* context, std::function<void()> describe)
    {
        m_describers.emplace_back(context, std::move(describe));
    }

private:
    bool m_listening = QAccessible::isActive();
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_describers;
};

TReaderPresence& ReaderPresence()
{
    // Never removed: Qt keeps its observers to the end of the process.
    static TReaderPresence* const presence = [] {
        auto* observer = new TReaderPresence;
        QAccessible::installActivationObserver(observer);
        return observer;
    }();
    return *presence;
}

// Watching from the start, before the application exists: a reader may
// be told to listen before any widget asks.
const TReaderPresence& WatchedFromTheStart = ReaderPresence();

} // namespace

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

constexpr const char* NotificationName = "formsketch_spoken_notification";

// Before Qt 6.8 a notification coming into view is the one thing a reader
// speaks unasked without the focus moving: shown anew for each text, it
// is said with its name. It has no extent and takes no input.
class TSpokenNotification : public QWidget {
public:
    explicit TSpokenNotification(QWidget* window)
        : QWidget(window)
    {
        setObjectName(QLatin1StringView(NotificationName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
};

TSpokenNotification* NotificationOf(QWidget* window)
{
    // Looked up by name: a class without a meta-object of its own is any
    // widget to Qt's casts.
    if (auto* notification = dynamic_cast<TSpokenNotification*>(
            window->findChild<QWidget*>(QLatin1StringView(NotificationName), Qt::FindDirectChildrenOnly)))
        return notification;
    // Before the widget is made: Qt asks for its role as it makes it.
    SetAccessibleRole<TSpokenNotification, QAccessible::Notification>();
    return new TSpokenNotification(window);
}
} // namespace
#endif

void Describe(QWidget* widget, const std::string& description)
{
    const QString text = QString::fromStdString(description);
    // Qt tells the screen reader of every change, even to the same text.
    if (widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

void ClearDescription(QWidget* widget)
{
    if (!widget->accessibleDescription().isEmpty())
        widget->setAccessibleDescription(QString());
}

void Say(QWidget* widget, const std::string& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(widget, QString::fromStdString(text));
    QAccessible::updateAccessibility(&announcement);
#else
    TSpokenNotification* notification = NotificationOf(widget->window());
    notification->hide();
    notification->setAccessibleName(QString::fromStdString(text));
    notification->show();
#endif
}

bool ScreenReaderListens()
{
    return ReaderPresence().Listening();
}

void WhenScreenReaderListens(QObject* context, std::function<void()> describe)
{
    ReaderPresence().Add(context, std::move(describe));
}
