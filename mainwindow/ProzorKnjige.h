#pragma once
// A window of one of the package's books that the book-keeping program keeps (the book of
// income and expenses and the statutory books): it carries the book's title and says where
// the book is kept, as a child window of the main window.
#include <QWidget>

class QLabel;

class ProzorKnjige : public QWidget {
public:
    explicit ProzorKnjige(const QString &naslovKnjige, QWidget *roditelj = nullptr);
    QLabel *lblPoruka = nullptr;
    // The window's text for a book.
    static QString Poruka(const QString &naslovKnjige);
};
