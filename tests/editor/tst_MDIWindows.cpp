/*
 * Tests the multiple-document frame of the settings editor: how editor windows are opened,
 * maximized, restored, cascaded, tiled, turned into icons, listed in the Window menu and named in
 * the main caption, and where the keyboard focus ends up after each change. Most tests drive a
 * WindowScenario with text steps such as "open", "tile" or "minimize 2" and compare its summary or
 * inspect the QMdiArea's subwindows. The rest build a MainWindowFixture and open editors through
 * it. The helpers in the anonymous namespace read the Window menu's list, check title bars against
 * the stacking order and describe the focused field. Each test builds its own fixture, so no state
 * passes between tests.
 */
#include "SettingField.h"
#include "WindowScenario.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionTitleBar>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// These are setting indexes as Text1 and SetFieldText take them. The object names in the expected
// strings below, such as Text1_11 and Text1_318, carry the same numbers.
constexpr int BombDamageLevel = 11; // general, no range: any number is valid
constexpr int LastGeneral = 285;    // on general page 3
constexpr int WarbirdEnergy = 318;  // a ship setting

// This is the main window's caption when no maximized editor is active. The caption test appends "
// - [file]" to it otherwise.
const QString Caption = u"Tavrin 1.1 - Subspace Settings Editor"_s;

// The items of the window list that the Window menu shows below its own items.
QList<QAction *> windowListItems(MDIForm1 &window)
{
    // The signal is emitted by hand so that whatever the menu rebuilds before it shows is current
    // when the actions are read, without opening a popup.
    Q_EMIT window.mWindow->aboutToShow();
    const QList<QAction *> actions = window.mWindow->actions();
    QList<QAction *> items;
    // The window list starts after the Arrange Icons entry. If that action were absent, indexOf
    // gives -1 and the slice starts at 0, so the whole menu would be taken. Separators are
    // dropped.
    for (QAction *action : actions.mid(actions.indexOf(window.mArrangeIcons) + 1))
        if (!action->isSeparator())
            items.append(action);
    return items;
}

// Returns the list entries' texts in menu order. Each call rebuilds the list through
// windowListItems.
QStringList windowList(MDIForm1 &window)
{
    QStringList captions;
    for (const QAction *item : windowListItems(window))
        captions.append(item->text());
    return captions;
}

// Whether a window above this one covers part of its title bar.
bool titleBarCovered(const QMdiArea &area, const QMdiSubWindow *window)
{
    // The style gives the title bar height for this subwindow. The bar is taken as the full width
    // at the window's top-left, in the area's coordinates.
    QStyleOptionTitleBar option;
    option.initFrom(window);
    const int height = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
    const QRect titleBar(window->pos(), QSize(window->width(), height));
    // StackingOrder puts the topmost window last. Only windows after this one can lie above it, so
    // only they are tested for overlap.
    const QList<QMdiSubWindow *> stacked = area.subWindowList(QMdiArea::StackingOrder);
    for (qsizetype i = stacked.indexOf(window) + 1; i < stacked.size(); ++i)
        if (stacked[i]->geometry().intersects(titleBar))
            return true;
    return false;
}

// Where the focus is and what the user sees of the field that has it.
QString focusSeen(const WindowScenario &scenario)
{
    // The focus may sit on a page button or on a subwindow itself. In that case the description is
    // just "no field".
    const auto *field = qobject_cast<const SettingField *>(QApplication::focusWidget());
    if (!field)
        return u"no field"_s;
    // The field is assumed to belong to the active editor. The placeholders are filled in order:
    // the two-string arg fills %1 and %2, then each later call fills the lowest one left.
    // Comparing one string therefore checks the editor number, the selected index, the cursor, the
    // selection and the remark at once.
    FrmSettingsEdit *editor = scenario.active();
    return u"%1 in %2 of %3, cursor %4, selected \"%5\", remark \"%6\""_s
        .arg(field->objectName(), QString::number(editor->NumEditor))
        .arg(editor->Text1_SelectedIndex)
        .arg(field->cursorPosition())
        .arg(field->selectedText(), editor->lRemark->text());
}
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name.
class tst_MDIWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldRedrawTheShownPageWhenAnEditorIsActivatedAgain();
    void shouldMaximizeEveryWindowAndActivateTheActiveEditor();
    void shouldGiveARestoredWindowItsDesignSize();
    void shouldCascadeWindowsOfTheDesignSizeInsideTheFrame_data();
    void shouldCascadeWindowsOfTheDesignSizeInsideTheFrame();
    void shouldArrangeIconsInRowsInsideTheFrame_data();
    void shouldArrangeIconsInRowsInsideTheFrame();
    void shouldListTheOpenEditorsInTheWindowMenu();
    void shouldOfferNoStayOnTop();
    void shouldShowWindowsAsTheFrameArrangesThem_data();
    void shouldShowWindowsAsTheFrameArrangesThem();
    void shouldCaptionTheMainWindowWithTheActiveFileAlone_data();
    void shouldCaptionTheMainWindowWithTheActiveFileAlone();
    void shouldTypeIntoTheWindowShownWhenTheActiveOneIsMinimized();
    void shouldKeepTheFocusThroughEveryChangeOfState_data();
    void shouldKeepTheFocusThroughEveryChangeOfState();
    void shouldFocusTheFieldOfAWindowBroughtBackFromItsIcon_data();
    void shouldFocusTheFieldOfAWindowBroughtBackFromItsIcon();
    void shouldTypeIntoTheFieldClickedInAnotherWindow();
    void shouldShowTheWholeFieldThatHasTheFocus_data();
    void shouldShowTheWholeFieldThatHasTheFocus();
    void shouldShowAMaximizedWindowWithoutScrollBars();
    void shouldEndTheFocusOfAFieldThatTheMenuBarHandsOn_data();
    void shouldEndTheFocusOfAFieldThatTheMenuBarHandsOn();
};

