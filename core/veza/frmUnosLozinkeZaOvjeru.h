#pragma once
// Asks for one password. The caller sets the caption to its question and shows the window
// modally (ModalniPrikaz::Izvrši); the typed text is then in DefVarijabli::UnesenaLozinka
// (exactly as typed after a confirmation, "" after a cancel). Pitaj does all of that and hands
// the text back, clearing the program-wide value again. While it waits, a clock blinks over
// the logo, the logo bounces inside the window and the window moves every ten seconds.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class frmUnosLozinkeZaOvjeru : public QDialog
{
    Q_OBJECT
public:
    explicit frmUnosLozinkeZaOvjeru(QWidget *vlasnik = nullptr);

    // Shows the prompt with the question as its caption; the text typed, "" when cancelled.
    static QString Pitaj(const QString &pitanje, QWidget *vlasnik = nullptr);

    QLabel *picDorvel = nullptr;
    QLineEdit *txtVrijeme = nullptr;
    QLineEdit *txtLozinka = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QTimer *Timer1 = nullptr;   // clock and logo take turns, 1000 ms
    QTimer *Timer2 = nullptr;   // the window moves, 10000 ms
    QTimer *Timer3 = nullptr;   // the logo moves, 100 ms

    // Confirm and cancel, as the buttons and keys run them.
    void Potvrdi();
    void Odustani();

    // One tick of each timer.
    void OtkucajSat();
    void PomakniProzor();
    void PomakniLogo();

    // The logo's current steps across and down, in twips (+20 or -20).
    int KorakX() const { return m_korakX; }
    int KorakY() const { return m_korakY; }

    void reject() override;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;

private:
    static QString TrenutnoVrijeme();

    int m_korakX = 20;
    int m_korakY = 20;
    bool m_zatvara = false;
};
