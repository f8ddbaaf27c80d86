#pragma once

#include "Prompts.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// Answers the program's prompts from a script and records what was shown.
class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        QString title;
        PromptIcon icon;
        PromptButtons buttons;
        PromptAnswer defaultAnswer;
        QString text;
        bool pointerBusy; // the hourglass was showing when the box came up
    };

    // Answers given to message boxes in turn; an OK box needs none. A question
    // without a queued answer is recorded in unexpected and gets its default.
    QQueue<PromptAnswer> answers;
    // Results given to the open and save dialogs in turn; none means cancel.
    QQueue<OpenDialogResult> openResults;
    QQueue<SaveDialogResult> saveResults;

    QList<Shown> shown;
    QList<OpenDialogRequest> openRequests;
    QList<SaveDialogRequest> saveRequests;
    QStringList notices;
    QStringList unexpected;

    PromptAnswer message(const QString &title, PromptIcon icon, PromptButtons buttons,
                         PromptAnswer defaultAnswer, const QString &text) override;
    OpenDialogResult openDialog(const OpenDialogRequest &request) override;
    SaveDialogResult saveDialog(const SaveDialogRequest &request) override;
    void saveNotice(const QString &path) override;

    // The texts of every message box shown so far.
    QStringList texts() const;
    // An open dialog that returns the given files of one folder.
    static OpenDialogResult chosenFiles(const QStringList &paths, int filterIndex = 1);
};
