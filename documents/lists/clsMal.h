#pragma once
// Opens a new document list of one kind. The main window's document commands create one, set
// the connection string, the book year and the kind, and call Show with the main window; every
// call opens another list, so lists of the same kind can stand side by side.
#include <QString>
#include <QtGlobal>

class QWidget;
class frmMalDokumenti;

class clsMal {
public:
    qint32 TipDokumenta() const { return m_tipDokumenta; }
    void PostaviTipDokumenta(qint32 v) { m_tipDokumenta = v; }
    // Also becomes the program-wide book year.
    qint16 GodinaKnj() const { return m_godinaKnj; }
    void PostaviGodinaKnj(qint16 v);
    // Also becomes the program-wide connection string.
    QString ConString() const { return m_conString; }
    void PostaviConString(const QString &v);

    // Opens the list modeless, a sub-window of the owner's MDI area; the list lives on until
    // it is closed. Returns it, or nullptr when the operator has no access to the kind.
    frmMalDokumenti *Show(QWidget *OwnForm);

private:
    qint32 m_tipDokumenta = 0;
    qint16 m_godinaKnj = 0;
    QString m_conString;
};
