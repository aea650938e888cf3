/*
 * Turns one scripted step into simulated Qt mouse or key events. Utipkaj() tries a click first,
 * then a named key, then plain text, and KlikniNaZnak() finds the click's pixel by asking the line
 * edit. Failures are recorded in the running test and also returned as false.
 */
#include "TipkanjeUPolje.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QTest>

bool KlikniNaZnak(QLineEdit *polje, int položaj)
{
    const int y = polje->height() / 2;
    // Scans at mid-height from the left, so x is the first pixel that maps to the wanted position.
    for (int x = 0; x < polje->width(); ++x)
        if (polje->cursorPositionAt(QPoint(x, y)) == položaj) {
            QTest::mouseClick(polje, Qt::LeftButton, {}, QPoint(x + 1, y));
            return true;
        }
    return false;
}

bool Utipkaj(QWidget *polje, const QString &korak)
{
    using Tipka = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    static const QHash<QString, Tipka> tipke{
        {"{Home}", {Qt::Key_Home, {}}},
        {"{End}", {Qt::Key_End, {}}},
        {"{Backspace}", {Qt::Key_Backspace, {}}},
        {"{Delete}", {Qt::Key_Delete, {}}},
        {"{Left}", {Qt::Key_Left, {}}},
        {"{Right}", {Qt::Key_Right, {}}},
        {"{Up}", {Qt::Key_Up, {}}},
        {"{Down}", {Qt::Key_Down, {}}},
        {"{Enter}", {Qt::Key_Return, {}}},
        {"{Esc}", {Qt::Key_Escape, {}}},
        {"{Tab}", {Qt::Key_Tab, {}}},
        {"{Shift+Tab}", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"{PgDown}", {Qt::Key_PageDown, {}}},
        {"{Shift}", {Qt::Key_Shift, Qt::ShiftModifier}},
        // A slash as a Croatian keyboard gives it.
        {"{Shift+/}", {Qt::Key_Slash, Qt::ShiftModifier}},
        {"{Ctrl+A}", {Qt::Key_A, Qt::ControlModifier}},
        {"{Ctrl+V}", {Qt::Key_V, Qt::ControlModifier}},
    };
    // Looked up anew at each step, so text after "{Tab}" goes to the widget that Tab moved to.
    QWidget *fokus = QApplication::focusWidget() ? QApplication::focusWidget() : polje;
    // Must precede the general brace branch, which would reject a click as an unknown key.
    if (korak.startsWith(QLatin1String("{klik "))) {
        auto *tekst = qobject_cast<QLineEdit *>(polje);
        if (!tekst)
            tekst = polje->findChild<QLineEdit *>();
        // "{klik 3}" loses its six-character prefix, then the closing brace, leaving 3.
        const bool klik = tekst && KlikniNaZnak(tekst, korak.mid(6).chopped(1).toInt());
        if (!klik)
            QTest::qFail(qPrintable(QStringLiteral("no click places the cursor for %1").arg(korak)), __FILE__, __LINE__);
        return klik;
    }
    // Only a leading brace marks a key: "a{Tab}" is typed literally.
    if (korak.startsWith(u'{')) {
        if (!tipke.contains(korak)) {
            QTest::qFail(qPrintable(QStringLiteral("unknown key %1").arg(korak)), __FILE__, __LINE__);
            return false;
        }
        const auto [tipka, modifikatori] = tipke.value(korak);
        QTest::keyClick(fokus, tipka, modifikatori);
        return true;
    }
    QTest::keyClicks(fokus, korak);
    return true;
}
