#pragma once

class EditorWindow;

// The start of the editor: settings, the maker's program roster, showing
// the window with its notification icon, the fields, and the captions of
// the chosen language. Runs once, on a window that was just built.
void startUp(EditorWindow& w);

// Sets the window's button and menu captions and the maker label's tooltip
// from the string catalogue, in the language of the user's environment.
void applyCatalogueCaptions(EditorWindow& w);
