#include "WindowScenario.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QtTest>

using namespace Qt::StringLiterals;

QMdiSubWindow *SubWindow(FrmSettingsEdit *editor)
{
    return qobject_cast<QMdiSubWindow *>(editor->parentWidget());
}

bool ShowsMaximizedWhenActive(MDIForm1 &window, FrmSettingsEdit *editor)
{
    window.mdiArea()->setActiveSubWindow(SubWindow(editor));
    return SubWindow(editor)->isMaximized();
}

QAction *WindowListItem(MDIForm1 &window, const QString &caption)
{
    Q_EMIT window.mWindow->aboutToShow();
    for (QAction *action : window.mWindow->actions())
        if (!action->isSeparator() && action->text().endsWith(caption))
            return action;
    return nullptr;
}

namespace {

// Clicks one of the buttons that a maximized window puts into the menu bar.
void clickMenuBarButton(MDIForm1 &window, QStyle::SubControl button)
{
    QWidget *buttons = window.menuBar()->cornerWidget(Qt::TopRightCorner);
    QVERIFY(buttons && buttons->isVisible());
    QStyleOptionComplex option;
    option.initFrom(buttons);
    option.subControls =
        QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    const QRect place =
        buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, button, buttons);
    QTest::mouseClick(buttons, Qt::LeftButton, {}, place.center());
}

void chooseFromSystemMenu(QMdiSubWindow *window, const QString &caption)
{
    for (QAction *action : window->systemMenu()->actions())
        if (action->text() == caption && action->isVisible() && action->isEnabled()) {
            action->trigger();
            return;
        }
    QFAIL(qPrintable(u"no system menu item "_s + caption));
}

} // namespace

void WindowScenario::run(const QString &step)
{
    MDIForm1 &window = *fixture.window;
    const QStringList words = step.split(u' ');
    const auto slotWindow = [this, &words] { return SubWindow(editor(words.last().toInt())); };
    if (step == u"open"_s) {
        ++filesOpened;
        QVERIFY(fixture.open(DefaultValues(), u"file%1.set"_s.arg(filesOpened)));
    } else if (words.first() == u"activate"_s || words.first() == u"choose"_s) {
        QAction *item = WindowListItem(window, slotWindow()->windowTitle());
        QVERIFY(item);
        item->trigger();
    } else if (step == u"maximize all"_s) {
        window.mMaximizeAll->trigger();
    } else if (words.first() == u"maximize"_s) {
        window.mdiArea()->setActiveSubWindow(slotWindow());
        slotWindow()->showMaximized();
    } else if (words.size() == 2 && words.first() == u"minimize"_s) {
        slotWindow()->showMinimized();
    } else if (words.size() == 2 && words.first() == u"restore"_s) {
        slotWindow()->showNormal();
    } else if (step == u"restore"_s) {
        clickMenuBarButton(window, QStyle::SC_MdiNormalButton);
    } else if (step == u"minimize"_s) {
        clickMenuBarButton(window, QStyle::SC_MdiMinButton);
    } else if (step == u"close"_s) {
        clickMenuBarButton(window, QStyle::SC_MdiCloseButton);
    } else if (step == u"system restore"_s) {
        chooseFromSystemMenu(window.mdiArea()->activeSubWindow(), u"&Restore"_s);
    } else if (step == u"close active"_s) {
        window.mClose->trigger();
    } else if (step == u"close all"_s) {
        window.mCloseAll->trigger();
    } else if (words.first() == u"close"_s) {
        slotWindow()->close();
    } else if (step == u"cascade"_s) {
        window.mCascade->trigger();
    } else if (step == u"cascade by keys"_s) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        QWidget *menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_C);
    } else if (step == u"tile"_s) {
        window.mTileHorizontal->trigger();
    } else if (step == u"tile vertical"_s) {
        window.mTileVertical->trigger();
    } else if (step == u"arrange icons"_s) {
        window.mArrangeIcons->trigger();
    } else {
        QFAIL(qPrintable(u"unknown step "_s + step));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowScenario::run(const QStringList &steps)
{
    for (const QString &step : steps) {
        run(step);
        if (QTest::currentTestFailed())
            return;
    }
}

QString WindowScenario::caption() const
{
    return fixture.window->windowTitle().replace(fixture.folder.path() + u'/', QString());
}

QString WindowScenario::seen() const
{
    MDIForm1 &window = *fixture.window;
    const QMdiSubWindow *active = window.mdiArea()->activeSubWindow();
    const bool covering = active && active->isMaximized();
    const QString frameCaption = u"Tavrin 1.1 - Subspace Settings Editor"_s;
    QStringList states;
    QStringList uncovered;
    QString captionShown = window.windowTitle() == frameCaption ? u"frame"_s : u"?"_s;
    QString focus = u"elsewhere"_s;
    for (int slot = 1; slot < int(window.EditorUsed.size()); ++slot) {
        if (!window.EditorUsed[slot])
            continue;
        const QMdiSubWindow *shown = SubWindow(editor(slot));
        QString state = shown->isMinimized()   ? u"minimized"_s
                        : shown->isMaximized() ? u"maximized"_s
                                               : u"normal"_s;
        if (covering && shown != active)
            state = u"covered"_s;
        states.append(u"%1:%2%3"_s.arg(slot).arg(state, shown == active ? u"*"_s : QString()));
        if (window.windowTitle() == frameCaption + u" - ["_s + shown->windowTitle() + u']')
            captionShown = QString::number(slot);
        if (shown->isAncestorOf(QApplication::focusWidget()))
            focus = QString::number(slot);
    }
    const QList<QMdiSubWindow *> stacked = window.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacked.crbegin(); it != stacked.crend(); ++it)
        if (!(*it)->isMinimized() && (!covering || *it == active))
            uncovered.append(
                QString::number(qobject_cast<FrmSettingsEdit *>((*it)->widget())->NumEditor));
    return u"%1 | top %2 | caption %3 | focus %4"_s.arg(states.join(u' '), uncovered.join(u' '),
                                                        captionShown, focus);
}
