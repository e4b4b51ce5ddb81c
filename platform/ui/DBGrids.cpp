#include "platform/ui/DBGrids.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlAccess.h"
#include "platform/ui/Dialogs.h"

namespace ui {

namespace {

// Reads one row of the grid's dataset while it lives (the fields read that row).
class GridRow {
public:
    GridRow(const db::DataSet& dataSet, int row) : dataSet_(dataSet), token_(dataSet.BeginViewRow(row)) {}
    ~GridRow() { dataSet_.EndViewRow(token_); }
    GridRow(const GridRow&) = delete;
    GridRow& operator=(const GridRow&) = delete;

private:
    const db::DataSet& dataSet_;
    int token_;
};

Qt::Alignment toQt(TAlignment alignment) {
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

bool isNumericField(const db::Field* field) {
    return field != nullptr &&
           (field->DataType() == db::FieldType::Integer || field->DataType() == db::FieldType::Float);
}

bool isTemporalField(const db::Field* field) {
    return field != nullptr && (field->DataType() == db::FieldType::Date || field->DataType() == db::FieldType::DateTime ||
                                field->DataType() == db::FieldType::Time);
}

QFont styledFont(QFont font, TFontStyles style) {
    if ((style & fsBold) != 0)
        font.setBold(true);
    if ((style & fsItalic) != 0)
        font.setItalic(true);
    if ((style & fsUnderline) != 0)
        font.setUnderline(true);
    if ((style & fsStrikeOut) != 0)
        font.setStrikeOut(true);
    return font;
}

}  // namespace

// ---------------------------------------------------------------------------------------
class TDBGrid::Link : public db::DataLink {
public:
    explicit Link(TDBGrid& grid) : grid_(grid) {}
    void ActiveChanged() override { grid_.dataReset(); }
    void DataSetChanged() override { grid_.dataReset(true); }
    void DataSetScrolled() override { grid_.syncCurrentRow(); }
    void RecordChanged(db::Field* /*field*/) override {
        if (db::DataSet* rows = grid_.DataSet(); rows != nullptr && rows->Active())
            grid_.rowChanged(rows->RecNo() - 1);
    }
    void StateChanged() override {
        if (db::DataSet* rows = grid_.DataSet(); rows != nullptr && rows->Active())
            grid_.rowChanged(rows->RecNo() - 1);
    }
    void UpdateData() override { grid_.CommitEdit(); }

private:
    TDBGrid& grid_;
};

// ---------------------------------------------------------------------------------------
class TDBGrid::Model : public QAbstractTableModel {
public:
    explicit Model(TDBGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    db::DataSet* rows() const {
        const db::DataSource* source = grid_.DataSource();
        db::DataSet* dataSet = source != nullptr ? source->GetDataSet() : nullptr;
        return dataSet != nullptr && dataSet->Active() && source->Enabled ? dataSet : nullptr;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid())
            return 0;
        const db::DataSet* dataSet = rows();
        return dataSet != nullptr ? dataSet->RecordCount() : 0;
    }

    // The columns as the view last learnt them (at the last reset): a grid whose layout
    // waits may have other columns meanwhile, which the view must not meet unannounced.
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }

    QVariant data(const QModelIndex& index, int role) const override {
        db::DataSet* dataSet = rows();
        if (dataSet == nullptr || !index.isValid() || index.row() >= dataSet->RecordCount() ||
            index.column() >= grid_.ColumnCount())
            return {};
        const TColumn* column = grid_.Columns(index.column());
        switch (role) {
        case Qt::DisplayRole: {
            if (column->IsCheckBox())
                return {};
            GridRow row(*dataSet, index.row());
            return column->CellText();
        }
        case Qt::EditRole: {
            GridRow row(*dataSet, index.row());
            const db::Field* field = column->Field();
            return field != nullptr ? field->Text() : QString();
        }
        case Qt::CheckStateRole: {
            if (!column->IsCheckBox())
                return {};
            GridRow row(*dataSet, index.row());
            const db::Field* field = column->Field();
            const bool checked = field != nullptr && !field->IsNull() &&
                                 field->AsString().compare(column->ValueChecked(), Qt::CaseInsensitive) == 0;
            return checked ? Qt::Checked : Qt::Unchecked;
        }
        case Qt::TextAlignmentRole: return static_cast<int>(toQt(column->Alignment()));
        case Qt::BackgroundRole:
        case Qt::ForegroundRole:
        case Qt::FontRole:
        case Qt::DecorationRole:
            if (role == Qt::DecorationRole && !grid_.OnDrawColumnCell)
                return {};
            return styleData(grid_.CellStyle(index.row(), index.column()), role);
        default: return {};
        }
    }

    // What a painted cell asks for at once: the cell's style (the drawing handler) is
    // worked out once for its colours, font and picture instead of once for each.
    void multiData(const QModelIndex& index, QModelRoleDataSpan roles) const override {
        std::optional<TCellStyle> style;
        for (QModelRoleData& asked : roles) {
            const int role = asked.role();
            const bool styled = role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole ||
                                (role == Qt::DecorationRole && grid_.OnDrawColumnCell);
            db::DataSet* dataSet = rows();
            if (!styled || dataSet == nullptr || !index.isValid() || index.row() >= dataSet->RecordCount() ||
                index.column() >= grid_.ColumnCount()) {
                asked.setData(data(index, role));
                continue;
            }
            if (!style)
                style = grid_.CellStyle(index.row(), index.column());
            if (role == Qt::ForegroundRole && foregroundAside_ != nullptr) {
                // The painting cell takes its text colour itself (see Delegate::paint).
                *foregroundAside_ = style->FontColor == clDefault ? std::nullopt
                                                                  : std::optional<QColor>(ToQColor(style->FontColor));
                asked.setData(QVariant());
                continue;
            }
            asked.setData(styleData(*style, role));
        }
    }

    // While set, the cells' text colour asked of multiData is answered here instead.
    void setForegroundAside(std::optional<QColor>* aside) { foregroundAside_ = aside; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal) {
            if (section < 0 || section >= grid_.ColumnCount())
                return {};
            const TColumn* column = grid_.Columns(section);
            if (role == Qt::DisplayRole)
                return column->TitleCaption();
            if (role == Qt::TextAlignmentRole)
                return static_cast<int>(toQt(column->TitleAlignment()));
            return {};
        }
        if (role != Qt::DisplayRole)
            return {};
        // The row indicator: the current row, and its state.
        const db::DataSet* dataSet = rows();
        if (dataSet == nullptr || section != dataSet->RecNo() - 1)
            return QString();
        switch (dataSet->State()) {
        case db::DataSetState::Insert: return QStringLiteral("*");
        case db::DataSetState::Edit: return QStringLiteral("I");
        default: return QStringLiteral("\u25B8");
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid() || index.column() >= grid_.ColumnCount())
            return Qt::NoItemFlags;
        Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        const TColumn* column = grid_.Columns(index.column());
        if (grid_.editable(column))
            result |= column->IsCheckBox() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
        return result;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        db::DataSet* dataSet = rows();
        if (dataSet == nullptr || !index.isValid() || index.column() >= grid_.ColumnCount())
            return false;
        const TColumn* column = grid_.Columns(index.column());
        if (!grid_.editable(column))
            return false;
        return Guard([&] {
            if (dataSet->RecNo() - 1 != index.row())
                dataSet->SetRecNo(index.row() + 1);
            db::Field* field = column->Field();
            if (dataSet->State() == db::DataSetState::Browse)
                dataSet->Edit();
            if (role == Qt::CheckStateRole) {
                const bool checked = value.toInt() == Qt::Checked;
                field->SetText(checked ? column->ValueChecked() : column->ValueUnchecked());
            } else if (role == Qt::EditRole) {
                QVariant typed = value;
                if (column->OnValidate)
                    column->OnValidate(*const_cast<TColumn*>(column), typed);
                if (typed.toString() != field->Text())
                    field->SetText(typed.toString());
            }
        });
    }

