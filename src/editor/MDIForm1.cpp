#include "MDIForm1.h"

#include "FrmAbout.h"
#include "ModMain.h"
#include "Prompts.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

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
    : QMainWindow(parent), modMain(state), prompter(prompts), programFolder(programFolder)
{
    setObjectName(u"MDIForm1"_s);
    setWindowTitle(u"Tavrin 1.1 - Subspace Settings Editor"_s);
    mdiArea = new QMdiArea(this);
    setCentralWidget(mdiArea);

    createFileMenu();
    createEditMenu();
    createWindowMenu();
    mAbout = menuBar()->addAction(u"&About"_s);
    mAbout->setObjectName(u"mAbout"_s);
    connect(mAbout, &QAction::triggered, this, &MDIForm1::mAbout_Click);

    setFileMenusEnabled(false);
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
    m_reciente.append(firstRecent);
    m_sep2 = separator(mFile, u"m_sep2"_s);
    m_sep2->setVisible(false);
    mExit = menuItem(mFile, u"mExit"_s, u"E&xit"_s);
}

void MDIForm1::createEditMenu()
{
    mSettings = menuBar()->addMenu(u"&Edit"_s);
    mSettings->setObjectName(u"mSettings"_s);
    mEditAllShipsValue = menuItem(mSettings, u"mEditAllShipsValue"_s,
                                  u"&Edit Setting For All Ships..."_s, QKeySequence(Qt::Key_F8));
    separator(mSettings, u"mSep8736"_s);
    mEditAlphanumericSetting = menuItem(mSettings, u"mEditAlphanumericSetting"_s,
                                        u"Edit &Alphanumeric Setting..."_s,
                                        QKeySequence(Qt::Key_F1));
    separator(mSettings, u"mSep700"_s);
    mSwapShipSettings = menuItem(mSettings, u"mSwapShipSettings"_s, u"S&wap Ship Settings..."_s,
                                 QKeySequence(Qt::Key_F2));
    mCopyShipSettings = menuItem(mSettings, u"mCopyShipSettings"_s, u"&Copy Ship Settings..."_s,
                                 QKeySequence(Qt::Key_F4));
    separator(mSettings, u"mSep250"_s);
    mFindSetting = menuItem(mSettings, u"mFindSetting"_s, u"&Find Setting..."_s,
                            QKeySequence(u"Ctrl+F"_s));
    mFindNext = menuItem(mSettings, u"mFindNext"_s, u"Find &Next"_s, QKeySequence(u"Ctrl+N"_s));
    separator(mSettings, u"mSep10"_s);
    mExportSettingsToClipboard =
        menuItem(mSettings, u"mExportSettingsToClipboard"_s,
                 u"&Export Settings To Clipboard..."_s, QKeySequence(u"Ctrl+E"_s));
    mImportSettingsFromClipboard =
        menuItem(mSettings, u"mImportSettingsFromClipboard"_s,
                 u"&Import Settings From Clipboard..."_s, QKeySequence(u"Ctrl+I"_s));
    mSettingsItems = itemGroup(mSettings);
    mEditAllShipsValue->setEnabled(false);
    mEditAlphanumericSetting->setEnabled(false);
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

void MDIForm1::mAbout_Click()
{
    FrmAbout about(this);
    about.exec();
}
