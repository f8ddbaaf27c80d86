/*
 * Only busy sets the wait cursor, and only while no override exists. Normal removes every override
 * on the stack, whoever set it.
 */
#include "MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace MousePointer {

void busy()
{
    if (!isBusy())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void normal()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool isBusy()
{
    return QGuiApplication::overrideCursor() != nullptr;
}

} // namespace MousePointer
