// The lines of price level changes, hand-overs, returns from customers and returns to suppliers;
// one run over all five kinds and its unmarking; items that can't be read.
#include "BazaNaloga.h"
#include "SkriptiranePoruke.h"
#include "StrogaPolja.h"
#include "TestPrograma.h"

#include "posting/GeneratorNaloga.h"

using TestBaza::Broj;
using TestBaza::Izvrši;

namespace {

// These texts are compared letter for letter: this one with the message at the end of a posting
// run, the ones below with the description stored in each ledger line.
const QString Uspjeh = QStringLiteral("Uspješno prebačeni podaci u financijsko knjigovodstvo!");
const QString Niv = QStringLiteral("Prijenos iz mal. nivelacija");
// Differs from PrimPorez in the last letter alone. A hand-over's goods lines carry this form and
// its tax lines the other, so the two constants can't be merged.
const QString PrimRoba = QStringLiteral("Prijenos iz mal. primopredajnica");
const QString PrimPorez = QStringLiteral("Prijenos iz mal. primopredajnice");
const QString Kupac = QStringLiteral("Prijenos iz mal. pov.od kupca");
const QString Dob = QStringLiteral("Prijenos iz mal. pov.dobavljaču");

// One expected line, in the form BazaNaloga::Retci gives.
QString L(const char *sint, const QString &ref, const QString &opis, const char *protu, const char *duguje,
          const char *potražuje, int anal, int protuAnal)
{
    return QStringList{QString::fromUtf8(sint), ref, opis, QString::fromUtf8(protu), QString::fromUtf8(duguje),
                       QString::fromUtf8(potražuje), QString::number(anal), QString::number(protuAnal)}
        .join(QLatin1Char('|'));
}

// Turns on analytics for the given accounts. The effect shows in the last two fields of L: a
// marked account carries the shop number there, an unmarked one 0.
void Analitički(const QString &conn, const QStringList &konta)
{
    for (const QString &k : konta)
        Izvrši(conn, QStringLiteral("UPDATE KONTO SET ANALIT = 'D' WHERE SIFKONTA = ?"), {k});
}

// Sets the percentages of tariffs A and B. UPDATE changes nothing when the row is missing, so this
// has to come after Pripremi. The tax is contained in the retail amount and is taken out as amount
// × rate / (100 + rate): at 25, an amount of 25.00 holds 5.00 of tax.
void Stope(const QString &conn, int a, int b)
{
    Izvrši(conn, QStringLiteral("UPDATE POREZI SET STOPA = ? WHERE TBROJ = 'A'"), {a});
    Izvrši(conn, QStringLiteral("UPDATE POREZI SET STOPA = ? WHERE TBROJ = 'B'"), {b});
}

// Runs a posting that is expected to end with the success text. Runs that unmark or fail expect
// other messages, so those tests script their own SkriptiranePoruke and call GenerirajNalog
// directly.
IshodNaloga Knjiži(const ZahtjevNaloga &z)
{
    SkriptiranePoruke poruke;
    poruke.Očekuj(Uspjeh);
    return GenerirajNalog(z);
}

// Lines whose document date, Dvo and Valuta are all that day.
long RetciNaDan(const QString &conn, const QDate &dan)
{
    return Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST WHERE DatumDokum = ? AND Dvo = ? AND Valuta = ?"),
                {dan, dan, dan});
}

// Debits less credits per document reference, for those that do not balance.
QStringList Neuravnoteženi(const QString &conn)
{
    Recordset rs;
    DefVarijabli::oRadSaBazom().OtvoriRecordset(conn,
                                                QStringLiteral("SELECT BrojDokum, SUM(Duguje) - SUM(Potrazuje) FROM NALOZIST "
                                                               "GROUP BY BrojDokum ORDER BY BrojDokum"),
                                                rs);
    QStringList r;
    // The difference is rounded to two decimals before the test for zero, so a residue of
    // summation smaller than half a cent doesn't count as an imbalance.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (!Novac::Iz(rs.Polje(1)).Zaokruži(2).JeNula())
            r << rs.Polje(0).toString() + QLatin1Char(' ') + Novac::Iz(rs.Polje(1)).UTekst(2);
    return r;
}

} // namespace

