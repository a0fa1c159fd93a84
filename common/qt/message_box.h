#pragma once
// Modal message boxes on QMessageBox, by the program's style numbers: the buttons (0 OK, 4 Yes and
// No) plus the icon (16 stop, 32 question, 48 warning, 64 information).

#include "common/platform.h"

class QtMessageBox final : public platform::MessageBox {
public:
    int show(const std::string& prompt, int style, const std::string& title) override;
};
