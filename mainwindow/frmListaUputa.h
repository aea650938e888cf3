#pragma once
// The list of the program's instruction videos: the files of the user's instruction folder whose
// names begin with given two-character prefixes. The chosen one plays full screen; the list waits
// until the film has ended.
#include "core/pokretanje/PostaviIzgledForme.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QAction;
class QTreeWidget;

class frmListaUputa : public QDialog, public NaredbeTipkovnice {
public:
    explicit frmListaUputa(QWidget *vlasnik = nullptr);

    QTreeWidget *lvUpute = nullptr;
    QAction *mnuPrikaži = nullptr;
    QAction *mnuIzlaz = nullptr;
    QAction *mnuLokacija = nullptr;
    QAction *tbPrikaži = nullptr;
    QAction *tbIzlaz = nullptr;
    QAction *tbZvuk = nullptr;

    // Fills the list, puts the window where the user left it and shows it modally over the owner.
    void Prikaži(const QString &imenaPočinjuSa, QWidget *ownForm);
    void NapuniListu();
    // Plays the selected instruction (nothing without a selection).
    void PrikažiFilm();
    // The folder choice: a file picked in the wanted folder; a cancel changes nothing.
    void IzaberiLokaciju();
    void PokreniJačinuZvuka();
    // The message for a film that could not be played.
    static void PrikažiGreškuMCI(const QString &opisGreške);
    // Stores the position (not while minimised) and closes; the close box stores nothing.
    void SpremiPoložajIZatvori();

    QString Mapa() const { return m_mapa; }

    // Plays a file and returns when it has ended: "" then, else the player's description of the
    // failure. Tests replace it (nullptr restores the program's player).
    using Reproduktor = std::function<QString(const QString &datoteka)>;
    static void PostaviReproduktor(Reproduktor reproduktor);

    // Keys of a list: Enter plays, Esc stores the position and closes.
    bool JeLista() const override { return true; }
    bool TipkaIzmjena() override;
    bool TipkaOdustani() override;

private:
    QStringList m_prefiksi;
    QString m_mapa;
};