    void reset() {
        beginResetModel();
        columns_ = grid_.ColumnCount();
        endResetModel();
    }

    void rowChanged(int row) {
        if (row < 0 || row >= rowCount())
            return;
        emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
        emit headerDataChanged(Qt::Vertical, row, row);
    }

private:
    QVariant styleData(const TCellStyle& style, int role) const {
        switch (role) {
        case Qt::BackgroundRole: return style.Color == clDefault ? QVariant() : QVariant(QBrush(ToQColor(style.Color)));
        case Qt::ForegroundRole:
            return style.FontColor == clDefault ? QVariant() : QVariant(QBrush(ToQColor(style.FontColor)));
        case Qt::FontRole: return style.FontStyle == 0 ? QVariant() : QVariant(styledFont(grid_.font(), style.FontStyle));
        case Qt::DecorationRole: return style.Image.isNull() ? QVariant() : QVariant(style.Image);
        default: return {};
        }
    }

    TDBGrid& grid_;
    int columns_ = 0;
    std::optional<QColor>* foregroundAside_ = nullptr;
};

// ---------------------------------------------------------------------------------------
// The editor of a button-edit cell: the text and a button that, like F3, runs the
// column's OnButtonClick through the grid.
namespace {

class ButtonEditor : public QWidget {
public:
    ButtonEditor(TDBGrid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        line = new QLineEdit(this);
        line->setFrame(false);
        auto* button = new QToolButton(this);
        button->setText(QStringLiteral("..."));
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(line, 1);
        layout->addWidget(button);
        setFocusProxy(line);
        line->installEventFilter(this);
        QObject::connect(button, &QToolButton::clicked, this, [this] { grid_.ClickColumnButton(); });
    }
    QLineEdit* line;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == line && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            grid_.ClickColumnButton();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    TDBGrid& grid_;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// A cell of one line of text, without check box, picture or focus frame, painted as the
// style paints it with the text laid out once: the style's item painting measures the
// text for each of the item's three parts and lays it out twice more to draw it, and that
// shaping was most of a grid's painting. The cell's background and selection are still
// the style's own; the text takes the style's margins, colours, alignment and elision
// (the same pixels, see the grid tests). Anything else is left to the style.
namespace {

bool plainTextCell(const QStyleOptionViewItem& option, const QWidget* widget) {
    if (widget == nullptr || widget->style() != QApplication::style() || !qApp->styleSheet().isEmpty())
        return false;
    constexpr auto other = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                           QStyleOptionViewItem::WrapText;
    if ((option.features & other) != 0 || (option.state & (QStyle::State_HasFocus | QStyle::State_Editing)) != 0)
        return false;
    if (!option.showDecorationSelected ||
        (option.decorationPosition != QStyleOptionViewItem::Left &&
         option.decorationPosition != QStyleOptionViewItem::Right))
        return false;
    for (const QChar c : option.text) {
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c.unicode() == 0x9c)
            return false;
    }
    return true;
}

// The glyphs shaped for the layout are kept for drawing it (else drawing shapes them again).
void layOutLine(QTextLayout& layout, int width) {
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

}  // namespace

// A cell's text laid out on its one line: the whole text, its size, and the text cut
// with the style's ellipsis when it is wider than the cell.
struct GridCellText {
    GridCellText(const QString& text, const QFont& font, const QTextOption& textOption, int width,
                Qt::TextElideMode elideMode)
        : layout(text, font) {
        layout.setTextOption(textOption);
        layOutLine(layout, width);
        size = layout.boundingRect().size().toSize();
        // Too wide: the style's elision, and the shortened text laid out on the same line.
        if (layout.lineAt(0).naturalTextWidth() > width) {
            elided.emplace(QFontMetrics(font).elidedText(text, elideMode, width), font);
            elided->setTextOption(textOption);
            layOutLine(*elided, width);
        }
    }
    const QTextLayout& drawn() const { return elided ? *elided : layout; }

    QTextLayout layout;
    std::optional<QTextLayout> elided;
    QSize size;
};

// The texts laid out while the grid's view paints: a list's columns repeat their values
// from row to row (a status, a species, a series, a date, a customer), and a text laid
// out for one cell is drawn as it stands in every cell of the same text, font, width,
// alignment and elision. What it holds lives for one paint only: the next paint lays its
// texts out again.
class GridCellTexts {
public:
    const GridCellText& laidOut(const QString& text, const QFont& font, const QTextOption& textOption, int width,
                               Qt::TextElideMode elideMode) {
        std::vector<Entry>& same = entries_[text];
        for (const Entry& entry : same)
            if (entry.width == width && entry.elideMode == elideMode && entry.alignment == textOption.alignment() &&
                entry.direction == textOption.textDirection() && entry.font == font)
                return *entry.text;
        same.push_back(Entry{font, width, textOption.alignment(), textOption.textDirection(), elideMode,
                             std::make_unique<GridCellText>(text, font, textOption, width, elideMode)});
        return *same.back().text;
    }

private:
    struct Entry {
        QFont font;
        int width;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction;
        Qt::TextElideMode elideMode;
        std::unique_ptr<GridCellText> text;
    };
    std::unordered_map<QString, std::vector<Entry>> entries_;
};

namespace {

// Paints the cell with its text laid out once (or taken from the texts of the paint in
// progress, when there is one); a cell without text is the style's panel alone, as the
// style paints it.
void paintPlainTextCell(QPainter* painter, const QStyleOptionViewItem& option, const QWidget* widget,
                        GridCellTexts* texts) {
    QStyle* style = widget->style();
    if (option.text.isEmpty()) {
        painter->save();
        painter->setClipRect(option.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
        painter->restore();
        return;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    std::optional<GridCellText> own;
    const GridCellText& text =
        texts != nullptr ? texts->laidOut(option.text, option.font, textOption, textRect.width(), option.textElideMode)
                         : own.emplace(option.text, option.font, textOption, textRect.width(), option.textElideMode);
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment, text.size, textRect);
    const QPointF position(textRect.x(), placed.top());

    QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) != 0 ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && (option.state & QStyle::State_Active) == 0)
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRegion(painter->hasClipping() ? painter->clipRegion() & option.rect : QRegion(option.rect));
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    painter->setPen(option.palette.color(
        group, (option.state & QStyle::State_Selected) != 0 ? QPalette::HighlightedText : QPalette::Text));
    text.drawn().draw(painter, position);
    painter->restore();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Edits a cell as text (or from the column's pick list); tells the grid which editor is
// open, so a post or the Enter rule can commit it.
class TDBGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(TDBGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}
    QPointer<QWidget> editor;

    // The grid's cells of plain text are painted with their text laid out once, and once
    // for all the cells of the same text while the view paints.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(cell, index);
        if (plainTextCell(cell, option.widget)) {
            paintPlainTextCell(painter, cell, option.widget, texts_.get());
            return;
        }
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const TColumn* column = grid_.Columns(index.column());
        QWidget* created = nullptr;
        if (column->LookupDataSet() != nullptr) {
            auto* combo = new QComboBox(parent);
            combo->setEditable(false);
            for (const auto& [key, text] : column->LookupItems())
                combo->addItem(text, key);
            created = combo;
        } else if (column->ButtonEdit()) {
            created = new ButtonEditor(grid_, parent);
        } else if (!column->PickList().isEmpty()) {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->addItems(column->PickList());
            created = combo;
        } else {
            created = QStyledItemDelegate::createEditor(parent, option, index);
            if (auto* line = qobject_cast<QLineEdit*>(created)) {
                line->setAlignment(toQt(column->Alignment()));
                if (column->MaxLength() > 0)
                    line->setMaxLength(column->MaxLength());
                else if (const db::Field* field = column->Field(); field != nullptr && field->DataType() == db::FieldType::String &&
                                                                   field->Size() > 0)
                    line->setMaxLength(field->Size());
            }
        }
        const_cast<Delegate*>(this)->editor = created;
        return created;
    }

