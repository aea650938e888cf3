#pragma once
// The CSV export dialog: the file name, separator, decimal sign, quoting and viewer program,
// remembered per user; the export writes rsZap into the file in batches with a progress bar and
// a stop button, then starts the viewer on the file or reports how many records went out.
// Shown modally by modUExcel::PrebaciUCSV: IzašaoSaPrekidom stays true unless an export
// completed. The window loads in its constructor, so a caller or test drives it without showing.
#include "Recordset.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;

class frmOfficeExportPost : public QDialog {
    Q_OBJECT
public:
    explicit frmOfficeExportPost(QWidget *vlasnik = nullptr);

    Recordset rsZap;
    bool IzašaoSaPrekidom = true;

    QLineEdit *txtNazivDat = nullptr;
    QToolButton *cmdGdjeSpremiti = nullptr;
    QLineEdit *txtSeparator = nullptr;
    QLineEdit *txtDecTočka = nullptr;
    QCheckBox *chkPrikazNavodnika = nullptr;
    QCheckBox *chkAutomatskiPokr = nullptr;
    QLineEdit *txtLokacijaEXE = nullptr;
    QToolButton *cmdLokacija = nullptr;
    QPushButton *cmdPrebaciPodatke = nullptr;
    QPushButton *cmdIzlaz = nullptr;
    QProgressBar *prBar = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *lvPrekid = nullptr;
    QMenu *mnuPostavke = nullptr;
    QAction *mnuExportCSVBatchSize = nullptr;

    void SpremiPostavke();
    int VeličinaSerije() const { return m_veličinaSerije; }

    // What the buttons and the menu run.
    void PrebaciPodatke();         // cmdPrebaciPodatke: the export
    void Izlaz();                  // cmdIzlaz, Esc: closes without storing anything
    void PrekiniExport();          // lvPrekid: stops at the next batch
    void GdjeSpremiti();           // cmdGdjeSpremiti: file choice for the CSV file
    void Lokacija();               // cmdLokacija: file choice for the viewer
    void BrojZapisaUSpremanju();   // mnuExportCSVBatchSize

    // The field checks, each with its message; false keeps the focus in the field.
    bool ProvjeriNazivDat();
    bool ProvjeriSeparator();
    bool ProvjeriDecTočku();
    bool ProvjeriLokacijuEXE();

    void reject() override;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;
    void showEvent(QShowEvent *događaj) override;

private:
    void PrikažiNapredak(bool vidljivo);
    bool Provjeri(QLineEdit *polje);

    bool m_prekini = false;
    bool m_piše = false;
    int m_veličinaSerije = 2000;
};
