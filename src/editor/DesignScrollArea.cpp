#include "DesignScrollArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace {
// Room left around a control brought into view, so that its frame shows.
constexpr int ViewMargin = 2;
} // namespace

DesignScrollArea::DesignScrollArea(QWidget *content)
{
    setFrameShape(QFrame::NoFrame);
    // Not a stop of Tab: the keys are the content's.
    setFocusPolicy(Qt::NoFocus);
    content->setMinimumSize(content->minimumSize().expandedTo(content->sizeHint()));
    setWidgetResizable(true);
    setWidget(content);
    // The content paints its own background, as it does without a scroll area.
    content->setAutoFillBackground(false);
    // The frame's window shows the caption and icon of what it holds.
    setWindowTitle(content->windowTitle());
    setWindowIcon(content->windowIcon());
    connect(content, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    connect(content, &QWidget::windowIconChanged, this, &QWidget::setWindowIcon);
    // A handler of a focus change may move the focus on before the others
    // hear of the first move, so the focus is read afresh.
    connect(qApp, &QApplication::focusChanged, this, &DesignScrollArea::followFocus);
}

QSize DesignScrollArea::sizeHint() const
{
    return widget()->minimumSize();
}

bool DesignScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != widget() && (type == QEvent::KeyPress || type == QEvent::InputMethod))
        bringIntoView(static_cast<QWidget *>(watched));
    return QScrollArea::eventFilter(watched, event);
}

void DesignScrollArea::closeEvent(QCloseEvent *event)
{
    // Closing the window asks the content, which may refuse.
    event->setAccepted(widget()->close());
}

void DesignScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    followFocus();
}

void DesignScrollArea::keyPressEvent(QKeyEvent *event)
{
    // Arrows and page keys that a field leaves are not for scrolling: that
    // would take the field with the focus out of view.
    event->ignore();
}

void DesignScrollArea::followFocus()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && !widget()->isAncestorOf(focus))
        focus = nullptr;
    // The control with the focus is watched for keys: one typed after the
    // user scrolled away goes where the user sees it.
    if (focused != focus) {
        if (focused)
            focused->removeEventFilter(this);
        focused = focus;
        if (focused)
            focused->installEventFilter(this);
    }
    if (focus)
        bringIntoView(focus);
}

void DesignScrollArea::bringIntoView(QWidget *control)
{
    const QRect place(control->mapTo(widget(), QPoint(0, 0)), control->size());
    ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + ViewMargin,
                  place.height() / 2 + ViewMargin);
}
