#pragma once
// The splash window shown while the program starts: a picture chosen by the second of the
// start ("UvSlika_NN.jpg" beside the program or in its installed data folder, else a picture
// of our own), the title, the version and the progress text the start-up writes.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

class frmSplashUl : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplashUl(QWidget *roditelj = nullptr);

    QLabel *UvImage = nullptr;
    QLabel *lblProductName = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblNapomena = nullptr;     // the maker's notice line
    QLabel *lblŠtoSeRadi = nullptr;    // progress text; a single blank at first

    // The picture file looked for ("UvSlika_NN.jpg") and the path it was loaded from ("" when
    // the built-in picture shows); no message either way.
    QString TraženaSlika() const { return m_traženaSlika; }
    QString PutanjaSlike() const { return m_putanjaSlike; }

    // Writes the progress text and repaints at once.
    void PostaviTekst(const QString &tekst);

    // The folders where "UvSlika_NN.jpg" is looked for, in order.
    static QStringList MapeSlika();
    // "UvSlika_" + the second in two digits + ".jpg".
    static QString ImeSlike(int sekunda);

private:
    void Učitaj();

    QString m_traženaSlika;
    QString m_putanjaSlike;
};