// The first editor is switched to the Warbird page and left inactive. Activating it again must
// show that page (PagAct 4) with its title and fields. It must also clear a stale remark.
void tst_MDIWindows::shouldRedrawTheShownPageWhenAnEditorIsActivatedAgain()
{
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    FrmSettingsEdit *first = fixture.open(DefaultValues(), u"first.set"_s);
    first->findChild<QPushButton *>(u"bWarbird"_s)->click();
    FrmSettingsEdit *second = fixture.open(DefaultValues(), u"second.set"_s);
    QCOMPARE(window.ActiveEditor, 2);
    // A leftover remark is planted here so the check below can see that reactivation clears it.
    first->lRemark->setText(u"left over"_s);

    window.mdiArea()->setActiveSubWindow(SubWindow(first));
    QCOMPARE(window.ActiveEditor, 1);
    QCOMPARE(first->PagAct, 4);
    QCOMPARE(first->lTitle->text(), u"Warbird"_s);
    QCOMPARE(first->lRemark->text(), QString());
    QVERIFY(first->Text1(WarbirdEnergy)->isVisible());

    // The page is changed while this editor is inactive. Activating it must then show page 3,
    // where LastGeneral lives.
    second->findChild<QPushButton *>(u"bPag3"_s)->click();
    window.mdiArea()->setActiveSubWindow(SubWindow(second));
    QCOMPARE(window.ActiveEditor, 2);
    QCOMPARE(second->PagAct, 3);
    QVERIFY(second->Text1(LastGeneral)->isVisible());
}

// The windows are tiled first so that none is maximized. Maximize All must then maximize all three
// without moving activation away from editor 2.
void tst_MDIWindows::shouldMaximizeEveryWindowAndActivateTheActiveEditor()
{
    WindowScenario scenario;
    MDIForm1 &window = *scenario.fixture.window;
    scenario.run({u"open"_s, u"open"_s, u"open"_s, u"activate 2"_s, u"tile"_s});
    for (int slot = 1; slot <= 3; ++slot)
        QVERIFY(!SubWindow(scenario.editor(slot))->isMaximized());

    window.mMaximizeAll->trigger();

    QCOMPARE(window.ActiveEditor, 2);
    QCOMPARE(window.mdiArea()->activeSubWindow(), SubWindow(scenario.editor(2)));
    for (int slot = 1; slot <= 3; ++slot)
        QVERIFY(ShowsMaximizedWhenActive(window, scenario.editor(slot)));
}

// fixture.open shows the editor maximized. Restoring it must give the editor widget 1024 by 768
// and keep the whole subwindow inside the viewport.
void tst_MDIWindows::shouldGiveARestoredWindowItsDesignSize()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    QVERIFY(SubWindow(editor)->isMaximized());

    SubWindow(editor)->showNormal();

    QCOMPARE(editor->size(), QSize(1024, 768));
    QVERIFY(fixture.window->mdiArea()->viewport()->rect().contains(SubWindow(editor)->geometry()));
}

void tst_MDIWindows::shouldCascadeWindowsOfTheDesignSizeInsideTheFrame_data()
{
    // Each row sets the main window's size, the steps run after it is resized, and whether the
    // editors are expected at exactly the design size.
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("designSize"); // room for the design size
    const QStringList three{u"open"_s, u"open"_s, u"open"_s};
    QTest::newRow("room for the design size") << QSize(1200, 900) << three << true;
    // A 900 by 600 frame cannot hold 1024 by 768, so this row only asks that each editor stay
    // larger than 800 by 400.
    QTest::newRow("a smaller frame") << QSize(900, 600) << three << false;
    QTest::newRow("the first one active")
        << QSize(1200, 900) << (three + QStringList{u"activate 1"_s}) << true;
    // Tiling first makes the windows normal before Cascade. Activating the middle one checks that
    // Cascade keeps a window that is neither first nor last on top.
    QTest::newRow("tiled, the middle one active")
        << QSize(1200, 900) << (three + QStringList{u"tile"_s, u"activate 2"_s}) << true;
}

void tst_MDIWindows::shouldCascadeWindowsOfTheDesignSizeInsideTheFrame()
{
    QFETCH(QSize, frame);
    QFETCH(QStringList, steps);
    QFETCH(bool, designSize);
    WindowScenario scenario;
    MDIForm1 &window = *scenario.fixture.window;
    window.resize(frame);
    scenario.run(steps);
    FrmSettingsEdit *active = scenario.active();

    // After Cascade, each window must be unmaximized and inside the viewport, and all must have
    // the same size. Each must sit at its own position with its title bar uncovered. The
    // previously active editor must stay active and topmost.
    window.mCascade->trigger();

    const QRect area = window.mdiArea()->viewport()->rect();
    QList<QPoint> places;
    for (int slot = 1; slot <= 3; ++slot) {
        QMdiSubWindow *shown = SubWindow(scenario.editor(slot));
        QVERIFY(!shown->isMaximized());
        // The editor's file name goes in the failure message, so a failure shows which window left
        // the area.
        QVERIFY2(area.contains(shown->geometry()), qPrintable(scenario.editor(slot)->strFile));
        QCOMPARE(shown->size(), SubWindow(scenario.editor(1))->size());
        if (designSize)
            QCOMPARE(scenario.editor(slot)->size(), QSize(1024, 768));
        else
            QVERIFY(scenario.editor(slot)->width() > 800 && scenario.editor(slot)->height() > 400);
        // No two windows may share a top-left corner, so each one's caption can be reached.
        QVERIFY(!places.contains(shown->pos()));
        places.append(shown->pos());
        QVERIFY2(!titleBarCovered(*window.mdiArea(), shown),
                 qPrintable(scenario.editor(slot)->strFile));
    }
    QCOMPARE(scenario.active(), active);
    // StackingOrder lists the topmost window last, so this checks that the active window is drawn
    // above the others.
    QCOMPARE(window.mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), SubWindow(active));
}

void tst_MDIWindows::shouldArrangeIconsInRowsInsideTheFrame_data()
{
    // The steps run after all eight windows are icons. The frame size is applied after the steps,
    // so a resize alone must re-layout the icons.
    QTest::addColumn<QStringList>("steps"); // after eight are minimized
    QTest::addColumn<QSize>("frame");       // the main window's size at the end
    QTest::newRow("arranged") << QStringList{u"arrange icons"_s} << QSize(1024, 768);
    // The frame lays the icons out again itself when it is resized.
    QTest::newRow("arranged, the frame made narrower")
        << QStringList{u"arrange icons"_s} << QSize(500, 768);
    QTest::newRow("arranged, the frame made wider")
        << QStringList{u"arrange icons"_s} << QSize(1600, 768);
    // Bringing icon 3 back and minimizing it again checks that Arrange Icons restores the window
    // order rather than the order of minimizing.
    QTest::newRow("arranged after one came back and went again")
        << QStringList{u"choose 3"_s, u"minimize 3"_s, u"arrange icons"_s} << QSize(1024, 768);
}

