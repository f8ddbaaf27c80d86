/*
 * Runs the editor's Find and Find Next commands and the jump to a found setting. FindSetting runs
 * the find dialog, which leaves its options in the shared state, then searches from keyboard
 * position 1. FindNextSetting reuses those stored options, starting after the focused field and
 * wrapping round.
 */
#include "FrmSettingsEdit.h"

#include "FrmFindSetting.h"
#include "MDIForm1.h"
#include "ModMain.h"
#include "Prompts.h"
#include "SettingField.h"
#include "SettingSearch.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

void FrmSettingsEdit::FindSetting()
{
    {
        // The inner block destroys the dialog before the search runs, so it is gone by the time
        // the message or the jump follows.
        FrmFindSetting dialog(state, prompts, this);
        dialog.exec();
    }
    if (state.FindCancelled != 0)
        return;

    const SettingSearch search(state.FindText, state.FindInSection, state.FindInKey,
                               state.FindInRemark);
    const int hit = search.firstHit(state.Catalogue, 1);
    if (hit == 0) {
        prompts.information(u"String not found"_s);
        return;
    }
    MoveToSetting(hit);
}

void FrmSettingsEdit::FindNextSetting()
{
    // With no stored text, Find Next does nothing. Unlike Find, a miss here shows no message
    // either.
    if (state.FindText.isEmpty())
        return;

    const SettingSearch search(state.FindText, state.FindInSection, state.FindInKey,
                               state.FindInRemark);
    const int hit = search.nextHit(state.Catalogue,
                                   FindNextStart(SwFocus, Text1_SelectedIndex, state.Catalogue));
    if (hit != 0)
        MoveToSetting(hit);
}

void FrmSettingsEdit::MoveToSetting(int Index)
{
    // The page button takes the focus first, so that a focused field loses it
    // before its page is hidden.
    pageButtons[PageCode::General1]->setFocus();
    ShowSettingPage(Index);
    Text1(Index)->setFocus();
}
