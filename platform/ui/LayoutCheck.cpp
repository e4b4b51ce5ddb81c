#include "platform/ui/LayoutCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QToolButton>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace ui {

namespace {

QString rectText(const QRect& r) {
    return QStringLiteral("[%1,%2 %3x%4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool isContainer(ControlKind kind) {
    switch (kind) {
    case ControlKind::Panel:
    case ControlKind::GroupBox:
    case ControlKind::RadioGroup:
    case ControlKind::DBRadioGroup:
    case ControlKind::ScrollBox:
    case ControlKind::PageControl:
    case ControlKind::TabSheet:
    case ControlKind::ToolBar:
    case ControlKind::StatusBar:
        return true;
    default:
        return false;
    }
}

// Controls drawn under others on purpose: a bevel frames them, an image is a background.
bool isDecoration(ControlKind kind) { return kind == ControlKind::Bevel || kind == ControlKind::Image; }

QString nameOf(const QWidget* widget) {
    const QString name = widget->objectName();
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}

// The width the control's caption needs, or 0 when it shows no caption of its own (a
// field's text is data: a long name may run past its field, as on the plant's screens).
int neededWidth(QWidget& widget, ControlKind kind) {
    const QFontMetrics metrics = widget.fontMetrics();
    switch (kind) {
    case ControlKind::Label: {
        auto& label = static_cast<QLabel&>(widget);
        if (label.wordWrap() || label.text().isEmpty())
            return 0;
        return metrics.horizontalAdvance(label.text()) + label.contentsMargins().left() + label.contentsMargins().right() +
               2 * label.margin();
    }
    case ControlKind::CheckBox:
    case ControlKind::DBCheckBox:
    case ControlKind::RadioButton:
        return static_cast<QAbstractButton&>(widget).text().isEmpty() ? 0 : widget.sizeHint().width();
    case ControlKind::Button:
    case ControlKind::BitBtn: {
        auto& button = static_cast<QPushButton&>(widget);
        const QString text = StripMnemonic(button.text());
        if (text.isEmpty())
            return 0;
        const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
        return metrics.horizontalAdvance(text) + icon + 6;
    }
    case ControlKind::SpeedButton:
    case ControlKind::ToolButton: {
        auto& button = static_cast<QToolButton&>(widget);
        const QString text = StripMnemonic(button.text());
        const bool icon = !button.icon().isNull();
        switch (button.toolButtonStyle()) {
        case Qt::ToolButtonIconOnly:
            return 0;
        case Qt::ToolButtonTextUnderIcon:
            return text.isEmpty() ? 0 : std::max(metrics.horizontalAdvance(text), icon ? button.iconSize().width() : 0) + 4;
        case Qt::ToolButtonTextBesideIcon:
            return text.isEmpty() ? 0 : metrics.horizontalAdvance(text) + (icon ? button.iconSize().width() + 4 : 0) + 4;
        default:
            return text.isEmpty() ? 0 : metrics.horizontalAdvance(text) + 2;
        }
    }
    case ControlKind::GroupBox:
    case ControlKind::RadioGroup:
    case ControlKind::DBRadioGroup: {
        auto& box = static_cast<QGroupBox&>(widget);
        return box.title().isEmpty() ? 0 : metrics.horizontalAdvance(StripMnemonic(box.title())) + 16;
    }
    default:
        return 0;
    }
}

// The height a button's caption under its glyph needs, or 0: the glyph as painted (no
// taller than the button's inside, no larger than the icon has) and the text line.
int neededHeight(QWidget& widget, ControlKind kind) {
    if (kind != ControlKind::SpeedButton && kind != ControlKind::ToolButton)
        return 0;
    auto& button = static_cast<QToolButton&>(widget);
    if (button.toolButtonStyle() != Qt::ToolButtonTextUnderIcon || button.icon().isNull() || button.text().isEmpty())
        return 0;
    const int frame = CaptionUnderGlyphHeight(button, 0) - 4 - button.fontMetrics().height();
    const QSize inside = button.size() - QSize(frame, frame);
    return CaptionUnderGlyphHeight(button, button.icon().actualSize(inside.boundedTo(button.iconSize())).height());
}

void checkGrid(const QString& form, TDBGrid& grid, std::vector<LayoutBreach>& breaches) {
    QTableView* view = grid.View();
    if (view == nullptr)
        return;
    const QRect rect = grid.geometry();
    // Titles: each visible column's caption within its width as shown.
    QHeaderView* header = view->horizontalHeader();
    const QFontMetrics titles(header->font());
    for (int i = 0; i < grid.ColumnCount() && i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QString title = grid.Columns(i)->TitleCaption();
        const int needed = titles.horizontalAdvance(title) + 4;
        if (needed > header->sectionSize(i))
            breaches.push_back({LayoutBreach::Kind::TextCut, form, nameOf(&grid) + QStringLiteral(".") + title,
                                QRect(header->sectionViewportPosition(i), 0, header->sectionSize(i), header->height()),
                                QStringLiteral("título"),
                                QRect(header->sectionViewportPosition(i), 0, needed, header->height())});
    }
    // Rows: at least one under the titles.
    const int rowHeight = view->verticalHeader()->defaultSectionSize();
    if (view->viewport()->height() < rowHeight)
        breaches.push_back({LayoutBreach::Kind::GridWithoutRows, form, nameOf(&grid), rect, QStringLiteral("uma linha"),
                            QRect(view->viewport()->mapTo(&grid, QPoint(0, 0)), QSize(view->viewport()->width(), rowHeight))});
    // Columns: hidden behind the vertical scroll bar although the grid is wide enough.
    const int columnsWidth = header->length();
    const int inner = view->width() - 2 * view->frameWidth() -
                      (view->verticalHeader()->isVisible() ? view->verticalHeader()->width() : 0);
    if (columnsWidth > view->viewport()->width() && columnsWidth <= inner)
        breaches.push_back({LayoutBreach::Kind::GridColumnsHidden, form, nameOf(&grid), rect, QStringLiteral("colunas"),
                            QRect(rect.topLeft(), QSize(columnsWidth, rect.height()))});
}

void checkChildren(const QString& form, QWidget& window, QWidget& parent, std::vector<LayoutBreach>& breaches) {
    std::vector<std::pair<QWidget*, TControl*>> shown;
    for (QObject* object : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr || widget->isWindow())
            continue;
        auto* control = dynamic_cast<TControl*>(ComponentOf(widget));
        if (control == nullptr) {
            // A Qt part of a control (a group box's client area, a scroll area's
            // viewport) holds the controls placed on it.
            if (widget->isVisibleTo(&window))
                checkChildren(form, window, *widget, breaches);
            continue;
        }
        // A control without area shows nothing, nor anything placed on it: screens
        // fold a panel to no height to hide what it holds.
        if (!widget->isVisibleTo(&window) || widget->geometry().isEmpty())
            continue;
        shown.emplace_back(widget, control);
    }
    for (auto [widget, control] : shown) {
        const ControlKind kind = control->Kind();
        const QRect rect = widget->geometry();
        if (const int needed = neededWidth(*widget, kind); needed > rect.width())
            breaches.push_back({LayoutBreach::Kind::TextCut, form, nameOf(widget), rect, QStringLiteral("texto"),
                                QRect(rect.topLeft(), QSize(needed, rect.height()))});
        else if (const int tall = neededHeight(*widget, kind); tall > rect.height())
            breaches.push_back({LayoutBreach::Kind::TextCut, form, nameOf(widget), rect, QStringLiteral("texto"),
                                QRect(rect.topLeft(), QSize(rect.width(), tall))});
        // Out of its parent, wholly or in part, a control is cut or out of reach; a
        // scroll box's contents scroll to it.
        if (!isDecoration(kind) && !parent.rect().contains(rect) &&
            qobject_cast<QAbstractScrollArea*>(parent.parentWidget()) == nullptr)
            breaches.push_back({LayoutBreach::Kind::OutsideParent, form, nameOf(widget), rect, nameOf(&parent), parent.rect()});
        if (kind == ControlKind::DBGrid)
            checkGrid(form, static_cast<TDBGrid&>(*control), breaches);
        checkChildren(form, window, *widget, breaches);
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            auto [a, ca] = shown[i];
            auto [b, cb] = shown[j];
            if (isDecoration(ca->Kind()) || isDecoration(cb->Kind()))
                continue;
            if (isContainer(ca->Kind()) && isContainer(cb->Kind()))
                continue;
            if (a->geometry().intersects(b->geometry()))
                breaches.push_back({LayoutBreach::Kind::Overlap, form, nameOf(a), a->geometry(), nameOf(b), b->geometry()});
        }
}

}  // namespace

std::vector<LayoutBreach> LayoutBreaches(QWidget& window) {
    std::vector<LayoutBreach> breaches;
    checkChildren(nameOf(&window), window, window, breaches);
    return breaches;
}

QString Describe(const LayoutBreach& breach) {
    QString what;
    switch (breach.kind) {
    case LayoutBreach::Kind::TextCut: what = QStringLiteral("texto cortado, precisa de"); break;
    case LayoutBreach::Kind::Overlap: what = QStringLiteral("sobrepõe"); break;
    case LayoutBreach::Kind::OutsideParent: what = QStringLiteral("sai de"); break;
    case LayoutBreach::Kind::GridWithoutRows: what = QStringLiteral("grade sem linha visível, precisa de"); break;
    case LayoutBreach::Kind::GridColumnsHidden: what = QStringLiteral("colunas atrás da barra de rolagem, precisa de"); break;
    }
    return QStringLiteral("%1: %2 %3 %4 %5 %6")
        .arg(breach.form, breach.control, rectText(breach.rect), what, breach.other, rectText(breach.otherRect));
}

}  // namespace ui