// Each test prepares a fresh database, adds documents through BazaNaloga, runs GenerirajNalog and
// compares the ledger lines and the Prebačeno marks with values worked out by hand. The tests of
// failing runs instead take a snapshot with BazaNaloga::Stanje just before the run and require the
// same text after it, so a partly written voucher or a stray mark makes them fail.
class TestKnjizenjeVrsta : public TestPrograma {
    Q_OBJECT
private slots:
    // Qt Test calls the function with the _data suffix first and then runs the test once for each
    // row it adds, so expected values have to hold on every database engine.
    void primjerNivelacije_data() { TestBaza::DodajPogone(); }
    void primjerNivelacije();
    void primjerPrimopredajnice_data() { TestBaza::DodajPogone(); }
    void primjerPrimopredajnice();
    void povratiKupaca_data() { TestBaza::DodajPogone(); }
    void povratiKupaca();
    void primjerPovrataDobavljacu_data() { TestBaza::DodajPogone(); }
    void primjerPovrataDobavljacu();
    void sveVrsteJedanNalog_data() { TestBaza::DodajPogone(); }
    void sveVrsteJedanNalog();
    // Has its own rows because the engines are combined here with the kinds of document that have
    // an items table.
    void stavkeNecitljive_data();
    void stavkeNecitljive();
    void iznosIzvanRaspona_data() { TestBaza::DodajPogone(); }
    void iznosIzvanRaspona();
    void kontoBezStupca_data() { TestBaza::DodajPogone(); }
    void kontoBezStupca();
};

void TestKnjizenjeVrsta::primjerNivelacije()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn, true);
    Stope(conn, 25, 13);
    // Ten pieces up by 2.50 give 25.00, four down by 0.60 give -2.40, together 22.60. The taxes
    // are 25.00 × 25 / 125 = 5.00 and -2.40 × 13 / 113 = -0.28, and the margin is what remains:
    // 22.60 - 5.00 + 0.28 = 17.88.
    BazaNaloga::DodajNivelaciju(conn, {}, {{10, 12.50, 15.00, "A"}, {4, 8.00, 7.40, "B"}});
    // Changes cancelling out in the total: no goods line, the margin takes back the taxes.
    BazaNaloga::DodajNivelaciju(conn, {12, 8, {2024, 4, 1}, 0}, {{1, 10, 20, "A"}, {1, 30, 20, "B"}});
    // Every price lowered: the same sides, all negative.
    BazaNaloga::DodajNivelaciju(conn, {12, 9, {2024, 4, 2}, -12.50}, {{5, 10, 7.50, "A"}});
    // A stored total the items don't give: the margin takes the difference, the item whose
    // tariff is unknown gives no tax.
    BazaNaloga::DodajNivelaciju(conn, {12, 10, {2024, 4, 3}, 30}, {{1, 0, 12.50, "A"}, {1, 0, 5, "X"}});

    QCOMPARE(Knjiži(BazaNaloga::Zahtjev()), IshodNaloga::Prebačeno);
    const QString ref = QStringLiteral("12-7/2024");
    QCOMPARE(BazaNaloga::Retci(conn, ref), (QStringList{
                                                L("6600", ref, Niv, "6690", "22.60", "0.00", 12, 12),
                                                L("2400", ref, Niv, "6600", "0.00", "5.00", 12, 12),
                                                L("2401", ref, Niv, "6600", "0.00", "-0.28", 12, 12),
                                                L("6690", ref, Niv, "6600", "0.00", "17.88", 12, 12),
                                            }));
    // The items change by +10 and -10. Tariff A gives 2.00, tariff B -10 × 13 / 113 = -1.15, so
    // the margin must be -0.85 for the credits to add up to zero without a goods line.
    QCOMPARE(BazaNaloga::Retci(conn, "12-8/2024"), (QStringList{
                                                       L("2400", "12-8/2024", Niv, "6600", "0.00", "2.00", 12, 12),
                                                       L("2401", "12-8/2024", Niv, "6600", "0.00", "-1.15", 12, 12),
                                                       L("6690", "12-8/2024", Niv, "6600", "0.00", "-0.85", 12, 12),
                                                   }));
    QCOMPARE(BazaNaloga::Retci(conn, "12-9/2024"), (QStringList{
                                                       L("6600", "12-9/2024", Niv, "6690", "-12.50", "0.00", 12, 12),
                                                       L("2400", "12-9/2024", Niv, "6600", "0.00", "-2.50", 12, 12),
                                                       L("6690", "12-9/2024", Niv, "6600", "0.00", "-10.00", 12, 12),
                                                   }));
    // The items add up to 17.50, yet the goods line follows the stored 30. The known tariff gives
    // 12.50 × 25 / 125 = 2.50, and the margin is 30 - 2.50 = 27.50.
    QCOMPARE(BazaNaloga::Retci(conn, "12-10/2024"), (QStringList{
                                                        L("6600", "12-10/2024", Niv, "6690", "30.00", "0.00", 12, 12),
                                                        L("2400", "12-10/2024", Niv, "6600", "0.00", "2.50", 12, 12),
                                                        L("6690", "12-10/2024", Niv, "6600", "0.00", "27.50", 12, 12),
                                                    }));
    QCOMPARE(Neuravnoteženi(conn), QStringList());
    // Just the first document has this date, the others being from April, so its four lines are
    // the whole count.
    QCOMPARE(RetciNaDan(conn, QDate(2024, 3, 15)), 4L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PNIVELAC WHERE Prebačeno = TRUE")), 4L);
}

