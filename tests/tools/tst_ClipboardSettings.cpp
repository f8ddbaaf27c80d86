/*
 * Checks how settings turn into clipboard text and back. It covers the export list built from
 * values in layout order, the CR LF text of its selected rows, line splitting, parsing
 * Section:Key:Value lines against a catalogue, refusing overlong values and shortening a list line
 * for display. Each list these checks read from the export or parse functions carries an element
 * at position 0 that entriesOf drops, so position n means the nth listed setting. Each check
 * builds its own values or catalogue copy, so no state passes between them.
 */
#include "ClipboardSettings.h"
#include "TestCatalogue.h"
#include "TestFiles.h"

#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// General settings sit at the same position in the export list as their index, so these constants
// serve both as indices and as list positions.
constexpr int BombDamageLevel = 11;
constexpr int BombSafety = 17;
constexpr int SettingName = 1; // text setting, no default
// Ship settings: their index differs from their list position, for example Warbird's first ship
// setting is index 318 at position 286.
constexpr int WarbirdEnergy = 318;
constexpr int JavelinEnergy = 319;

using Entries = QList<ClipSetting>;

// Skips element 0, which names no setting, so comparisons see only the real rows.
Entries entriesOf(const std::vector<ClipSetting> &list)
{
    return Entries(list.begin() + 1, list.end());
}

std::vector<ClipSetting> exportListOf(const SettingValues &values)
{
    return BuildExportList(values, TestCatalogue(), LayoutTables());
}
} // namespace

// Gives QCOMPARE a readable {Index, Section, Key, Value, Selected} form to print when two
// ClipSetting values differ.
QT_BEGIN_NAMESPACE
char *toString(const ClipSetting &setting)
{
    return QTest::toString(u"{%1, %2, %3, %4, %5}"_s.arg(setting.Index)
                               .arg(setting.Section, setting.Key, setting.Value)
                               .arg(setting.Selected));
}
QT_END_NAMESPACE

class tst_ClipboardSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldListGeneralThenShipPagesThenTheLastThree_data();
    void shouldListGeneralThenShipPagesThenTheLastThree();
    void shouldListEverySettingOnceWithItsFieldText();
    void shouldPutOnlySelectedLinesEachEndedByCrLf();
    void shouldSplitLinesAsTheFileReaderDoes_data();
    void shouldSplitLinesAsTheFileReaderDoes();
    void shouldRecogniseSettingLines_data();
    void shouldRecogniseSettingLines();
    void shouldAppendEveryCatalogueEntryOfTheName();
    void shouldImportAnExportedTextCompletely();
    void shouldRefuseAValueLongerThanAFieldTakes_data();
    void shouldRefuseAValueLongerThanAFieldTakes();
    void shouldListALongLineCutAfterAWholeCharacter_data();
    void shouldListALongLineCutAfterAWholeCharacter();
};

// Export order: positions 1 to 285 are the general settings with index equal to position. Eight
// ship pages of 84 settings follow from 286 (Warbird 286, Javelin 370, Terrier 622, Weasel 706),
// the last ending at 286 + 84 × 7 + 83 = 957. Positions 958 to 960 again match their index.
// Terrier's page comes before Weasel's although its index, 323, is the higher.
void tst_ClipboardSettings::shouldListGeneralThenShipPagesThenTheLastThree_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::newRow("first general") << 1 << 1;
    QTest::newRow("last general") << 285 << 285;
    QTest::newRow("Warbird, ship setting 1") << 286 << WarbirdEnergy;
    QTest::newRow("Warbird, ship setting 2") << 287 << 358;
    QTest::newRow("Javelin, ship setting 1") << 370 << JavelinEnergy;
    QTest::newRow("Terrier, ship setting 1") << 286 + 84 * 4 << 323;
    QTest::newRow("Weasel, ship setting 1") << 286 + 84 * 5 << 322;
    QTest::newRow("Shark, ship setting 84") << 957 << 469;
    QTest::newRow("after the ships") << 958 << 958;
    QTest::newRow("last") << 960 << 960;
}

void tst_ClipboardSettings::shouldListGeneralThenShipPagesThenTheLastThree()
{
    QFETCH(int, position);
    QFETCH(int, index);
    const std::vector<ClipSetting> list = exportListOf(DefaultValues());
    // One more element than there are settings, for element 0, so list[position] counts setting
    // positions from 1.
    QCOMPARE(list.size(), std::size_t(SettingCount + 1));
    QCOMPARE(list[position].Index, index);
}

