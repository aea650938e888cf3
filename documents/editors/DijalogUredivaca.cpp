#include "documents/editors/DijalogUredivaca.h"
#include "core/pokretanje/OkvirDijaloga.h"

#include "ModalniPrikaz.h"
#include "UnosBroja.h"
#include "UnosDatuma.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

DijalogUredivaca::DijalogUredivaca(LogikaObrasca &logika, QWidget *roditelj)
    : QDialog(roditelj), m_logika(logika), m_praćenje(*this)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_logika.vlasnik = this;
    cmdSpremi = new QPushButton(this);
    cmdSpremi->setObjectName(GumbSpremi);
    cmdSpremi->setToolTip(QStringLiteral("Spremi izmjene"));
    cmdPrekid = new QPushButton(QStringLiteral("Pre&kid"), this);
    cmdPrekid->setObjectName(GumbPrekid);
    cmdPrekid->setToolTip(QStringLiteral("Odustajanje od izmjena"));
    // Enter moves between the fields; a click on a button leaves the focus where it was, so
    // "Pre&kid" never runs a field's check and the save checks the field itself.
    for (QPushButton *g : {cmdSpremi, cmdPrekid}) {
        g->setAutoDefault(false);
        g->setFocusPolicy(Qt::TabFocus);
    }
    connect(cmdSpremi, &QPushButton::clicked, this, &DijalogUredivaca::Spremi);
    connect(cmdPrekid, &QPushButton::clicked, this, &DijalogUredivaca::Prekini);
    m_praćenje.PostaviPrekid(cmdPrekid);
    // Showing the logic's values rewrites a box as the focus arrives.
    m_praćenje.OznačiNakonUlaska(true);
}

DijalogUredivaca::~DijalogUredivaca()
{
    m_praćenje.Zaustavi();
}

void DijalogUredivaca::Izgradi(QLayout *ispod)
{
    auto *mreža = new QGridLayout;
    int red = 0;
    QWidget *prethodna = nullptr;
    for (const Polje &p : m_logika.polja.Sva()) {
        QWidget *kontrola = nullptr;
        switch (p.vrsta) {
        case VrstaPolja::Tekst:
        case VrstaPolja::Šifra: {
            auto *t = new QLineEdit(this);
            if (p.duljina > 0)
                t->setMaxLength(p.duljina);
            connect(t, &QLineEdit::textChanged, this, [this, ime = p.ime] {
                if (!m_prikazujem)
                    Korak([&] { m_logika.PromjenaTeksta(ime); return 0; });
            });
            kontrola = t;
            break;
        }
        case VrstaPolja::Datum: {
            kontrola = new UnosDatuma(this);
            break;
        }
        case VrstaPolja::Broj:
            kontrola = new UnosBroja(this);
            break;
        case VrstaPolja::Oznaka:
            kontrola = new QCheckBox(p.natpis, this);
            break;
        }
        kontrola->setObjectName(p.ime);
        kontrola->setToolTip(p.savjet);
        m_praćenje.Prati(kontrola, PraćenjePolja::Provjera([this, ime = p.ime] { return ProvjeriIzlaz(ime); }));
        m_kontrole.insert(p.ime, kontrola);
        if (p.vrsta != VrstaPolja::Oznaka) {
            auto *natpis = new QLabel(p.natpis, this);
            natpis->setBuddy(kontrola);
            m_natpisi.insert(p.ime, natpis);
            mreža->addWidget(natpis, red, 0);
        }
        if (p.vrsta == VrstaPolja::Šifra) {
            auto *gumb = new QToolButton(this);
            gumb->setText(QStringLiteral("..."));
            gumb->setFocusPolicy(Qt::NoFocus);
            connect(gumb, &QToolButton::clicked, this, [this, ime = p.ime] { TipkaIzbor(m_kontrole.value(ime)); });
            auto *naziv = new QLabel(this);
            QFont f = naziv->font();
            f.setBold(true);
            naziv->setFont(f);
            naziv->setMinimumWidth(220);
            m_gumbiIzbora.insert(p.ime, gumb);
            m_nazivi.insert(p.ime, naziv);
            auto *redŠifre = new QHBoxLayout;
            redŠifre->addWidget(kontrola);
            redŠifre->addWidget(gumb);
            redŠifre->addWidget(naziv, 1);
            mreža->addLayout(redŠifre, red, 1);
            kontrola->setMaximumWidth(110);
        } else {
            mreža->addWidget(kontrola, red, 1);
        }
        if (prethodna)
            setTabOrder(prethodna, kontrola);
        prethodna = kontrola;
        ++red;
    }
    if (prethodna)
        setTabOrder(prethodna, cmdSpremi);
    setTabOrder(cmdSpremi, cmdPrekid);
    auto *sadržaj = new QVBoxLayout;
    sadržaj->addLayout(mreža);
    if (ispod)
        sadržaj->addLayout(ispod);
    OkvirDijaloga::Složi(*this, sadržaj, OkvirDijaloga::RedGumba({cmdSpremi, cmdPrekid}), true);
    PrikažiLogiku();
}