    void setEditorData(QWidget* widget, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (!combo->isEditable()) {
                int found = -1;
                const QString key = index.data(Qt::EditRole).toString();
                for (int i = 0; i < combo->count() && found < 0; ++i)
                    if (combo->itemData(i).toString() == key)
                        found = i;
                combo->setCurrentIndex(found);
                return;
            }
            combo->setEditText(index.data(Qt::EditRole).toString());
            return;
        }
        if (auto* button = dynamic_cast<ButtonEditor*>(widget)) {
            button->line->setText(index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(widget, index);
    }

    void setModelData(QWidget* widget, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (!combo->isEditable()) {
                if (combo->currentIndex() >= 0)
                    model->setData(index, combo->currentData().toString(), Qt::EditRole);
                return;
            }
            model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
        if (auto* button = dynamic_cast<ButtonEditor*>(widget)) {
            model->setData(index, button->line->text(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(widget, model, index);
    }

    void destroyEditor(QWidget* widget, const QModelIndex& index) const override {
        if (editor == widget)
            const_cast<Delegate*>(this)->editor = nullptr;
        QStyledItemDelegate::destroyEditor(widget, index);
    }

    // The texts of the cells, and their palettes, are shared from the start of a paint of
    // the view to its end.
    void beginPaint() {
        texts_ = std::make_unique<GridCellTexts>();
        palettes_.clear();
    }
    void endPaint() {
        texts_.reset();
        palettes_.clear();
    }

private:
    // The style's options of the cell, as the styled delegate sets them; the text colour
    // the drawing handler gives a cell goes into its palette as the styled delegate puts
    // it there, but a palette of that colour is made once a paint instead of once a cell.
    void initStyleOption(QStyleOptionViewItem& cell, const QModelIndex& index) const {
        std::optional<QColor> foreground;
        {
            auto* model = grid_.model_;
            model->setForegroundAside(&foreground);
            struct Restore {
                ~Restore() { model->setForegroundAside(nullptr); }
                Model* model;
            } restore{model};
            QStyledItemDelegate::initStyleOption(&cell, index);
        }
        if (!foreground)
            return;
        if (texts_ == nullptr) {
            cell.palette.setBrush(QPalette::Text, QBrush(*foreground));
            return;
        }
        const qint64 base = cell.palette.cacheKey();
        for (const auto& [key, color, palette] : palettes_)
            if (key == base && color == *foreground) {
                cell.palette = palette;
                return;
            }
        cell.palette.setBrush(QPalette::Text, QBrush(*foreground));
        palettes_.push_back({base, *foreground, cell.palette});
    }

    struct TextPalette {
        qint64 base;
        QColor color;
        QPalette palette;
    };

    TDBGrid& grid_;
    std::unique_ptr<GridCellTexts> texts_;
    mutable std::vector<TextPalette> palettes_;
};

// ---------------------------------------------------------------------------------------
class TDBGrid::GridView : public QTableView {
public:
    GridView(TDBGrid& grid, QWidget* parent) : QTableView(parent), grid_(grid) {}

    void commitOpenEditor() {
        QWidget* editor = grid_.delegate_->editor;
        if (editor == nullptr)
            return;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

    void revertOpenEditor() {
        if (QWidget* editor = grid_.delegate_->editor)
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        struct Painting {
            explicit Painting(Delegate& delegate) : delegate(delegate) { delegate.beginPaint(); }
            ~Painting() { delegate.endPaint(); }
            Delegate& delegate;
        } painting(*grid_.delegate_);
        QTableView::paintEvent(event);
        if (gridStyle() == Qt::NoPen)
            paintGridLines(*event);
    }

    // The grid's lines where the view draws its solid ones, in its colour, each filled as
    // the one pixel wide rectangle it covers: the view strokes each line pixel by pixel,
    // and its lines were a sixth of a list's painting. The view keeps the room of the
    // lines in its cells (its grid is shown, with no pen) and draws them when given a pen.
    void paintGridLines(const QPaintEvent& event) {
        QHeaderView* horizontal = horizontalHeader();
        QHeaderView* vertical = verticalHeader();
        if (!showGrid() || horizontal->count() == 0 || vertical->count() == 0 || itemDelegate() == nullptr)
            return;
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QColor color =
            QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
        const bool rightToLeft = isRightToLeft();
        const int lastX = horizontal->length() - horizontal->offset() - (rightToLeft ? 0 : 1);
        const int lastY = vertical->length() - vertical->offset() - 1;
        QPainter painter(viewport());
        for (QRect dirty : event.region()) {
            dirty.setBottom(std::min(dirty.bottom(), lastY));
            if (rightToLeft)
                dirty.setLeft(std::max(dirty.left(), viewport()->width() - lastX));
            else
                dirty.setRight(std::min(dirty.right(), lastX));
            if (!dirty.isValid())
                continue;
            int left = horizontal->visualIndexAt(dirty.left());
            int right = horizontal->visualIndexAt(dirty.right());
            if (rightToLeft)
                std::swap(left, right);
            if (left == -1)
                left = 0;
            if (right == -1)
                right = horizontal->count() - 1;
            int bottom = vertical->visualIndexAt(dirty.bottom());
            if (bottom == -1)
                bottom = vertical->count() - 1;
            const int top = vertical->visualIndexAt(dirty.top());
            if (top == -1 || top > bottom)
                continue;
            while (bottom > top && vertical->isSectionHidden(vertical->logicalIndex(bottom)))
                --bottom;
            for (int visual = top; visual <= bottom; ++visual) {
                const int row = vertical->logicalIndex(visual);
                if (vertical->isSectionHidden(row))
                    continue;
                const int y = rowViewportPosition(row) + rowHeight(row) - 1;
                painter.fillRect(QRect(QPoint(dirty.left(), y), QPoint(dirty.right(), y)), color);
            }
            for (int visual = left; visual <= right; ++visual) {
                const int column = horizontal->logicalIndex(visual);
                if (horizontal->isSectionHidden(column))
                    continue;
                const int x = columnViewportPosition(column) + (rightToLeft ? 0 : columnWidth(column) - 1);
                painter.fillRect(QRect(QPoint(x, dirty.top()), QPoint(x, dirty.bottom())), color);
            }
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        QTableView::focusInEvent(event);
        ControlAccess::focusEntered(grid_, event->reason());
    }
    void focusOutEvent(QFocusEvent* event) override {
        QTableView::focusOutEvent(event);
        ControlAccess::focusLeft(grid_, event->reason());
    }
    // A press whose move to another column the column-exit handler refused (or turned
    // to a column of its own) leaves the selection on the current cell, not the pressed one.
    void mousePressEvent(QMouseEvent* event) override {
        QTableView::mousePressEvent(event);
        const QModelIndex pressed = indexAt(event->position().toPoint());
        if (pressed.isValid() && currentIndex().isValid() && pressed != currentIndex())
            grid_.syncCurrentRow();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QTableView::mouseDoubleClickEvent(event);
        grid_.doubleClicked();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QTableView::mouseReleaseEvent(event);
        grid_.mouseReleased();
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (!grid_.contextMenu(event->globalPos()))
            QTableView::contextMenuEvent(event);
    }
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QTableView::currentChanged(current, previous);
        if (current.isValid())
            grid_.currentChanged(current.row(), current.column());
    }
    // Tab in a cell commits it and moves on without opening the next cell's editor, as
    // the plant's grids do.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem)
            return;
        const QModelIndex next =
            moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
        if (next.isValid())
            setCurrentIndex(next);
    }
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        if (!index.isValid() || !grid_.editable(grid_.Columns(index.column())))
            return false;
        return QTableView::edit(index, trigger, event);
    }

private:
    TDBGrid& grid_;
};

// ---------------------------------------------------------------------------------------
// The selection model of the grid: a move of the current cell to another column runs the
// column-exit handler first and does not happen when the handler refuses it or selected
// a column itself.
class TDBGrid::ColumnGate : public QItemSelectionModel {
public:
    ColumnGate(TDBGrid& grid, QAbstractItemModel* model, QObject* parent) : QItemSelectionModel(model, parent), grid_(grid) {}

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override {
        const QModelIndex current = currentIndex();
        if (!grid_.syncing_ && current.isValid() && index.isValid() && index.column() != current.column() &&
            !grid_.leaveColumn(index.column(), true))
            return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

private:
    TDBGrid& grid_;
};

// ---------------------------------------------------------------------------------------
// The row indicator: a column of fixed width whose one text is the current row's mark.
// The table view asks its size at every layout (a reset, a move to another row); the
// plain header would measure the texts of up to 200 rows for it each time.
class TDBGrid::RowsHeader : public QHeaderView {
public:
    explicit RowsHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) { setHighlightSections(true); }

    QSize sizeHint() const override { return {width(), defaultSectionSize()}; }
};

// ---------------------------------------------------------------------------------------
// Titles, with bands over them when the grid has bands: a band's caption spans its
// columns in the upper half, the columns' titles take the lower half.
class TDBGrid::Header : public QHeaderView {
public:
    Header(TDBGrid& grid, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), grid_(grid) {}

    QSize sizeHint() const override {
        QSize size = titlesHint();
        const int line = fontMetrics().height() + 6;
        size.setHeight(grid_.BandCount() > 0 ? 2 * line : std::max(size.height(), line));
        return size;
    }

protected:
    // The titles are part of the grid: a column resized or a title clicked ends in the
    // grid's mouse-up too.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QHeaderView::mouseReleaseEvent(event);
        grid_.mouseReleased();
    }
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        const int band = section < grid_.ColumnCount() ? grid_.Columns(section)->Band() : -1;
        if (grid_.BandCount() == 0 || band < 0 || band >= grid_.BandCount()) {
            QHeaderView::paintSection(painter, rect, section);
            return;
        }
        const int half = rect.height() / 2;
        painter->save();
        QHeaderView::paintSection(painter, rect.adjusted(0, half, 0, 0), section);
        painter->restore();

        // The band covers the neighbouring columns of the same band; hidden columns
        // between them do not split it.
        int first = visualIndex(section);
        int last = first;
        auto member = [this, band](int visual) {  // 1 same band, 0 hidden, -1 another band
            const int logical = logicalIndex(visual);
            if (logical < 0 || logical >= grid_.ColumnCount())
                return -1;
            if (isSectionHidden(logical))
                return 0;
            return grid_.Columns(logical)->Band() == band ? 1 : -1;
        };
        for (int v = first - 1; v >= 0 && member(v) >= 0; --v)
            if (member(v) > 0)
                first = v;
        for (int v = last + 1; v < count() && member(v) >= 0; ++v)
            if (member(v) > 0)
                last = v;
        const int left = sectionViewportPosition(logicalIndex(first));
        const int right = sectionViewportPosition(logicalIndex(last)) + sectionSize(logicalIndex(last));
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = QRect(left, rect.top(), right - left, half);
        option.text = grid_.BandCaption(band);
        option.textAlignment = Qt::AlignCenter;
        option.section = section;
        option.position = QStyleOptionHeader::Middle;
        option.sortIndicator = QStyleOptionHeader::None;
        painter->save();
        painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), half));
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
        painter->restore();
    }

private:
    // What the plain header's hint is measured from: its font and style, the sort arrow,
    // and each title with whether it shows.
    struct TitlesKey {
        QFont font;
        const QStyle* style = nullptr;
        bool sortShown = false;
        int sortSection = -1;
        Qt::SortOrder sortOrder = Qt::AscendingOrder;
        std::vector<std::pair<bool, QString>> titles;
        bool operator==(const TitlesKey&) const = default;
    };

