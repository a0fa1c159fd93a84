#pragma once
// The product's web page and the author's address, and what the link step says when it cannot
// hand a link on.

#include <string>

namespace links {

inline const std::string kWebPage = "https://quillon.example.org/";
inline const std::string kAuthorAddress = "ashgrove@example.org";

// The game window and the splash window write a blank after the scheme; the credits window none.
inline const std::string kMailLink = "mailto: " + kAuthorAddress;
inline const std::string kMailLinkNoBlank = "mailto:" + kAuthorAddress;

inline const std::string kFailureText = "Quillon Has Encountered an Error, Please Retry later!";
// The game window's entries write the product word in capitals.
inline const std::string kFailureTextCapitals = "QUILLON Has Encountered an Error, Please Retry later!";

}  // namespace links