void DijalogUredivaca::PrikažiLogiku()
{
    m_praćenje.BezProvjere([this] { PrikažiPolja(); });
}

void DijalogUredivaca::PrikažiPolja()
{
    m_prikazujem = true;
    setWindowTitle(m_logika.Naslov());
    cmdSpremi->setText(m_logika.NatpisSpremi());
    for (const Polje &p : m_logika.polja.Sva()) {
        QWidget *k = m_kontrole.value(p.ime);
        if (!k)
            continue;
        if (auto *t = qobject_cast<UnosBroja *>(k)) {
            t->PostaviBrojDecimala(p.decimala);
            // The box being typed into keeps its text while it holds the value, or while its
            // text is no number (its check refuses that when the focus leaves it).
            const std::optional<Novac> upisano = t->Pročitaj();
            if (!t->hasFocus() || (upisano && *upisano != p.iznos))
                t->PostaviVrijednost(p.iznos);
        } else if (auto *d = qobject_cast<UnosDatuma *>(k)) {
            // A date being typed stays while the logic still holds the date shown before it.
            if (p.datum.isValid())
                d->setDate(p.datum);
        } else if (auto *t = qobject_cast<QLineEdit *>(k)) {
            if (t->text() != p.tekst)
                t->setText(p.tekst);
        } else if (auto *c = qobject_cast<QCheckBox *>(k)) {
            c->setChecked(p.oznaka);
        }
        k->setEnabled(p.omogućeno);
        k->setVisible(p.vidljivo);
        if (QLabel *n = m_natpisi.value(p.ime)) {
            n->setText(p.natpis);
            n->setVisible(p.vidljivo);
        }
        if (QLabel *n = m_nazivi.value(p.ime))
            n->setText(p.naziv);
        if (QToolButton *g = m_gumbiIzbora.value(p.ime))
            g->setEnabled(p.omogućeno);
    }
    PrikažiDodatno();
    m_prikazujem = false;
}

void DijalogUredivaca::PročitajULogiku()
{
    for (auto it = m_kontrole.cbegin(); it != m_kontrole.cend(); ++it) {
        Polje &p = m_logika.polja[it.key()];
        if (auto *t = qobject_cast<UnosBroja *>(it.value())) {
            // A text that is no number never reaches the logic as 0.
            if (const std::optional<Novac> v = t->Pročitaj())
                m_logika.polja.PostaviIznos(it.key(), *v);
        } else if (auto *d = qobject_cast<UnosDatuma *>(it.value()))
            p.datum = d->date();
        else if (auto *t = qobject_cast<QLineEdit *>(it.value()))
            p.tekst = t->text();
        else if (auto *c = qobject_cast<QCheckBox *>(it.value()))
            p.oznaka = c->isChecked();
    }
}

void DijalogUredivaca::PostaviTipRadaLogike(int tipRada)
{
    m_logika.PostaviTipRada(tipRada);
    PrikažiLogiku();
}

void DijalogUredivaca::SetEditLogike(bool edit)
{
    m_logika.SetEdit(edit);
    PrikažiLogiku();
}

void DijalogUredivaca::PrikažiModalno()
{
    setWindowModality(Qt::ApplicationModal);
    PrikažiLogiku();
    OkvirDijaloga::Centriraj(*this);
    show();
    activateWindow();
    const QString fokus = Korak([&] { return m_logika.Aktiviraj(); });
    if (!m_logika.IzišaoSaPrekidom)
        Fokusiraj(fokus);
    if (isVisible())
        ModalniPrikaz::Izvrši(*this);
}