    // The plain header measures the text of its titles (up to 200) for its hint each time
    // the view lays itself out after a reset, and a list reopened shows the same titles:
    // the hint is measured again only when something it is measured from changed.
    QSize titlesHint() const {
        TitlesKey key{font(), style(), isSortIndicatorShown(), sortIndicatorSection(), sortIndicatorOrder(), {}};
        key.titles.reserve(static_cast<size_t>(count()));
        for (int i = 0; i < count(); ++i)
            key.titles.emplace_back(isSectionHidden(i),
                                    model() != nullptr ? model()->headerData(i, orientation()).toString() : QString());
        if (!titlesHint_.isValid() || !(key == titlesKey_)) {
            titlesKey_ = std::move(key);
            titlesHint_ = QHeaderView::sizeHint();
        }
        return titlesHint_;
    }

    TDBGrid& grid_;
    mutable TitlesKey titlesKey_;
    mutable QSize titlesHint_;
};

// ---------------------------------------------------------------------------------------
class TDBGrid::Footer : public QWidget {
public:
    Footer(TDBGrid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
        setFixedHeight(fontMetrics().height() + 6);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        QTableView* view = grid_.view_;
        if (view == nullptr)
            return;
        QHeaderView* header = view->horizontalHeader();
        // The footer and the table are siblings: the cells start where the table's viewport does.
        const int origin = view->x() + view->viewport()->x() - x();
        for (int i = 0; i < grid_.ColumnCount(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const TColumn* column = grid_.Columns(i);
            const QRect cell(origin + header->sectionViewportPosition(i), 0, header->sectionSize(i), height());
            if (cell.right() < origin)
                continue;
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            if (column->FooterKind() == TFooterKind::None)
                continue;
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(cell.adjusted(3, 0, -3, 0), static_cast<int>(toQt(column->Alignment())), column->FooterText());
        }
    }

private:
    TDBGrid& grid_;
};

// ---------------------------------------------------------------------------------------
int TColumn::Index() const {
    for (int i = 0; i < grid_->ColumnCount(); ++i)
        if (grid_->Columns(i) == this)
            return i;
    return -1;
}

void TColumn::SetFieldName(const QString& name) {
    fieldName_ = name;
    changed(true);
}

db::Field* TColumn::Field() const {
    db::DataSet* dataSet = grid_->DataSet();
    if (dataSet == nullptr || !dataSet->Active() || fieldName_.isEmpty())
        return nullptr;
    return dataSet->FindField(fieldName_);
}

QString TColumn::TitleCaption() const {
    if (!title_.isEmpty())
        return title_;
    if (const db::Field* field = Field(); field != nullptr && !field->DisplayLabel.isEmpty())
        return field->DisplayLabel;
    return fieldName_;
}

void TColumn::SetTitleCaption(const QString& caption) {
    title_ = caption;
    changed(false);
}

void TColumn::SetTitleAlignment(TAlignment alignment) {
    titleAlignment_ = alignment;
    changed(false);
}

void TColumn::SetWidth(int width) {
    width_ = std::max(0, width);
    changed(true);
}

void TColumn::SetVisible(bool visible) {
    visible_ = visible;
    changed(true);
}

TAlignment TColumn::Alignment() const {
    if (alignment_)
        return *alignment_;
    const db::Field* field = Field();
    if (field != nullptr && (field->Alignment & Qt::AlignRight) != 0)
        return taRightJustify;
    if (field != nullptr && (field->Alignment & Qt::AlignHCenter) != 0)
        return taCenter;
    return isNumericField(field) ? taRightJustify : taLeftJustify;
}

void TColumn::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    changed(false);
}

