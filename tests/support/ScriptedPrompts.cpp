/*
 * Stands in for the program's prompts: each message box and dialog request is recorded first, then
 * answered from the matching queue, or with a default or empty result when that queue has run dry.
 */
#include "ScriptedPrompts.h"

#include "MousePointer.h"
#include "SplitFileList.h"

PromptAnswer ScriptedPrompts::message(const QString &title, PromptIcon icon, PromptButtons buttons,
                                      PromptAnswer defaultAnswer, const QString &text)
{
    // Recorded before answering, so even boxes answered by default show up in shown, with the busy
    // pointer state at that moment.
    shown.append({title, icon, buttons, defaultAnswer, text, MousePointer::isBusy()});
    // An OK-only box takes nothing from answers, so a queued answer waits for the next real
    // question.
    if (buttons == PromptButtons::Ok)
        return PromptAnswer::Ok;
    if (answers.isEmpty()) {
        unexpected.append(text);
        return defaultAnswer;
    }
    return answers.dequeue();
}

OpenDialogResult ScriptedPrompts::openDialog(const OpenDialogRequest &request)
{
    openRequests.append(request);
    // An empty queue gives a default-built result, which the header treats as a cancelled dialog.
    return openResults.isEmpty() ? OpenDialogResult{} : openResults.dequeue();
}

SaveDialogResult ScriptedPrompts::saveDialog(const SaveDialogRequest &request)
{
    saveRequests.append(request);
    return saveResults.isEmpty() ? SaveDialogResult{} : saveResults.dequeue();
}

void ScriptedPrompts::saveNotice(const QString &path)
{
    notices.append(path);
}

QStringList ScriptedPrompts::texts() const
{
    QStringList result;
    for (const Shown &s : shown)
        result.append(s.text);
    return result;
}

OpenDialogResult ScriptedPrompts::chosenFiles(const QStringList &paths, int filterIndex)
{
    // The paths are joined into one string, as a multi-file choice comes back from a real dialog.
    return {true, JoinFileList(paths), filterIndex};
}