// Eight icons in a 1024-pixel frame: rows from the bottom up, each icon wholly
// inside, in the order of the windows.
void tst_MDIWindows::shouldArrangeIconsInRowsInsideTheFrame()
{
    QFETCH(QStringList, steps);
    QFETCH(QSize, frame);
    WindowScenario scenario;
    MDIForm1 &window = *scenario.fixture.window;
    // The frame always starts at 1024 by 768. The row's frame is applied only after the steps, and
    // processEvents lets the resize be handled before the geometry is read.
    window.resize(1024, 768);
    for (int slot = 1; slot <= 8; ++slot)
        scenario.run(u"open"_s);
    scenario.run(u"tile"_s);
    for (int slot = 1; slot <= 8; ++slot)
        scenario.run(u"minimize %1"_s.arg(slot));
    scenario.run(steps);
    window.resize(frame);
    QCoreApplication::processEvents();

    const QRect area = window.mdiArea()->viewport()->rect();
    QList<QRect> icons;
    for (int slot = 1; slot <= 8; ++slot) {
        const QMdiSubWindow *icon = SubWindow(scenario.editor(slot));
        QVERIFY(icon->isMinimized());
        QVERIFY2(area.contains(icon->geometry()), qPrintable(u"icon %1"_s.arg(slot)));
        icons.append(icon->geometry());
    }
    // The first window's icon must sit in the bottom-left corner of the viewport.
    QCOMPARE(icons.first().bottomLeft(), area.bottomLeft());
    for (int i = 1; i < icons.size(); ++i) {
        const QRect &before = icons[i - 1];
        // QRect::right is left plus width minus one, so an icon directly beside the previous one
        // starts at before.right() + 1. A new row must end one pixel above the previous row's top
        // and start at x 0.
        const bool sameRow =
            icons[i].top() == before.top() && icons[i].left() == before.right() + 1;
        const bool rowAbove = icons[i].bottom() == before.top() - 1 && icons[i].left() == 0;
        QVERIFY2(sameRow || rowAbove, qPrintable(u"icon %1"_s.arg(i + 1)));
        if (rowAbove) // a row ends only where the next icon would not fit
            QVERIFY(before.right() + icons[i].width() > area.right());
    }
}

void tst_MDIWindows::shouldListTheOpenEditorsInTheWindowMenu()
{
    MainWindowFixture fixture;
    MDIForm1 &window = *fixture.window;
    FrmSettingsEdit *first = fixture.open(DefaultValues(), u"first.set"_s);
    FrmSettingsEdit *second = fixture.open(DefaultValues(), u"second.set"_s);
    // Changing a field in the first editor marks it modified, so its menu entry must end with "
    // *".
    first->SetFieldText(BombDamageLevel, u"5"_s);

    QStringList listed = windowList(window);
    QCOMPARE(listed.size(), 2);
    // Only the end of each entry is compared, so any prefix the menu puts before the file name
    // does not matter.
    QVERIFY2(listed[0].endsWith(first->strFile + u" *"_s), qPrintable(listed[0]));
    QVERIFY2(listed[1].endsWith(second->strFile), qPrintable(listed[1]));
    QCOMPARE(windowList(window).size(), 2); // built afresh each time

    // Only the active window carries a mark; the others have no box either.
    const auto marks = [&window] {
        QList<bool> checkable;
        for (const QAction *item : windowListItems(window)) {
            checkable.append(item->isCheckable());
            if (item->isChecked() != item->isCheckable())
                return QList<bool>();
        }
        return checkable;
    };
    // The second editor is active, so only the second entry is checkable and checked.
    QCOMPARE(marks(), QList<bool>({false, true}));

    QAction *item = WindowListItem(window, first->windowTitle());
    QVERIFY(item);
    item->trigger();
    QCOMPARE(window.ActiveEditor, 1);
    QCOMPARE(window.mdiArea()->activeSubWindow(), SubWindow(first));
    QCOMPARE(marks(), QList<bool>({true, false}));

    // Closing the second window must remove its entry on the next rebuild. The remaining entry is
    // compared with the first editor's current window title.
    SubWindow(second)->close();
    listed = windowList(window);
    QCOMPARE(listed.size(), 1);
    QVERIFY(listed[0].endsWith(first->windowTitle()));
}