void TColumn::SetColor(TColor color) {
    color_ = color;
    changed(false);
}

void TColumn::SetFontColor(TColor color) {
    fontColor_ = color;
    changed(false);
}

void TColumn::SetFontStyle(TFontStyles style) {
    fontStyle_ = style;
    changed(false);
}

void TColumn::SetDisplayFormat(const QString& format) {
    displayFormat_ = format;
    changed(false);
}

void TColumn::SetCheckBox(const QString& valueChecked, const QString& valueUnchecked) {
    checkBox_ = true;
    valueChecked_ = valueChecked;
    valueUnchecked_ = valueUnchecked;
    changed(false);
}

void TColumn::SetBand(int band) {
    band_ = band;
    changed(true);
}

void TColumn::SetFooter(TFooterKind kind, const QString& format) {
    footerKind_ = kind;
    footerFormat_ = format;
    grid_->UpdateFooter();
}

QString TColumn::FooterText() const { return footerText_; }

QString TColumn::CellText() const {
    const db::Field* field = Field();
    if (field == nullptr || field->IsNull())
        return {};
    if (lookupList_ != nullptr) {
        if (!lookupList_->Active())
            return {};
        return lookupList_->Lookup(lookupKey_, {field->Value()}, lookupResult_).toString();
    }
    if (!displayFormat_.isEmpty()) {
        if (isNumericField(field))
            return db::FormatFloat(displayFormat_, field->AsFloat());
        if (isTemporalField(field))
            return db::FormatDateTime(displayFormat_, field->AsDateTime());
    }
    return field->DisplayText();
}

void TColumn::changed(bool layout) { grid_->columnsChanged(layout); }

// --- Per-column editing: lookup, band widths, button, focusable columns ---
void TColumn::SetLookup(db::DataSet* list, const QString& keyField, const QString& resultField) {
    lookupList_ = list;
    lookupKey_ = keyField;
    lookupResult_ = resultField;
    changed(false);
}

std::vector<std::pair<QVariant, QString>> TColumn::LookupItems() const {
    std::vector<std::pair<QVariant, QString>> items;
    if (lookupList_ == nullptr || !lookupList_->Active())
        return items;
    const db::Bookmark mark = lookupList_->GetBookmark();
    for (lookupList_->First(); !lookupList_->Eof(); lookupList_->Next())
        items.emplace_back(lookupList_->FieldByName(lookupKey_).Value(),
                           lookupList_->FieldByName(lookupResult_).AsString());
    if (lookupList_->BookmarkValid(mark))
        lookupList_->GotoBookmark(mark);
    return items;
}

int TDBGrid::BandWidth(int band) const {
    int width = 0;
    for (const auto& column : columns_)
        if (column->Band() == band && column->Visible())
            width += column->Width();
    return width;
}

void TDBGrid::SetBandWidth(int band, int width) {
    std::vector<TColumn*> members;
    for (const auto& column : columns_)
        if (column->Band() == band && column->Visible())
            members.push_back(column.get());
    const int current = BandWidth(band);
    if (members.empty() || current <= 0 || width <= 0)
        return;
    int given = 0;
    for (size_t i = 0; i + 1 < members.size(); ++i) {
        const int scaled = std::max(1, static_cast<int>(std::lround(double(members[i]->Width()) * width / current)));
        members[i]->width_ = scaled;
        given += scaled;
    }
    members.back()->width_ = std::max(1, width - given);
    columnsChanged(true);
}

bool TDBGrid::ClickColumnButton() {
    TColumn* column = SelectedColumn();
    if (column == nullptr || !column->ButtonEdit() || !column->OnButtonClick || !editable(column))
        return false;
    // The handler writes the row's fields itself: an open editor would write its
    // old text back over them.
    if (EditorMode())
        view_->revertOpenEditor();
    Guard([column] { column->OnButtonClick(*column); });
    return true;
}

int TDBGrid::nearestFocusable(int column) const {
    const int count = ColumnCount();
    for (int i = column + 1; i < count; ++i)
        if (Columns(i)->Visible() && Columns(i)->Focusable())
            return i;
    for (int i = column - 1; i >= 0; --i)
        if (Columns(i)->Visible() && Columns(i)->Focusable())
            return i;
    return -1;
}

// ---------------------------------------------------------------------------------------
TDBGrid::TDBGrid(QWidget* parent, const QString& name)
    : TWidgetControl<QFrame>(parent, name), link_(std::make_unique<Link>(*this)) {
    model_ = new Model(*this);
    footer_ = new Footer(*this, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(footer_);
    footer_->setVisible(false);
    setFocusPolicy(Qt::StrongFocus);
    SetDefaultBounds(0, 0, 320, 120);
}

// The table view costs more to build than the rest of the grid together, and most of a
// form's grids sit on pages the user may never open: the view is built when the grid is
// first shown or asked about its view, with every setting made before.
void TDBGrid::ensureView() const {
    if (view_ != nullptr)
        return;
    auto* self = const_cast<TDBGrid*>(this);
    self->view_ = new GridView(*self, self);
    self->header_ = new Header(*self, view_);
    self->delegate_ = new Delegate(*self);

    view_->setHorizontalHeader(header_);
    view_->setVerticalHeader(new RowsHeader(view_));
    view_->setModel(model_);
    QItemSelectionModel* plainSelection = view_->selectionModel();
    view_->setSelectionModel(new ColumnGate(*self, model_, view_));
    plainSelection->deleteLater();
    view_->setItemDelegate(delegate_);
    view_->setWordWrap(false);
    view_->setGridStyle(Qt::NoPen);  // the grid draws its lines itself (GridView::paintGridLines)
    view_->setTextElideMode(Qt::ElideRight);
    header_->setSectionsClickable(true);
    header_->setHighlightSections(false);
    header_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header_->setMinimumSectionSize(8);
    if (titleFontStyle_ != 0)
        header_->setFont(styledFont(font(), titleFontStyle_));
    QHeaderView* rowsHeader = view_->verticalHeader();
    rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
    rowsHeader->setDefaultSectionSize(defaultRowHeight_ > 0 ? defaultRowHeight_ : view_->fontMetrics().height() + 5);
    rowsHeader->setMinimumSectionSize(view_->fontMetrics().height() + 2);
    rowsHeader->setDefaultAlignment(Qt::AlignCenter);
    rowsHeader->setSectionsClickable(false);
    rowsHeader->setFixedWidth(12);
    if (viewColor_ != clDefault) {
        QPalette palette = view_->palette();
        palette.setColor(QPalette::Base, ToQColor(viewColor_));
        view_->setPalette(palette);
    }
    static_cast<QVBoxLayout*>(self->layout())->insertWidget(0, view_);
    self->setFocusProxy(view_);

    connect(header_, &QHeaderView::sectionClicked, self, [self](int section) { self->titleClicked(section); });
    connect(header_, &QHeaderView::sectionResized, self, [self](int section, int, int size) {
        if (!self->applyingLayout_ && section >= 0 && section < self->ColumnCount())
            self->columns_[static_cast<size_t>(section)]->width_ = size;
        self->footer_->update();
    });
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, [self] { self->footer_->update(); });
    connect(view_, &QAbstractItemView::clicked, self, [self] {
        if (self->OnCellClick)
            Guard([self] { self->OnCellClick(self); });
    });
    self->applyOptions();
    self->layoutPending_ = true;
    // The view joins the window's Tab order in the grid's place.
    self->InvalidateTabOrder();
    if (isVisible()) {
        view_->show();
        self->layout()->activate();
    }
}