QString DijalogUredivaca::ImeKontrole(const QWidget *w) const
{
    for (auto it = m_kontrole.cbegin(); it != m_kontrole.cend(); ++it)
        if (it.value() == w || (w && it.value()->isAncestorOf(w)))
            return it.key();
    return {};
}

QString DijalogUredivaca::FokusiranoPolje() const
{
    QWidget *f = QApplication::focusWidget();
    if (f == cmdSpremi)
        return GumbSpremi;
    return ImeKontrole(f);
}

QWidget *DijalogUredivaca::KontrolaZaFokus(const QString &ime) const
{
    if (QWidget *w = ime == GumbSpremi ? cmdSpremi : m_kontrole.value(ime))
        return w;
    // The first field that can take the focus.
    for (const Polje &p : m_logika.polja.Sva())
        if (p.omogućeno && p.vidljivo)
            return m_kontrole.value(p.ime);
    return nullptr;
}

void DijalogUredivaca::Fokusiraj(const QString &ime)
{
    m_praćenje.Fokusiraj(KontrolaZaFokus(ime));
}

PraćenjePolja::Ishod DijalogUredivaca::ProvjeriIzlaz(const QString &ime)
{
    // A number or date box whose text reads as none has said so and kept the focus.
    if (!UnosJeIspravan(ime))
        return {false, nullptr, true};
    const IshodProvjere ishod = Korak([&] { return m_logika.ProvjeriPolje(ime); });
    if (ishod.prolazi)
        return {};
    if (m_logika.IzišaoSaPrekidom)
        return {false, nullptr, true};
    return {false, KontrolaZaFokus(ishod.fokus.isEmpty() ? ime : ishod.fokus)};
}

bool DijalogUredivaca::UnosJeIspravan(const QString &ime)
{
    if (auto *broj = qobject_cast<UnosBroja *>(m_kontrole.value(ime)))
        return broj->Provjeri();
    if (auto *datum = qobject_cast<UnosDatuma *>(m_kontrole.value(ime)))
        return datum->Provjeri();
    return true;
}

bool DijalogUredivaca::UnosiSuIspravni(const QString &prvo)
{
    if (!UnosJeIspravan(prvo))
        return false;
    for (const Polje &p : m_logika.polja.Sva())
        if (!UnosJeIspravan(p.ime))
            return false;
    return true;
}

void DijalogUredivaca::Spremi()
{
    if (m_praćenje.UProvjeri())
        return;
    // The field that has the focus is checked first, so what is saved is what the boxes show;
    // no number or date box may hold a text that reads as none.
    const QString fokus = FokusiranoPolje();
    if (!m_praćenje.BezProvjere([&] { return UnosiSuIspravni(fokus); }))
        return;
    if (!fokus.isEmpty() && fokus != GumbSpremi) {
        const IshodProvjere ishod
            = m_praćenje.BezProvjere([&] { return Korak([&] { return m_logika.ProvjeriPrijeSpremanja(fokus); }); });
        if (!ishod.prolazi) {
            Fokusiraj(ishod.fokus.isEmpty() ? fokus : ishod.fokus);
            return;
        }
    }
    const IshodSpremanja ishod = m_praćenje.BezProvjere([&] { return Korak([&] { return m_logika.Spremi(); }); });
    if (ishod.zatvori) {
        m_praćenje.Zaustavi();
        hide();
    } else if (!ishod.fokus.isEmpty()) {
        Fokusiraj(ishod.fokus);
    }
}

void DijalogUredivaca::Prekini()
{
    m_logika.Prekid();
    m_praćenje.Zaustavi();
    hide();
}

void DijalogUredivaca::reject() { Prekini(); }

bool DijalogUredivaca::TipkaSpremi()
{
    Spremi();
    return true;
}

bool DijalogUredivaca::TipkaOdustani()
{
    Prekini();
    return true;
}

bool DijalogUredivaca::TipkaIzbor(QWidget *polje)
{
    const QString ime = ImeKontrole(polje);
    if (ime.isEmpty())
        return false;
    const QString fokus = m_praćenje.BezProvjere([&] { return Korak([&] { return m_logika.Izbor(ime); }); });
    if (!fokus.isEmpty())
        Fokusiraj(fokus);
    return true;
}
