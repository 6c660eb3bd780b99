#pragma once

#include "graphics/Services.h"

#include <functional>
#include <string>
#include <vector>

// The real services: Qt's message box, beep, monotonic clock, keyboard state, print and save
// dialogs and event loop.
class DesktopServices : public Services {
public:
    void ShowMsgBox(const std::string& text) override;
    void Beep() override;
    Integer Ticks() override;
    bool ShiftKey() override;
    bool AltKey() override;
    void Quit() override;
    std::unique_ptr<Graphics> ShowPrinterDialog(const std::string& setup, Integer width,
                                                Integer height) override;
    std::optional<SaveChoice> AskSaveFile(const std::string& title, const std::string& suggested,
                                          const std::vector<std::string>& filters, const std::string& filter,
                                          ReplaceCheck check) override;
    bool AskToReplace(const std::string& question) override;
    std::unique_ptr<Progress> ShowProgress(const std::string& label, std::int64_t total) override;
    std::optional<std::string> AskOpenFile(const std::string& title,
                                           const std::vector<std::string>& filters) override;
    std::optional<std::string> AskText(const std::string& title, const std::string& label,
                                       const std::string& suggested) override;
    bool Post(std::function<void()> call) override;
    std::string Translate(const char* context, const char* source) override;
};

// source in the language of the translators installed in Qt, as tr() would give it.
std::string TranslateWithQt(const char* context, const char* source);

// Runs call from Qt's event loop once control returns to it; false without an application.
bool PostToEventLoop(std::function<void()> call);