TDBGrid::~TDBGrid() = default;

void TDBGrid::mouseReleased() {
    if (OnMouseUp)
        Guard([this] { OnMouseUp(this); });
}

void TDBGrid::OwnerDestroying() {
    // The form is going: an editor left open is dropped without writing, and the grid
    // follows its source no more (a source already destroyed left by itself).
    if (EditorMode())
        view_->revertOpenEditor();
    if (db::DataSource* source = DataSource())
        source->RemoveLink(link_.get());
}

db::DataSource* TDBGrid::DataSource() const { return link_->LinkedSource(); }

db::DataSet* TDBGrid::DataSet() const {
    const db::DataSource* source = DataSource();
    return source != nullptr ? source->GetDataSet() : nullptr;
}

void TDBGrid::SetDataSource(db::DataSource* source) {
    if (source == DataSource())
        return;
    if (source != nullptr)
        source->AddLink(link_.get());  // leaves the previous source
    else
        DataSource()->RemoveLink(link_.get());
    dataReset();
}

TColumn* TDBGrid::AddColumn(const QString& fieldName, const QString& title, int width) {
    if (!columns_.empty() && !columns_.front()->persistent_)
        columns_.clear();
    auto column = std::unique_ptr<TColumn>(new TColumn(this));
    column->fieldName_ = fieldName;
    column->title_ = title;
    column->width_ = width;
    columns_.push_back(std::move(column));
    columnsChanged(true);
    return columns_.back().get();
}

