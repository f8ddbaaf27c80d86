#include "EditorFixture.h"

#include <QtTest>

MainWindowFixture::MainWindowFixture(ModMain moduleState) : state(std::move(moduleState))
{
    // The members folder, state and prompts are declared before window, so they exist when the
    // window is built and are destroyed only after it.
    window = std::make_unique<MDIForm1>(state, prompts, folder.path());
    window->resize(1100, 850);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the main window did not become active");
}

FrmSettingsEdit *MainWindowFixture::open(const SettingValues &values, const QString &name)
{
    const QString file = WriteSettingsFileFixture(folder.path(), name, values);
    // A non-empty result from OpenEditor means the file did not open, and the caller gets null;
    // otherwise the active editor is taken as the one just opened.
    if (!window->OpenEditor(file).isEmpty())
        return nullptr;
    return window->Editors[window->ActiveEditor];
}
