#include "MDIForm1.h"

#include "EditorSubWindow.h"
#include "FrmAbout.h"
#include "FrmSettingsEdit.h"
#include "IconPlaces.h"
#include "ModMain.h"
#include "MousePointer.h"
#include "Prompts.h"
#include "SameFile.h"
#include "ShipPictures.h"
#include "SplitFileList.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QShortcut>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString FrameCaption = u"Tavrin 1.1 - Subspace Settings Editor"_s;
const QString TooManyEditors = u"Maximum number of open editors is 8\r\n\r\n"_s;
const QString MaxEditorsResult = u"max is 8 editors"_s;

QAction *menuItem(QMenu *menu, const QString &name, const QString &caption,
                  const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

QAction *separator(QMenu *menu, const QString &name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

// The frame's windows are EditorSubWindows; one may hold a widget other than
// an editor.
EditorSubWindow *editorWindow(QMdiSubWindow *window)
{
    return static_cast<EditorSubWindow *>(window);
}

QActionGroup *itemGroup(QMenu *menu)
{
    auto *group = new QActionGroup(menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            group->addAction(action);
    return group;
}

} // namespace

MDIForm1::MDIForm1(ModMain &state, Prompts &prompts, const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), modMain(state), prompter(prompts),
      shipNumbers(state.Catalogue, state.Layout),
      strRecentFile(QDir::toNativeSeparators(programFolder + u"/recent.dat"_s))
{
    setObjectName(u"MDIForm1"_s);
    setWindowTitle(FrameCaption);
    setWindowIcon(QIcon(ShipPicture(1)));
    area = new QMdiArea(this);
    area->setObjectName(u"mdiArea"_s);
    setCentralWidget(area);
    // The frame would restore the maximized window that each new window opens
    // over, at a cost beyond that of the open itself. Covered windows keep
    // their state instead, out of sight; one that comes into view while the
    // active window is maximized is shown maximized, and those still maximized
    // when the active one is restored come out restored (subWindowActivated,
    // subWindowStateChanged).
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    connect(area, &QMdiArea::subWindowActivated, this, &MDIForm1::subWindowActivated);
    // Connected before any window of the frame exists, so that a window notes
    // the control the user chose before the frame activates the window.
    connect(qApp, &QApplication::focusChanged, this, [](QWidget *old, QWidget *now) {
        if (EditorSubWindow *window = EditorSubWindow::containing(now))
            window->controlFocused(old, now);
    });

    createFileMenu();
    createEditMenu();
    createWindowMenu();
    // Taken before the frame sees the keys: the frame would go to an icon,
    // which hands the activation straight back.
    connect(new QShortcut(QKeySequence(u"Ctrl+Tab"_s), this), &QShortcut::activated, this,
            [this] { activateNextWindow(true); });
    connect(new QShortcut(QKeySequence(u"Ctrl+Shift+Tab"_s), this), &QShortcut::activated, this,
            [this] { activateNextWindow(false); });
    mAbout = menuBar()->addAction(u"&About"_s);
    mAbout->setObjectName(u"mAbout"_s);
    connect(mAbout, &QAction::triggered, this, &MDIForm1::mAbout_Click);

    setFileMenusEnabled(false);
    MDIForm_Load();
}

MDIForm1::~MDIForm1()
{
    // Tearing down the frame hides its windows, which would report
    // activations and changes of state to a window that is half destroyed.
    disconnect(area, nullptr, this, nullptr);
    for (QMdiSubWindow *window : area->subWindowList()) {
        disconnect(window, nullptr, this, nullptr);
        disconnect(editorWindow(window)->editor(), nullptr, this, nullptr);
    }
}

void MDIForm1::createFileMenu()
{
    mFile = menuBar()->addMenu(u"&File"_s);
    mFile->setObjectName(u"mFile"_s);
    mOpenFile = menuItem(mFile, u"mOpenFile"_s, u"&Open..."_s, QKeySequence(u"Ctrl+O"_s));
    mSavefile = menuItem(mFile, u"mSavefile"_s, u"&Save"_s, QKeySequence(u"Ctrl+S"_s));
    mSaveFileAs = menuItem(mFile, u"mSaveFileAs"_s, u"Save &As..."_s, QKeySequence(u"Ctrl+A"_s));
    mClose = menuItem(mFile, u"mClose"_s, u"C&lose"_s, QKeySequence(u"Ctrl+L"_s));
    mCloseAll = menuItem(mFile, u"mCloseAll"_s, u"&Close All"_s, QKeySequence(u"Ctrl+K"_s));
    mSep1 = separator(mFile, u"mSep1"_s);
    QAction *firstRecent = menuItem(mFile, u"m_reciente_0"_s, QString());
    firstRecent->setVisible(false);
    connect(firstRecent, &QAction::triggered, this, [this] { m_reciente_Click(0); });
    m_reciente.append(firstRecent);
    m_sep2 = separator(mFile, u"m_sep2"_s);
    m_sep2->setVisible(false);
    mExit = menuItem(mFile, u"mExit"_s, u"E&xit"_s);

    connect(mOpenFile, &QAction::triggered, this, &MDIForm1::mOpenFile_Click);
    connect(mSavefile, &QAction::triggered, this, &MDIForm1::mSavefile_Click);
    connect(mSaveFileAs, &QAction::triggered, this, &MDIForm1::mSaveFileAs_Click);
    connect(mClose, &QAction::triggered, this, &MDIForm1::mClose_Click);
    connect(mCloseAll, &QAction::triggered, this, &MDIForm1::mCloseAll_Click);
    connect(mExit, &QAction::triggered, this, &MDIForm1::mExit_Click);
}

void MDIForm1::createEditMenu()
{
    mSettings = menuBar()->addMenu(u"&Edit"_s);
    mSettings->setObjectName(u"mSettings"_s);
    mEditAllShipsValue = menuItem(mSettings, u"mEditAllShipsValue"_s,
                                  u"&Edit Setting For All Ships..."_s, QKeySequence(Qt::Key_F8));
    separator(mSettings, u"mSep8736"_s);
    mEditAlphanumericSetting =
        menuItem(mSettings, u"mEditAlphanumericSetting"_s, u"Edit &Alphanumeric Setting..."_s,
                 QKeySequence(Qt::Key_F1));
    separator(mSettings, u"mSep700"_s);
    mSwapShipSettings = menuItem(mSettings, u"mSwapShipSettings"_s, u"S&wap Ship Settings..."_s,
                                 QKeySequence(Qt::Key_F2));
    mCopyShipSettings = menuItem(mSettings, u"mCopyShipSettings"_s, u"&Copy Ship Settings..."_s,
                                 QKeySequence(Qt::Key_F4));
    separator(mSettings, u"mSep250"_s);
    mFindSetting =
        menuItem(mSettings, u"mFindSetting"_s, u"&Find Setting..."_s, QKeySequence(u"Ctrl+F"_s));
    mFindNext = menuItem(mSettings, u"mFindNext"_s, u"Find &Next"_s, QKeySequence(u"Ctrl+N"_s));
    separator(mSettings, u"mSep10"_s);
    mExportSettingsToClipboard =
        menuItem(mSettings, u"mExportSettingsToClipboard"_s, u"&Export Settings To Clipboard..."_s,
                 QKeySequence(u"Ctrl+E"_s));
    mImportSettingsFromClipboard =
        menuItem(mSettings, u"mImportSettingsFromClipboard"_s,
                 u"&Import Settings From Clipboard..."_s, QKeySequence(u"Ctrl+I"_s));
    mSettingsItems = itemGroup(mSettings);
    mEditAllShipsValue->setEnabled(false);
    mEditAlphanumericSetting->setEnabled(false);

    connect(mEditAllShipsValue, &QAction::triggered, this, &MDIForm1::mEditAllShipsValue_Click);
    connect(mEditAlphanumericSetting, &QAction::triggered, this,
            &MDIForm1::mEditAlphanumericSetting_Click);
    // The other tools go to the active editor, brought out of its icon.
    const auto forward = [this](QAction *item, void (FrmSettingsEdit::*operation)()) {
        connect(item, &QAction::triggered, this, [this, operation] {
            if (FrmSettingsEdit *editor = shownActiveEditor())
                (editor->*operation)();
        });
    };
    forward(mSwapShipSettings, &FrmSettingsEdit::mSwapSettings);
    forward(mCopyShipSettings, &FrmSettingsEdit::mCopySettings);
    forward(mFindSetting, &FrmSettingsEdit::FindSetting);
    forward(mFindNext, &FrmSettingsEdit::FindNextSetting);
    forward(mExportSettingsToClipboard, &FrmSettingsEdit::ExportSettingsToClipboard);
    forward(mImportSettingsFromClipboard, &FrmSettingsEdit::ImportSettingsFromClipboard);
}

void MDIForm1::mEditAllShipsValue_Click()
{
    if (FrmSettingsEdit *editor = shownActiveEditor())
        editor->EditShipsValue();
}

void MDIForm1::mEditAlphanumericSetting_Click()
{
    if (FrmSettingsEdit *editor = shownActiveEditor())
        editor->EditAlphanum();
}

void MDIForm1::createWindowMenu()
{
    mWindow = menuBar()->addMenu(u"&Window"_s);
    mWindow->setObjectName(u"mWindow"_s);
    mMaximizeAll = menuItem(mWindow, u"mMaximizeAll"_s, u"&Maximize All"_s);
    mCascade = menuItem(mWindow, u"mCascade"_s, u"&Cascade"_s);
    mTileHorizontal = menuItem(mWindow, u"mTileHorizontal"_s, u"Tile &Horizontal"_s);
    mTileVertical = menuItem(mWindow, u"mTileVertical"_s, u"Tile &Vertical"_s);
    mArrangeIcons = menuItem(mWindow, u"mArrangeIcons"_s, u"&Arrange Icons"_s);
    mWindowItems = itemGroup(mWindow);

    connect(mMaximizeAll, &QAction::triggered, this, &MDIForm1::mMaximizeAll_Click);
    connect(mCascade, &QAction::triggered, this, &MDIForm1::mCascade_Click);
    connect(mTileHorizontal, &QAction::triggered, this, &MDIForm1::mTileHorizontal_Click);
    connect(mTileVertical, &QAction::triggered, this, &MDIForm1::mTileVertical_Click);
    connect(mArrangeIcons, &QAction::triggered, this, &MDIForm1::mArrangeIcons_Click);
    connect(mWindow, &QMenu::aboutToShow, this, &MDIForm1::updateWindowList);
}

void MDIForm1::MDIForm_Load()
{
    recentFiles.load(strRecentFile);
    UpdateRecentMenu();
}

void MDIForm1::setFileMenusEnabled(bool enabled)
{
    mSavefile->setEnabled(enabled);
    mSaveFileAs->setEnabled(enabled);
    mClose->setEnabled(enabled);
    mCloseAll->setEnabled(enabled);
    mSettings->menuAction()->setEnabled(enabled);
    mSettingsItems->setEnabled(enabled);
    mWindow->menuAction()->setEnabled(enabled);
    mWindowItems->setEnabled(enabled);
}

void MDIForm1::mOpenFile_Click()
{
    if (OpenEditors == MaxEditors) {
        prompter.information(TooManyEditors +
                             u"If you want to open another file you must close an editor before"_s);
        return;
    }
    const QString remembered = CommonDialog1FileName;
    // After a multi-selection of which nothing opened, the dialog starts in
    // that folder with the pattern of the filter in use.
    if (const qsizetype nul = CommonDialog1FileName.indexOf(QChar(0)); nul >= 0)
        CommonDialog1FileName = QDir::toNativeSeparators(
            CommonDialog1FileName.left(nul) + (LastFilterIndex == 2 ? u"/*.*"_s : u"/*.set"_s));

    const OpenDialogResult chosen =
        prompter.openDialog({u"Open"_s, CommonDialog1FileName, LastFilterIndex});
    if (!chosen.accepted) {
        CommonDialog1FileName = remembered;
        return;
    }
    LastFilterIndex = chosen.filterIndex;
    CommonDialog1FileName = chosen.fileName;
    for (const QString &path : SplitFileList(chosen.fileName)) {
        MousePointer::busy();
        const QString result = OpenEditor(path);
        if (result.isEmpty())
            CommonDialog1FileName = path;
        else if (result == MaxEditorsResult)
            break;
    }
    MousePointer::normal();
}

QString MDIForm1::OpenEditor(const QString &strFile)
{
    for (int slot = 1; slot < int(EditorUsed.size()); ++slot) {
        if (!EditorUsed[slot] || !SameFile(Editors[slot]->strFile, strFile))
            continue;
        MousePointer::normal();
        // The window reads its own file, whatever spelling led to it.
        if (prompter.askYesNo(strFile +
                              u" is already being edited\r\n\r\nDo you want to reload it?"_s))
            Editors[slot]->OpenFile(Editors[slot]->strFile);
        activateEditor(slot);
        return {};
    }
    if (OpenEditors == MaxEditors) {
        prompter.critical(TooManyEditors + u"Open cancelled"_s);
        return MaxEditorsResult;
    }

    const int slot = takeSlot();
    auto *editor = new FrmSettingsEdit(*this);
    Editors[slot] = editor;
    auto *window = new EditorSubWindow(editor);
    area->addSubWindow(window);
    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [this, window](Qt::WindowStates oldState) { subWindowStateChanged(window, oldState); });
    connect(editor, &QWidget::windowTitleChanged, this, &MDIForm1::updateMainCaption);
    editor->strFile = strFile;
    editor->NumEditor = slot;
    editor->UpdateCaption();
    if (!editor->OpenFile(strFile).isEmpty()) {
        window->close();
        return u"error in OpenFile"_s;
    }
    showOpenedWindow(window);
    editor->PagAct = 0;
    editor->bPag1_Click();
    // Every widget just shown has posted itself a deferred update; delivered
    // now, it is painted by this repaint instead of a second time later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    editor->repaint();
    return {};
}

void MDIForm1::showOpenedWindow(QMdiSubWindow *window)
{
    // Its activation comes before it is maximized, and must not maximize it a
    // second time.
    const QScopedValueRollback<QMdiSubWindow *> opening(windowBeingOpened, window);
    window->showMaximized();
}

int MDIForm1::takeSlot()
{
    int slot = 1;
    while (slot < int(EditorUsed.size()) && EditorUsed[slot])
        ++slot;
    if (slot == int(EditorUsed.size())) {
        EditorUsed.push_back(false);
        Editors.push_back(nullptr);
    }
    EditorUsed[slot] = true;
    ++OpenEditors;
    return slot;
}

void MDIForm1::releaseSlot(int slot)
{
    EditorUsed[slot] = false;
    --OpenEditors;
    if (OpenEditors == 0)
        setFileMenusEnabled(false);
}

QMdiSubWindow *MDIForm1::subWindowOf(int slot) const
{
    if (slot < 1 || slot >= int(EditorUsed.size()) || !EditorUsed[slot] || !Editors[slot])
        return nullptr;
    return EditorSubWindow::containing(Editors[slot]);
}

FrmSettingsEdit *MDIForm1::activeEditor() const
{
    return subWindowOf(ActiveEditor) ? Editors[ActiveEditor] : nullptr;
}

FrmSettingsEdit *MDIForm1::shownActiveEditor()
{
    activateEditor(ActiveEditor);
    return activeEditor();
}

void MDIForm1::activateEditor(int slot)
{
    if (QMdiSubWindow *window = subWindowOf(slot))
        bringToFront(window);
}

namespace {

FrmSettingsEdit *editorOf(QMdiSubWindow *window)
{
    return qobject_cast<FrmSettingsEdit *>(editorWindow(window)->editor());
}

// The windows not minimized, from the top of the stack down.
QList<QMdiSubWindow *> shownWindows(const QMdiArea &area)
{
    QList<QMdiSubWindow *> windows;
    const QList<QMdiSubWindow *> stacked = area.subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacked.crbegin(); it != stacked.crend(); ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized())
            windows.append(*it);
    return windows;
}

// A restored active window brings out those it covers restored; a cascade or
// a tiling starts from there.
void restoreActiveWindow(const QMdiArea &area)
{
    if (QMdiSubWindow *active = area.activeSubWindow(); active && active->isMaximized())
        active->showNormal();
}

} // namespace