// A distinct value v<index> per setting shows each row takes its text from its own index. Sorted
// indices equal to 1 to SettingCount show every setting is listed exactly once.
void tst_ClipboardSettings::shouldListEverySettingOnceWithItsFieldText()
{
    SettingValues values = EmptySettingValues();
    for (int i = 1; i <= SettingCount; ++i)
        values[i] = u"v%1"_s.arg(i);
    const std::vector<ClipSetting> list = exportListOf(values);

    QList<int> indices;
    for (const ClipSetting &setting : entriesOf(list)) {
        const MasterSetting &entry = TestCatalogue().MasterSettings[setting.Index];
        QCOMPARE(setting, (ClipSetting{setting.Index, entry.Section, entry.Key,
                                       u"v%1"_s.arg(setting.Index), false}));
        indices.append(setting.Index);
    }
    std::sort(indices.begin(), indices.end());
    for (int i = 1; i <= SettingCount; ++i)
        QCOMPARE(indices[i - 1], i);
}

// Rows are selected by list position, but the text follows list order: SettingName,
// BombDamageLevel, BombSafety, Terrier at 622, Weasel at 706. An empty value still ends with the
// colon, and a value holding a colon and LF is not escaped. With nothing selected the text is
// empty.
void tst_ClipboardSettings::shouldPutOnlySelectedLinesEachEndedByCrLf()
{
    SettingValues values = DefaultValues();
    values[SettingName] = QString();
    values[BombDamageLevel] = u"a:b\nc"_s; // written unchanged
    std::vector<ClipSetting> list = exportListOf(values);
    QCOMPARE(ClipboardSettingsText(list), QString());

    for (int position : {BombSafety, SettingName, BombDamageLevel, 286 + 84 * 4, 286 + 84 * 5})
        list[position].Selected = true;
    QCOMPARE(ClipboardSettingsText(list), u"Notes:SettingName:\r\n"
                                          "Bomb:BombDamageLevel:a:b\nc\r\n"
                                          "Bomb:BombSafety:1\r\n"
                                          "Terrier:InitialEnergy:1000\r\n"
                                          "Weasel:InitialEnergy:1000\r\n"_s);
    QCOMPARE(ClipSettingLine(list[BombSafety]), u"Bomb:BombSafety:1"_s);
}

// CR LF, CR and LF each end a line. LF then CR, or CR then CR LF, counts as two breaks and gives
// an empty line between. A final break adds no empty last line, and a surrogate pair passes
// through whole.
void tst_ClipboardSettings::shouldSplitLinesAsTheFileReaderDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << u"a\r\nb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("CR alone") << u"a\rb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("LF alone") << u"a\nb\n"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("mixed") << u"a\r\nb\nc\rd"_s << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    QTest::newRow("LF CR") << u"a\n\rb"_s << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("CR then CR LF") << u"a\r\r\nb"_s << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("ended by CR LF") << u"a\r\n"_s << QStringList{u"a"_s};
    QTest::newRow("beyond Latin-1 kept")
        << u"\u00e9\u20ac\U0001F600"_s << QStringList{u"\u00e9\u20ac\U0001F600"_s};
}

void tst_ClipboardSettings::shouldSplitLinesAsTheFileReaderDoes()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(ClipboardLines(text), lines);
}

