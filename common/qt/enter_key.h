#pragma once
// Enter (Return or the keypad's Enter) presses the command button that has the focus, in every
// window, as on any desktop; Qt leaves that to the buttons of its own dialogs. Where the focus is in
// another control, Enter goes to that control and the window's default button as before.

// Installs it on the application, once.
void enterPressesFocusedButton();