TColumn* TDBGrid::ColumnByField(const QString& fieldName) const {
    for (const auto& column : columns_)
        if (column->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return column.get();
    return nullptr;
}

void TDBGrid::ClearColumns() {
    columns_.clear();
    dataReset();
}

int TDBGrid::AddBand(const QString& caption) {
    bands_ << caption;
    columnsChanged(true);
    return static_cast<int>(bands_.size()) - 1;
}

QString TDBGrid::BandCaption(int band) const { return bands_.value(band); }

void TDBGrid::SetBandCaption(int band, const QString& caption) {
    if (band >= 0 && band < bands_.size()) {
        bands_[band] = caption;
        if (header_ != nullptr)
            header_->viewport()->update();
    }
}

void TDBGrid::SetOptions(TGridOptions options) {
    options_ = options;
    applyOptions();
}

void TDBGrid::applyOptions() {
    if (view_ == nullptr)
        return;
    view_->setShowGrid((options_ & (dgColLines | dgRowLines)) != 0);
    view_->horizontalHeader()->setVisible((options_ & dgTitles) != 0);
    view_->verticalHeader()->setVisible((options_ & dgIndicator) != 0);
    view_->setTabKeyNavigation((options_ & dgTabs) != 0);
    view_->setSelectionBehavior((options_ & dgRowSelect) != 0 ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    view_->setSelectionMode((options_ & dgMultiSelect) != 0 ? QAbstractItemView::ExtendedSelection
                                                           : QAbstractItemView::SingleSelection);
    header_->setSectionResizeMode((options_ & dgColumnResize) != 0 ? QHeaderView::Interactive : QHeaderView::Fixed);
    view_->setEditTriggers(readOnly_ || (options_ & dgEditing) == 0
                               ? QAbstractItemView::NoEditTriggers
                               : QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
}

void TDBGrid::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    applyOptions();
}

void TDBGrid::SetTitleFontStyle(TFontStyles style) {
    titleFontStyle_ = style;
    if (header_ == nullptr)
        return;
    header_->setFont(styledFont(font(), style));
    header_->updateGeometry();
    applyColumnLayout();
}

void TDBGrid::SetFooterVisible(bool visible) {
    footerVisible_ = visible;
    footer_->setVisible(visible);
    UpdateFooter();
}

void TDBGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    if (view_ != nullptr)
        view_->verticalHeader()->setDefaultSectionSize(height);
}

void TDBGrid::SetColor(TColor color) {
    TControl::SetColor(color);
    viewColor_ = color;
    if (view_ == nullptr)
        return;
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    view_->setPalette(palette);
}

int TDBGrid::SelectedIndex() const {
    ensureLayout();
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? current.column() : -1;
}

TColumn* TDBGrid::SelectedColumn() const {
    const int index = SelectedIndex();
    return index >= 0 && index < ColumnCount() ? Columns(index) : nullptr;
}

void TDBGrid::SetSelectedIndex(int index) {
    ensureLayout();
    if (index < 0 || index >= ColumnCount())
        return;
    if (index != SelectedIndex() && !leaveColumn(index, false))
        return;
    int row = view_->currentIndex().row();
    if (const db::DataSet* dataSet = model_->rows())
        row = dataSet->RecNo() - 1;
    if (row < 0)
        return;
    syncing_ = true;
    view_->selectionModel()->setCurrentIndex(model_->index(row, index),
                                             (options_ & dgMultiSelect) != 0
                                                 ? QItemSelectionModel::NoUpdate
                                                 : QItemSelectionModel::ClearAndSelect |
                                                       ((options_ & dgRowSelect) != 0 ? QItemSelectionModel::Rows
                                                                                      : QItemSelectionModel::NoUpdate));
    syncing_ = false;
    view_->scrollTo(model_->index(row, index));
    if (OnColEnter)
        OnColEnter(this);
}

bool TDBGrid::leaveColumn(int to, bool byUser) {
    const int from = SelectedIndex();
    if (!OnColExit || inColExit_ || from < 0 || from == to)
        return true;
    CommitEdit();
    inColExit_ = true;
    bool done = true;
    if (byUser) {
        done = Guard([this] { OnColExit(this); });
    } else {
        try {
            OnColExit(this);
        } catch (...) {
            inColExit_ = false;
            throw;
        }
    }
    inColExit_ = false;
    return done && SelectedIndex() == from;
}

void TDBGrid::SelectNextColumn(bool nextRow) {
    CommitEdit();
    const int count = ColumnCount();
    if (count == 0)
        return;
    const int current = std::max(0, SelectedIndex());
    for (int i = current + 1; i < count; ++i) {
        if (Columns(i)->Visible() && Columns(i)->Focusable()) {
            SetSelectedIndex(i);
            return;
        }
    }
    int first = 0;
    while (first < count && !(Columns(first)->Visible() && Columns(first)->Focusable()))
        ++first;
    if (first >= count)
        return;
    if (nextRow) {
        if (db::DataSet* dataSet = model_->rows(); dataSet != nullptr && dataSet->RecNo() < dataSet->RecordCount())
            dataSet->Next();
    }
    SetSelectedIndex(first);
}

void TDBGrid::SetSortColumn(TColumn* column, bool ascending) {
    sortField_ = column != nullptr ? column->FieldName() : QString();
    sortAscending_ = ascending;
    // A grid whose layout waits shows the arrow when it lays its columns out.
    if (header_ == nullptr || layoutPending_)
        return;
    if (column == nullptr) {
        header_->setSortIndicatorShown(false);
        return;
    }
    header_->setSortIndicatorShown(true);
    header_->setSortIndicator(column->Index(), ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

TColumn* TDBGrid::SortColumn() const { return sortField_.isEmpty() ? nullptr : ColumnByField(sortField_); }

std::vector<db::Bookmark> TDBGrid::SelectedRows() const {
    ensureLayout();
    std::vector<db::Bookmark> bookmarks;
    const db::DataSet* dataSet = model_->rows();
    if (dataSet == nullptr)
        return bookmarks;
    std::vector<int> rows;
    for (const QModelIndex& index : view_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty()) {
        // Whole rows are selected only with dgRowSelect; otherwise a selected cell counts.
        for (const QModelIndex& index : view_->selectionModel()->selectedIndexes())
            if (std::find(rows.begin(), rows.end(), index.row()) == rows.end())
                rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        GridRow viewed(*dataSet, row);
        bookmarks.push_back(dataSet->GetBookmark());
    }
    return bookmarks;
}

int TDBGrid::SelectedRowsCount() const { return static_cast<int>(SelectedRows().size()); }

bool TDBGrid::CurrentRowSelected() const {
    ensureLayout();
    const db::DataSet* dataSet = model_->rows();
    if (dataSet == nullptr || dataSet->RecNo() < 1)
        return false;
    return view_->selectionModel()->isRowSelected(dataSet->RecNo() - 1, QModelIndex());
}

void TDBGrid::SetCurrentRowSelected(bool selected) {
    ensureLayout();
    const db::DataSet* dataSet = model_->rows();
    if (dataSet == nullptr || dataSet->RecNo() < 1)
        return;
    const QModelIndex index = model_->index(dataSet->RecNo() - 1, 0);
    view_->selectionModel()->select(index, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                               QItemSelectionModel::Rows);
}

void TDBGrid::ClearSelection() {
    ensureLayout();
    view_->clearSelection();
}

void TDBGrid::SelectAll() {
    ensureLayout();
    if ((options_ & dgMultiSelect) != 0)
        view_->selectAll();
}

void TDBGrid::CommitEdit() {
    if (view_ != nullptr)
        view_->commitOpenEditor();
}

bool TDBGrid::EditorMode() const { return delegate_ != nullptr && delegate_->editor != nullptr; }

QTableView* TDBGrid::View() const {
    ensureLayout();
    return view_;
}

int TDBGrid::RowCount() const { return model_->rowCount(); }

QString TDBGrid::CellText(int row, int column) const {
    const db::DataSet* dataSet = model_->rows();
    if (dataSet == nullptr || row < 0 || row >= dataSet->RecordCount() || column < 0 || column >= ColumnCount())
        return {};
    GridRow viewed(*dataSet, row);
    return Columns(column)->CellText();
}

TCellStyle TDBGrid::CellStyle(int row, int column) const {
    ensureLayout();
    TCellStyle style;
    if (column < 0 || column >= ColumnCount())
        return style;
    TColumn* col = Columns(column);
    style.Color = col->Color();
    style.FontColor = col->FontColor();
    style.FontStyle = col->FontStyle();
    db::DataSet* dataSet = model_->rows();
    if (!OnDrawColumnCell || dataSet == nullptr || row < 0 || row >= dataSet->RecordCount())
        return style;
    TGridDrawState state = 0;
    if (row == dataSet->RecNo() - 1 &&
        ((options_ & dgRowSelect) != 0 || column == view_->currentIndex().column()))
        state |= gdSelected;
    if (view_->hasFocus() && (state & gdSelected) != 0)
        state |= gdFocused;
    GridRow viewed(*dataSet, row);
    auto* self = const_cast<TDBGrid*>(this);
    Guard([&] { self->OnDrawColumnCell(self, *col, state, style); });
    return style;
}

void TDBGrid::UpdateFooter() {
    if (!footerVisible_)
        return;
    const db::DataSet* dataSet = model_->rows();
    for (auto& column : columns_) {
        column->footerText_.clear();
        if (column->footerKind_ == TFooterKind::None || dataSet == nullptr)
            continue;
        const int count = dataSet->RecordCount();
        double sum = 0;
        double minimum = 0;
        double maximum = 0;
        int counted = 0;
        if (column->footerKind_ != TFooterKind::Count) {
            for (int row = 0; row < count; ++row) {
                GridRow viewed(*dataSet, row);
                const db::Field* field = column->Field();
                if (field == nullptr || field->IsNull())
                    continue;
                const double value = field->AsFloat();
                minimum = counted == 0 ? value : std::min(minimum, value);
                maximum = counted == 0 ? value : std::max(maximum, value);
                sum += value;
                ++counted;
            }
        }
        double value = 0;
        switch (column->footerKind_) {
        case TFooterKind::Count: value = count; break;
        case TFooterKind::Sum: value = sum; break;
        case TFooterKind::Min: value = minimum; break;
        case TFooterKind::Max: value = maximum; break;
        case TFooterKind::Average: value = counted > 0 ? sum / counted : 0; break;
        case TFooterKind::None: break;
        }
        // Without a format of its own, a summary shows as its column's cells do (the
        // column's format, else its field's); a count, or a sum, least or greatest of
        // an integer field, is a whole number ("40" heads, never "40,00"); an average,
        // or a figure of a float field, shows as typed.
        const db::Field* field = column->Field();
        QString format = !column->footerFormat_.isEmpty() ? column->footerFormat_
                         : !column->displayFormat_.isEmpty() ? column->displayFormat_
                         : field != nullptr ? field->DisplayFormat
                                            : QString();
        const bool whole = column->footerKind_ == TFooterKind::Count ||
                           (column->footerKind_ != TFooterKind::Average && field != nullptr &&
                            field->DataType() == db::FieldType::Integer);
        if (format.isEmpty() && whole)
            format = QStringLiteral("0");
        column->footerText_ = format.isEmpty() ? db::FloatToStr(value) : db::FormatFloat(format, value);
    }
    footer_->update();
}

bool TDBGrid::canEditDataSet() const {
    const db::DataSet* dataSet = model_->rows();
    return !readOnly_ && (options_ & dgEditing) != 0 && dataSet != nullptr && dataSet->CanModify();
}

bool TDBGrid::editable(const TColumn* column) const {
    if (column == nullptr || column->ReadOnly() || !canEditDataSet())
        return false;
    const db::Field* field = column->Field();
    return field != nullptr && !field->ReadOnly && !field->Calculated();
}

void TDBGrid::columnsChanged(bool layout) {
    if (layout) {
        if (deferLayout())
            return;
        model_->reset();
        applyColumnLayout();
        syncCurrentRow();
    } else if (view_ != nullptr) {
        view_->viewport()->update();
        header_->viewport()->update();
    }
    UpdateFooter();
}

void TDBGrid::rebuildDefaultColumns() {
    if (!columns_.empty() && columns_.front()->persistent_)
        return;
    columns_.clear();
    db::DataSet* dataSet = DataSet();
    if (dataSet == nullptr || !dataSet->Active())
        return;
    const QFontMetrics metrics(font());
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        const db::Field& field = dataSet->Fields(i);
        if (!field.Visible)
            continue;
        auto column = std::unique_ptr<TColumn>(new TColumn(this));
        column->persistent_ = false;
        column->fieldName_ = field.FieldName();
        const QString title = field.DisplayLabel.isEmpty() ? field.FieldName() : field.DisplayLabel;
        int characters = field.DisplayWidth > 0 ? field.DisplayWidth : 10;
        if (field.DisplayWidth <= 0 && field.DataType() == db::FieldType::String && field.Size() > 0)
            characters = std::min(field.Size(), 40);
        column->width_ = std::max(metrics.horizontalAdvance(title) + 12, metrics.averageCharWidth() * characters + 8);
        columns_.push_back(std::move(column));
    }
}

void TDBGrid::applyColumnLayout() {
    if (header_ == nullptr)
        return;
    applyingLayout_ = true;
    // A column is at least as wide as its title, so that no title is cut.
    const QFont font = header_->font();
    if (font != titleWidthsFont_) {
        titleWidths_.clear();
        titleWidthsFont_ = font;
    }
    titleWidths_.resize(static_cast<size_t>(ColumnCount()));
    std::optional<QFontMetrics> titles;
    for (int i = 0; i < ColumnCount(); ++i) {
        const TColumn* column = Columns(i);
        TitleWidth& title = titleWidths_[static_cast<size_t>(i)];
        if (title.width < 0 || title.caption != column->TitleCaption()) {
            if (!titles)
                titles.emplace(font);
            title.caption = column->TitleCaption();
            title.width = titles->horizontalAdvance(title.caption) + 10;
        }
        header_->resizeSection(i, std::max(column->Width(), title.width));
        view_->setColumnHidden(i, !column->Visible());
    }
    if (TColumn* sorted = SortColumn()) {
        header_->setSortIndicatorShown(true);
        header_->setSortIndicator(sorted->Index(), sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    } else {
        header_->setSortIndicatorShown(false);
    }
    header_->updateGeometry();
    applyingLayout_ = false;
}

void TDBGrid::dataReset(bool keepSelection) {
    if (EditorMode())
        view_->revertOpenEditor();
    rebuildDefaultColumns();
    const bool jaPendente = layoutPending_;
    if (deferLayout()) {
        pendingKeepsSelection_ = keepSelection && (!jaPendente || pendingKeepsSelection_);
        return;
    }
    resetModel(keepSelection);
    applyColumnLayout();
    syncCurrentRow();
    UpdateFooter();
}

// Laying the columns out measures every title and resets the view: a form building
// its hidden grids column by column would pay it once per column. While the grid is
// not on screen the work waits, and is done once by ensureLayout.
bool TDBGrid::deferLayout() {
    if (isVisible() && view_ != nullptr)
        return false;
    layoutPending_ = true;
    UpdateFooter();
    return true;
}

// A dataset walked while its controls were switched off (a loop over the marked rows)
// reports itself changed when they come back: the marks survive that, as a list's
// marked rows survive a walk over them. A dataset reopened, or holding other rows,
// starts unmarked.
void TDBGrid::resetModel(bool keepSelection) {
    std::vector<int> marcadas;
    if (keepSelection && view_ != nullptr && view_->selectionModel() != nullptr)
        for (const QModelIndex& index : view_->selectionModel()->selectedRows())
            marcadas.push_back(index.row());
    model_->reset();
    const int linhas = model_->rowCount();
    if (!marcadas.empty() && linhas == rowsAtReset_)
        for (int row : marcadas)
            view_->selectionModel()->select(model_->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    rowsAtReset_ = linhas;
}

void TDBGrid::ensureLayout() const {
    ensureView();
    if (!layoutPending_)
        return;
    auto* self = const_cast<TDBGrid*>(this);
    self->layoutPending_ = false;
    self->resetModel(pendingKeepsSelection_);
    self->pendingKeepsSelection_ = false;
    self->applyColumnLayout();
    self->syncCurrentRow();
}

void TDBGrid::showEvent(QShowEvent* event) {
    ensureLayout();
    TWidgetControl<QFrame>::showEvent(event);
}

void TDBGrid::syncCurrentRow() {
    if (layoutPending_ || view_ == nullptr)
        return;  // the pending layout ends on the dataset's row
    const db::DataSet* dataSet = model_->rows();
    if (dataSet == nullptr || dataSet->RecordCount() == 0 || ColumnCount() == 0)
        return;
    const int row = dataSet->RecNo() - 1;
    if (row < 0)
        return;
    int column = view_->currentIndex().column();
    if (column < 0 || column >= ColumnCount() || !Columns(column)->Visible()) {
        column = 0;
        while (column < ColumnCount() - 1 && !Columns(column)->Visible())
            ++column;
    }
    const QModelIndex previous = view_->currentIndex();
    const QModelIndex index = model_->index(row, column);
    syncing_ = true;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::NoUpdate;
    if ((options_ & dgMultiSelect) == 0)
        flags = QItemSelectionModel::ClearAndSelect |
                ((options_ & dgRowSelect) != 0 ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate);
    view_->selectionModel()->setCurrentIndex(index, flags);
    syncing_ = false;
    view_->scrollTo(index);
    if (previous.isValid() && previous.row() != row)
        emit model_->headerDataChanged(Qt::Vertical, previous.row(), previous.row());
    emit model_->headerDataChanged(Qt::Vertical, row, row);
}

void TDBGrid::currentChanged(int row, int column) {
    if (syncing_)
        return;
    db::DataSet* dataSet = model_->rows();
    if (dataSet == nullptr)
        return;
    if (column >= 0 && column < ColumnCount() && !Columns(column)->Focusable()) {
        if (const int target = nearestFocusable(column); target >= 0) {
            view_->setCurrentIndex(model_->index(row, target));
            return;
        }
    }
    const int previousColumn = lastColumn_;
    lastColumn_ = column;
    if (row != dataSet->RecNo() - 1) {
        // The user moved to another row: the dataset follows (posting a pending edit
        // first); when it refuses, the grid goes back to the dataset's row.
        if (!Guard([dataSet, row] { dataSet->SetRecNo(row + 1); }))
            syncCurrentRow();
    }
    if (column != previousColumn && OnColEnter)
        Guard([this] { OnColEnter(this); });
}

void TDBGrid::titleClicked(int section) {
    if (section < 0 || section >= ColumnCount())
        return;
    TColumn* column = Columns(section);
    SetSortColumn(column, true);
    if (OnTitleClick)
        Guard([this, column] { OnTitleClick(column); });
}

void TDBGrid::rowChanged(int row) {
    if (!layoutPending_)
        model_->rowChanged(row);
    UpdateFooter();
}

void TDBGrid::deleteCurrent() {
    db::DataSet* dataSet = model_->rows();
    if (dataSet == nullptr || dataSet->IsEmpty())
        return;
    if ((options_ & dgConfirmDelete) != 0 &&
        MessageDlg(GridText(QLatin1String(GridDeleteConfirmation), QStringLiteral("Excluir registro?")),
                   MsgDlgType::Confirmation, mbOKCancel) != mrOk)
        return;
    dataSet->Delete();
}

bool TDBGrid::KeyDownDefault(int& key, TShiftState shift) {
    if (key == Qt::Key_F3 && shift == 0 && ClickColumnButton())
        return true;
    if (EditorMode()) {
        if (key == Qt::Key_Escape) {
            view_->revertOpenEditor();
            return true;
        }
        return false;
    }
    if (!canEditDataSet())
        return false;
    db::DataSet* dataSet = model_->rows();
    if (key == Qt::Key_Insert && shift == 0) {
        dataSet->Insert();
        return true;
    }
    if (key == Qt::Key_Delete && shift == ssCtrl) {
        deleteCurrent();
        return true;
    }
    if (key == Qt::Key_Down && shift == 0 && dataSet->RecNo() >= dataSet->RecordCount()) {
        if (dataSet->State() != db::DataSetState::Insert || dataSet->Modified())
            dataSet->Append();
        return true;
    }
    if (key == Qt::Key_Escape && shift == 0 &&
        (dataSet->State() == db::DataSetState::Edit || dataSet->State() == db::DataSetState::Insert)) {
        dataSet->Cancel();
        return true;
    }
    return false;
}

void TDBGrid::DoExit() {
    CommitEdit();
    if (db::DataSet* dataSet = model_->rows(); dataSet != nullptr && (options_ & dgCancelOnExit) != 0 &&
                                               dataSet->State() == db::DataSetState::Insert && !dataSet->Modified())
        dataSet->Cancel();
    TControl::DoExit();
}

// ---------------------------------------------------------------------------------------
namespace {

TGridTextHook& gridTextHook() {
    static TGridTextHook hook;
    return hook;
}

}  // namespace

void SetGridTextHook(TGridTextHook hook) { gridTextHook() = std::move(hook); }

QString GridText(const QString& key, const QString& text) {
    const TGridTextHook& hook = gridTextHook();
    return hook ? hook(key, text) : text;
}

}  // namespace ui
