/*
 * Swaps chosen groups of ship settings between two ships. bSwap_Click refuses, in turn, a missing
 * origin, a missing second ship, the same ship in both lists and a choice with no ticked group. It
 * then passes the two 1-based ship numbers and the ticks to the editor and closes.
 */
#include "FrmSwapShipSettings.h"

#include "FrmSettingsEdit.h"

#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

FrmSwapShipSettings::FrmSwapShipSettings(FrmSettingsEdit &editor, Prompts &prompts, QWidget *parent)
    : ShipGroupDialog({u"Swap Ship Settings"_s, u"Swap ship"_s, u"With ship"_s,
                       QAbstractItemView::SingleSelection, u"Select settings to swap"_s, u"bSwap"_s,
                       u"&Swap"_s},
                      prompts, parent),
      bSwap(actionButton), editor(editor)
{
    setObjectName(u"FrmSwapShipSettings"_s);
    connect(bSwap, &QPushButton::clicked, this, &FrmSwapShipSettings::bSwap_Click);
}

void FrmSwapShipSettings::bSwap_Click()
{
    const int origin = selectedPosition(List1);
    if (origin < 0) {
        refuse(u"Select origin ship"_s, List1);
        return;
    }
    const int other = selectedPosition(List2);
    if (other < 0) {
        refuse(u"Select destination ship"_s, List2);
        return;
    }
    // Both lists hold the ships in the same order, so equal positions mean the same ship.
    if (other == origin) {
        refuse(u"Origin and destination ship can not be the same. Select a different "
               u"destination ship"_s,
               List2);
        return;
    }
    const std::optional<GroupChecks> Chk = tickedGroups(u"Select settings to swap"_s);
    if (!Chk)
        return;
    // List positions are 0-based and ship numbers 1-based, hence the +1 on each.
    editor.SwapShipSettings(origin + 1, other + 1, *Chk);
    accept();
}
