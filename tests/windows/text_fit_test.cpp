// Texts of a fixed size show whole: each caption, in its control's own font at its design size, fits
// the room its control gives it, and the fonts the windows name get Arial's letter widths.

#include "tests/windows/game_window_checks.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "engine/square_drawing.h"
#include "game_window/frmCustomDlg.h"
#include "info/frmCredits.h"
#include "info/frmDialog.h"
#include "info/frmHelp.h"

using namespace gamechecks;
using windows_test::formNamed;

namespace {

// Where a label lays out its text: inside its frame and margin and, as a framed label without an
// indent of its own does, half an "x" in from the aligned side.
QRectF textRoom(const QLabel* label)
{
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        room.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                    align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    return room;
}

// Where the style draws a button's caption.
QRectF textRoom(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// Fails the test unless the text, laid out in the room as the control lays it out, shows whole: a
// single line's letters (not the blank after the last) inside the room, wrapped lines' boxes too.
void verifyFits(const QWidget* control, const QString& text, const QRectF& room, int flags)
{
    const QFontMetricsF metrics(control->font(), control);
    const QRectF layout = metrics.boundingRect(room, flags, text);
    QRectF shown = layout;
    if (!(flags & Qt::TextWordWrap)) {
        // The letters' outlines on the line's baseline; the rounded metrics would add up to a pixel.
        QPainterPath letters;
        letters.addText(0, 0, control->font(), text);
        shown = letters.boundingRect().translated(layout.left(), layout.top() + metrics.ascent());
    }
    const auto span = [](const QRectF& r) {
        return QString("x %1 to %2, y %3 to %4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
    };
    const QString where = QString("'%1' in %2 (%3 pt): shown at %4, the room at %5")
                              .arg(text, QFontInfo(control->font()).family())
                              .arg(control->font().pointSizeF())
                              .arg(span(shown), span(room));
    QVERIFY2(shown.left() >= room.left() && shown.right() <= room.right(), qPrintable("too wide: " + where));
    QVERIFY2(shown.top() >= room.top() && shown.bottom() <= room.bottom(), qPrintable("too high: " + where));
}

// The text the control shows, where it lays it out, and how.
void verifyControlFits(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        verifyFits(label, QString(label->text()).remove(QLatin1Char('&')), textRoom(label), flags);
    } else if (auto* button = qobject_cast<const QPushButton*>(control)) {
        verifyFits(button, QString(button->text()).remove(QLatin1Char('&')), textRoom(button), Qt::AlignCenter);
    } else {
        QFAIL("neither a label nor a button");
    }
}

// The controls that show a fixed caption in a fixed size. Splash labels 3 and 4 are left out: they
// take their text's size. Points: the design size; 0 for the toolkit's default font.
struct Caption {
    const char* form;
    const char* control;
    const char* text;
    qreal points;
};

const Caption kCaptions[] = {
    {"frmSplash", "Label5", "Quillon For Windows!", 13.5},  // reaches past the window's edge by design
    {"frmSplash", "Label2", "Thank you for playing! Have fun, and good luck.", 8.25},
    {"frmSplash", "cmdweb", "Visit The Site!", 9.75},
    {"frmSplash", "cmdemail", "E-Mail Ashgrove", 8.25},
    {"frmCustomDlg", "lblRows", "&ROWS:", 8.25},
    {"frmCustomDlg", "lblColumn", "&COLUMNS:", 8.25},
    {"frmCustomDlg", "lblMine", "&MINES:", 8.25},
    {"frmCustomDlg", "cmdOK", "OK", 8.25},
    {"frmHelp", "lblTitle", "Orvane", 21.75},
    {"frmHelp", "lblMaker", "A Corvale Software Production", 9.75},
    {"frmHelp", "cmdOK", "CLOSE", 0},
    {"frmDialog", "lblTitle", "Orvane", 21.75},
    {"frmDialog", "lblMaker", "A Corvale Software Production", 9.75},
    {"frmDialog", "cmdOK", "OK", 0},
    {"frmCredits", "Command3", "Email Ashgrove", 8.25},
    {"frmCredits", "Command2", "Visit The Web Site", 9.75},
    {"frmCredits", "Command1", "CLOSE", 12},
};

QWidget* controlOf(const QString& form, const QString& name)
{
    return formNamed(form).window()->findChild<QWidget*>(name);
}

QString textOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    return QString();
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void statusLineShowsTheLongestCountWhole();
    void fixedCaptionsShowWholeAtTheirDesignSize_data();
    void fixedCaptionsShowWholeAtTheirDesignSize();
    void namedFontsGetArialsLetterWidths_data();
    void namedFontsGetArialsLetterWidths();
};

// At the narrowest field the game allows, eight columns, two digits of mines left still show whole.
void TextFitTest::statusLineShowsTheLongestCountWhole()
{
    GameWindowScope scope;
    openGameWindow();
    QLabel* status = control("lblMinesLeft");
    QCOMPARE(status->width(), 128);
    QCOMPARE(status->font().pointSizeF(), 12.0);
    writeStatusLine(frmDelver(), 99);
    QCOMPARE(gamechecks::status(), QString("Mines Left : 99"));
    verifyControlFits(status);
}

void TextFitTest::fixedCaptionsShowWholeAtTheirDesignSize_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("points");
    for (const Caption& caption : kCaptions)
        QTest::addRow("%s.%s", caption.form, caption.control)
            << caption.form << caption.control << caption.text << caption.points;
}

void TextFitTest::fixedCaptionsShowWholeAtTheirDesignSize()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(qreal, points);
    windows_test::WindowTestScope scope;
    const QWidget* widget = controlOf(form, control);
    QVERIFY2(widget, "no such control");
    QCOMPARE(textOf(widget), text);
    if (points > 0)
        QCOMPARE(widget->font().pointSizeF(), points);  // not shrunk to fit
    verifyControlFits(widget);
}

void TextFitTest::namedFontsGetArialsLetterWidths_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("named");
    QTest::newRow("status line") << "frmDelver" << "lblMinesLeft" << "Arial";
    QTest::newRow("help title") << "frmHelp" << "lblTitle" << "Arial";
    QTest::newRow("about maker line") << "frmDialog" << "lblMaker" << "Arial";
    QTest::newRow("splash window") << "frmSplash" << "cmdemail" << "MS Sans Serif";
    QTest::newRow("splash title") << "frmSplash" << "Label5" << "MS Sans Serif";
    QTest::newRow("custom field box") << "frmCustomDlg" << "txtRows" << "MS Sans Serif";
    QTest::newRow("custom field label") << "frmCustomDlg" << "lblColumn" << "MS Sans Serif";
    QTest::newRow("credits button") << "frmCredits" << "Command2" << "MS Sans Serif";
}

// The font named, where it is installed; otherwise Arial, or where that is missing too, Liberation
// Sans, which has its letter widths. The status line names Arial alone: Liberation Sans there shows
// that the windows get fontconfig's fonts and its alias.
void TextFitTest::namedFontsGetArialsLetterWidths()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, named);
    GameWindowScope scope;
    const QWidget* widget = controlOf(form, control);
    QVERIFY2(widget, "no such control");
    QCOMPARE(widget->font().family(), named);
    QString expected = QStringLiteral("Liberation Sans");
    for (const QString& family : {QStringLiteral("Arial"), named})
        if (QFontDatabase::hasFamily(family))
            expected = family;
    QCOMPARE(QFontInfo(widget->font()).family(), expected);
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
