#pragma once
// The program's names, set once at start before any window: "orvedal" for the system and
// "Orvedal 27" over the messages that name no title of their own.

namespace ImePrograma {

// Sets no display name for the application: under X11 Qt writes it after every window's
// caption (" — Orvedal 27"), and each window's caption stands exactly as the window sets it.
void Postavi();

} // namespace ImePrograma
