/*
 * Drives the main window through steps written as words and reports what a user would see. Each
 * run call parses one step, acts through menu actions, frame buttons, keys or the scripted
 * prompts, then destroys objects queued for deletion so closed windows are gone before the next
 * step. The list form stops at the first failed step. The seen method sums up each used editor
 * slot's window state, the active window, the stacking order of uncovered windows, which slot the
 * frame caption names and where the focus is, as one line a test can compare.
 */
#include "WindowScenario.h"

#include "EditorSubWindow.h"
#include "FrmFindSetting.h"
#include "SettingField.h"
#include "WhenModal.h"

#include <QCheckBox>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Setting index that a click step uses when it names no field.
constexpr int BombDamageLevel = 11;
// Setting index whose field a break step empties.
constexpr int WarbirdEnergy = 318;
} // namespace

QMdiSubWindow *SubWindow(FrmSettingsEdit *editor)
{
    return EditorSubWindow::containing(editor);
}

FrmSettingsEdit *SubWindowEditor(QMdiSubWindow *window)
{
    // The static cast needs the window to be an EditorSubWindow.
    return qobject_cast<FrmSettingsEdit *>(static_cast<EditorSubWindow *>(window)->editor());
}

bool ShowsMaximizedWhenActive(MDIForm1 &window, FrmSettingsEdit *editor)
{
    // The state is read after activation, so it shows what the area does to a window as it becomes
    // active, such as carrying a maximized state over.
    window.mdiArea()->setActiveSubWindow(SubWindow(editor));
    return SubWindow(editor)->isMaximized();
}

bool WhollyInView(const QWidget *control)
{
    // Every widget cuts off what of its children lies outside it.
    for (const QWidget *holder = control->parentWidget(); holder && !holder->isWindow();
         holder = holder->parentWidget())
        if (!holder->rect().contains(QRect(control->mapTo(holder, QPoint(0, 0)), control->size())))
            return false;
    return control->isVisible();
}

QAction *WindowListItem(MDIForm1 &window, const QString &caption)
{
    // Emitting aboutToShow without showing the menu lets any handler that fills the window list on
    // opening run before its actions are read.
    Q_EMIT window.mWindow->aboutToShow();
    // Matching the end of the text allows a prefix before the caption, such as a number; the first
    // matching item is taken.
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
    // The corner buttons exist and show only while a window is maximized; QVERIFY returns from
    // this helper, leaving the test marked failed.
    QVERIFY(buttons && buttons->isVisible());
    QStyleOptionComplex option;
    option.initFrom(buttons);
    // All three buttons are declared present so the style places each where it normally would; the
    // wanted one is clicked at the centre of its rectangle.
    option.subControls =
        QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    const QRect place =
        buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, button, buttons);
    QTest::mouseClick(buttons, Qt::LeftButton, {}, place.center());
}

// Clicks a button of a restored window's title bar.
void clickTitleBarButton(QMdiSubWindow *window, QStyle::SubControl button)
{
    QStyleOptionTitleBar option;
    option.initFrom(window);
    option.titleBarFlags = window->windowFlags();
    // Flags and state let the style lay out only the buttons this window has in its current state.
    option.titleBarState = int(window->windowState());
    option.subControls = QStyle::SC_All;
    QStyle *style = window->style();
    // The frame draws its title bar inside a border, as the window's own style says.
    const int border = style->styleHint(QStyle::SH_TitleBar_NoBorder, &option, window) ? 0 : 4;
    // With the 4-pixel border, a window 300 wide gives a title bar from x 4 to x 295, one
    // title-bar height tall.
    option.rect = QRect(border, border, window->width() - 2 * border,
                        style->pixelMetric(QStyle::PM_TitleBarHeight, &option, window));
    const QRect place = style->subControlRect(QStyle::CC_TitleBar, &option, button, window);
    // An invalid rectangle means the window has no such button where the style looks.
    QVERIFY(place.isValid());
    // The frame presses the button the pointer has come over; the pointer may
    // be there already, left by a click in an earlier window.
    QTest::mouseMove(window, window->rect().center());
    QTest::mouseMove(window, place.center());
    QTest::mouseClick(window, Qt::LeftButton, {}, place.center());
}

