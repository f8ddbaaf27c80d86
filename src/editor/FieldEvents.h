#pragma once

#include <QtGlobal>

// What a pair's label and field report to the window that owns them; Index is
// the pair's number in the window.
class FieldEvents {
public:
    virtual void Text1_KeyPress(int Index, qint16 &KeyAscii) = 0;
    virtual void Text1_GotFocus(int Index) = 0;
    virtual void Text1_LostFocus(int Index) = 0;
    virtual void Text1_DblClick(int Index) = 0;
    virtual void Label1_Click(int Index) = 0;
    virtual void Label1_DblClick(int Index) = 0;

protected:
    ~FieldEvents() = default;
};
