#pragma once
// The one step behind every web and e-mail action: hands a link to the desktop's launcher, with the
// program's folder as working folder, and says so in a message box only when the request could not
// be made at all. What the launcher makes of the link is not examined.

#include <string>

class Form;

// owner: the calling window (each caller passes itself).
void OpenLink(Form& owner, const std::string& link, const std::string& failureText);
