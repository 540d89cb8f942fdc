// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/forms/TRadioButton.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// Qt takes a radio button's click area from the style, which gives only
// the indicator and the caption; the same rectangle is what accessibility
// reports as the button's extent. Ours answer anywhere in their bounds.
class WholeBoundsClickStyle : public QProxyStyle {
public:
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (element == SE_RadioButtonClickRect)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

QStyle* WholeBoundsClick()
{
    // One for every radio button of ours, gone with the application; a
    // widget holds its style weakly and falls back to the application's.
    static QPointer<QStyle> style;
    if (!style) {
        style = new WholeBoundsClickStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

TRadioButton::TRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    setStyle(WholeBoundsClick());
}
