/*
 * Shows the firms as checkable rows for one operator and hands the checked numbers to the rights
 * object. The list starts empty and is filled through DodajPoduzeće. Each row carries its firm
 * number as item data, which Označi and Označena read back, so the visible text is never parsed.
 * Spremi passes the whole checked set on, because SpremiPoduzeća replaces the operator's earlier
 * grants.
 */
#include "core/firme/frmDodjelaPoduzeca.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmDodjelaPoduzeca::frmDodjelaPoduzeca(cPravaPoduzeća &prava, const QString &operater, QWidget *roditelj)
    : QDialog(roditelj), m_prava(prava), m_operater(operater)
{
    setWindowTitle(QStringLiteral("Definiranje sa kojim poduzećima operater može raditi"));
    lblOperater = new QLabel(QStringLiteral("Operater: ") + operater, this);
    lstPoduzeća = new QListWidget(this);
    lstPoduzeća->setMinimumSize(Twips::UPiksele(5000, this), Twips::UPiksele(3000, this));
    lblNapomena = new QLabel(QStringLiteral("Dok nijednom operateru nije dodijeljeno nijedno poduzeće, "
                                            "svi operateri mogu raditi sa svim poduzećima."),
                             this);
    lblNapomena->setWordWrap(true);
    // Starts hidden; no method of this class shows it, so that is left to the code that opens the
    // dialog.
    lblNapomena->setVisible(false);
    cmdSpremi = new QPushButton(QStringLiteral("&Spremi"), this);
    cmdOdustani = new QPushButton(QStringLiteral("&Odustani"), this);

    auto *sadržaj = new QVBoxLayout;
    sadržaj->addWidget(lblOperater);
    sadržaj->addWidget(lstPoduzeća);
    sadržaj->addWidget(lblNapomena);
    OkvirDijaloga::Složi(*this, sadržaj, cmdSpremi, cmdOdustani, [this] { Spremi(); }, false);
}

void frmDodjelaPoduzeca::DodajPoduzeće(qint16 broj, const QString &naziv, bool označeno)
{
    auto *stavka = new QListWidgetItem(QStringLiteral(" %1 - %2").arg(broj).arg(naziv), lstPoduzeća);
    stavka->setData(Qt::UserRole, int(broj));
    stavka->setFlags(stavka->flags() | Qt::ItemIsUserCheckable);
    // The box appears only once a check state is set; the checkable flag alone draws none.
    stavka->setCheckState(označeno ? Qt::Checked : Qt::Unchecked);
}

bool frmDodjelaPoduzeca::Označi(qint16 broj, bool označeno)
{
    for (int i = 0; i < lstPoduzeća->count(); ++i) {
        QListWidgetItem *stavka = lstPoduzeća->item(i);
        if (stavka->data(Qt::UserRole).toInt() == broj) {
            stavka->setCheckState(označeno ? Qt::Checked : Qt::Unchecked);
            // Stops at the first match, as a firm number is expected on one row only.
            return true;
        }
    }
    return false;
}

QList<qint16> frmDodjelaPoduzeca::Označena() const
{
    // An empty result is valid: saving it removes the operator's firm grants.
    QList<qint16> rez;
    for (int i = 0; i < lstPoduzeća->count(); ++i)
        if (lstPoduzeća->item(i)->checkState() == Qt::Checked)
            rez.append(qint16(lstPoduzeća->item(i)->data(Qt::UserRole).toInt()));
    return rez;
}

void frmDodjelaPoduzeca::Spremi()
{
    if (m_prava.SpremiPoduzeća(m_operater, Označena()))
        accept();
}