void MDIForm1::subWindowActivated(QMdiSubWindow *window)
{
    // Only a change of the active editor is an activation; the whole frame
    // losing and regaining the focus is not.
    if (window && window != lastActivated) {
        // The tools act on the active window, so it is one the user sees,
        // unless every window is minimized.
        QMdiSubWindow *shown = window->isMinimized() ? topmostShownWindow() : nullptr;
        if (shown) {
            area->setActiveSubWindow(shown);
            return;
        }
        if (FrmSettingsEdit *deactivated = lastActivated ? editorOf(lastActivated) : nullptr)
            deactivated->Form_Deactivate();
        lastActivated = window;
        if (windowsMaximized && window != windowBeingOpened && !window->isMaximized())
            window->showMaximized();
        windowsMaximized = window->isMaximized();
        if (FrmSettingsEdit *editor = editorOf(window))
            editor->Form_Activate();
    }
    // Also after the frame activated another window and the activation came
    // straight back here: the frame would focus a control of its own choice.
    if (window)
        editorWindow(window)->focusLastControl();
    updateMainCaption();
}

void MDIForm1::subWindowStateChanged(QMdiSubWindow *window, Qt::WindowStates oldState)
{
    // The state is read afresh: an activation may have maximized the window
    // before the signal of that activation arrives here.
    if (window == area->activeSubWindow()) {
        if (window->isMaximized() != windowsMaximized) {
            windowsMaximized = window->isMaximized();
            if (!windowsMaximized)
                restoreCoveredWindows(window);
        }
        if (window->isMinimized()) {
            if (QMdiSubWindow *shown = topmostShownWindow())
                area->setActiveSubWindow(shown);
        } else if (oldState & Qt::WindowMinimized) {
            // Activated while still an icon, it had no control to focus yet.
            editorWindow(window)->focusLastControl();
        }
    }
    updateMainCaption();
}