// The windows are restored so that each has a normal system menu. QMdiSubWindow's default menu
// also has a Stay on Top entry, so its absence here means it is either removed or hidden, since
// hidden actions are filtered out.
void tst_MDIWindows::shouldOfferNoStayOnTop()
{
    WindowScenario scenario;
    scenario.run({u"open"_s, u"open"_s, u"restore"_s});
    for (int slot = 1; slot <= 2; ++slot) {
        QMenu *menu = SubWindow(scenario.editor(slot))->systemMenu();
        QStringList items;
        for (const QAction *action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                items.append(action->text());
        QCOMPARE(items, QStringList({u"&Restore"_s, u"&Move"_s, u"&Size"_s, u"Mi&nimize"_s,
                                     u"Ma&ximize"_s, u"&Close"_s}));
    }
}

void tst_MDIWindows::shouldShowWindowsAsTheFrameArrangesThem_data()
{
    // Each expected string names every open slot with its state, marking the active one with an
    // asterisk. It then gives the visible windows from the top down, the slot that owns the main
    // caption or "frame", and the focused slot with the focused widget's name.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("seen");
    // Wraps newRow so that each row reads as a name, its steps and the expected summary.
    const auto row = [](const char *name, const QStringList &steps, const QString &seen) {
        QTest::newRow(name) << steps << seen;
    };
    row("three opened", {},
        u"1:covered 2:covered 3:maximized* | top 3 | caption 3 | focus 3 bPag1"_s);
    row("top restored", {u"restore"_s},
        u"1:normal 2:normal 3:normal* | top 3 2 1 | caption frame | focus 3 bPag1"_s);
    // Minimizing the top maximized window leaves the others restored and makes 2 active. The icon
    // is left out of the top list.
    row("top minimized", {u"minimize"_s},
        u"1:normal 2:normal* 3:minimized | top 2 1 | caption frame | focus 2 bPag1"_s);
    row("top closed", {u"close"_s},
        u"1:maximized* 2:covered | top 1 | caption 1 | focus 1 bPag1"_s);
    row("top closed twice", {u"close"_s, u"close"_s},
        u"2:maximized* | top 2 | caption 2 | focus 2 bPag1"_s);
    row("covered one closed", {u"close 1"_s},
        u"2:covered 3:maximized* | top 3 | caption 3 | focus 3 bPag1"_s);
    row("another activated", {u"activate 1"_s},
        u"1:maximized* 2:covered 3:covered | top 1 | caption 1 | focus 1 bPag1"_s);
    row("another activated, restored", {u"activate 1"_s, u"restore"_s},
        u"1:normal* 2:normal 3:normal | top 1 3 2 | caption frame | focus 1 bPag1"_s);
    // Window 2 is brought back from its icon while 3 is maximized. It must come back maximized and
    // cover the others.
    row("minimized one activated over a maximized one",
        {u"activate 2"_s, u"minimize"_s, u"maximize 3"_s, u"activate 2"_s},
        u"1:covered 2:maximized* 3:covered | top 2 | caption 2 | focus 2 bPag1"_s);
    row("top restored, another opened and closed", {u"restore"_s, u"open"_s, u"close"_s},
        u"1:maximized* 2:covered 3:covered | top 1 | caption 1 | focus 1 bPag1"_s);
    row("top minimized, another opened and closed", {u"minimize"_s, u"open"_s, u"close"_s},
        u"1:maximized* 2:covered 3:covered | top 1 | caption 1 | focus 1 bPag1"_s);
    row("all maximized, top restored", {u"maximize all"_s, u"restore"_s},
        u"1:normal 2:normal 3:normal* | top 3 2 1 | caption frame | focus 3 bPag1"_s);
    row("all maximized, top minimized", {u"maximize all"_s, u"minimize"_s},
        u"1:normal 2:normal* 3:minimized | top 2 1 | caption frame | focus 2 bPag1"_s);
    row("all maximized, another activated, restored",
        {u"maximize all"_s, u"activate 2"_s, u"restore"_s},
        u"1:normal 2:normal* 3:normal | top 2 3 1 | caption frame | focus 2 bPag1"_s);
    row("tiled, all maximized, restored", {u"tile"_s, u"maximize all"_s, u"restore"_s},
        u"1:normal 2:normal 3:normal* | top 3 2 1 | caption frame | focus 3 bPag1"_s);
    row("tiled, one maximized, another activated, restored",
        {u"tile"_s, u"maximize 2"_s, u"activate 1"_s, u"restore"_s},
        u"1:normal* 2:normal 3:normal | top 1 2 3 | caption frame | focus 1 bPag1"_s);
    row("cascaded", {u"cascade"_s},
        u"1:normal 2:normal 3:normal* | top 3 2 1 | caption frame | focus 3 bPag1"_s);
    row("cascaded after another activated", {u"activate 1"_s, u"cascade"_s},
        u"1:normal* 2:normal 3:normal | top 1 3 2 | caption frame | focus 1 bPag1"_s);
    row("tiled", {u"tile"_s},
        u"1:normal 2:normal 3:normal* | top 3 2 1 | caption frame | focus 3 bPag1"_s);
    row("tiled, the active one minimized", {u"tile"_s, u"minimize 3"_s},
        u"1:normal 2:normal* 3:minimized | top 2 1 | caption frame | focus 2 bPag1"_s);
    row("tiled, another one minimized", {u"tile"_s, u"minimize 1"_s},
        u"1:minimized 2:normal 3:normal* | top 3 2 | caption frame | focus 3 bPag1"_s);
    // With every window an icon, the top list is empty and the focus stays on the active subwindow
    // rather than on a field.
    row("every window minimized", {u"tile"_s, u"minimize 1"_s, u"minimize 2"_s, u"minimize 3"_s},
        u"1:minimized 2:minimized 3:minimized* | top  | caption frame | focus 3 window"_s);
    row("a minimized one chosen", {u"tile"_s, u"minimize 1"_s, u"choose 1"_s},
        u"1:normal* 2:normal 3:normal | top 1 3 2 | caption frame | focus 1 bPag1"_s);
    // An icon chosen while another window is maximized comes back maximized.
    row("a minimized one chosen over a maximized one",
        {u"tile"_s, u"minimize 1"_s, u"maximize 2"_s, u"choose 1"_s},
        u"1:maximized* 2:covered 3:covered | top 1 | caption 1 | focus 1 bPag1"_s);
    row("the last minimized one chosen",
        {u"tile"_s, u"minimize 1"_s, u"minimize 2"_s, u"minimize 3"_s, u"choose 2"_s},
        u"1:minimized 2:normal* 3:minimized | top 2 | caption frame | focus 2 bPag1"_s);
    // The user's field, typed into, then the focus taken elsewhere and back.
    const QStringList typedInFirst{u"choose 1"_s, u"click 1"_s, u"type 5"_s};
    // The user's field in editor 1, typed into again after the round trip, must receive the key.
    // The two expected strings differ only in whether window 1 ends maximized or restored.
    const QString typedAgainOnTop =
        u"1:maximized* 2:covered 3:covered | top 1 | caption 1 | focus 1 Text1_11 \"6|\""_s;
    const QString typedAgainOutOfIcon =
        u"1:normal* 2:normal 3:normal | top 1 3 2 | caption frame | focus 1 Text1_11 \"6|\""_s;
    row("chosen back after restore and maximize all",
        typedInFirst +
            QStringList{u"choose 2"_s, u"restore"_s, u"maximize all"_s, u"choose 1"_s, u"type 6"_s},
        typedAgainOnTop);
    row("chosen back after cascade and maximize all",
        typedInFirst +
            QStringList{u"choose 2"_s, u"cascade"_s, u"maximize all"_s, u"choose 1"_s, u"type 6"_s},
        typedAgainOnTop);
    row("reloaded from its icon",
        typedInFirst + QStringList{u"minimize"_s, u"answer yes"_s, u"reopen 1"_s, u"type 6"_s},
        typedAgainOutOfIcon);
    row("not reloaded, from its icon",
        typedInFirst + QStringList{u"minimize"_s, u"answer no"_s, u"reopen 1"_s, u"type 6"_s},
        typedAgainOutOfIcon);
    row("close all cancelled on an icon",
        typedInFirst + QStringList{u"minimize"_s, u"answer cancel"_s, u"close all"_s, u"type 6"_s},
        typedAgainOutOfIcon);
    // Here editor 1 is first put through "break 1" before its save is refused. The expected focus
    // then lands on field 318 instead of the field typed into.
    row("close all with a refused save on an icon",
        typedInFirst +
            QStringList{u"break 1"_s, u"minimize"_s, u"answer yes"_s, u"close all"_s, u"type 6"_s},
        u"1:normal* 2:normal 3:normal | top 1 3 2 | caption frame | focus 1 Text1_318 \"6|\""_s);
    row("the windows over it closed",
        typedInFirst + QStringList{u"choose 2"_s, u"close"_s, u"close"_s, u"type 6"_s},
        u"1:maximized* | top 1 | caption 1 | focus 1 Text1_11 \"6|\""_s);
    row("chosen back by Ctrl+Tab",
        typedInFirst + QStringList{u"choose 2"_s, u"ctrl+tab"_s, u"type 6"_s}, typedAgainOnTop);
    const QString typedAgainArranged =
        u"1:normal* 2:normal 3:normal | top 1 2 3 | caption frame | focus 1 Text1_11 \"6|\""_s;
    row("tiled, its caption clicked",
        QStringList{u"tile"_s} + typedInFirst +
            QStringList{u"choose 2"_s, u"caption 1"_s, u"type 6"_s},
        typedAgainArranged);
    row("its caption clicked after cascade",
        typedInFirst + QStringList{u"choose 2"_s, u"cascade"_s, u"caption 1"_s, u"type 6"_s},
        typedAgainArranged);
    row("its caption clicked after restore",
        typedInFirst + QStringList{u"choose 2"_s, u"restore"_s, u"caption 1"_s, u"type 6"_s},
        typedAgainArranged);
    // A field clicked after the window was chosen back keeps the keys through
    // every later change of state.
    const QStringList clickedAfterSwitch{u"click 3 12"_s, u"type 1"_s,     u"choose 1"_s,
                                         u"choose 3"_s,   u"click 3 13"_s, u"type 2"_s};
    const QString typedAfterSwitch =
        u"1:normal 2:normal 3:normal* | top 3 1 2 | caption frame | focus 3 Text1_13 \"15029|\""_s;
    // Three Ctrl+Tabs among three windows come back to window 3. The field clicked after the round
    // must keep the focus through a restore.
    QTest::newRow("clicked after a round of Ctrl+Tab, then restore")
        << QStringList{u"click 3 12"_s, u"type 1"_s, u"ctrl+tab"_s, u"ctrl+tab"_s, u"ctrl+tab"_s,
                       u"click 3 13"_s, u"type 2"_s, u"restore"_s,  u"type 9"_s}
        << u"1:normal 2:normal 3:normal* | top 3 2 1 | caption frame | focus 3 Text1_13 \"15029|\""_s;
    // addRow formats the row name with %s, giving one row per arrangement. All four rows share the
    // expected summary.
    for (const char *arrangement : {"restore", "cascade", "tile", "tile vertical"})
        QTest::addRow("clicked after a switch, then %s", arrangement)
            << clickedAfterSwitch + QStringList{QString::fromLatin1(arrangement), u"type 9"_s}
            << typedAfterSwitch;
    // Ctrl+Tab goes on to the next window the user sees, never to an icon.
    row("minimized by the menu bar's button, then Ctrl+Tab",
        {u"choose 2"_s, u"minimize"_s, u"ctrl+tab"_s},
        u"1:normal* 2:minimized 3:normal | top 1 3 | caption frame | focus 1 bPag1"_s);
    // These two rows reach the same minimized state by different routes, through the system menu
    // and through the title bar button. Ctrl+Tab must skip the icon in both.
    row("tiled, one minimized from its system menu, then Ctrl+Tab",
        {u"tile"_s, u"minimize from menu 1"_s, u"ctrl+tab"_s},
        u"1:minimized 2:normal* 3:normal | top 2 3 | caption frame | focus 2 bPag1"_s);
    row("tiled, one minimized by its button, then Ctrl+Tab",
        {u"tile"_s, u"minimize by button 1"_s, u"ctrl+tab"_s},
        u"1:minimized 2:normal* 3:normal | top 2 3 | caption frame | focus 2 bPag1"_s);
    // With 3 active after tiling, Ctrl+Tab goes to 2, then 1, then back to 3. Ctrl+Shift+Tab goes
    // the other way, to 1 and then 2.
    row("tiled, Ctrl+Tab once", {u"tile"_s, u"ctrl+tab"_s},
        u"1:normal 2:normal* 3:normal | top 2 1 3 | caption frame | focus 2 bPag1"_s);
    row("tiled, Ctrl+Tab twice", {u"tile"_s, u"ctrl+tab"_s, u"ctrl+tab"_s},
        u"1:normal* 2:normal 3:normal | top 1 3 2 | caption frame | focus 1 bPag1"_s);
    row("tiled, Ctrl+Tab three times", {u"tile"_s, u"ctrl+tab"_s, u"ctrl+tab"_s, u"ctrl+tab"_s},
        u"1:normal 2:normal 3:normal* | top 3 2 1 | caption frame | focus 3 bPag1"_s);
    row("tiled, Ctrl+Shift+Tab", {u"tile"_s, u"ctrl+shift+tab"_s},
        u"1:normal* 2:normal 3:normal | top 1 3 2 | caption frame | focus 1 bPag1"_s);
    row("tiled, Ctrl+Shift+Tab twice", {u"tile"_s, u"ctrl+shift+tab"_s, u"ctrl+shift+tab"_s},
        u"1:normal 2:normal* 3:normal | top 2 1 3 | caption frame | focus 2 bPag1"_s);
    // The frame would bring out the icon next in its order, maximized.
    row("the maximized one closed with an icon next in line",
        {u"minimize"_s, u"maximize 2"_s, u"close"_s},
        u"1:maximized* 3:covered | top 1 | caption 1 | focus 1 bPag1"_s);
    // An icon that becomes the active window keeps the focus on itself.
    row("cascaded, two minimized from their menus, the last one shown closed",
        {u"cascade"_s, u"minimize from menu 1"_s, u"minimize from menu 2"_s, u"close 3"_s},
        u"1:minimized* 2:minimized | top  | caption frame | focus 1 window"_s);
    // These steps tile the windows and then turn each one into an icon, the last minimized being
    // 3.
    const QStringList allIcons{u"tile"_s, u"minimize 1"_s, u"minimize 2"_s, u"minimize 3"_s};
    // A find that hits a field must bring window 3 out of its icon, restored, with the found field
    // focused.
    row("found with every window an icon",
        allIcons + QStringList{u"find BombSafety"_s, u"type 9"_s},
        u"1:minimized 2:minimized 3:normal* | top 3 | caption frame | focus 3 Text1_17 \"9|\""_s);
    row("found next with every window an icon",
        QStringList{u"find BombSafety"_s} + allIcons + QStringList{u"find next"_s, u"type 9"_s},
        u"1:minimized 2:minimized 3:normal* | top 3 | caption frame | focus 3 Text1_17 \"9|\""_s);
    row("a tool used with every window an icon",
        QStringList{u"tile"_s, u"click 3"_s, u"minimize 1"_s, u"minimize 2"_s, u"minimize 3"_s,
                    u"tool mSwapShipSettings"_s},
        u"1:minimized 2:minimized 3:normal* | top 3 | caption frame | focus 3 Text1_11 \"[750]\""_s);
    // Ctrl+Tab with no visible window leaves everything minimized. Window 3 stays active and the
    // focus stays on it.
    row("Ctrl+Tab with every window an icon", allIcons + QStringList{u"ctrl+tab"_s},
        u"1:minimized 2:minimized 3:minimized* | top  | caption frame | focus 3 window"_s);
    // A find with no hit still brings the active window out of its icon. The focus goes to its
    // first control.
    row("not found with every window an icon", allIcons + QStringList{u"find Nothing"_s},
        u"1:minimized 2:minimized 3:normal* | top 3 | caption frame | focus 3 bPag1"_s);
}

// Three files opened, then the steps; the frame keeps one window maximized at
// most where the user can see it, and its caption and buttons are the active one's.
void tst_MDIWindows::shouldShowWindowsAsTheFrameArrangesThem()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, seen);
    WindowScenario scenario;
    scenario.run({u"open"_s, u"open"_s, u"open"_s});
    scenario.run(steps);
    // The summary is checked first. The second check keeps the scenario's active editor in step
    // with the area's active subwindow.
    QCOMPARE(scenario.seen(), seen);
    MDIForm1 &window = *scenario.fixture.window;
    QCOMPARE(SubWindow(scenario.active()), window.mdiArea()->activeSubWindow());
}

