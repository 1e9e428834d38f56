#pragma once

class MAIN;

// The Language button (Command12) opens the language window over the
// editor. Captions follow a new choice at the next start; messages follow
// it at once, since each reads "Lang" when it is shown.
void connectLanguageButton(MAIN& window);