void MDIForm1::restoreCoveredWindows(QMdiSubWindow *active)
{
    for (QMdiSubWindow *window : area->subWindowList(QMdiArea::StackingOrder))
        if (window != active && window->isMaximized())
            editorWindow(window)->setStateBehind(Qt::WindowNoState);
}

QMdiSubWindow *MDIForm1::topmostShownWindow() const
{
    return shownWindows(*area).value(0);
}

void MDIForm1::activateNextWindow(bool forward)
{
    // As the frames of the platform do it: the window behind the active one
    // comes to the front and the active one goes to the back, so that each
    // press reaches the next of the windows the user sees; backwards, the
    // window at the back comes to the front.
    const QList<QMdiSubWindow *> shown = shownWindows(*area);
    QMdiSubWindow *active = area->activeSubWindow();
    if (shown.size() < 2 || !shown.contains(active))
        return;
    if (forward) {
        bringToFront(shown.value(shown.indexOf(active) + 1, shown.first()));
        active->lower();
    } else {
        bringToFront(shown.last() == active ? shown.value(shown.size() - 2) : shown.last());
    }
}

void MDIForm1::bringToFront(QMdiSubWindow *window)
{
    // No key may go into a window the user cannot see.
    if (window->isMinimized()) {
        if (windowsMaximized)
            window->showMaximized();
        else
            window->showNormal();
    }
    area->setActiveSubWindow(window);
    window->raise();
    editorWindow(window)->focusLastControl();
}

