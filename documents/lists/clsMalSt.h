#pragma once
// Opens the items window of one document, modally. A header editor, after saving a header in
// new or change mode, sets the document's key, the kind and the connection state and calls
// Show, which returns once the items window has closed (or at once without access to the kind).
//
//   clsMalSt st;
//   st.PostaviConString(DefVarijabli::ConString);
//   st.PostaviGodinaKnj(DefVarijabli::GodinaKnj);
//   st.PostaviBrojPoduzeća(DefVarijabli::BrojPoduzeća);
//   st.PostaviTipDokumenta(TipDokumenta::Prijemnica);
//   st.PostaviBrojDokumenta(45);
//   st.PostaviBrojSkladišta(12);
//   st.Show();
#include <QString>
#include <QtGlobal>
#include <functional>

class clsMalSt {
public:
    // Receiving shop, customer or supplier handed to the item editors of kinds 6, 7 and 8.
    qint32 ŠifraKupca() const { return m_šifraKupca; }
    void PostaviŠifraKupca(qint32 v) { m_šifraKupca = v; }
    qint32 TipDokumenta() const { return m_tipDokumenta; }
    void PostaviTipDokumenta(qint32 v) { m_tipDokumenta = v; }
    // Kept only: the window always works with the current firm.
    qint16 BrojPoduzeća() const { return m_brojPoduzeća; }
    void PostaviBrojPoduzeća(qint16 v) { m_brojPoduzeća = v; }
    // The document's shop (a hand-over's giving shop).
    qint32 BrojSkladišta() const { return m_brojSkladišta; }
    void PostaviBrojSkladišta(qint32 v) { m_brojSkladišta = v; }
    qint32 BrojDokumenta() const { return m_brojDokumenta; }
    void PostaviBrojDokumenta(qint32 v) { m_brojDokumenta = v; }
    // Also becomes the program-wide book year.
    qint16 GodinaKnj() const { return m_godinaKnj; }
    void PostaviGodinaKnj(qint16 v);
    // Also becomes the program-wide connection string.
    QString ConString() const { return m_conString; }
    void PostaviConString(const QString &v);

    // Opens the items window modally and returns when it has closed.
    void Show();

    // Tests of the editors: Show hands the class to this instead of opening the window, until
    // it is replaced by nullptr.
    using Otvaranje = std::function<void(const clsMalSt &)>;
    static void ZamijeniOtvaranje(Otvaranje otvaranje);

private:
    qint32 m_šifraKupca = 0;
    qint32 m_tipDokumenta = 0;
    qint16 m_brojPoduzeća = 0;
    qint32 m_brojSkladišta = 0;
    qint32 m_brojDokumenta = 0;
    qint16 m_godinaKnj = 0;
    QString m_conString;
};
