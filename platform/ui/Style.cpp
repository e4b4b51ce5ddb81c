#include "platform/ui/Style.h"

#include <QApplication>
#include <QFont>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

namespace ui {

namespace {

// The Windows UI face the screens were laid out with, drawn to its metrics (Debian's
// fonts-wine), outside fontconfig's folders, so it is loaded here. Its "MS Sans Serif"
// is a single bitmap size without bold, so the screens' MS Sans Serif takes Tahoma, as
// Windows draws its dialogs with it.
constexpr const char* kWindowsFaces[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

bool hasFamily(const char* family) { return QFontDatabase::families().contains(QString::fromLatin1(family)); }

// Tahoma measures within a few per cent of the plant's 8-point face ("Label1" 32 pixels
// beside 31); Liberation Sans, metric-compatible with Arial, is the nearest without it
// (33); DejaVu Sans runs about 15 % wider (37) and cut captions.
QString availableFamily() {
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        for (const char* file : kWindowsFaces)
            if (QFileInfo::exists(QString::fromLatin1(file)))
                QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    for (const char* candidate : {"Tahoma", "Liberation Sans", "DejaVu Sans"})
        if (hasFamily(candidate))
            return QString::fromLatin1(candidate);
    return QFont().defaultFamily();
}

}  // namespace

QFont ModuleFont() {
    QFont font(availableFamily());
    // 8 points at the plant's 96 dots an inch, as Windows rounds them: 11 pixels.
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void ApplyStyle(QApplication& application) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        application.setStyle(fusion);

    const QString family = availableFamily();
    // The faces the screens name, each by its nearest face here.
    for (const char* name : {"MS Sans Serif", "Microsoft Sans Serif", "Segoe UI"})
        QFont::insertSubstitution(QString::fromLatin1(name), family);
    if (family != QLatin1String("Tahoma"))
        QFont::insertSubstitution(QStringLiteral("Tahoma"), family);
    if (hasFamily("Liberation Sans"))
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    if (hasFamily("DejaVu Sans"))
        QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));  // Vera's widths
    application.setFont(ModuleFont());

    // The glyphs the screens ask for by name (QIcon::fromTheme) come from the icon
    // theme the project installs (oxygen-icon-theme, pictures at every size), whatever
    // desktop the machine has or lacks.
    // Without a desktop's platform theme Qt looks for themes in its resources only.
    QStringList searchPaths = QIcon::themeSearchPaths();
    const QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (const QString& dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const QString icons = dir + QStringLiteral("/icons"); !searchPaths.contains(icons))
            searchPaths << icons;
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(QStringLiteral("oxygen"));
    QIcon::setFallbackThemeName(QStringLiteral("oxygen"));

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