void TestKnjizenjeVrsta::primjerPrimopredajnice()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    // Goods account alone is analytic here, so in the tax lines below the account's own code is 0
    // while the counter code still names a shop.
    Analitički(conn, {"6600"});
    // Both items are worth 585.00, 1170.00 in all. Stope isn't called, so the rates are those set
    // by Pripremi; the expected tax of 170.00 is 1170 × 17 / 117.
    BazaNaloga::DodajPrimopredajnicu(conn, {}, {{10, 58.50, "A"}, {2.5, 234.00, "A"}});
    // Received by shop 101, and given by another shop with a value that rounds to nothing.
    BazaNaloga::DodajPrimopredajnicu(conn, {205, 101, 8, {2024, 3, 16}, 20}, {{2, 10, "B"}});
    BazaNaloga::DodajPrimopredajnicu(conn, {10001, 20002, 99999, {2024, 3, 17}, 0.004}, {{1, 11.70, "A"}});
    // Without items: its goods lines alone.
    BazaNaloga::DodajPrimopredajnicu(conn, {300, 400, 1, {2024, 3, 18}, 50}, {});

    // Shop 101 chosen: only what it gave.
    ZahtjevNaloga z = BazaNaloga::Zahtjev();
    // The filter looks at the giving shop. Document 205-8, which shop 101 received, must stay
    // unposted, and the count of one mark below confirms it.
    z.skladište = 101;
    QCOMPARE(Knjiži(z), IshodNaloga::Prebačeno);
    const QString ref = QStringLiteral("101-7/2024-205");
    // A hand-over gives two mirrored halves: the giving shop's goods and tax with a minus, then
    // the receiving shop's with a plus. In each half the counter code is the other shop, and
    // debits and credits each cancel out to zero.
    const QStringList primjer{
        L("6600", ref, PrimRoba, "6600", "-1170.00", "0.00", 101, 205),
        L("2400", ref, PrimPorez, "6600", "0.00", "-170.00", 0, 205),
        L("6600", ref, PrimRoba, "6600", "1170.00", "0.00", 205, 101),
        L("2400", ref, PrimPorez, "6600", "0.00", "170.00", 0, 101),
    };
    QCOMPARE(BazaNaloga::Retci(conn), primjer);
    QCOMPARE(RetciNaDan(conn, QDate(2024, 3, 15)), 4L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIMOP WHERE Prebačeno = TRUE")), 1L);

    // Every shop: the other two, the first not again.
    QCOMPARE(Knjiži(BazaNaloga::Zahtjev(8)), IshodNaloga::Prebačeno);
    // Same lines as after the first run: a document already marked is passed over, otherwise its
    // four lines would appear twice.
    QCOMPARE(BazaNaloga::Retci(conn, ref), primjer);
    // The tax of tariff B is 20 × 10 / 110 = 1.82.
    QCOMPARE(BazaNaloga::Retci(conn, "205-8/2024-101"),
             (QStringList{
                 L("6600", "205-8/2024-101", PrimRoba, "6600", "-20.00", "0.00", 205, 101),
                 L("2401", "205-8/2024-101", PrimPorez, "6600", "0.00", "-1.82", 0, 101),
                 L("6600", "205-8/2024-101", PrimRoba, "6600", "20.00", "0.00", 101, 205),
                 L("2401", "205-8/2024-101", PrimPorez, "6600", "0.00", "1.82", 0, 205),
             }));
    // The full reference would end in 20002, but it is cut to 20 characters. The whole shop number
    // is still found in the analytic code. The value of 0.004 rounds to zero and drops both goods
    // lines, while the tax comes from the item: 11.70 × 17 / 117 = 1.70.
    const QString dugi = QStringLiteral("10001-99999/2024-200");
    QCOMPARE(BazaNaloga::Retci(conn, dugi), (QStringList{
                                                 L("2400", dugi, PrimPorez, "6600", "0.00", "-1.70", 0, 20002),
                                                 L("2400", dugi, PrimPorez, "6600", "0.00", "1.70", 0, 10001),
                                             }));
    QCOMPARE(BazaNaloga::Retci(conn, "300-1/2024-400"), (QStringList{
                                                            L("6600", "300-1/2024-400", PrimRoba, "6600", "-50.00", "0.00", 300, 400),
                                                            L("6600", "300-1/2024-400", PrimRoba, "6600", "50.00", "0.00", 400, 300),
                                                        }));
    QCOMPARE(Neuravnoteženi(conn), QStringList());
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIMOP WHERE Prebačeno = TRUE")), 4L);

    // Unmarking for shop 101 takes back only what it gave.
    ZahtjevNaloga odznači = z;
    odznači.knjiženje = false;
    SkriptiranePoruke poruke;
    poruke.Odgovori();
    QCOMPARE(GenerirajNalog(odznači), IshodNaloga::Prebačeno);
    // Document 7 is the one shop 101 gave. Together with the count of three still marked, this
    // shows that the document it received kept its mark.
    QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT BrojPrimop FROM PPRIMOP WHERE Prebačeno = FALSE")).toInt(), 7);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIMOP WHERE Prebačeno = TRUE")), 3L);
}

