#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Calls `handle` with the next modal window of type T once it has come up.
template <typename T> void WhenModal(QObject *context, const std::function<void(T *)> &handle)
{
    QTimer::singleShot(20, context, [context, handle] {
        if (auto *modal = qobject_cast<T *>(QApplication::activeModalWidget()))
            handle(modal);
        else
            WhenModal<T>(context, handle);
    });
}
