/*
 * Builds an unparented window holding one stock label and line-edit pair per catalogue setting,
 * placed on a grid from each entry's row and column, then fills the fields from a settings file.
 * The editable fields are kept in a list in index order, so line k of the file feeds setting k+1.
 * Read-only, hidden ship pairs follow and are never filled.
 */
#include "PlainEditorWindow.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// With Min and Max both zero, only the remark is shown; with Min 1 and Max 10, the result is
// "(Low:1  High:10) " followed by the remark.
QString tooltipOf(const MasterSetting &entry)
{
    QString tooltip;
    if (entry.Min != 0 || entry.Max != 0)
        tooltip = u"(Low:%1  High:%2) "_s.arg(entry.Min).arg(entry.Max);
    return tooltip + entry.Remark;
}

bool onFirstPage(int index)
{
    // Pairs with indexes up to 91, and from 958 through SettingCount, start visible; every other
    // pair is hidden.
    return index <= 91 || (index >= 958 && index <= SettingCount);
}

struct Pair {
    QLabel *label;
    QLineEdit *field;
};

Pair addPair(QWidget *window, const MasterSetting &entry, const QString &caption, bool shown)
{
    // Columns are 256 px apart and rows 20 px apart, below an 80 px top band; Column 2, Row 3
    // gives a label at (256, 123) and a field at (455, 120).
    const int x = 256 * (entry.Column - 1);
    const int y = 80 + 20 * (entry.Row - 1);
    auto *label = new QLabel(caption, window);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(x, y + 3, 196, 13);
    label->setToolTip(tooltipOf(entry));
    label->setVisible(shown);
    auto *field = new QLineEdit(window);
    field->setGeometry(x + 199, y, 57, 19);
    field->setToolTip(tooltipOf(entry));
    field->setVisible(shown);
    return {label, field};
}

} // namespace

QWidget *BuildPlainEditorWindow(const MasterCatalogue &catalogue, const LayoutTables &layout,
                                const QString &file)
{
    auto *window = new QWidget;
    window->setObjectName(u"PlainEditorWindow"_s);
    window->setMinimumSize(1024, 768); // the design size, below which a window scrolls
    QList<QLineEdit *> fields;
    for (int index = 1; index <= SettingCount; ++index) {
        const MasterSetting &entry = catalogue.MasterSettings[index];
        // Pages below 4 show "Section:Key"; later pages show the key alone.
        const QString caption = entry.Page < 4 ? entry.Section + u':' + entry.Key : entry.Key;
        const Pair pair = addPair(window, entry, caption, onFirstPage(index));
        // A MaxLength of zero or less falls back to 32767.
        pair.field->setMaxLength(entry.MaxLength > 0 ? entry.MaxLength : 32767);
        fields.append(pair.field);
    }
    for (int n = 1; n <= ShipSettingCount; ++n) {
        const MasterSetting &warbird = catalogue.MasterSettings[layout.ShipSettingIdx[1][n].Index];
        addPair(window, warbird, warbird.Key, false).field->setReadOnly(true);
    }

    QFile in(file);
    // A file that cannot be opened leaves every field empty, and the window is still returned.
    if (in.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = in.readAll().split('\n');
        // Stops at whichever runs out first, the file's lines or the settings fields.
        for (qsizetype k = 0; k < lines.size() && k < fields.size(); ++k) {
            const QList<QByteArray> parts = lines[k].trimmed().split(':');
            // From "a:b:c" the field gets "c"; a line with fewer than three parts leaves its field
            // empty.
            if (parts.size() > 2)
                fields[k]->setText(QString::fromLatin1(parts[2]));
        }
    }
    return window;
}