void tst_MDIWindows::shouldCaptionTheMainWindowWithTheActiveFileAlone_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("caption");
    // An empty file name means the caption must be Caption alone. Otherwise it is Caption + " - ["
    // + file + "]", so "file2.set" expects Caption followed by " - [file2.set]".
    const auto row = [](const char *name, const QStringList &steps, const QString &file) {
        QTest::newRow(name) << steps
                            << (file.isEmpty() ? Caption : Caption + u" - ["_s + file + u']');
    };
    // File names count up with each open: file1 and file2, a restore, file3 and file4, closing
    // file4, then file5. So file5 is active and maximized at the end.
    const QStringList opened{u"open"_s, u"open"_s,         u"restore"_s, u"open"_s,
                             u"open"_s, u"close active"_s, u"open"_s};
    row("none open", {}, {});
    row("one open", {u"open"_s}, u"file1.set"_s);
    row("two open", {u"open"_s, u"open"_s}, u"file2.set"_s);
    // The "type" step is handled by the test below. It marks the active file changed, which adds "
    // *" to the name in the caption.
    row("changed", {u"open"_s, u"open"_s, u"type"_s}, u"file2.set *"_s);
    // Once the active window is restored or minimized, no file name belongs in the caption.
    row("restored", {u"open"_s, u"open"_s, u"restore"_s}, {});
    row("minimized", {u"open"_s, u"open"_s, u"minimize"_s}, {});
    row("closed", {u"open"_s, u"open"_s, u"close"_s}, u"file1.set"_s);
    row("another activated", {u"open"_s, u"open"_s, u"activate 1"_s}, u"file1.set"_s);
    row("restored ones and maximized ones opened and closed", opened, u"file5.set"_s);
    row("then every one closed", opened + QStringList{u"close all"_s}, {});
    // Numbering goes on after Close All, so the next open is file6.
    row("then another opened", opened + QStringList{u"close all"_s, u"open"_s}, u"file6.set"_s);
    row("tiled, one maximized", {u"open"_s, u"open"_s, u"tile"_s, u"maximize 1"_s}, u"file1.set"_s);
    row("tiled, one maximized and changed",
        {u"open"_s, u"open"_s, u"tile"_s, u"maximize 1"_s, u"type"_s}, u"file1.set *"_s);
    row("cascaded", {u"open"_s, u"open"_s, u"cascade"_s}, {});
}

