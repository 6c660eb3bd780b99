#pragma once

#include "graphics/HeadlessServices.h"

// The services of the browser page. A message box cannot block there: its text shows in the
// page's banner and the call returns at once, as the session expects of any view. The beep is a
// short tone where the browser lets the page make one; texts are in the page's language; the
// clock is the page's; Shift and Alt are
// as the page last saw them on a pointer or key event. A posted call runs once the browser's event
// loop has returned. As without a desktop, nothing prints, asks for a file or quits: the page
// offers downloads instead.
class WebServices : public HeadlessServices {
public:
    void Beep() override;
    Integer Ticks() override;
    bool ShiftKey() override { return m_shift; }
    bool AltKey() override { return m_alt; }
    bool Post(std::function<void()> call) override;
    std::string Translate(const char* context, const char* source) override;

    void setModifiers(bool shift, bool alt)
    {
        m_shift = shift;
        m_alt = alt;
    }

protected:
    void ShowMsgBox(const std::string& text) override;

private:
    bool m_shift = false;
    bool m_alt = false;
};