void TestKnjizenjeVrsta::povratiKupaca()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    Analitički(conn, {"6600"});
    // Last day of the period. Most returns carry this date, so the test also shows that the end
    // date is included.
    const QDate kraj(2024, 6, 30);
    // Amount → the goods line's credit and the revenue line's debit.
    const QList<std::pair<double, const char *>> iznosi{{48.30, "-48.30"}, {10.005, "-10.00"}, {10.015, "-10.02"}, {-5, "5.00"}};
    for (qsizetype i = 0; i < iznosi.size(); ++i)
        BazaNaloga::DodajPovratKupca(conn, {4, 9 + int(i), 77, kraj, iznosi[i].first});
    // Rounds to zero, so it gives no lines at all, but the run still has to mark it.
    BazaNaloga::DodajPovratKupca(conn, {4, 20, 77, kraj, 0.004});
    BazaNaloga::DodajPovratKupca(conn, {1234, 56789, 123456, {2024, 1, 1}, 1});
    // Another book year and the day after the period stay out.
    BazaNaloga::DodajPovratKupca(conn, {4, 21, 77, {2024, 3, 1}, 7, 2023});
    // Document 21 is dated inside the period and is kept out by its book year alone; this one has
    // the right year and is kept out by its date.
    BazaNaloga::DodajPovratKupca(conn, {4, 22, 77, kraj.addDays(1), 7});

    ZahtjevNaloga z = BazaNaloga::Zahtjev();
    z.doDatuma = kraj;
    QCOMPARE(Knjiži(z), IshodNaloga::Prebačeno);
    for (qsizetype i = 0; i < iznosi.size(); ++i) {
        const QString ref = QStringLiteral("4-%1/2024-77").arg(9 + i);
        QCOMPARE(BazaNaloga::Retci(conn, ref), (QStringList{
                                                   L("6600", ref, Kupac, "7600", "0.00", iznosi[i].second, 4, 0),
                                                   L("7600", ref, Kupac, "6600", iznosi[i].second, "0.00", 0, 4),
                                               }));
    }
    // Cut to 20 characters, so of customer 123456 only 1234 is left in the reference.
    const QString dugi = QStringLiteral("1234-56789/2024-1234");
    QCOMPARE(BazaNaloga::Retci(conn, dugi), (QStringList{
                                                 L("6600", dugi, Kupac, "7600", "0.00", "-1.00", 1234, 0),
                                                 L("7600", dugi, Kupac, "6600", "-1.00", "0.00", 0, 1234),
                                             }));
    // Five documents give two lines each: the four from the list and the one with the long
    // reference. The latter is dated 1 January, which leaves eight lines for the last day of the
    // period.
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST")), 10L);
    QCOMPARE(RetciNaDan(conn, kraj), 8L);
    QCOMPARE(Neuravnoteženi(conn), QStringList());
    // The one without lines is marked with the rest.
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVROBE WHERE Prebačeno = FALSE")), 2L);
    // The first count says two documents are unmarked, this one says which two; neither proves it
    // alone.
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVROBE WHERE Prebačeno = FALSE AND BrojPovrat IN (21, 22)")), 2L);
}

