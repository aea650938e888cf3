#include "PostavkeKorisnika.h"
#include "IniKljuc.h"
#include "KrajPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <map>
#include <memory>

namespace PostavkeKorisnika {

namespace {

// One file per application key, named by its case-folded form (the rule names are compared
// by), so spellings that differ only in case share it.
QString ImeDatoteke(const QString &aplikacija)
{
    static const QString nedopušteni = QStringLiteral("/\\:*?\"<>|");
    QString ime = aplikacija.toCaseFolded();
    for (QChar &c : ime)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || nedopušteni.contains(c))
            c = u'_';
    if (ime.isEmpty() || ime.startsWith(u'.'))
        ime.prepend(u'_');
    return ime + QStringLiteral(".ini");
}

// The open files, kept for speed. Never destroyed with the other statics: by then Qt's own
// settings cache is gone; they are written and closed at the program's end while Qt still runs.
struct Otvorene {
    QMutex zaključano;
    std::map<QString, std::unique_ptr<QSettings>> datoteke;
};

Otvorene &Stanje()
{
    static auto *stanje = new Otvorene;
    return *stanje;
}

void ZatvoriSve()
{
    Otvorene &o = Stanje();
    QMutexLocker zaključaj(&o.zaključano);
    for (auto &[put, s] : o.datoteke)
        s->sync();
    o.datoteke.clear();
}

// The program's end routine leaves through exit(), past QCoreApplication's post routines;
// a normal quit of the event loop passes only those. Both must write the files.
void PrijaviZatvaranje()
{
    static bool zaKraj = false;
    static bool zaQt = false;
    if (!zaKraj) {
        KrajPrograma::DodajČišćenje(ZatvoriSve);
        zaKraj = true;
    }
    if (!zaQt && QCoreApplication::instance()) {
        qAddPostRoutine(ZatvoriSve);
        zaQt = true;
    }
}

QSettings &Datoteka(Otvorene &o, const QString &aplikacija)
{
    const QString put = QDir(Mapa()).filePath(ImeDatoteke(aplikacija));
    auto &s = o.datoteke[put];
    if (!s) {
        PrijaviZatvaranje();
        s = std::make_unique<QSettings>(put, QSettings::IniFormat);
    }
    return *s;
}

} // namespace

QString Mapa()
{
    const QString iz = qEnvironmentVariable("ORVEDAL_CONFIG_DIR");
    if (!iz.isEmpty())
        return iz;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/orvedal");
}

QString Pročitaj(const QString &aplikacija, const QString &sekcija, const QString &ime,
                 const QString &zadano)
{
    Otvorene &o = Stanje();
    QMutexLocker zaključaj(&o.zaključano);
    QSettings &s = Datoteka(o, aplikacija);
    const IniKljuč::Ključ k = IniKljuč::Nađi(s, sekcija, ime);
    return k.postoji ? IniKljuč::UTekst(s.value(k.putanja)) : zadano;
}

bool Postoji(const QString &aplikacija, const QString &sekcija, const QString &ime)
{
    Otvorene &o = Stanje();
    QMutexLocker zaključaj(&o.zaključano);
    return IniKljuč::Nađi(Datoteka(o, aplikacija), sekcija, ime).postoji;
}

bool Spremi(const QString &aplikacija, const QString &sekcija, const QString &ime, const QString &vrijednost)
{
    Otvorene &o = Stanje();
    QMutexLocker zaključaj(&o.zaključano);
    QSettings &s = Datoteka(o, aplikacija);
    const IniKljuč::Ključ k = IniKljuč::Nađi(s, sekcija, ime);
    // A value that can't reach the disk is not kept in memory either.
    if (k.putanja.isEmpty() || !s.isWritable())
        return false;
    s.setValue(k.putanja, vrijednost);
    return true;
}

bool Obriši(const QString &aplikacija, const QString &sekcija, const QString &ime)
{
    Otvorene &o = Stanje();
    QMutexLocker zaključaj(&o.zaključano);
    QSettings &s = Datoteka(o, aplikacija);
    const IniKljuč::Ključ k = IniKljuč::Nađi(s, sekcija, ime);
    if (!k.postoji || !s.isWritable())
        return false;
    s.remove(k.putanja);
    return true;
}

QStringList Imena(const QString &aplikacija, const QString &sekcija)
{
    Otvorene &o = Stanje();
    QMutexLocker zaključaj(&o.zaključano);
    QSettings &s = Datoteka(o, aplikacija);
    const IniKljuč::Ključ g = IniKljuč::NađiGrupu(s, sekcija);
    if (!g.postoji)
        return {};
    s.beginGroup(g.putanja);
    const QStringList imena = s.childKeys();
    s.endGroup();
    return imena;
}

QString UTekst(bool vrijednost)
{
    return vrijednost ? QStringLiteral("True") : QStringLiteral("False");
}

bool UBool(const QString &tekst, bool zadano)
{
    if (tekst.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (tekst.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    return zadano;
}

void Spremi()
{
    Otvorene &o = Stanje();
    QMutexLocker zaključaj(&o.zaključano);
    for (auto &[put, s] : o.datoteke)
        s->sync();
}

} // namespace PostavkeKorisnika
