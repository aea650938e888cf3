/*
 * Checks a static register of windows: titles come back in the order of registration, a second or
 * null registration adds nothing, and a window that is removed or destroyed drops out. Both tests
 * share that one register, so each ends with it empty, which the exact lists compared in the other
 * rely on.
 */
#include "RegistarProzora.h"
#include "TestPlatforme.h"

#include <QDialog>
#include <QTest>
#include <QWidget>
#include <memory>

class tst_RegistarProzora : public TestPlatforme {
    Q_OBJECT
private slots:
    void redoslijedIUklanjanje()
    {
        auto glavni = std::make_unique<QWidget>();
        glavni->setWindowTitle(QStringLiteral("Orvedal 27"));
        // Qt::Window makes this a window of its own while glavni still owns it, so it can be
        // deleted by hand below without being deleted twice.
        auto *lista = new QWidget(glavni.get(), Qt::Window);
        lista->setWindowTitle(QStringLiteral("Primke"));
        auto *dijalog = new QDialog(glavni.get());
        dijalog->setWindowTitle(QStringLiteral("Odabir godine"));

        RegistarProzora::Dodaj(glavni.get());
        RegistarProzora::Dodaj(lista);
        RegistarProzora::Dodaj(dijalog);
        RegistarProzora::Dodaj(lista); // once only
        RegistarProzora::Dodaj(nullptr);
        QCOMPARE(RegistarProzora::Naslovi(), (QStringList{"Orvedal 27", "Primke", "Odabir godine"}));
        QCOMPARE(RegistarProzora::Broj(), 3);

        // The caption is read when asked, not when registered.
        lista->setWindowTitle(QStringLiteral("Primke - 2024"));
        delete lista;
        QCOMPARE(RegistarProzora::Naslovi(), (QStringList{"Orvedal 27", "Odabir godine"}));

        // Ukloni only takes the dialog off the list and does not destroy it, so the same pointer
        // can be registered again.
        RegistarProzora::Ukloni(dijalog);
        QCOMPARE(RegistarProzora::Prozori(), QList<QWidget *>{glavni.get()});
        RegistarProzora::Dodaj(dijalog); // back, now the newest
        auto *nova = new QWidget(glavni.get(), Qt::Window);
        nova->setWindowTitle(QStringLiteral("Kalkulacije"));
        RegistarProzora::Dodaj(nova);
        QCOMPARE(RegistarProzora::Naslovi(), (QStringList{"Orvedal 27", "Odabir godine", "Kalkulacije"}));

        // Deleting the main window takes its children with it.
        glavni.reset();
        QCOMPARE(RegistarProzora::Broj(), 0);
        QVERIFY(RegistarProzora::Naslovi().isEmpty());
    }

    // The usual way a window goes: closed with delete-on-close, deleted later by the event loop.
    void zatvorenProzorNestaje()
    {
        auto *prozor = new QWidget;
        prozor->setAttribute(Qt::WA_DeleteOnClose);
        prozor->setWindowTitle(QStringLiteral("Otpremnice"));
        RegistarProzora::Dodaj(prozor);
        prozor->show();
        QCOMPARE(RegistarProzora::Naslovi(), QStringList{"Otpremnice"});
        prozor->close();
        // close() returns before the window is destroyed, so the count is polled while events run.
        QTRY_COMPARE(RegistarProzora::Broj(), 0);
    }
};

QTEST_MAIN(tst_RegistarProzora)
#include "tst_registarprozora.moc"