void TestKnjizenjeVrsta::primjerPovrataDobavljacu()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    Analitički(conn, {"6600"});
    Stope(conn, 25, 5);
    // Tariff A has 125.00 + 29.97 = 154.97 and a tax of 154.97 × 25 / 125 = 30.99; tariff B has
    // 25.20 and a tax of 25.20 × 5 / 105 = 1.20. The margin is what is left of the retail value
    // after taxes and supplier value: 180.17 - 30.99 - 1.20 - 115.90 = 32.08.
    BazaNaloga::DodajPovratDobavljaču(conn, {}, {{10, 12.50, "A"}, {3, 9.99, "A"}, {4, 6.30, "B"}});
    // Supplier value and tax above the retail value: a negative margin, credited positive.
    BazaNaloga::DodajPovratDobavljaču(conn, {12345, 12345, 123456, {2024, 3, 16}, 10, 9.50}, {{1, 10, "A"}});

    QCOMPARE(Knjiži(BazaNaloga::Zahtjev()), IshodNaloga::Prebačeno);
    const QString ref = QStringLiteral("3-17/2024-1205");
    QCOMPARE(BazaNaloga::Retci(conn, ref), (QStringList{
                                               L("6600", ref, Dob, "2200", "-180.17", "0.00", 3, 0),
                                               L("6690", ref, Dob, "6600", "0.00", "-32.08", 0, 3),
                                               L("2400", ref, Dob, "6600", "0.00", "-30.99", 0, 3),
                                               L("2401", ref, Dob, "6600", "0.00", "-1.20", 0, 3),
                                               L("2200", ref, Dob, "6600", "0.00", "-115.90", 0, 3),
                                           }));
    // Of the retail value of 10.00, the tax takes 2.00 and the supplier 9.50, so the margin is
    // -1.50. A return reverses every sign, hence the credit of 1.50. The reference is again cut to
    // 20 characters.
    const QString dugi = QStringLiteral("12345-12345/2024-123");
    QCOMPARE(BazaNaloga::Retci(conn, dugi), (QStringList{
                                                 L("6600", dugi, Dob, "2200", "-10.00", "0.00", 12345, 0),
                                                 L("6690", dugi, Dob, "6600", "0.00", "1.50", 0, 12345),
                                                 L("2400", dugi, Dob, "6600", "0.00", "-2.00", 0, 12345),
                                                 L("2200", dugi, Dob, "6600", "0.00", "-9.50", 0, 12345),
                                             }));
    QCOMPARE(Neuravnoteženi(conn), QStringList());
    QCOMPARE(RetciNaDan(conn, QDate(2024, 3, 15)), 5L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVDOB WHERE Prebačeno = TRUE")), 2L);
}

