/*
 * Shows a result text modally, with a search that can regard case and a button that sends the text
 * to a workbook. One shared window serves the callers of Dijeljeni, so each showing sets the text
 * and the button anew. The same window is registered as the place where sending errors appear.
 */
#include "reports/frmPrikazTekstaRTF.h"
#include "export/modJSONUExcel.h"
#include "export/PrikazGreskeSlanja.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

QTextEdit *NoviOkvir()
{
    auto *okvir = new QTextEdit;
    okvir->setReadOnly(true);
    okvir->setAcceptRichText(false);
    // Read-only, yet the caret moves and selects from the keyboard.
    okvir->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return okvir;
}

} // namespace

frmPrikazTekstaRTF::frmPrikazTekstaRTF(QWidget *roditelj)
    : frmPrikazTekstaRTF(NoviOkvir(), roditelj)
{
}

frmPrikazTekstaRTF::frmPrikazTekstaRTF(QTextEdit *okvir, QWidget *roditelj)
    : PrikazTekstaOsnova(okvir, std::make_unique<modTextSearch::KontrolaOkvira<QTextEdit>>(okvir), true, roditelj),
      txtPoruka(okvir)
{
    cmdUExcel = new QPushButton(QStringLiteral("U Excel"), this);
    // Keeps Enter from pressing this button by default.
    cmdUExcel->setAutoDefault(false);
    cmdUExcel->installEventFilter(this);
    cmdUExcel->hide();
    RedTraženja()->addWidget(cmdUExcel);
    connect(cmdUExcel, &QPushButton::clicked, this, &frmPrikazTekstaRTF::UExcel);

    setTabOrder(cmdSpremiTekst, txtFind);
    setTabOrder(txtFind, cmdFindPrev);
    setTabOrder(cmdFindPrev, chkCase);
    setTabOrder(chkCase, cmdFindNext);
    setTabOrder(cmdFindNext, cmdUExcel);
}

frmPrikazTekstaRTF &frmPrikazTekstaRTF::Dijeljeni()
{
    return Jedini<frmPrikazTekstaRTF>();
}

void frmPrikazTekstaRTF::Prikaži(const QString &naslov, const QString &tekst, bool prikazDaNe, const QString &pitanje,
                                  bool možeUExcel)
{
    Pripremi(naslov, tekst, prikazDaNe, pitanje);
    // Set at every showing, since the shared window would otherwise keep the button as the
    // previous caller left it.
    cmdUExcel->setVisible(možeUExcel);
    Izvrši();
}

void frmPrikazTekstaRTF::PostaviTekst(const QString &tekst)
{
    // Plain text, so tags within a message are shown as written, not rendered.
    txtPoruka->setPlainText(tekst);
}

void frmPrikazTekstaRTF::UExcel()
{
    modJSONUExcel::JSONUExcel(CijeliTekst());
}

void RegistrirajPrikazGreškeSlanja()
{
    // The viewer is fetched inside the callback, so registering alone does not create the window.
    PrikazGreškeSlanja::Postavi([](const QString &naslov, const QString &tekst) {
        frmPrikazTekstaRTF::Dijeljeni().Prikaži(naslov, tekst, false, QString(), false);
    });
}