void MDIForm1::updateMainCaption()
{
    // Built from the active window alone: the frame would name every
    // maximized window, covered ones included.
    QString caption = FrameCaption;
    if (QMdiSubWindow *active = subWindowOf(ActiveEditor); active && active->isMaximized())
        caption += u" - ["_s + Editors[ActiveEditor]->windowTitle() + u']';
    if (windowTitle() != caption)
        setWindowTitle(caption);
}

void MDIForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        updateMainCaption();
}

void MDIForm1::mSavefile_Click()
{
    if (FrmSettingsEdit *editor = activeEditor())
        editor->SaveFile();
}

void MDIForm1::mSaveFileAs_Click()
{
    if (FrmSettingsEdit *editor = activeEditor())
        editor->SaveFileAs();
}

void MDIForm1::mClose_Click()
{
    SwCloseCancelled = false;
    if (QMdiSubWindow *window = subWindowOf(ActiveEditor))
        window->close();
}

void MDIForm1::mCloseAll_Click()
{
    SwCloseCancelled = false;
    for (int slot = 1; slot < int(EditorUsed.size()) && !SwCloseCancelled; ++slot)
        if (QMdiSubWindow *window = subWindowOf(slot))
            window->close();
    SwCloseCancelled = false;
}

void MDIForm1::mExit_Click()
{
    close();
}

