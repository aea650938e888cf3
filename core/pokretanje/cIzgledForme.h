#pragma once
// The form-look component's author tool: reached from the main menu and from the server
// dialog's Ctrl+M with the installation's access code. It lists the program's open windows with
// their kinds, which is what the author asks for when a user reports a window.
#include <QString>

class QWidget;

class cIzgledForme {
public:
    // Shows the tool when kod is the installation's access code; otherwise nothing happens (the
    // callers ignore its failures). način is kept for the callers; every caller passes 0.
    void AlatZaAutora(int način, const QString &vlasnik, const QString &kod);
    // The installation's access code ("" when none is configured: the tool never opens).
    static QString KodIzPostavki();
};
