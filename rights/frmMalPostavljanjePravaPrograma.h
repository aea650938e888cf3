#pragma once
// The rights hub "Prava za program Orvedal": the operators on the left, a button per rights
// area on the right. A button hands the picked operator's key to its area's rights class,
// which shows its own editor; the hub itself only deletes all rights of an operator, in
// every program of the package. The main window shows it modally and applies its menus by
// rights again when it closes.
#include <QDialog>
#include <QMap>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

class frmMalPostavljanjePravaPrograma : public QDialog {
public:
    explicit frmMalPostavljanjePravaPrograma(QWidget *vlasnik = nullptr);

    // The operator key of the selected line: its first 10 characters without the surrounding
    // blanks ("" when no line is selected).
    QString KljučOperatera() const;
    // Fills ListOperater again, the first line selected.
    void NapuniListu();

    // The commands of the buttons, callable without clicking.
    void PravaZaPodručje(int indeks);   // cmdPrava(indeks)
    void PravaZaSkladišta();            // cmdPravaZaSkladišta
    void PoduzKonf();                   // cmdPoduzKonf
    void NoviOperater();                // cmdNoviOperater
    void BrisanjeOperatera();           // cmdBrisanjeOperatera

    QListWidget *ListOperater;
    QLabel *lblOperateri;
    QLabel *lblPrava;
    QLabel *lblUputa;
    QPushButton *cmdNoviOperater;
    QPushButton *cmdBrisanjeOperatera;
    QPushButton *cmdPravaZaSkladišta;
    QPushButton *cmdPoduzKonf;
    QPushButton *cmdIzlaz;
    // By the index of the rights area (PodručjaPrava()).
    QMap<int, QPushButton *> cmdPrava;
};