void MDIForm1::closeEvent(QCloseEvent *event)
{
    mCloseAll_Click();
    if (OpenEditors == 0)
        event->accept();
    else
        event->ignore();
}

void MDIForm1::mMaximizeAll_Click()
{
    // The windows behind the active one show maximized when they come into
    // view; those minimized leave their icons for a place behind it.
    QMdiSubWindow *active = subWindowOf(ActiveEditor);
    if (active && !active->isMaximized())
        active->showMaximized();
    for (int slot = 1; slot < int(EditorUsed.size()); ++slot)
        if (QMdiSubWindow *window = subWindowOf(slot); window && window->isMinimized())
            editorWindow(window)->setStateBehind(Qt::WindowNoState);
    activateEditor(ActiveEditor);
}

void MDIForm1::mCascade_Click()
{
    restoreActiveWindow(*area);
    QList<QMdiSubWindow *> windows = shownWindows(*area);
    if (windows.isEmpty())
        return;
    // The active window comes last, in front, so that every caption shows.
    std::reverse(windows.begin(), windows.end());
    // Each window one caption lower and further right than the one below it,
    // all of one size that keeps the last of them inside the frame.
    const int step = windows.first()->widget()->y();
    const QSize room = area->viewport()->size() - QSize(step, step) * int(windows.size() - 1);
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows[i];
        window->setGeometry(
            QRect(QPoint(step * i, step * i),
                  window->sizeHint().boundedTo(room).expandedTo(window->minimumSizeHint())));
        window->raise();
    }
}

