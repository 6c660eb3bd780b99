#pragma once

#include "graphics/Graphics.h"
#include "graphics/Services.h"

#include <string>
#include <vector>

// Services for a program without a desktop (the trace tool, and anything that runs before the
// application installs its own): messages are kept, to be written out, instead of shown in a box
// that nobody could dismiss; nothing beeps, prints, asks for a file or quits, the clock stands
// still, and a posted call runs at once, there being no event loop to wait for.
class HeadlessServices : public Services {
public:
    std::vector<std::string> messages;

    void Beep() override {}
    Integer Ticks() override { return 0; }
    bool ShiftKey() override { return false; }
    bool AltKey() override { return false; }
    void Quit() override {}
    std::unique_ptr<Graphics> ShowPrinterDialog(const std::string&, Integer, Integer) override
    {
        return nullptr;
    }
    std::optional<SaveChoice> AskSaveFile(const std::string&, const std::string&,
                                          const std::vector<std::string>&, const std::string&,
                                          ReplaceCheck) override
    {
        return std::nullopt;
    }
    bool Post(std::function<void()> call) override
    {
        call();
        return true;
    }

protected:
    void ShowMsgBox(const std::string& text) override { messages.push_back(text); }
};
