#pragma once

#include "PageLayout.h"
#include "RecentFileList.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <vector>

class FrmSettingsEdit;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class Prompts;
struct ModMain;

// The main window: a frame for up to eight editor windows, with the menus and
// the table of open editors.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int MaxEditors = 8;

    MDIForm1(ModMain &state, Prompts &prompts, const QString &programFolder,
             QWidget *parent = nullptr);
    ~MDIForm1() override;

    ModMain &state() const { return modMain; }
    Prompts &prompts() const { return prompter; }
    const ShipSettingNumbers &shipSettingNumbers() const { return shipNumbers; }

    // Opens a file in a new editor window, or offers to reload the window that
    // holds it. "" on success; "max is 8 editors" or "error in OpenFile".
    QString OpenEditor(const QString &strFile);

    // Shows a window just added to the frame maximized, as a file's window
    // opens.
    void showOpenedWindow(QMdiSubWindow *window);

    // Save, Save As, Close, Close All, the Edit menu and the Window menu.
    void setFileMenusEnabled(bool enabled);
    // Called by an editor window's close handling when it lets the window go.
    void releaseSlot(int slot);
    // Brings the editor window of a slot to the front, out of its icon, with
    // the focus on the control it last had.
    void activateEditor(int slot);
    void AddRecentFile(const QString &strFile);

    // The two tools a double click on a field starts.
    void mEditAllShipsValue_Click();
    void mEditAlphanumericSetting_Click();

    // The editor table; slots are 1-based, element 0 is unused.
    std::vector<FrmSettingsEdit *> Editors{nullptr};
    std::vector<bool> EditorUsed{false};
    int OpenEditors = 0;
    int ActiveEditor = 0;
    bool SwCloseCancelled = false;
    const RecentFileList &RecentFiles() const { return recentFiles; }

    // The menu items, named as the program names them.
    QMenu *mFile;
    QAction *mOpenFile;
    QAction *mSavefile;
    QAction *mSaveFileAs;
    QAction *mClose;
    QAction *mCloseAll;
    QAction *mSep1;
    QList<QAction *> m_reciente;
    QAction *m_sep2;
    QAction *mExit;

    QMenu *mSettings;
    QAction *mEditAllShipsValue;
    QAction *mEditAlphanumericSetting;
    QAction *mSwapShipSettings;
    QAction *mCopyShipSettings;
    QAction *mFindSetting;
    QAction *mFindNext;
    QAction *mExportSettingsToClipboard;
    QAction *mImportSettingsFromClipboard;

    QMenu *mWindow;
    QAction *mMaximizeAll;
    QAction *mCascade;
    QAction *mTileHorizontal;
    QAction *mTileVertical;
    QAction *mArrangeIcons;

    QAction *mAbout;

    QMdiArea *mdiArea() const { return area; }

protected:
    void closeEvent(QCloseEvent *event) override; // MDIForm_QueryUnload
    void changeEvent(QEvent *event) override;

private:
    void createFileMenu();
    void createEditMenu();
    void createWindowMenu();
    void MDIForm_Load();

    void mOpenFile_Click();
    void mSavefile_Click();
    void mSaveFileAs_Click();
    void mClose_Click();
    void mCloseAll_Click();
    void mExit_Click();
    void mMaximizeAll_Click();
    void mCascade_Click();
    void mTileHorizontal_Click();
    void mTileVertical_Click();
    // Tiles the open windows one above the other (Qt::Vertical) or side by side.
    void tile(Qt::Orientation stacking);
    void mArrangeIcons_Click();
    void mAbout_Click();
    void m_reciente_Click(int Index);
    void UpdateRecentMenu();
    void updateWindowList();

    int takeSlot();
    FrmSettingsEdit *activeEditor() const;
    // The active editor, brought out of its icon: the tools of the Edit menu
    // show and change its values.
    FrmSettingsEdit *shownActiveEditor();
    QMdiSubWindow *subWindowOf(int slot) const;
    void subWindowActivated(QMdiSubWindow *window);
    void subWindowStateChanged(QMdiSubWindow *window, Qt::WindowStates oldState);
    void restoreCoveredWindows(QMdiSubWindow *active);
    // The window on top of all those not minimized, if any.
    QMdiSubWindow *topmostShownWindow() const;
    // Ctrl+Tab and Ctrl+Shift+Tab: the next window the user sees.
    void activateNextWindow(bool forward);
    // Every activation the program asks for: the window out of its icon,
    // active and on top, its control focused.
    void bringToFront(QMdiSubWindow *window);
    // The caption names the active file while its window is maximized.
    void updateMainCaption();

    ModMain &modMain;
    Prompts &prompter;
    ShipSettingNumbers shipNumbers;
    QMdiArea *area;
    // A menu's items are disabled, shortcuts included, while the menu is.
    QActionGroup *mSettingsItems;
    QActionGroup *mWindowItems;
    QList<QAction *> windowListItems;
    QPointer<QMdiSubWindow> lastActivated;
    // Whether the active window is maximized; a window activated over it, or
    // after it closes, is shown maximized too.
    bool windowsMaximized = false;
    QMdiSubWindow *windowBeingOpened = nullptr;

    // What the Open dialog keeps while the program runs.
    QString CommonDialog1FileName;
    int LastFilterIndex = 0;

    QString strRecentFile;
    RecentFileList recentFiles;
};
