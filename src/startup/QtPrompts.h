#pragma once

#include "Prompts.h"

struct ModMain;

// The prompts as the user sees them: QMessageBox, Qt's own file dialogs and
// the save notice.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(const ModMain &state) : state(state) {}

    PromptAnswer message(const QString &title, PromptIcon icon, PromptButtons buttons,
                         PromptAnswer defaultAnswer, const QString &text) override;
    OpenDialogResult openDialog(const OpenDialogRequest &request) override;
    SaveDialogResult saveDialog(const SaveDialogRequest &request) override;
    void saveNotice(const QString &path) override;

private:
    const ModMain &state;
};