void chooseFromSystemMenu(QMdiSubWindow *window, const QString &caption)
{
    // The caption includes the ampersand of its accelerator and must match exactly; hidden or
    // disabled items are passed over.
    for (QAction *action : window->systemMenu()->actions())
        if (action->text() == caption && action->isVisible() && action->isEnabled()) {
            action->trigger();
            return;
        }
    // QFAIL returns from this helper and marks the test failed.
    QFAIL(qPrintable(u"no system menu item "_s + caption));
}

PromptAnswer answerNamed(const QString &name)
{
    // Any word other than yes or no, such as cancel, answers Cancel.
    return name == u"yes"_s  ? PromptAnswer::Yes
           : name == u"no"_s ? PromptAnswer::No
                             : PromptAnswer::Cancel;
}

// Runs a command that opens a dialog; then the main window gets its
// activation back, as the window manager gives it once the dialog is gone.
void throughDialog(MDIForm1 &window, QAction *command)
{
    command->trigger();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Lets the activation events arrive before the next step runs.
    QCoreApplication::processEvents();
}

// Ctrl+F with the key filled in and confirmed.
void findByKey(MDIForm1 &window, const QString &key)
{
    // The handler is set up before the command runs, so its polling is already pending if the
    // command does not return until the dialog closes.
    WhenModal<FrmFindSetting>(&window, [key](FrmFindSetting *dialog) {
        dialog->tFind->setText(key);
        // Each box is set explicitly, so no state left from an earlier search carries over.
        dialog->chGroup->setChecked(false);
        dialog->chName->setChecked(true);
        dialog->chRemark->setChecked(false);
        dialog->bFind->click();
    });
    throughDialog(window, window.mFindSetting);
}

// Where the focus is in a window: the control, and in a field its text with
// the selection in brackets or else the cursor as "|".
QString focusIn(const QWidget *focus)
{
    const auto *field = qobject_cast<const SettingField *>(focus);
    if (!field)
        return qobject_cast<const QMdiSubWindow *>(focus) ? u"window"_s : focus->objectName();
    QString text = field->text();
    if (field->hasSelectedText()) {
        const int start = field->selectionStart();
        // The closing bracket goes in first so that start still points at the selection; field
        // text 120 with 12 selected gives [12]0, and no selection with the cursor at 1 gives 1|20.
        text.insert(start + field->selectedText().size(), u']');
        text.insert(start, u'[');
    } else {
        text.insert(field->cursorPosition(), u'|');
    }
    return u"%1 \"%2\""_s.arg(field->objectName(), text);
}

} // namespace

