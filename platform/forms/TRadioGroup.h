// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/TEvent.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

// A framed group of exclusive items, its caption on the frame's top line and
// its items in even rows below the caption. OnClick runs whenever the user
// has selected another item, by mouse or keyboard, with ItemIndex already set.
class TRadioGroup : public QGroupBox {
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    TNotifyEvent OnClick;

    // The caption is ours to draw; QGroupBox's title stays empty, since
    // setting it measures the font, which loads the font database before
    // the window is on screen.
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemIndex() const { return m_itemIndex; }
    // Selecting from code raises no OnClick.
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return m_buttons.value(index); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the caption stands: on the frame's top line, near its left end.
    QRect CaptionRect() const;
    void ScheduleArrange();
    void ArrangeItems();
    void ItemToggled(int index, bool checked);

    QButtonGroup m_group;
    QList<QRadioButton*> m_buttons;
    QString m_caption;
    bool m_arrangeScheduled = false;
    int m_itemIndex = -1;
    bool m_settingFromCode = false;
};
