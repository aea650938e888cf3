// Another workplace for the posting tests: changes the items of price changes through the items
// window and the price change's own item editor, as an operator would, until its standard input
// closes. The database comes in ORVEDAL_TEST_NALOG_CONN (firm 1, book year 2024, operator "Ana"
// with the kind's rights); arguments: the shop, then the price changes' numbers. Each one gets
// an item added while its window shows one item, else its second item deleted; a deletion that
// finds the item gone (another workplace deleted it) reloads the window. It writes "spreman" once
// its windows are open and "upisano" after every change the list shows; every message goes to
// the standard error and is answered Yes.
#include "core/pokretanje/DefVarijabli.h"
#include "documents/editors/DijalogUredivaca.h"
#include "documents/incoming/NivelacijaStavka.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/lists/frmMalDokumentiST.h"
#include "mainwindow/RegistracijaPrograma.h"

#include "KljuceviPostavki.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"

#include <QApplication>
#include <QLineEdit>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Until the test closes the pipe.
bool UlazOtvoren()
{
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return true;
    char c;
    return ::read(STDIN_FILENO, &c, 1) > 0;
}

void Javi(const char *tekst)
{
    std::printf("%s\n", tekst);
    std::fflush(stdout);
}

void Upiši(DijalogUredivaca &d, const QString &polje, const QString &tekst)
{
    if (auto *okvir = qobject_cast<QLineEdit *>(d.Kontrola(polje)))
        okvir->setText(tekst);
    else
        std::fprintf(stderr, "nema polja %s\n", qPrintable(polje));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    RegistrirajSve();
    DefVarijabli::ConString = qEnvironmentVariable("ORVEDAL_TEST_NALOG_CONN");
    DefVarijabli::BrojPoduzeća = 1;
    DefVarijabli::GodinaKnj = 2024;
    DefVarijabli::ImeOperatera = QStringLiteral("Ana");
    // The tariff a new item starts with.
    KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("B"));
    Poruke::PostaviObrađivač([](const Poruke::Poruka &p) {
        std::fprintf(stderr, "poruka: %s\n", p.tekst.toUtf8().constData());
        return Poruke::Odgovor::Da;
    });
    // The item editor: a new item is filled in, a deleted one confirmed; both saved.
    bool novi = false;
    ModalniPrikaz::PostaviObrađivač([&novi](QDialog &dijalog) {
        auto *editor = dynamic_cast<DijalogUredivaca *>(&dijalog);
        if (!editor) {
            std::fprintf(stderr, "neočekivan prozor %s %s\n", dijalog.metaObject()->className(), qPrintable(dijalog.windowTitle()));
            return 0;
        }
        DijalogUredivaca &d = *editor;
        if (novi) {
            using S = NivelacijaStavka;
            Upiši(d, S::Naziv, QStringLiteral("Čaj"));
            Upiši(d, S::JedMjere, QStringLiteral("kom"));
            Upiši(d, S::Količina, QStringLiteral("1"));
            Upiši(d, S::StaraCijena, QStringLiteral("5"));
            Upiši(d, S::Tarifa, QStringLiteral("B"));
            Upiši(d, S::NovaCijena, QStringLiteral("15"));
        }
        d.Spremi();
        if (d.isVisible())
            d.Prekini();
        return 0;
    });

    std::vector<std::unique_ptr<frmMalDokumentiST>> prozori;
    for (qsizetype i = 2; i < a.size(); ++i) {
        auto f = std::make_unique<frmMalDokumentiST>();
        f->PostaviTipSifarnika(TipDokumenta::Nivelacija);
        f->BrojSkladišta = a.at(1).toInt();
        f->TekBrojDokumenta = a.at(i).toInt();
        if (!f->Prikaži(0))
            return 3;
        prozori.push_back(std::move(f));
    }
    Javi("spreman");
    while (UlazOtvoren()) {
        for (auto &f : prozori) {
            const int prije = f->Zapisi().RecordCount();
            novi = prije < 2;
            if (!novi)
                f->OdaberiRed(1);
            f->Izvrši(novi ? frmMalDokumentiST::Novi : frmMalDokumentiST::Brisanje);
            if (f->Zapisi().RecordCount() != prije)
                Javi("upisano");
            else
                f->Izvrši(frmMalDokumentiST::Osvjezi);
        }
    }
    return 0;
}
