#pragma once

#include <QtGlobal>

// What a value box and its label report to the window that owns them; Index is
// the box's number in the window. A window handles what it needs; the rest is
// ignored.
class FieldEvents {
public:
    virtual void Text1_KeyPress(int, qint16 &) {}
    virtual void Text1_GotFocus(int) {}
    virtual void Text1_LostFocus(int) {}
    virtual void Text1_DblClick(int) {}
    virtual void Label1_Click(int) {}
    virtual void Label1_DblClick(int) {}
    // The box is the one the window already counts as focused, so the focus
    // coming back with the window is no new focus.
    virtual bool FocusIsOn(int) const { return false; }
    // The box loses the focus only because its window is minimized; it gets
    // it back when the window comes back, and neither is a focus change.
    virtual bool FocusParked() const { return false; }

protected:
    ~FieldEvents() = default;
};