// A line counts only if its section and key match a catalogue entry exactly, in the same letter
// case and with no spaces around them. The value runs from the second colon to the next colon or
// the line end, so later file fields are ignored. Spaces around the whole line are trimmed but a
// tab is not, and the value's own leading space stays. Unknown lines are skipped, and a repeated
// line gives a second entry.
void tst_ClipboardSettings::shouldRecogniseSettingLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Entries>("entries");
    const auto bomb = [](const QString &value) {
        return Entries{{BombDamageLevel, u"Bomb"_s, u"BombDamageLevel"_s, value, false}};
    };
    const auto named = [](int index, const QString &section, const QString &key,
                          const QString &value) {
        return ClipSetting{index, section, key, value, false};
    };

    QTest::newRow("clipboard line") << u"Bomb:BombDamageLevel:7\r\n"_s << bomb(u"7"_s);
    QTest::newRow("bounded file line")
        << u"Bomb:BombDamageLevel:7:0:100:up: to 100"_s << bomb(u"7"_s);
    QTest::newRow("unbounded file line") << u"Bomb:BombDamageLevel:7:::remark"_s << bomb(u"7"_s);
    QTest::newRow("starred file line")
        << u"Javelin:InitialEnergy:1500:*"_s
        << Entries{named(JavelinEnergy, u"Javelin"_s, u"InitialEnergy"_s, u"1500"_s)};
    QTest::newRow("empty value") << u"Bomb:BombDamageLevel:"_s << bomb(QString());
    QTest::newRow("value cut at a colon") << u"Bomb:BombDamageLevel:a:b"_s << bomb(u"a"_s);
    QTest::newRow("value to the line end") << u"Bomb:BombDamageLevel:a b c"_s << bomb(u"a b c"_s);
    QTest::newRow("outer spaces trimmed") << u"   Bomb:BombDamageLevel: 7  \r\n"_s << bomb(u" 7"_s);
    QTest::newRow("lines in order, unknown ones skipped")
        << u"Bomb:BombDamageLevel:1\r\nBomb:Nothing:2\r\n\r\n   \rJavelin:InitialEnergy:3"_s
        << (bomb(u"1"_s) << named(JavelinEnergy, u"Javelin"_s, u"InitialEnergy"_s, u"3"_s));
    QTest::newRow("the same setting twice")
        << u"Bomb:BombDamageLevel:1\r\nBomb:BombDamageLevel:2"_s << (bomb(u"1"_s) << bomb(u"2"_s));
    QTest::newRow("LF-ended lines")
        << u"Bomb:BombDamageLevel:7\nBomb:BombSafety:1\n"_s
        << (bomb(u"7"_s) << named(BombSafety, u"Bomb"_s, u"BombSafety"_s, u"1"_s));
    QTest::newRow("value beyond Latin-1")
        << u"Notes:SettingName:\u20ac5"_s
        << Entries{named(SettingName, u"Notes"_s, u"SettingName"_s, u"\u20ac5"_s)};

    QTest::newRow("nothing before the first colon") << u":BombDamageLevel:7"_s << Entries{};
    QTest::newRow("single colon") << u"Bomb:BombDamageLevel"_s << Entries{};
    QTest::newRow("no colon") << u"BombDamageLevel"_s << Entries{};
    QTest::newRow("space after the section") << u"Bomb :BombDamageLevel:7"_s << Entries{};
    QTest::newRow("space before the key") << u"Bomb: BombDamageLevel:7"_s << Entries{};
    QTest::newRow("other letter case") << u"bomb:BombDamageLevel:7"_s << Entries{};
    QTest::newRow("leading tab") << u"\tBomb:BombDamageLevel:7"_s << Entries{};
    QTest::newRow("no line at all") << u"\r\n\r\n"_s << Entries{};
}

void tst_ClipboardSettings::shouldRecogniseSettingLines()
{
    QFETCH(QString, text);
    QFETCH(Entries, entries);
    // The parse list keeps element 0 even when nothing is recognised, hence the non-empty check
    // before entriesOf.
    const std::vector<ClipSetting> list = ParseClipboardSettings(text, TestCatalogue());
    QVERIFY(!list.empty());
    QCOMPARE(entriesOf(list), entries);
}

// With entries 9 and 40 renamed to Bomb:BombSafety, one line yields an entry for every catalogue
// index with that name, in ascending order 9, 17, 40, before the next line's entry.
void tst_ClipboardSettings::shouldAppendEveryCatalogueEntryOfTheName()
{
    MasterCatalogue catalogue = TestCatalogue();
    catalogue.MasterSettings[9].Section = u"Bomb"_s;
    catalogue.MasterSettings[9].Key = u"BombSafety"_s;
    catalogue.MasterSettings[40] = catalogue.MasterSettings[9];

    const std::vector<ClipSetting> list =
        ParseClipboardSettings(u"Bomb:BombSafety:0\r\nBomb:BombDamageLevel:5"_s, catalogue);
    QCOMPARE(entriesOf(list),
             (Entries{{9, u"Bomb"_s, u"BombSafety"_s, u"0"_s, false},
                      {BombSafety, u"Bomb"_s, u"BombSafety"_s, u"0"_s, false},
                      {40, u"Bomb"_s, u"BombSafety"_s, u"0"_s, false},
                      {BombDamageLevel, u"Bomb"_s, u"BombDamageLevel"_s, u"5"_s, false}}));
}

