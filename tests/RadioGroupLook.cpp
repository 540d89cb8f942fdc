// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "RadioGroupLook.h"

#include "platform/forms/TRadioGroup.h"

#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

namespace {

// Darker than `below` in grey: the frame's line against the face, or text.
bool Dark(QRgb pixel, int below)
{
    // Strictly below: a pixel whose grey equals the limit does not count as dark.
    return qGray(pixel) < below;
}

} // namespace

// Checks the layout in logical pixels first, then the painted picture in device pixels. A failed
// check returns from this function at once, so the pixel part runs only when every row has passed.
void VerifyRadioGroupLook(TRadioGroup* group)
{
    const int captionHeight = group->fontMetrics().height();
    const QRect inside = group->rect().adjusted(1, captionHeight, -1, -1);
    QRect previous;
    for (int index = 0; index < group->Items().size(); ++index) {
        const QRadioButton* item = group->Item(index);
        const QRect row = item->geometry();
        QVERIFY2(inside.contains(row), qPrintable(QStringLiteral("item %1 at %2,%3 %4x%5 is not under the caption, inside the frame").arg(index).arg(row.x()).arg(row.y()).arg(row.width()).arg(row.height())));
        // Indicator and text sit side by side, so the taller of the two sets the height.
        const int needed = qMax(item->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, item),
            item->fontMetrics().height());
        QVERIFY2(row.height() >= needed,
            qPrintable(QStringLiteral("item %1 is %2 high, its indicator and text need %3")
                    .arg(index)
                    .arg(row.height())
                    .arg(needed)));
        if (index > 0) {
            QCOMPARE(row.height(), previous.height());
            // QRect::bottom() is top + height - 1, so touching rows pass: a row at 20, 17 high,
            // ends at 36 and the next may start at 37.
            QVERIFY(row.top() > previous.bottom());
        }
        previous = row;
    }

    // In device pixels: the frame's top line, read where the caption does
    // not reach, runs between the top and the bottom of the caption's ink.
    const QImage image = group->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const int lineX = int((group->width() - 6) * scale);
    // The face's grey is read in the same column at the top row, above the line, so the limit
    // follows the style's colours.
    const int face = qGray(image.pixel(lineX, 0));
    int lineY = -1;
    for (int y = 0; y < image.height() && lineY < 0; ++y) {
        if (Dark(image.pixel(lineX, y), face - 12))
            lineY = y;
    }
    const int captionLeft = int(10 * scale);
    // With an advance of 40 at scale 1 the scan covers columns 10 to 45, stopping short of the
    // caption's end.
    const int captionRight = int((10 + group->fontMetrics().horizontalAdvance(group->Caption()) - 4) * scale);
    int inkTop = -1;
    int inkBottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = captionLeft; x < captionRight; ++x) {
            if (Dark(image.pixel(x, y), 96)) {
                if (inkTop < 0)
                    inkTop = y;
                inkBottom = y;
                break;
            }
        }
        // Tested after the row is scanned: with a caption height of 16 at scale 1, rows 0 to 17
        // are read, which keeps the items further down out of inkBottom.
        if (y > captionHeight * scale)
            break;
    }
    // -1 still means not found, and would make the comparison below meaningless.
    QVERIFY2(lineY >= 0 && inkTop >= 0, "no frame line or no caption found");
    QVERIFY2(inkTop < lineY && lineY < inkBottom,
        qPrintable(QStringLiteral("the frame's top line at y %1 does not run through the caption, y %2 to %3 (device pixels)")
                .arg(lineY)
                .arg(inkTop)
                .arg(inkBottom)));
}
