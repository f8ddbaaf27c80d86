#pragma once

#include <QList>
#include <QMainWindow>

class QActionGroup;
class QMdiArea;
class Prompts;
struct ModMain;

// The main window: a frame for up to eight editor windows, with the menus.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    MDIForm1(ModMain &state, Prompts &prompts, const QString &programFolder,
             QWidget *parent = nullptr);

    ModMain &state() const { return modMain; }
    Prompts &prompts() const { return prompter; }

    // Save, Save As, Close, Close All, the Edit menu and the Window menu.
    void setFileMenusEnabled(bool enabled);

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

private:
    void createFileMenu();
    void createEditMenu();
    void createWindowMenu();
    void mAbout_Click();

    ModMain &modMain;
    Prompts &prompter;
    QString programFolder;
    QMdiArea *mdiArea;
    // A menu's items are disabled, shortcuts included, while the menu is.
    QActionGroup *mSettingsItems;
    QActionGroup *mWindowItems;
};
