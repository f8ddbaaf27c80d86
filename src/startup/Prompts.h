#pragma once

#include <QString>

// Every message box, question, file dialog and the save notice of the program
// goes through this interface. The application answers with real dialogs; tests
// answer by script and read back the exact texts.

enum class PromptIcon { Critical, Information, Question };
enum class PromptButtons { Ok, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Yes, No, Cancel };

inline const QString ProgramTitle = QStringLiteral("Tavrin");

// A file dialog's filter, as "Subspace Settings (*.set)" and "All files (*.*)".
inline const QString SettingsFileFilter = QStringLiteral("Subspace Settings (*.set)");
inline const QString AllFilesFilter = QStringLiteral("All files (*.*)");

struct OpenDialogRequest {
    QString title;
    // The remembered file name: a path, a folder followed by a "*" pattern, or empty.
    QString fileName;
    int filterIndex = 0; // 1 settings files, 2 all files; 0 means the first
};

struct OpenDialogResult {
    bool accepted = false;
    // One full path, or the folder and the chosen names separated by NUL characters.
    QString fileName;
    int filterIndex = 1;
};

struct SaveDialogRequest {
    QString title;
    QString fileName; // what the dialog kept from its previous use; may be empty
    int filterIndex = 0;
    QString folder; // where the dialog starts while it has kept no name
};

struct SaveDialogResult {
    bool accepted = false;
    QString fileName;
    int filterIndex = 1;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // Shows a modal message box; texts use CR LF for line breaks.
    virtual PromptAnswer message(const QString &title, PromptIcon icon, PromptButtons buttons,
                                 PromptAnswer defaultAnswer, const QString &text) = 0;
    virtual OpenDialogResult openDialog(const OpenDialogRequest &request) = 0;
    // The dialog asks before an existing file is replaced.
    virtual SaveDialogResult saveDialog(const SaveDialogRequest &request) = 0;
    // The modal notice that names a saved file and closes itself.
    virtual void saveNotice(const QString &path) = 0;

    // The program's message boxes, all titled "Tavrin".
    void critical(const QString &text)
    {
        message(ProgramTitle, PromptIcon::Critical, PromptButtons::Ok, PromptAnswer::Ok, text);
    }
    void information(const QString &text)
    {
        message(ProgramTitle, PromptIcon::Information, PromptButtons::Ok, PromptAnswer::Ok, text);
    }
    // Yes/No, No the default.
    bool askYesNo(const QString &text)
    {
        return message(ProgramTitle, PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::No,
                       text) == PromptAnswer::Yes;
    }
    // Yes/No/Cancel, Cancel the default.
    PromptAnswer askYesNoCancel(const QString &text)
    {
        return message(ProgramTitle, PromptIcon::Question, PromptButtons::YesNoCancel,
                       PromptAnswer::Cancel, text);
    }
};
