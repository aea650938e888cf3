#pragma once
// The header editor as the document list drives it: the dialog over a kind's header logic.
// A kind's editor is this dialog with its logic (frmMalPrijemnicePregled and the like).
#include "documents/editors/DijalogUredivaca.h"
#include "documents/editors/UredivacZaglavlja.h"
#include "documents/lists/PregledZaglavlja.h"

#include <memory>

class DijalogZaglavlja : public DijalogUredivaca, public PregledZaglavlja {
    Q_OBJECT
public:
    void PostaviTipRada(int tipRada) override;
    void SetEdit(bool edit) override;
    void Prikaži(int vrstaPrikaza) override;
    void PostaviITipDokumenta(int tip) override;
    UlazFilteraZaglavlja UlazFiltera() const override;

protected:
    explicit DijalogZaglavlja(std::unique_ptr<UređivačZaglavlja> logika, QWidget *roditelj = nullptr);
    UređivačZaglavlja &Logika() const { return *m_logika; }

private:
    std::unique_ptr<UređivačZaglavlja> m_logika;
};
