#pragma once
// The item editor as the items window drives it: the dialog over a kind's item logic, with the
// type-ahead list of articles under the fields (double click or Enter takes a row). Down in the
// name box enters the list while it offers an article, Up from its first row goes back; every
// column of the list stays in view.
#include "documents/editors/DijalogUredivaca.h"
#include "documents/editors/UredivacStavke.h"
#include "documents/lists/PregledStavke.h"

#include <memory>

class QTreeWidget;

class DijalogStavke : public DijalogUredivaca, public PregledStavke {
    Q_OBJECT
public:
    void PostaviTipRada(int tipRada) override;
    void SetEdit(bool edit) override;
    void Prikaži(int vrstaPrikaza) override;

    QTreeWidget *lvStanje = nullptr;
    // Takes the selected row of the list, as Enter or a double click on it.
    void UzmiOdabraniArtikal();

    bool TipkaDolje(QWidget *polje) override;

protected:
    explicit DijalogStavke(std::unique_ptr<UređivačStavke> logika, QWidget *roditelj = nullptr);
    UređivačStavke &Logika() const { return *m_logika; }
    void PrikažiDodatno() override;
    bool eventFilter(QObject *objekt, QEvent *događaj) override;

private:
    std::unique_ptr<UređivačStavke> m_logika;
    int m_prikazanaVerzija = 0;
};
