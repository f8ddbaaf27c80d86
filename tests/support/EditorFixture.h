#pragma once

#include "FrmSettingsEdit.h"
#include "MDIForm1.h"
#include "ModMain.h"
#include "ScriptedPrompts.h"
#include "TestCatalogue.h"
#include "TestFiles.h"

#include <QTemporaryDir>

#include <memory>

// A shown main window over the real catalogue, its program folder a fresh
// temporary folder, with scripted prompts.
struct MainWindowFixture {
    explicit MainWindowFixture(ModMain moduleState = TestModMain());

    // Opens a settings file of these values through the main window.
    FrmSettingsEdit *open(const SettingValues &values = DefaultValues(),
                          const QString &name = QStringLiteral("zone.set"));
    QString path(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    ModMain state;
    ScriptedPrompts prompts;
    std::unique_ptr<MDIForm1> window;
};
