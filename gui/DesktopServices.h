#pragma once

#include "gui/Services.h"

// The real services: Qt's message box, beep, monotonic clock, keyboard state, print and save
// dialogs and event loop.
class DesktopServices : public Services {
public:
    void ShowMsgBox(const QString& text) override;
    void Beep() override;
    Integer Ticks() override;
    bool ShiftKey() override;
    bool AltKey() override;
    void Quit() override;
    std::unique_ptr<Graphics> ShowPrinterDialog(const QString& setup, Integer width, Integer height) override;
    std::optional<SaveChoice> AskSaveFile(const QString& title, const QString& suggested,
                                          const QStringList& filters, const QString& filter,
                                          ReplaceCheck check) override;
    bool AskToReplace(const QString& question) override;
    std::unique_ptr<Progress> ShowProgress(const QString& label, std::int64_t total) override;
    std::optional<QString> AskOpenFile(const QString& title, const QStringList& filters) override;
    std::optional<QString> AskText(const QString& title, const QString& label,
                                   const QString& suggested) override;
};