void tst_ClipboardSettings::shouldImportAnExportedTextCompletely()
{
    SettingValues values = DefaultValues();
    values[SettingName] = u" Dueling  "_s; // the outer spaces of the line go, not the value's
    values[2] = QString();
    std::vector<ClipSetting> exported = exportListOf(values);
    for (ClipSetting &setting : exported)
        setting.Selected = true;

    std::vector<ClipSetting> imported =
        ParseClipboardSettings(ClipboardSettingsText(exported), TestCatalogue());
    // Both sizes include element 0, so equal sizes mean every exported line was recognised once.
    // Empty values survive and Selected comes back false.
    QCOMPARE(imported.size(), exported.size());
    exported[SettingName].Value = u" Dueling"_s;
    for (ClipSetting &setting : exported)
        setting.Selected = false;
    QCOMPARE(entriesOf(imported), entriesOf(exported));
}

// LongestSettingValue characters give an empty refusal, and one more is refused with a message
// naming the setting as Section:Key. Only the first overlong recognised setting is named, and an
// overlong line naming no setting refuses nothing.
void tst_ClipboardSettings::shouldRefuseAValueLongerThanAFieldTakes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");

    const QString longest(LongestSettingValue, u'x');
    const QString past = longest + u'x';
    const auto refused = [](const QString &setting) {
        return u"Value of "_s + setting +
               u" is longer than 1048576 characters\r\n\r\nImport cancelled"_s;
    };
    QTest::newRow("as long as a field takes")
        << u"Bomb:BombSafety:0\r\nNotes:SettingName:"_s + longest << QString();
    QTest::newRow("one character longer")
        << u"Bomb:BombSafety:0\r\nNotes:SettingName:"_s + past << refused(u"Notes:SettingName"_s);
    QTest::newRow("the first of two named")
        << u"Bomb:BombDamageLevel:"_s + past + u"\r\nNotes:SettingName:"_s + past
        << refused(u"Bomb:BombDamageLevel"_s);
    QTest::newRow("a long line that names no setting")
        << u"Bomb:BombSafety:0\r\nNowhere:Nothing:"_s + past << QString();
}

void tst_ClipboardSettings::shouldRefuseAValueLongerThanAFieldTakes()
{
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QCOMPARE(LongValueRefusal(ParseClipboardSettings(text, TestCatalogue())), refusal);
}

// Past 1000 characters the line keeps its first 1000 and adds "...". An emoji is two UTF-16 units
// but counts as one character and is never split. With 995 x after "S:K:", a final emoji makes
// exactly 1000 and stays. An emoji as the 1000th character is kept before "...", and one as the
// 1001st is dropped whole.
void tst_ClipboardSettings::shouldListALongLineCutAfterAWholeCharacter_data()
{
    QTest::addColumn<QString>("value"); // after "S:K:", four characters
    QTest::addColumn<QString>("listed");

    const QString emoji = u"\U0001F600"_s; // two UTF-16 units, one character
    const QString x995(995, u'x');
    QTest::newRow("1000 characters") << x995 + u'y' << u"S:K:"_s + x995 + u'y';
    QTest::newRow("1001 characters") << x995 + u"yz"_s << u"S:K:"_s + x995 + u"y..."_s;
    QTest::newRow("1000 characters, the last beyond the BMP")
        << x995 + emoji << u"S:K:"_s + x995 + emoji;
    QTest::newRow("1001 characters, the 1000th beyond the BMP")
        << x995 + emoji + u'z' << u"S:K:"_s + x995 + emoji + u"..."_s;
    QTest::newRow("1001 characters, the 1001st beyond the BMP")
        << x995 + u'y' + emoji << u"S:K:"_s + x995 + u"y..."_s;
}

void tst_ClipboardSettings::shouldListALongLineCutAfterAWholeCharacter()
{
    QFETCH(QString, value);
    QFETCH(QString, listed);
    QCOMPARE(ClipSettingListLine({1, u"S"_s, u"K"_s, value, false}), listed);
}

QTEST_GUILESS_MAIN(tst_ClipboardSettings)
#include "tst_ClipboardSettings.moc"