void WindowScenario::run(const QString &step)
{
    MDIForm1 &window = *fixture.window;
    const QStringList words = step.split(u' ');
    // Evaluated at each call, reading the step's last word as a slot number; a last word that is
    // not a number gives 0.
    const auto slotWindow = [this, &words] { return SubWindow(editor(words.last().toInt())); };
    // Exact steps are tested before first-word steps that share a word, so maximize all, close
    // active, close all and find next are not taken for maximize, close or find with a slot.
    if (step == u"open"_s) {
        ++filesOpened;
        // Each open writes a new file named by the count, file1.set, then file2.set, so no two
        // opens share a path; a failed open fails the step.
        QVERIFY(fixture.open(DefaultValues(), u"file%1.set"_s.arg(filesOpened)));
    } else if (words.first() == u"activate"_s || words.first() == u"choose"_s) {
        // Goes through the window-list menu item bearing the slot's caption, as a user choosing it
        // from that menu would.
        QAction *item = WindowListItem(window, slotWindow()->windowTitle());
        QVERIFY(item);
        item->trigger();
    } else if (step == u"maximize all"_s) {
        window.mMaximizeAll->trigger();
    } else if (words.first() == u"maximize"_s) {
        window.mdiArea()->setActiveSubWindow(slotWindow());
        // Made active first, then maximized.
        slotWindow()->showMaximized();
    } else if (words.size() == 2 && words.first() == u"minimize"_s) {
        slotWindow()->showMinimized();
    } else if (words.size() == 2 && words.first() == u"restore"_s) {
        slotWindow()->showNormal();
    } else if (step == u"restore"_s) {
        // The bare restore, minimize and close steps click the menu-bar buttons, so they need a
        // maximized active window.
        clickMenuBarButton(window, QStyle::SC_MdiNormalButton);
    } else if (step == u"minimize"_s) {
        clickMenuBarButton(window, QStyle::SC_MdiMinButton);
    } else if (step == u"close"_s) {
        clickMenuBarButton(window, QStyle::SC_MdiCloseButton);
    } else if (step == u"system restore"_s) {
        // Acts on whichever window is active; the accelerator ampersand is part of the caption.
        chooseFromSystemMenu(window.mdiArea()->activeSubWindow(), u"&Restore"_s);
    } else if (step.startsWith(u"minimize from menu "_s)) {
        chooseFromSystemMenu(slotWindow(), u"Mi&nimize"_s);
    } else if (step.startsWith(u"minimize by button "_s)) {
        clickTitleBarButton(slotWindow(), QStyle::SC_TitleBarMinButton);
    } else if (step == u"close active"_s) {
        window.mClose->trigger();
    } else if (step == u"close all"_s) {
        window.mCloseAll->trigger();
    } else if (words.first() == u"close"_s) {
        slotWindow()->close();
    } else if (step == u"cascade"_s) {
        window.mCascade->trigger();
    } else if (step == u"cascade by keys"_s) {
        // Alt+W must open a popup menu, checked below; C then picks its item by accelerator, as
        // from the keyboard.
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
    } else if (words.first() == u"click"_s) {
        // For example click 2 picks the default field of slot 2, and click 2 5 picks field 5.
        const int index = words.size() > 2 ? words[2].toInt() : BombDamageLevel;
        SettingField *field = editor(words[1].toInt())->Text1(index);
        QVERIFY(field->isVisible());
        QTest::mouseClick(field, Qt::LeftButton);
    } else if (step == u"ctrl+tab"_s || step == u"ctrl+shift+tab"_s) {
        // Ctrl pressed and let go too, which the frame would act on as well.
        const bool backwards = step.contains(u"shift"_s);
        QWidget *focus = QApplication::focusWidget();
        QTest::keyPress(focus, Qt::Key_Control);
        QTest::keyClick(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        // The release goes to whatever holds focus now, since the switch may have moved focus into
        // another window.
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
    } else if (words.first() == u"caption"_s) {
        // A point 8 pixels down and halfway across, meant to land on the title bar.
        QTest::mouseClick(slotWindow(), Qt::LeftButton, {}, QPoint(slotWindow()->width() / 2, 8));
    } else if (step == u"tab"_s || step == u"page down"_s) {
        QTest::keyClick(QApplication::focusWidget(),
                        step == u"tab"_s ? Qt::Key_Tab : Qt::Key_PageDown);
    } else if (step == u"scroll away"_s) {
        // As the user's wheel or scroll bars would take the view elsewhere.
        auto *area = qobject_cast<QScrollArea *>(window.mdiArea()->activeSubWindow()->widget());
        QVERIFY(area);
        for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            bar->setValue(bar->value() > bar->minimum() ? bar->minimum() : bar->maximum());
    } else if (words.first() == u"type"_s) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Everything after the first word is typed as it stands, so type a b types a, a space and
        // b.
        QTest::keyClicks(focus, step.mid(words.first().size() + 1));
    } else if (words.first() == u"break"_s) {
        editor(words.last().toInt())->SetFieldText(WarbirdEnergy, QString());
    } else if (words.first() == u"answer"_s) {
        // Queued for the next question box, which takes answers in order.
        fixture.prompts.answers.enqueue(answerNamed(words.last()));
    } else if (words.first() == u"reopen"_s) {
        // The editor's own file is queued as the open dialog's choice, so Open is asked for a file
        // that is already open.
        fixture.prompts.openResults.enqueue(
            ScriptedPrompts::chosenFiles({editor(words.last().toInt())->strFile}));
        window.mOpenFile->trigger();
    } else if (words.first() == u"tool"_s) {
        // Any modal dialog the tool brings up is rejected, so the step only checks that the tool
        // opens and closes cleanly.
        WhenModal<QDialog>(&window, [](QDialog *dialog) { dialog->reject(); });
        throughDialog(window, window.findChild<QAction *>(words.last()));
    } else if (step == u"find next"_s) {
        window.mFindNext->trigger();
    } else if (words.first() == u"find"_s) {
        findByKey(window, words.last());
    } else {
        QFAIL(qPrintable(u"unknown step "_s + step));
    }
    // Windows closed with deleteLater are destroyed now, so neither the next step nor seen meets
    // them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowScenario::run(const QStringList &steps)
{
    for (const QString &step : steps) {
        run(step);
        // QVERIFY and QFAIL only return from run, so the loop checks for failure itself and runs
        // no later step on a broken state.
        if (QTest::currentTestFailed())
            return;
    }
}

QString WindowScenario::caption() const
{
    // Drops the temporary folder from the caption, so a path like the folder followed by
    // /file1.set reads file1.set.
    return fixture.window->windowTitle().replace(fixture.folder.path() + u'/', QString());
}

QString WindowScenario::seen() const
{
    MDIForm1 &window = *fixture.window;
    const QMdiSubWindow *active = window.mdiArea()->activeSubWindow();
    // A maximized active window hides every other window.
    const bool covering = active && active->isMaximized();
    const QString frameCaption = u"Tavrin 1.1 - Subspace Settings Editor"_s;
    QStringList states;
    QStringList uncovered;
    QString captionShown = window.windowTitle() == frameCaption ? u"frame"_s : u"?"_s;
    QString focus = u"elsewhere"_s;
    const QWidget *focusWidget = QApplication::focusWidget();
    // Slots start at 1; unused slots are skipped.
    for (int slot = 1; slot < int(window.EditorUsed.size()); ++slot) {
        if (!window.EditorUsed[slot])
            continue;
        const QMdiSubWindow *shown = SubWindow(editor(slot));
        QString state = shown->isMinimized()   ? u"minimized"_s
                        : shown->isMaximized() ? u"maximized"_s
                                               : u"normal"_s;
        // Under a maximized active window every other window reads covered, whatever its own
        // state, even minimized.
        if (covering && shown != active)
            state = u"covered"_s;
        // For example 2:maximized* for the active window in slot 2, or 1:covered beside it.
        states.append(u"%1:%2%3"_s.arg(slot).arg(state, shown == active ? u"*"_s : QString()));
        // The caption counts as naming a slot only when it is the frame caption followed by that
        // window's title in brackets; otherwise it reads frame or ?.
        if (window.windowTitle() == frameCaption + u" - ["_s + shown->windowTitle() + u']')
            captionShown = QString::number(slot);
        // Only the window holding the focus, or containing it, sets focus; with none it stays
        // elsewhere.
        if (focusWidget && (focusWidget == shown || shown->isAncestorOf(focusWidget)))
            focus = u"%1 %2"_s.arg(slot).arg(focusIn(focusWidget));
    }
    const QList<QMdiSubWindow *> stacked = window.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    // Walking backwards lists the topmost window first; minimized windows are left out, and while
    // covering only the active one is listed.
    for (auto it = stacked.crbegin(); it != stacked.crend(); ++it)
        if (!(*it)->isMinimized() && (!covering || *it == active))
            uncovered.append(QString::number(SubWindowEditor(*it)->NumEditor));
    // A result might read 1:normal 2:normal* | top 2 1 | caption frame | focus 2 window.
    return u"%1 | top %2 | caption %3 | focus %4"_s.arg(states.join(u' '), uncovered.join(u' '),
                                                        captionShown, focus);
}
