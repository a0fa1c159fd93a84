#include "info/open_link.h"

#include "common/platform.h"

void OpenLink(Form& owner, const std::string& link, const std::string& failureText)
{
    // The launcher runs detached and shows nothing on our behalf, so the owner plays no part here.
    (void)owner;
    if (!platform::launcher().open(link, platform::desktop().programFolder())) {
        platform::messageBox().show(failureText, platform::BOX_OK, "");
    }
}