void MDIForm1::mTileHorizontal_Click()
{
    tile(Qt::Vertical);
}

void MDIForm1::mTileVertical_Click()
{
    tile(Qt::Horizontal);
}

void MDIForm1::tile(Qt::Orientation stacking)
{
    restoreActiveWindow(*area);
    // The active window first.
    const QList<QMdiSubWindow *> windows = shownWindows(*area);
    const QRect space = area->viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        if (stacking == Qt::Vertical) {
            const int top = space.height() * i / count;
            windows[i]->setGeometry(0, top, space.width(), space.height() * (i + 1) / count - top);
        } else {
            const int left = space.width() * i / count;
            windows[i]->setGeometry(left, 0, space.width() * (i + 1) / count - left,
                                    space.height());
        }
    }
}

void MDIForm1::mArrangeIcons_Click()
{
    QList<QMdiSubWindow *> icons;
    for (QMdiSubWindow *window : area->subWindowList(QMdiArea::CreationOrder))
        if (window->isMinimized())
            icons.append(window);
    if (icons.isEmpty())
        return;
    const QList<QPoint> places =
        IconPlaces(int(icons.size()), icons.first()->size(), area->viewport()->size());
    for (int i = 0; i < icons.size(); ++i)
        icons[i]->move(places[i]);
}

void MDIForm1::updateWindowList()
{
    qDeleteAll(windowListItems);
    windowListItems.clear();
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : area->subWindowList(QMdiArea::CreationOrder))
        if (window->isVisible() || window->isMinimized())
            windows.append(window);
    if (windows.isEmpty())
        return;
    windowListItems.append(mWindow->addSeparator());
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows[i];
        // The caption as the title bar shows it, its "&" no access key.
        QString caption = window->windowTitle().replace(u"[*][*]"_s, u"[*]"_s);
        caption.replace(u'&', u"&&"_s);
        QAction *item = mWindow->addAction(u"&%1 %2"_s.arg(i + 1).arg(caption));
        // Only the active window carries a mark.
        const bool active = window == area->activeSubWindow();
        item->setCheckable(active);
        item->setChecked(active);
        connect(item, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (window)
                bringToFront(window);
        });
        windowListItems.append(item);
    }
}

void MDIForm1::AddRecentFile(const QString &strFile)
{
    recentFiles.add(strFile);
    UpdateRecentMenu();
    // The list in memory goes on working when recent.dat cannot be written.
    recentFiles.save(strRecentFile);
}

void MDIForm1::UpdateRecentMenu()
{
    while (m_reciente.size() > 1)
        delete m_reciente.takeLast();
    m_reciente.first()->setVisible(false);
    m_sep2->setVisible(false);
    const QStringList &entries = recentFiles.entries();
    for (int i = 0; i < entries.size(); ++i) {
        if (i == 0) {
            m_sep2->setVisible(true);
        } else {
            auto *item = new QAction(mFile);
            item->setObjectName(u"m_reciente_%1"_s.arg(i));
            mFile->insertAction(m_sep2, item);
            connect(item, &QAction::triggered, this, [this, i] { m_reciente_Click(i); });
            m_reciente.append(item);
        }
        m_reciente[i]->setText(RecentFileList::MenuCaption(i, entries[i]));
        m_reciente[i]->setVisible(true);
    }
}

void MDIForm1::m_reciente_Click(int Index)
{
    if (Index >= recentFiles.entries().size())
        return;
    const QString path = recentFiles.entries().at(Index); // the list changes when it opens
    OpenEditor(path);
}

void MDIForm1::mAbout_Click()
{
    FrmAbout about(this);
    about.exec();
}