void tst_MDIWindows::shouldCaptionTheMainWindowWithTheActiveFileAlone()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, caption);
    WindowScenario scenario;
    // "type" is not passed to the scenario. It types into the active editor's BombDamageLevel
    // field directly, which marks that file changed.
    for (const QString &step : steps) {
        if (step == u"type"_s)
            QTest::keyClicks(scenario.active()->Text1(BombDamageLevel), u"5"_s);
        else
            scenario.run(step);
    }
    QCOMPARE(scenario.caption(), caption);
}

void tst_MDIWindows::shouldTypeIntoTheWindowShownWhenTheActiveOneIsMinimized()
{
    WindowScenario scenario;
    scenario.run(u"open"_s);
    FrmSettingsEdit *first = scenario.editor(1);
    // The focus is placed in the first editor before the second opens. Minimizing the second must
    // hand both activation and that field's focus back to the first.
    first->Text1(BombDamageLevel)->setFocus();
    scenario.run({u"open"_s, u"minimize"_s});

    QCOMPARE(scenario.active(), first);
    QCOMPARE(scenario.fixture.window->mdiArea()->activeSubWindow(), SubWindow(first));
    QCOMPARE(QApplication::focusWidget(), first->Text1(BombDamageLevel));
    QCOMPARE(first->Text1_SelectedIndex, BombDamageLevel);

    // The key must change only the first editor's field. SwChanges is checked on both editors so
    // that the second stays unmodified.
    QTest::keyClicks(QApplication::focusWidget(), u"7"_s);
    QCOMPARE(first->Text1(BombDamageLevel)->text(), u"7"_s);
    QVERIFY(first->SwChanges);
    QVERIFY(!scenario.editor(2)->SwChanges);
}

