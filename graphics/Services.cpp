#include "graphics/Services.h"

#include "graphics/HeadlessServices.h"
#include "graphics/Text.h"

#include <algorithm>

namespace {

std::string translateWithServices(const char* context, const char* source)
{
    return services().Translate(context, source);
}

std::unique_ptr<Services>& installed()
{
    static std::unique_ptr<Services> current = [] {
        // Whichever services are installed answer, so the physics' and the files' texts too
        // are in the language the window's are.
        SetTranslator(translateWithServices);
        return std::make_unique<HeadlessServices>();
    }();
    return current;
}

// When message boxes may open. One per process, like the event loop the boxes run in.
struct MessageGate {
    int holds = 0;    // MessageHold objects alive
    int drops = 0;    // of those, the ones that discard
    std::string open; // the text of the box open now, if any
    bool isOpen = false;
    std::vector<std::string> waiting; // texts held back, in the order raised, each once
    bool showQueued = false;
    long long raised = 0; // messages raised so far, shown or not
};

MessageGate& gate()
{
    static MessageGate g;
    return g;
}

void showWaiting()
{
    MessageGate& g = gate();
    g.showQueued = false;
    while (!g.isOpen && g.holds == 0 && !g.waiting.empty()) {
        const std::string text = g.waiting.front();
        g.waiting.erase(g.waiting.begin());
        services().MsgBox(text);
    }
}

void queueWaiting()
{
    MessageGate& g = gate();
    if (g.showQueued || g.waiting.empty())
        return;
    g.showQueued = true; // before the call, which may run at once
    if (!services().Post(showWaiting))
        g.showQueued = false;
}

} // namespace

Services& services() { return *installed(); }

void Services::AskOpenFileThen(const std::string& title, const std::vector<std::string>& filters,
                               const std::function<void(std::optional<std::string>)>& chosen)
{
    chosen(AskOpenFile(title, filters));
}

void Services::AskSaveFileThen(const std::string& title, const std::string& suggested,
                               const std::vector<std::string>& filters, const std::string& filter,
                               ReplaceCheck check,
                               const std::function<void(std::optional<SaveChoice>)>& chosen)
{
    chosen(AskSaveFile(title, suggested, filters, filter, check));
}

void Services::RunInSteps(const std::string& label, std::int64_t total,
                          const std::function<std::optional<std::int64_t>()>& step,
                          const std::function<void(bool completed)>& finished)
{
    const std::unique_ptr<Progress> progress = ShowProgress(label, total);
    while (const std::optional<std::int64_t> done = step()) {
        if (!progress->Advance(*done)) {
            finished(false);
            return;
        }
    }
    finished(true);
}

std::unique_ptr<Progress> Services::ShowProgress(const std::string&, std::int64_t)
{
    struct Unseen : Progress {
        bool Advance(std::int64_t) override { return true; }
    };
    return std::make_unique<Unseen>();
}

std::unique_ptr<Services> InstallServices(std::unique_ptr<Services> s)
{
    std::swap(installed(), s);
    return s;
}

void Services::MsgBox(const std::string& text)
{
    MessageGate& g = gate();
    ++g.raised;
    if (g.drops > 0 || (g.isOpen && text == g.open))
        return;
    if (g.isOpen || g.holds > 0) {
        if (std::find(g.waiting.begin(), g.waiting.end(), text) == g.waiting.end())
            g.waiting.push_back(text);
        if (g.holds == 0)
            queueWaiting();
        return;
    }
    g.isOpen = true;
    g.open = text;
    ShowMsgBox(text);
    g.isOpen = false;
    g.open.clear();
    queueWaiting();
}

MessageHold::MessageHold(Mode mode) : m_mode(mode), m_raisedBefore(gate().raised)
{
    ++gate().holds;
    if (m_mode == Drop)
        ++gate().drops;
}

bool MessageHold::Raised() const { return gate().raised != m_raisedBefore; }

MessageHold::~MessageHold()
{
    MessageGate& g = gate();
    if (m_mode == Drop)
        --g.drops;
    if (--g.holds == 0 && !g.isOpen)
        queueWaiting();
}
