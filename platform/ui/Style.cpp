#include "platform/ui/Style.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleFactory>

namespace ui {

namespace {

QString availableFamily() {
    const QStringList families = QFontDatabase::families();
    for (const char* candidate : {"Verdana", "DejaVu Sans", "Liberation Sans"})
        if (families.contains(QString::fromLatin1(candidate)))
            return QString::fromLatin1(candidate);
    return QFont().defaultFamily();
}

}  // namespace

void ApplyStyle(QApplication& application) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        application.setStyle(fusion);

    const QString family = availableFamily();
    // The fonts the screens name stand for the same look here.
    for (const char* name : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Verdana", "Arial", "Segoe UI"})
        QFont::insertSubstitution(QString::fromLatin1(name), family);
    QFont font(family);
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    application.setFont(font);

    // The plant's business palette: grey faces, white edits, navy selection.
    QPalette palette = application.style()->standardPalette();
    const QColor face(0xF0, 0xF0, 0xF0);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
    palette.setColor(QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));
    palette.setColor(QPalette::Mid, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6D, 0x6D, 0x6D));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6D, 0x6D, 0x6D));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6D, 0x6D, 0x6D));
    application.setPalette(palette);
}

}  // namespace ui
