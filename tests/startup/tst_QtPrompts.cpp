/*
 * Drives the real Qt file dialogs and message boxes through QtPrompts and MDIForm1 as a user
 * would. Each case hands WhenModal a callback for a dialog or box before the step that shows it;
 * typeName fills the dialog's name box and presses Enter. Where a message box appears while a
 * dialog is open, its callback is set up inside the dialog's callback. The cases cover opening
 * files from two folders, refusing a save into a missing folder, where the too-many-editors
 * message is parented, and the folder the first Save As starts in.
 */
#include "EditorFixture.h"
#include "QtPrompts.h"
#include "WhenModal.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Types a name into the file dialog's name box and presses Enter.
void typeName(QFileDialog *dialog, const QString &name)
{
    // Looks up the name box by the object name that Qt's own file dialog gives it. QVERIFY returns
    // only from this helper, but it still marks the test failed.
    auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
    QVERIFY(edit);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// The file dialogs as the user meets them.
class tst_QtPrompts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldOpenFilesChosenInTwoFoldersWhereTheyAre();
    void shouldRefuseToSaveIntoAMissingFolderAndStayOpen();
    void shouldCentreAMessageAfterTheOpenDialogOnTheMainWindow();
    void shouldStartTheFirstSaveAsWhereTheFileIs();
};

void tst_QtPrompts::shouldOpenFilesChosenInTwoFoldersWhereTheyAre()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(u"sub"_s));
    const QString sub = folder.filePath(u"sub"_s);
    const QString inner = WriteSettingsFileFixture(sub, u"inner.set"_s, DefaultValues());
    const QString jackpot =
        WriteSettingsFileFixture(folder.path(), u"jackpot.set"_s, DefaultValues());
    // A namesake in the other folder, which must not open in its place.
    WriteSettingsFileFixture(sub, u"jackpot.set"_s, DefaultValues());
    ModMain state = TestModMain();
    QtPrompts prompts(state);
    MDIForm1 window(state, prompts, folder.path());
    window.show();

    WhenModal<QFileDialog>(this, [&](QFileDialog *dialog) {
        dialog->setDirectory(folder.path());
        // Two quoted names select two files at once. sub/inner.set is relative to the dialog's
        // folder, so the chosen files lie in two folders.
        typeName(dialog, u"\"sub/inner.set\" \"jackpot.set\""_s);
    });
    window.mOpenFile->trigger();

    // Editors are numbered from 1, in the order the names were typed.
    QCOMPARE(window.OpenEditors, 2);
    QCOMPARE(window.Editors[1]->strFile, inner);
    QCOMPARE(window.Editors[2]->strFile, jackpot);
}

void tst_QtPrompts::shouldRefuseToSaveIntoAMissingFolderAndStayOpen()
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(u"missing"_s);
    ModMain state = TestModMain();
    QtPrompts prompts(state);

    QString title;
    QString warning;
    bool stayedOpen = false;
    WhenModal<QFileDialog>(this, [&](QFileDialog *dialog) {
        dialog->setDirectory(folder.path());
        WhenModal<QMessageBox>(this, [&](QMessageBox *box) {
            title = box->windowTitle();
            warning = box->text();
            box->accept();
        });
        typeName(dialog, u"missing/zone.set"_s);
        // Checked after Enter on the bad name: the dialog must still be the active modal widget.
        // The good name typed next then closes it.
        stayedOpen = QApplication::activeModalWidget() == dialog;
        typeName(dialog, u"zone.set"_s);
    });
    // Called directly, with folder.path() as the folder the dialog starts in.
    const SaveDialogResult chosen = prompts.saveDialog({u"Save As"_s, QString(), 0, folder.path()});

    QCOMPARE(title, u"Save As"_s);
    QCOMPARE(warning, missing + u"\nDirectory not found.\n"
                                u"Please verify the correct directory name was given."_s);
    QVERIFY(stayedOpen);
    QVERIFY(chosen.accepted);
    QCOMPARE(chosen.fileName, folder.filePath(u"zone.set"_s));
    // The refused save must not create the missing folder.
    QVERIFY(!QFileInfo::exists(missing));
}

void tst_QtPrompts::shouldCentreAMessageAfterTheOpenDialogOnTheMainWindow()
{
    QTemporaryDir folder;
    ModMain state = TestModMain();
    QtPrompts prompts(state);
    MDIForm1 window(state, prompts, folder.path());
    window.show();
    // Seven editors are open, so the two files chosen next would make nine, past the limit of
    // eight.
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(window.OpenEditor(WriteSettingsFileFixture(folder.path(), u"open%1.set"_s.arg(i),
                                                            DefaultValues())),
                 QString());
    for (const QString &name : {u"eighth.set"_s, u"ninth.set"_s})
        WriteSettingsFileFixture(folder.path(), name, DefaultValues());

    QString text;
    QWidget *owner = nullptr;
    WhenModal<QFileDialog>(this, [&](QFileDialog *dialog) {
        dialog->setDirectory(folder.path());
        WhenModal<QMessageBox>(this, [&](QMessageBox *box) {
            text = box->text();
            owner = box->parentWidget();
            box->accept();
        });
        typeName(dialog, u"\"eighth.set\" \"ninth.set\""_s);
    });
    window.mOpenFile->trigger();

    QCOMPARE(text, u"Maximum number of open editors is 8\n\nOpen cancelled"_s);
    // The message is parented to the main window, not to the file dialog that has already closed.
    QCOMPARE(owner, &window);
}

// A name typed alone and Enter save beside the file, wherever the program was
// started.
void tst_QtPrompts::shouldStartTheFirstSaveAsWhereTheFileIs()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(u"zone"_s));
    const QString zone = folder.filePath(u"zone"_s);
    const QString path = WriteSettingsFileFixture(zone, u"zone.set"_s, DefaultValues());
    ModMain state = TestModMain();
    QtPrompts prompts(state);
    // The window is given the temporary folder while the file lies in its zone subfolder, so the
    // two possible starting folders can be told apart.
    MDIForm1 window(state, prompts, folder.path());
    window.show();
    QCOMPARE(window.OpenEditor(path), QString());

    QString startedIn;
    WhenModal<QFileDialog>(this, [&](QFileDialog *dialog) {
        startedIn = dialog->directory().absolutePath();
        typeName(dialog, u"copy.set"_s);
    });
    window.mSaveFileAs->trigger();

    QCOMPARE(startedIn, zone);
    const QString copy = QDir(zone).filePath(u"copy.set"_s);
    QVERIFY(QFileInfo::exists(copy));
    // After Save As, the editor refers to the new copy.
    QCOMPARE(window.Editors[1]->strFile, copy);
}

QTEST_MAIN(tst_QtPrompts)
#include "tst_QtPrompts.moc"
