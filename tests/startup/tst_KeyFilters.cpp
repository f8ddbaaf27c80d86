/*
 * Checks the two key filters over every code from -1 to 256. Each filter must leave a code it
 * accepts unchanged and set any other code to zero.
 */
#include "KeyFilters.h"

#include <QtTest>

class tst_KeyFilters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shouldPassExactlyTheirCharacters_data();
    void shouldPassExactlyTheirCharacters();
};

void tst_KeyFilters::shouldPassExactlyTheirCharacters_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("numericPasses");
    QTest::addColumn<bool>("textPasses");
    for (int code = -1; code <= 256; ++code) {
        // The numeric filter passes backspace (8), the minus sign (45) and the digits 48 to 57.
        // The text filter passes backspace and every code from 32 to 127.
        const bool numeric = code == 8 || code == 45 || (code >= 48 && code <= 57);
        const bool text = code == 8 || (code >= 32 && code <= 127);
        QTest::addRow("%d", code) << code << numeric << text;
    }
}

void tst_KeyFilters::shouldPassExactlyTheirCharacters()
{
    QFETCH(int, code);
    QFETCH(bool, numericPasses);
    QFETCH(bool, textPasses);

    // The filters change the key in place, so each filter gets its own copy of the code.
    qint16 numeric = qint16(code);
    FilterNumericKey(numeric);
    QCOMPARE(numeric, numericPasses ? qint16(code) : qint16(0));

    qint16 text = qint16(code);
    FilterTextKey(text);
    QCOMPARE(text, textPasses ? qint16(code) : qint16(0));
}

QTEST_GUILESS_MAIN(tst_KeyFilters)
#include "tst_KeyFilters.moc"