void tst_MDIWindows::shouldKeepTheFocusThroughEveryChangeOfState_data()
{
    // Each row sets how many files to open, the steps run before the focus is placed, and the
    // steps that must not disturb it.
    QTest::addColumn<int>("files");
    QTest::addColumn<QStringList>("before"); // steps before the focus is placed
    QTest::addColumn<QStringList>("steps");
    const auto row = [](const char *name, int files, const QStringList &before,
                        const QStringList &steps) {
        QTest::newRow(name) << files << before << steps;
    };
    row("restored by the menu bar", 3, {}, {u"restore"_s});
    row("restored by the system menu", 3, {}, {u"system restore"_s});
    row("minimized and back, alone", 1, {}, {u"minimize"_s, u"choose 1"_s});
    row("maximized", 3, {u"tile"_s}, {u"maximize 3"_s});
    row("maximize all", 3, {u"tile"_s}, {u"maximize all"_s});
    row("cascaded", 3, {}, {u"cascade"_s});
    row("cascaded from the menu by keys", 3, {}, {u"cascade by keys"_s});
    row("cascaded after maximize all", 3, {u"tile"_s}, {u"maximize all"_s, u"cascade"_s});
    row("tiled", 3, {}, {u"tile"_s});
    row("tiled side by side", 3, {}, {u"tile vertical"_s});
    row("icons arranged", 3, {u"tile"_s, u"minimize 1"_s}, {u"arrange icons"_s});
    // Window 3 is maximized while 1 is an icon. The restore must bring back 3 and leave the
    // focused field unchanged.
    row("another one restored", 3, {u"tile"_s, u"maximize 3"_s, u"minimize 1"_s}, {u"restore"_s});
}

void tst_MDIWindows::shouldKeepTheFocusThroughEveryChangeOfState()
{
    QFETCH(int, files);
    QFETCH(QStringList, before);
    QFETCH(QStringList, steps);
    WindowScenario scenario;
    for (int i = 0; i < files; ++i)
        scenario.run(u"open"_s);
    scenario.run(before);
    FrmSettingsEdit *editor = scenario.active();
    SettingField *field = editor->Text1(BombDamageLevel);
    field->setFocus();
    field->setSelection(3, -2); // "750": the cursor after the 7, the 50 selected
    // This snapshot is taken before the steps. Comparing the whole string afterwards checks that
    // the editor number, the selected index, the cursor, the selection and the remark all survive.
    const QString focused = focusSeen(scenario);
    QVERIFY2(focused.contains(u"selected \"50\""_s), qPrintable(focused));

    scenario.run(steps);

    QCOMPARE(scenario.active(), editor);
    QCOMPARE(focusSeen(scenario), focused);
}

void tst_MDIWindows::shouldFocusTheFieldOfAWindowBroughtBackFromItsIcon_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<QStringList>("steps"); // after the focus is placed in the last one
    // Each row minimizes the window that holds the focused field and then brings it back in a
    // different way.
    QTest::newRow("two maximized, chosen from the Window menu")
        << 2 << QStringList{u"minimize"_s, u"choose 2"_s};
    QTest::newRow("tiled, chosen from the Window menu")
        << 3 << QStringList{u"minimize 3"_s, u"choose 3"_s};
    QTest::newRow("tiled, restored from its icon")
        << 3 << QStringList{u"minimize 3"_s, u"restore 3"_s};
    QTest::newRow("all minimized, one chosen")
        << 2 << QStringList{u"minimize 1"_s, u"minimize 2"_s, u"choose 2"_s};
}

// Another window had the focus meanwhile, so the field gets it back as a new one.
void tst_MDIWindows::shouldFocusTheFieldOfAWindowBroughtBackFromItsIcon()
{
    QFETCH(int, files);
    QFETCH(QStringList, steps);
    WindowScenario scenario;
    for (int i = 0; i < files; ++i)
        scenario.run(u"open"_s);
    // With three files the windows are tiled so that none is maximized before its icon is made.
    if (files == 3)
        scenario.run(u"tile"_s);
    FrmSettingsEdit *editor = scenario.active();
    editor->Text1(BombDamageLevel)->setFocus();
    // Focusing the field fills the remark. The remark must read the same after the window returns
    // from its icon.
    const QString remark = editor->lRemark->text();
    QVERIFY(!remark.isEmpty());

    scenario.run(steps);

    QCOMPARE(scenario.active(), editor);
    QCOMPARE(QApplication::focusWidget(), editor->Text1(BombDamageLevel));
    QCOMPARE(editor->Text1_SelectedIndex, BombDamageLevel);
    QCOMPARE(editor->lRemark->text(), remark);
}

void tst_MDIWindows::shouldTypeIntoTheFieldClickedInAnotherWindow()
{
    WindowScenario scenario;
    scenario.run({u"open"_s, u"open"_s, u"tile"_s});
    FrmSettingsEdit *first = scenario.editor(1);
    FrmSettingsEdit *second = scenario.editor(2);
    // Clicking a field in each editor leaves the second one active, with a field of each editor
    // selected in turn.
    QTest::mouseClick(first->Text1(BombDamageLevel), Qt::LeftButton);
    QTest::mouseClick(second->Text1(BombDamageLevel), Qt::LeftButton);
    QCOMPARE(scenario.active(), second);

    SettingField *clicked = first->Text1(BombDamageLevel + 1);
    // The click lands at x 1, so the cursor goes before the existing text. The typed 9 is inserted
    // at the front, which is why 96000 is expected.
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(1, clicked->height() / 2));
    QTest::keyClicks(QApplication::focusWidget(), u"9"_s);

    QCOMPARE(scenario.active(), first);
    QCOMPARE(clicked->text(), u"96000"_s);
    // The field that the first editor had focused earlier must keep 750 untouched. The selected
    // index must move to the clicked field.
    QCOMPARE(first->Text1(BombDamageLevel)->text(), u"750"_s);
    QCOMPARE(first->Text1_SelectedIndex, BombDamageLevel + 1);
    QVERIFY(!first->lRemark->text().isEmpty());
}

