#include "QtPrompts.h"

#include "FrmMessage.h"
#include "ModMain.h"
#include "SplitFileList.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMainWindow>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

QMessageBox::StandardButton standardButton(PromptAnswer answer)
{
    switch (answer) {
    case PromptAnswer::Ok:
        return QMessageBox::Ok;
    case PromptAnswer::Yes:
        return QMessageBox::Yes;
    case PromptAnswer::No:
        return QMessageBox::No;
    case PromptAnswer::Cancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon messageIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons standardButtons(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
        return QMessageBox::Ok;
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The file filters of both dialogs. "All files" shows every file, as its
// pattern means on the system the names come from, not only names with a dot.
void setUpFilters(QFileDialog &dialog, int filterIndex)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({SettingsFileFilter, AllFilesFilter});
    auto showEveryFileForAllFiles = [&dialog](const QString &filter) {
        if (filter != AllFilesFilter)
            return;
        if (auto *model = dialog.findChild<QFileSystemModel *>())
            model->setNameFilters({u"*"_s});
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, showEveryFileForAllFiles);
    dialog.selectNameFilter(filterIndex == 2 ? AllFilesFilter : SettingsFileFilter);
    showEveryFileForAllFiles(dialog.selectedNameFilter());
}

int selectedFilterIndex(const QFileDialog &dialog)
{
    return dialog.selectedNameFilter() == AllFilesFilter ? 2 : 1;
}

// A remembered name is a path, a folder with a "*" pattern, or nothing.
void startFrom(QFileDialog &dialog, const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    const QFileInfo info(fileName);
    dialog.setDirectory(info.absolutePath());
    if (!info.fileName().contains(u'*'))
        dialog.selectFile(info.fileName());
}

// Qt's save dialog takes a name in a folder that does not exist; this one
// takes only a path in an existing folder and otherwise stays open.
class SaveFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        const QString folder = chosen.isEmpty() ? QString() : QFileInfo(chosen.first()).path();
        if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1\nDirectory not found.\nPlease verify the "
                                                 "correct directory name was given.")
                                     .arg(QDir::toNativeSeparators(folder)));
            return;
        }
        QFileDialog::accept();
    }
};

// The dialog that raised a prompt, or else the main window: the prompt is
// centred on its owner and cannot fall behind it. Right after a dialog closes
// no window is active yet, so the active window cannot stand in.
QWidget *owner()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(window) && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

PromptAnswer QtPrompts::message(const QString &title, PromptIcon icon, PromptButtons buttons,
                                PromptAnswer defaultAnswer, const QString &text)
{
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    QMessageBox box(messageIcon(icon), title, shown, standardButtons(buttons), owner());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(standardButton(defaultAnswer));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Cancel:
        return PromptAnswer::Cancel;
    default:
        // The close box of a Yes/No question counts as its default answer.
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : defaultAnswer;
    }
}

OpenDialogResult QtPrompts::openDialog(const OpenDialogRequest &request)
{
    QFileDialog dialog(owner(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    setUpFilters(dialog, request.filterIndex);
    startFrom(dialog, request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};

    return {true, JoinFileList(dialog.selectedFiles()), selectedFilterIndex(dialog)};
}

SaveDialogResult QtPrompts::saveDialog(const SaveDialogRequest &request)
{
    SaveFileDialog dialog(owner(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    setUpFilters(dialog, request.filterIndex);
    if (request.fileName.isEmpty())
        dialog.setDirectory(request.folder);
    else
        startFrom(dialog, request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {true, QDir::toNativeSeparators(dialog.selectedFiles().first()),
            selectedFilterIndex(dialog)};
}

void QtPrompts::saveNotice(const QString &path)
{
    FrmMessage notice(state.Screen, path, owner());
    notice.exec();
}
