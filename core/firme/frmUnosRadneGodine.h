#pragma once
// The book-year dialog: the year in a box with arrows beside it, "&Postavi" takes it into
// DefVarijabli::GodinaKnj, "Pre&kid (Esc)" leaves it unchanged. The dialog sees every key
// first: Esc cancels, Up and Down change the year by one. Leaving the box checks the range
// (1990 to 2999) and warns about a year after the current one.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;

// Up-down arrows beside a box; they take no focus, so the box keeps it.
class StrelicePromjene : public QWidget {
public:
    explicit StrelicePromjene(QWidget *roditelj = nullptr);
    QToolButton *gore = nullptr;
    QToolButton *dolje = nullptr;
};

class frmUnosRadneGodine : public QDialog {
    Q_OBJECT
public:
    explicit frmUnosRadneGodine(QWidget *vlasnik = nullptr);
    ~frmUnosRadneGodine() override;

    // True when the dialog was left with "Pre&kid (Esc)" or Esc.
    bool IzišaoSaPrekidom = false;

    QLineEdit *txtGodina = nullptr;
    StrelicePromjene *UpDown1 = nullptr;
    QPushButton *cmdSpremi = nullptr;
    QPushButton *cmdPrekid = nullptr;

    // The arrows and the Up and Down keys: the box's number plus or minus 1, no range check.
    void Gore();
    void Dolje();
    // What leaving the year box does: the range messages (the focus back in the box); true when
    // the year is accepted.
    bool ProvjeriGodinu();
    // "&Postavi": the year, checked again unless this very text was accepted on leaving the box.
    void Postavi();
    // "Pre&kid (Esc)", Esc and closing the window.
    void reject() override;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;
    void showEvent(QShowEvent *događaj) override;

private:
    void PromijeniZa(int korak);
    void ProvjeriNakonIzlaska(int provjera);

    int m_brojProvjera = 0;      // checks made so far; a check waiting for its turn sees it changed
    bool m_imaPrihvaćenu = false;
    QString m_prihvaćena;        // the box's text the last check accepted
};
