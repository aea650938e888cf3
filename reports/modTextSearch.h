#pragma once
// Finding a text in the text a result viewer shows: every occurrence, their count, and a step to
// the next or previous one with wrap-around from the current selection. Nothing is kept between
// calls; the caller holds the index of the selected occurrence and the count.
#include <QList>
#include <QString>
#include <QStringView>
#include <QTextCursor>

namespace modTextSearch {

// What the search needs of a text box: its whole text, the selection (0-based start and length
// in characters), selecting a range and scrolling the caret into view.
class TekstualnaKontrola {
public:
    virtual ~TekstualnaKontrola() = default;
    virtual QString Tekst() const = 0;
    virtual int SelStart() const = 0;
    virtual int SelLength() const = 0;
    virtual void Označi(int početak, int duljina) = 0;
    virtual void PrikažiKursor() = 0;
};

// The adapter over Qt's two text boxes (QTextEdit, QPlainTextEdit: both work with a QTextCursor).
template <class Okvir>
class KontrolaOkvira : public TekstualnaKontrola {
public:
    explicit KontrolaOkvira(Okvir *okvir) : m_okvir(okvir) {}

    QString Tekst() const override { return m_okvir->toPlainText(); }
    int SelStart() const override { return m_okvir->textCursor().selectionStart(); }
    int SelLength() const override
    {
        const QTextCursor c = m_okvir->textCursor();
        return c.selectionEnd() - c.selectionStart();
    }
    void Označi(int početak, int duljina) override
    {
        QTextCursor c = m_okvir->textCursor();
        c.setPosition(početak);
        c.setPosition(početak + duljina, QTextCursor::KeepAnchor);
        m_okvir->setTextCursor(c);
    }
    void PrikažiKursor() override { m_okvir->ensureCursorVisible(); }

private:
    Okvir *m_okvir;
};

// 1-based positions of every occurrence, without overlapping (after an occurrence at p the
// search goes on at p + length); returns their count. An empty search text finds nothing.
int PozicijePojava(QStringView tekst, QStringView traženo, Qt::CaseSensitivity usporedba, QList<int> &pozicije);

// The count of occurrences in the control's text; 0 for an empty search text.
int BrojPojava(const TekstualnaKontrola &kontrola, const QString &traženo, bool pazitiNaVelikaSlova);

// Selects the next (smjer 1) or previous (any other value) occurrence from the current selection,
// wrapping around, and scrolls to it. indeks and broj are the caller's: broj becomes the count
// (also 0), indeks the 1-based index of the selected occurrence. False when the search text is
// empty (nothing changes) or when nothing is found (selection and indeks stay).
bool TražiSljedeći(TekstualnaKontrola &kontrola, const QString &traženo, int smjer, bool pazitiNaVelikaSlova, int &indeks,
                   int &broj);

// Scrolls the control so that its caret is visible.
void PrikažiKursor(TekstualnaKontrola &kontrola);

} // namespace modTextSearch