void TestKnjizenjeVrsta::sveVrsteJedanNalog()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn, true);
    // Each kind once, added in the reverse of the posting order.
    BazaNaloga::DodajPovratDobavljaču(conn, {}, {{10, 12.50, "A"}});
    BazaNaloga::DodajPovratKupca(conn, {});
    BazaNaloga::DodajPrimopredajnicu(conn, {}, {{10, 58.50, "A"}, {2.5, 234.00, "A"}});
    BazaNaloga::DodajNivelaciju(conn, {}, {{10, 12.50, 15.00, "A"}, {4, 8.00, 7.40, "B"}});
    BazaNaloga::DodajPrijemnicu(conn, {});
    // Taken before posting, when no document is marked yet; the end of the test compares the state
    // after unmarking with it.
    const QString prije = BazaNaloga::Stanje(conn);

    QCOMPARE(Knjiži(BazaNaloga::Zahtjev()), IshodNaloga::Prebačeno);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZI")), 1L);
    // The price change and the hand-over give four lines each, the customer return two, and the
    // supplier return four, since with tariff A alone it has no second tax line. The other eight
    // belong to the receipt.
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST WHERE BrojNaloga = 7 AND SifraOKPR = 3")), 22L);
    // The kinds follow one another in their order, each document's lines together.
    QStringList vrste;
    for (const QString &r : BazaNaloga::Retci(conn)) {
        const QString ref = r.section(QLatin1Char('|'), 1, 1);
        // A receipt uses two references, its own and the supplier's document number. Both are
        // mapped to one name, so that switching between them doesn't look like a new document.
        const QString dokument = ref == QLatin1String("1-0457") ? QStringLiteral("5-31/2024-208") : ref;
        // A name is added only when it differs from the previous one. If the lines of two
        // documents were mixed, a name would come up again and the list would no longer match.
        if (vrste.isEmpty() || vrste.last() != dokument)
            vrste << dokument;
    }
    QCOMPARE(vrste, (QStringList{"5-31/2024-208", "12-7/2024", "101-7/2024-205", "4-9/2024-77", "3-17/2024-1205"}));
    // The receipt's supplier lines carry the supplier's document, its other lines balance them.
    QCOMPARE(Neuravnoteženi(conn), (QStringList{"1-0457 -120.00", "5-31/2024-208 120.00"}));
    for (const char *tablica : {"PPRIJEM", "PNIVELAC", "PPRIMOP", "PPOVROBE", "PPOVDOB"})
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Prebačeno = TRUE").arg(tablica)), 1L);

    // Unmarking every kind: the marks as before posting, the ledger as it is.
    const QStringList knjiga = BazaNaloga::Retci(conn);
    ZahtjevNaloga z = BazaNaloga::Zahtjev();
    z.knjiženje = false;
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Za izabrane dokumente i u zadanom periodu, dokumenti su obilježeni kao neprebačeni u "
                                     "financijsko knjigovodstvo!"));
        QCOMPARE(GenerirajNalog(z), IshodNaloga::Prebačeno);
    }
    QCOMPARE(BazaNaloga::Retci(conn), knjiga);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZI")), 1L);
    const QString poslije = BazaNaloga::Stanje(conn);
    // Skips the first two sections of the snapshot and compares the rest. The whole text can't be
    // equal, because the voucher stays in the ledger after unmarking.
    QCOMPARE(poslije.section(QStringLiteral("--\n"), 2), prije.section(QStringLiteral("--\n"), 2));
}

