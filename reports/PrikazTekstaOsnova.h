#pragma once
// The common part of the two result-text viewers: a text box with a find bar above it, an
// optional question below, select-all, print, save to a text file and the answer buttons "&Ok"
// or "&Da" / "&Ne". The viewers add their own text box and what differs between them.
//
// Use (the rich-text viewer; the plain one is alike without the last argument):
//   auto &prozor = frmPrikazTekstaRTF::Dijeljeni();
//   prozor.Prikaži("Opis greške", "Greška: " + opis, false, QString(), false);
//   if (prozor.PritisnutoDa) ...
// Prikaži shows the window modally and returns when it is closed or hidden.
#include "reports/modTextSearch.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QAction;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

class PrikazTekstaOsnova : public QDialog {
    Q_OBJECT
public:
    ~PrikazTekstaOsnova() override;

    // True once "&Da" was pressed; false again at every Prikaži.
    bool PritisnutoDa = false;

    QLabel *lblTraži;
    QLineEdit *txtFind;
    QPushButton *cmdFindPrev;
    QPushButton *cmdFindNext;
    QCheckBox *chkCase;
    QLabel *lblFindInfo;
    QLabel *lblPitanje;
    QPushButton *cmdSelectAll;
    QPushButton *cmdDa;
    QPushButton *OKButton;
    QPushButton *cmdNe;
    QPushButton *cmdIspis;
    QPushButton *cmdSpremiTekst;
    QMenuBar *izbornik;
    QAction *mnuSpremiTekst;

    // The whole text the box shows.
    QString CijeliTekst() const;

    // The find bar: a step to the next (1) or previous (-1) occurrence, and the search started
    // again after the find text or the case box changed.
    void TražiSljedeći(int smjer);
    void TražiIspočetka();
    // Focus to the text box and its whole text selected.
    void OznačiSve();
    // The caption and the whole text on the printer the user chooses.
    void Ispiši();
    // The text into a file the user chooses (an existing one only after a Yes).
    void SpremiTekst();

protected:
    // okvir: the viewer's text box, which the base places and searches through kontrola.
    // odPočetka: a new search text selects its first occurrence from the top of the text
    // (otherwise the search steps on from the current selection).
    PrikazTekstaOsnova(QWidget *okvir, std::unique_ptr<modTextSearch::TekstualnaKontrola> kontrola, bool odPočetka,
                       QWidget *roditelj);

    // The steps every Prikaži takes; then the viewer shows the window with Izvrši().
    void Pripremi(const QString &naslov, const QString &tekst, bool prikazDaNe, const QString &pitanje);
    void Izvrši();
    virtual void PostaviTekst(const QString &tekst) = 0;
    // A viewer's one shared window, made at the first call.
    template <class Prozor>
    static Prozor &Jedini()
    {
        static QPointer<Prozor> prozor;
        if (!prozor)
            prozor = new Prozor;
        return *prozor;
    }
    // The row of the find bar, where a viewer adds its own buttons at the right.
    QHBoxLayout *RedTraženja() const { return m_redTraženja; }

    void reject() override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *objekt, QEvent *događaj) override;

private:
    void Učitaj();
    void Istovari();
    void PoništiTraženje();
    bool Tipka(QKeyEvent *tipka);
    void PokaziBroj(bool nađeno);

    QWidget *m_okvir;
    std::unique_ptr<modTextSearch::TekstualnaKontrola> m_kontrola;
    QHBoxLayout *m_redTraženja;
    bool m_odPočetka;
    bool m_učitan = false;
    bool m_daNe = false;
    int m_indeks = 0;
    int m_broj = 0;
};
