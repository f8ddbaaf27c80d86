/*
 * Draws a page button in two passes: the style draws only the bevel, then the picture is placed at
 * the left and the caption in the remaining area, in a font reduced until it fits. Pressing the
 * access key clicks the button at once instead of only focusing it.
 */
#include "PageButton.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int SmallestPixelSize = 8;
constexpr int Padding = 3;

QString withoutMnemonic(const QString &caption)
{
    QString plain = caption;
    return plain.remove(QLatin1Char('&'));
}

// The largest font, down to SmallestPixelSize, that fits the caption into the
// area on one line, or on two when it holds a blank.
QFont fittingFont(QFont font, const QString &caption, const QRect &area, int *flags)
{
    const QString plain = withoutMnemonic(caption);
    const bool wraps = plain.contains(QLatin1Char(' '));
    // Each pass takes one pixel off the size. It tries one line first, then a word-wrapped block,
    // but only when the caption holds a blank. It stops at 8 pixels even if the caption still
    // overflows.
    for (; font.pixelSize() > SmallestPixelSize; font.setPixelSize(font.pixelSize() - 1)) {
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(plain) <= area.width())
            break;
        const QRect wrapped = metrics.boundingRect(area, Qt::TextWordWrap, plain);
        if (wraps && wrapped.width() <= area.width() && wrapped.height() <= area.height()) {
            *flags |= Qt::TextWordWrap;
            break;
        }
    }
    return font;
}

} // namespace

PageButton::PageButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

bool PageButton::event(QEvent *event)
{
    // The access key selects the page at once, with the focus on the button.
    if (event->type() == QEvent::Shortcut) {
        // Focus is set before the click, so it is already on the button when the click's handlers
        // run.
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QPushButton::event(event);
}

void PageButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton bevel;
    initStyleOption(&bevel);
    // Text and icon are removed from the option so the style paints just the bevel; both are drawn
    // below with their own placement and font.
    bevel.text.clear();
    bevel.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, bevel);

    QRect area = rect().adjusted(Padding, 0, -Padding, 0);
    if (!icon().isNull()) {
        const QSize picture = iconSize();
        painter.drawPixmap(area.left(), (height() - picture.height()) / 2, icon().pixmap(picture));
        area.setLeft(area.left() + picture.width() + 1);
    }
    // TextShowMnemonic underlines the access letter without showing the "&", which is why
    // fittingFont measures the caption with it removed.
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    painter.setFont(fittingFont(font(), text(), area, &flags));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, flags, text());
}