void tst_MDIWindows::shouldShowTheWholeFieldThatHasTheFocus_data()
{
    QTest::addColumn<QStringList>("before");
    // For each row, the focused control must be a field wholly in view after every step, not only
    // after the last one.
    QTest::addColumn<QStringList>("steps"); // each ends on a field wholly in view
    const QStringList sideBySide{u"tile vertical"_s, u"click 5"_s};
    QStringList tabs;
    // Thirty Tabs walk the focus across enough fields to make the view scroll.
    for (int i = 0; i < 30; ++i)
        tabs.append(u"tab"_s);
    QTest::newRow("side by side, found and found next in the fourth column")
        << sideBySide
        << QStringList{u"find Flag"_s, u"find next"_s, u"find next"_s, u"find next"_s};
    QTest::newRow("side by side, Tab") << sideBySide << tabs;
    QTest::newRow("one above the other, Tab") << QStringList{u"tile"_s, u"click 5"_s} << tabs;
    QTest::newRow("one above the other, a key that the field leaves to its window")
        << QStringList{u"tile"_s, u"click 5"_s} << QStringList{u"page down"_s};
    // The view is scrolled away from the focused field first. A typed key must then bring the
    // field back into view.
    QTest::newRow("side by side, a key after the view was scrolled away")
        << (sideBySide + QStringList{u"scroll away"_s}) << QStringList{u"type 7"_s};
    QTest::newRow("side by side, chosen back after the view was scrolled away")
        << (sideBySide + QStringList{u"scroll away"_s, u"choose 1"_s})
        << QStringList{u"choose 5"_s};
    QTest::newRow("side by side, its caption clicked after Ctrl+Tab")
        << QStringList{u"tile"_s, u"click 2"_s, u"ctrl+tab"_s, u"tile vertical"_s}
        << QStringList{u"caption 2"_s};
    // The row clicks field 80 of window 5 while side by side, then re-tiles one above the other.
    // The focused field must still be wholly visible.
    QTest::newRow("side by side, then tiled one above the other")
        << QStringList{u"tile vertical"_s, u"click 5 80"_s} << QStringList{u"tile"_s};
}

// Five files tiled in a frame smaller than five pages: each window shows part
// of its page and scrolls to the field that gets the focus or a key.
void tst_MDIWindows::shouldShowTheWholeFieldThatHasTheFocus()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, steps);
    WindowScenario scenario;
    for (int i = 0; i < 5; ++i)
        scenario.run(u"open"_s);
    scenario.run(before);
    for (const QString &step : steps) {
        // Every step is checked at once, so the failure message names the step after which the
        // field left the view.
        scenario.run(step);
        const auto *field = qobject_cast<const SettingField *>(QApplication::focusWidget());
        QVERIFY2(field, qPrintable(step));
        QVERIFY2(WhollyInView(field), qPrintable(step + u": "_s + field->objectName()));
    }
}

void tst_MDIWindows::shouldShowAMaximizedWindowWithoutScrollBars()
{
    MainWindowFixture fixture;
    FrmSettingsEdit *editor = fixture.open();
    // The editor's parent is the view inside the maximized subwindow. The view must be at least
    // the design size and exactly filled by the editor.
    const QWidget *view = editor->parentWidget();
    QVERIFY(view->width() >= 1024 && view->height() >= 768);
    QCOMPARE(editor->geometry(), view->rect());
    // Any scroll bar in the subwindow must be hidden when the editor fits the maximized view.
    for (const QScrollBar *bar : SubWindow(editor)->findChildren<QScrollBar *>())
        QVERIFY(!bar->isVisible());
}

void tst_MDIWindows::shouldEndTheFocusOfAFieldThatTheMenuBarHandsOn_data()
{
    // Each row chooses what is clicked after the menu closes: a page button of the same editor, or
    // a Warbird field of the other window.
    QTest::addColumn<bool>("inAnotherWindow"); // the control clicked next
    QTest::newRow("to a page button") << false;
    QTest::newRow("to a field of another window") << true;
}

// Alt+E opens the Edit menu, Escape closes it and leaves the menu bar with the
// focus; a click then takes it elsewhere.
void tst_MDIWindows::shouldEndTheFocusOfAFieldThatTheMenuBarHandsOn()
{
    QFETCH(bool, inAnotherWindow);
    WindowScenario scenario;
    scenario.run({u"open"_s, u"open"_s, u"tile"_s});
    MDIForm1 &window = *scenario.fixture.window;
    FrmSettingsEdit *first = scenario.editor(1);
    FrmSettingsEdit *second = scenario.editor(2);
    // Both editors show the Warbird page, so WarbirdEnergy is on screen in each.
    for (FrmSettingsEdit *editor : {first, second})
        editor->findChild<QPushButton *>(u"bWarbird"_s)->click();
    QTest::mouseClick(first->Text1(WarbirdEnergy), Qt::LeftButton);
    // mEditAllShipsValue is enabled while a ship field has the focus. Whether it is enabled shows
    // which field the frame treats as focused.
    QVERIFY(window.mEditAllShipsValue->isEnabled());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QWidget *menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    // Escape closes the Edit menu, leaving the menu bar with the focus. The next click must take
    // it from the field that was focused before.
    QTest::keyClick(menu, Qt::Key_Escape);
    if (inAnotherWindow) {
        QTest::mouseClick(second->Text1(WarbirdEnergy), Qt::LeftButton);
        QCOMPARE(scenario.active(), second);
        QVERIFY(window.mEditAllShipsValue->isEnabled());
        QVERIFY(!second->lRemark->text().isEmpty());
    } else {
        // Moving to a page button must end the field's focus, so the ship-wide action turns off.
        QTest::mouseClick(first->findChild<QPushButton *>(u"bPag2"_s), Qt::LeftButton);
        QVERIFY(!window.mEditAllShipsValue->isEnabled());
        // Coming back to the field is a new focus.
        first->findChild<QPushButton *>(u"bWarbird"_s)->click();
        QTest::mouseClick(first->Text1(WarbirdEnergy), Qt::LeftButton);
        QVERIFY(window.mEditAllShipsValue->isEnabled());
        QVERIFY(!first->lRemark->text().isEmpty());
    }
}

// QTEST_MAIN supplies main for this class. The moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(tst_MDIWindows)
#include "tst_MDIWindows.moc"