// The customer return has no row here: its amount is in the document itself, and it is added
// without items. The number in vrsta is the index into ZahtjevNaloga::vrste.
void TestKnjizenjeVrsta::stavkeNecitljive_data()
{
    QTest::addColumn<QString>("pogon");
    QTest::addColumn<int>("vrsta");
    QTest::addColumn<QString>("stavke");
    QTest::addColumn<QString>("poruka");
    for (const char *p : {"sqlite", "postgresql"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 nivelacije").arg(p)))
            << QString::fromLatin1(p) << 1 << "PNIVESTA" << "Greška u čitanju stavki nivelacija!";
        QTest::newRow(qPrintable(QStringLiteral("%1 primopredajnice").arg(p)))
            << QString::fromLatin1(p) << 2 << "PPRIMOPS" << "Greška u čitanju stavki primopredajnica!";
        QTest::newRow(qPrintable(QStringLiteral("%1 povrati dobavljaču").arg(p)))
            << QString::fromLatin1(p) << 4 << "PPOVDOBS" << "Greška u čitanju stavki pov.robe dobavljaču!";
    }
}

void TestKnjizenjeVrsta::stavkeNecitljive()
{
    QFETCH(int, vrsta);
    QFETCH(QString, stavke);
    QFETCH(QString, poruka);
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    // A receipt posted before the failing kind is taken back with it.
    BazaNaloga::DodajPrijemnicu(conn, {});
    // The documents have no items, but they must exist so that the run has something to read items
    // for once it reaches the failing kind.
    BazaNaloga::DodajNivelaciju(conn, {}, {});
    BazaNaloga::DodajPrimopredajnicu(conn, {}, {});
    BazaNaloga::DodajPovratDobavljaču(conn, {}, {});
    Izvrši(conn, QStringLiteral("DROP TABLE ") + stavke);
    // Taken after the table is dropped, so the comparison at the end covers the effect of the run
    // and nothing else.
    const QString prije = BazaNaloga::Stanje(conn);

    ZahtjevNaloga z = BazaNaloga::Zahtjev();
    // Of the kinds from 1 to 4 just the failing one stays on, so the error can't come from
    // another. Index 0, the receipts, is left as the request sets it.
    for (int i = 1; i < 5; ++i)
        z.vrste[i] = i == vrsta;
    SkriptiranePoruke poruke;
    // Two messages are expected in this order: first the one naming the items that couldn't be
    // read, then the general one about restoring the data. Preostalo being 0 shows that both
    // appeared.
    poruke.Očekuj(poruka);
    poruke.Očekuj(QStringLiteral("Nije uspjelo generiranje naloga u financijama. Svi podaci su vraćeni na početno stanje. "
                                 "Popravite uočene greške i ponovite postupak!"));
    // Unreadable items end in Neuspjeh, while the out-of-range amount and the missing column in
    // the tests below end in Greška; callers can tell the two apart.
    QCOMPARE(GenerirajNalog(z), IshodNaloga::Neuspjeh);
    QCOMPARE(poruke.Preostalo(), 0);
    QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
    QCOMPARE(BazaNaloga::Stanje(conn), prije);
}

// A tax whose base leaves the range of money posts nothing: the run says which document and
// everything stays as it was.
void TestKnjizenjeVrsta::iznosIzvanRaspona()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn, true);
    Stope(conn, 25, 13);
    // The header total and the item carry the same amount, so the two agree and the margin has no
    // difference to absorb.
    BazaNaloga::DodajNivelaciju(conn, {12, 7, {2024, 3, 15}, 600000000000000.0}, {{1, 0, 600000000000000.0, "A"}});
    const QString prije = BazaNaloga::Stanje(conn);
    SkriptiranePoruke poruke;
    poruke.Odgovori();
    QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::Greška);
    // Comparing the whole list also checks that this is the only message, with neither a success
    // text nor the general failure text after it.
    QCOMPARE(poruke.Tekstovi(), QStringList{QStringLiteral("Desila se greška: -2147467259 Iznos stavke naloga za dokument 12-7/2024 "
                                                           "je izvan dopuštenog raspona.")});
    QCOMPARE(BazaNaloga::Stanje(conn), prije);
}

// An account column the configuration lacks is reported by name and the run posts nothing: no
// line goes out without its account.
void TestKnjizenjeVrsta::kontoBezStupca()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn, true);
    Stope(conn, 25, 13);
    BazaNaloga::DodajNivelaciju(conn, {}, {{10, 12.50, 15.00, "A"}});
    // Dropped once the document is in place and before the snapshot, so the run meets a complete
    // document and a configuration without the margin account.
    TestBaza::Izvrši(conn, QStringLiteral("ALTER TABLE PMALCONF DROP COLUMN cMaloprodajnaMarža"));
    const QString prije = BazaNaloga::Stanje(conn);
    SkriptiranePoruke poruke;
    poruke.Odgovori();
    // Has to exist before the run, since the reports about the missing column are read from it
    // afterwards.
    StrogaPolja::Očekivana očekivana;
    QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::Greška);
    // Without this check the loop below would pass on an empty list, even if nothing had been
    // reported.
    QVERIFY(!očekivana.Poruke().isEmpty());
    for (const QString &p : očekivana.Poruke())
        QVERIFY2(p.contains(QStringLiteral("'cMaloprodajnaMarža'")), qPrintable(p));
    QCOMPARE(poruke.Tekstovi().size(), 1);
    QCOMPARE(BazaNaloga::Stanje(conn), prije);
}

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included after
// it; without that the test doesn't link.
QTEST_MAIN(TestKnjizenjeVrsta)
#include "tst_knjizenjevrsta.moc"
