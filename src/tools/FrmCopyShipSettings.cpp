/*
 * Copies chosen groups of ship settings from one origin ship to several destination ships.
 * bCopy_Click checks, in order, that an origin is selected, that the destinations leave out the
 * origin, that at least one destination and at least one group are chosen, and refuses at the
 * first failure. It then hands the 1-based ship numbers and group ticks to the editor and closes.
 */
#include "FrmCopyShipSettings.h"

#include "FrmSettingsEdit.h"

#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

FrmCopyShipSettings::FrmCopyShipSettings(FrmSettingsEdit &editor, Prompts &prompts, QWidget *parent)
    : ShipGroupDialog({u"Copy Ship Settings"_s, u"Copy ship"_s, u"To ships"_s,
                       QAbstractItemView::ExtendedSelection, u"Select settings to copy"_s,
                       u"bCopy"_s, u"&Copy"_s},
                      prompts, parent),
      bCopy(actionButton), editor(editor)
{
    setObjectName(u"FrmCopyShipSettings"_s);
    connect(bCopy, &QPushButton::clicked, this, &FrmCopyShipSettings::bCopy_Click);
}

void FrmCopyShipSettings::bCopy_Click()
{
    const int origin = selectedPosition(List1);
    if (origin < 0) {
        refuse(u"Select origin ship"_s, List1);
        return;
    }
    // Ship2 is indexed by 1-based ship number, holding -1 for a destination and 0 for any other
    // ship; list position 0 is ship 1.
    DestinationShips Ship2{};
    bool anyDestination = false;
    for (int position = 0; position < ShipCount; ++position) {
        const bool selected = List2->item(position)->isSelected();
        // This check runs inside the scan, so a selection that includes the origin is refused even
        // when other ships are chosen as well.
        if (selected && position == origin) {
            refuse(u"Wrong selection. Origin ship can not be included in the destination group"_s,
                   List2);
            return;
        }
        Ship2[position + 1] = selected ? -1 : 0;
        anyDestination = anyDestination || selected;
    }
    if (!anyDestination) {
        refuse(u"Select destination ships"_s, List2);
        return;
    }
    const std::optional<GroupChecks> Chk = tickedGroups(u"Select settings to copy"_s);
    if (!Chk)
        return;
    editor.CopyShipSettings(origin + 1, Ship2, *Chk);
    accept();
}
