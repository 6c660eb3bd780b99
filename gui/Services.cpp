/*
 * Keeps one current Services, a DesktopServices from first use on, until a swap hands the old one
 * back.
 */
#include "gui/Services.h"

#include "gui/DesktopServices.h"

namespace {
std::unique_ptr<Services>& installed()
{
    static std::unique_ptr<Services> current = std::make_unique<DesktopServices>();
    return current;
}
} // namespace

Services& services() { return *installed(); }

std::unique_ptr<Services> InstallServices(std::unique_ptr<Services> s)
{
    std::swap(installed(), s);
    return s;
}
