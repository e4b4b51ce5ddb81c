#include "platform/ui/Planner.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/ui/Application.h"

namespace ui {

// ---------------------------------------------------------------------------------------
// The model.

TPlannerModel::TPlannerModel() {
    SetDateFormat(QStringLiteral("DD/MM/YYYY"));
    SetDayNames({QStringLiteral("Domingo"), QStringLiteral("Segunda"), QStringLiteral("Terça"),
                 QStringLiteral("Quarta"), QStringLiteral("Quinta"), QStringLiteral("Sexta"),
                 QStringLiteral("Sábado")});
}

void TPlannerModel::SetPeriod(const QDate& start, const QDate& end) {
    start_ = start;
    end_ = end.isValid() && start.isValid() && end < start ? start : end;
    SetFirstVisibleColumn(firstVisible_);
    // Items outside the new period leave it; the others change column.
    std::vector<TPlannerItem> antigos;
    antigos.swap(items_);
    cells_.clear();
    rebuildCells();
    for (TPlannerItem& item : antigos) AddItem(std::move(item));
    ++generation_;
}

int TPlannerModel::ColumnCount() const {
    if (!start_.isValid() || !end_.isValid()) return 0;
    return static_cast<int>(start_.daysTo(end_)) + 1;
}

QDate TPlannerModel::ColumnDate(int column) const {
    if (column < 0 || column >= ColumnCount()) return {};
    return start_.addDays(column);
}

int TPlannerModel::ColumnOf(const QDate& day) const {
    if (!day.isValid() || ColumnCount() == 0) return -1;
    const qint64 column = start_.daysTo(day);
    return column < 0 || column >= ColumnCount() ? -1 : static_cast<int>(column);
}

void TPlannerModel::SetFirstVisibleColumn(int column) {
    firstVisible_ = std::clamp(column, 0, std::max(0, ColumnCount() - 1));
}

void TPlannerModel::SetPositions(int positions) {
    positions_ = std::max(1, positions);
    std::vector<TPlannerItem> antigos;
    antigos.swap(items_);
    cells_.clear();
    rebuildCells();
    for (TPlannerItem& item : antigos) AddItem(std::move(item));
    ++generation_;
}

void TPlannerModel::SetDateFormat(const QString& format) {
    // Written as the screens write it (DD/MM/YYYY); Qt reads days and years in lower case.
    QString qt = format;
    qt.replace(QStringLiteral("DD"), QStringLiteral("dd")).replace(QStringLiteral("YYYY"), QStringLiteral("yyyy"));
    qt.replace(QStringLiteral("YY"), QStringLiteral("yy"));
    dateFormat_ = qt;
}

void TPlannerModel::SetDayNames(const QStringList& sundayFirst) { dayNames_ = sundayFirst; }

QString TPlannerModel::DayName(int column) const {
    const QDate day = ColumnDate(column);
    if (!day.isValid()) return {};
    const int indice = day.dayOfWeek() % 7;  // Qt: Monday 1 .. Sunday 7
    return indice < dayNames_.size() ? dayNames_[indice] : QString();
}

QString TPlannerModel::SideBarText(int column) const {
    const QDate day = ColumnDate(column);
    if (!day.isValid()) return {};
    const QString data = day.toString(dateFormat_);
    return ShowDayNames ? DayName(column) + QLatin1Char(' ') + data : data;
}

void TPlannerModel::ClearItems() {
    items_.clear();
    cells_.clear();
    rebuildCells();
    ++generation_;
}

void TPlannerModel::rebuildCells() {
    cells_.assign(static_cast<size_t>(ColumnCount()), std::vector<int>(static_cast<size_t>(positions_), -1));
}

int TPlannerModel::freePosition(int column, int wanted) const {
    const std::vector<int>& coluna = cells_[static_cast<size_t>(column)];
    const int inicio = std::clamp(wanted, 0, positions_ - 1);
    for (int p = inicio; p < positions_; ++p)
        if (coluna[static_cast<size_t>(p)] < 0) return p;
    for (int p = inicio - 1; p >= 0; --p)
        if (coluna[static_cast<size_t>(p)] < 0) return p;
    return -1;
}

int TPlannerModel::AddItem(TPlannerItem item) {
    const int column = ColumnOf(item.Day);
    if (column < 0) return -1;
    if (cells_.size() != static_cast<size_t>(ColumnCount())) rebuildCells();
    const int position = freePosition(column, item.Position);
    if (position < 0) return -1;
    item.Position = position;
    items_.push_back(std::move(item));
    const int index = static_cast<int>(items_.size()) - 1;
    cells_[static_cast<size_t>(column)][static_cast<size_t>(position)] = index;
    ++generation_;
    return index;
}

int TPlannerModel::IndexOfKey(const QVariant& key) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].Key == key) return static_cast<int>(i);
    return -1;
}

int TPlannerModel::ItemAt(int column, int position) const {
    if (column < 0 || column >= static_cast<int>(cells_.size()) || position < 0 || position >= positions_) return -1;
    return cells_[static_cast<size_t>(column)][static_cast<size_t>(position)];
}

std::vector<int> TPlannerModel::ItemsIn(int firstColumn, int lastColumn, int firstPosition, int lastPosition) const {
    std::vector<int> itens;
    firstColumn = std::max(firstColumn, 0);
    lastColumn = std::min(lastColumn, static_cast<int>(cells_.size()) - 1);
    firstPosition = std::max(firstPosition, 0);
    lastPosition = std::min(lastPosition, positions_ - 1);
    for (int c = firstColumn; c <= lastColumn; ++c)
        for (int p = firstPosition; p <= lastPosition; ++p) {
            const int index = cells_[static_cast<size_t>(c)][static_cast<size_t>(p)];
            if (index >= 0) itens.push_back(index);
        }
    return itens;
}

QColor TPlannerModel::ItemColor(TColor color) { return ToQColor(color); }

QString TPlannerModel::NotesHtml(const QString& notes) {
    // Plain text keeps its lines.
    if (!notes.contains(QLatin1Char('<'))) {
        QString texto = notes.toHtmlEscaped();
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        return texto;
    }
    QString html = notes;
    // Colour attributes written by name ("clGreen") or in the screens' number forms.
    static const QRegularExpression cor(QStringLiteral("(\\b(?:bg)?color\\s*=\\s*\")([^\"]*)(\")"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString saida;
    qsizetype ultimo = 0;
    for (auto it = cor.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        saida += html.mid(ultimo, m.capturedStart() - ultimo);
        const QString valor = m.captured(2).trimmed();
        QString convertido = valor;
        if (!valor.startsWith(QLatin1Char('#'))) {
            const TColor c = StringToColor(valor, clNone);
            if (c != clNone) convertido = ToQColor(c).name();
        }
        saida += m.captured(1) + convertido + m.captured(3);
        ultimo = m.capturedEnd();
    }
    saida += html.mid(ultimo);
    // The text layout paints a paragraph's background from its style, not from bgcolor.
    static const QRegularExpression fundo(QStringLiteral("(<p\\b[^>]*?)\\bbgcolor\\s*=\\s*\"([^\"]*)\""),
                                          QRegularExpression::CaseInsensitiveOption);
    saida.replace(fundo, QStringLiteral("\\1style=\"background-color:\\2\""));
    return saida;
}

// ---------------------------------------------------------------------------------------
// The item source.

struct TDBPeriodSource::Link : db::DataLink {
    explicit Link(TDBPeriodSource& s) : source(s) {}
    TDBPeriodSource& source;
    db::DataSource* ligada = nullptr;
    void ActiveChanged() override { source.invalidate(); }
    void DataSetChanged() override { source.invalidate(); }
    void RecordChanged(db::Field*) override { source.invalidate(); }
    void StateChanged() override { source.invalidate(); }
};

TDBPeriodSource::TDBPeriodSource() : link_(std::make_unique<Link>(*this)) {}

TDBPeriodSource::~TDBPeriodSource() {
    if (db::DataSource* s = link_->LinkedSource()) s->RemoveLink(link_.get());
}

void TDBPeriodSource::SetDataSource(db::DataSource* source) {
    if (db::DataSource* antiga = link_->LinkedSource()) antiga->RemoveLink(link_.get());
    if (source != nullptr) source->AddLink(link_.get());
    invalidate();
}

db::DataSource* TDBPeriodSource::DataSource() const { return link_->LinkedSource(); }

db::DataSet* TDBPeriodSource::DataSet() const {
    db::DataSource* s = DataSource();
    return s != nullptr ? s->GetDataSet() : nullptr;
}

void TDBPeriodSource::invalidate() {
    dirty_ = true;
    if (OnChanged) OnChanged();
}

TPlannerModel& TDBPeriodSource::Model() {
    if (dirty_) load();
    return model_;
}

void TDBPeriodSource::Reload() {
    dirty_ = true;
    load();
}

void TDBPeriodSource::load() {
    dirty_ = false;
    if (model_.PeriodStart() != StartDate || model_.PeriodEnd() != EndDate) model_.SetPeriod(StartDate, EndDate);
    if (model_.Positions() != NumberOfResources) model_.SetPositions(NumberOfResources);
    model_.ClearItems();
    db::DataSet* ds = DataSet();
    if (ds == nullptr || !ds->Active() || StartTimeField.isEmpty()) return;
    db::Field& inicio = ds->FieldByName(StartTimeField);
    db::Field* chave = KeyField.isEmpty() ? nullptr : &ds->FieldByName(KeyField);
    db::Field* recurso = ResourceField.isEmpty() ? nullptr : &ds->FieldByName(ResourceField);
    db::Field* notas = NotesField.isEmpty() ? nullptr : &ds->FieldByName(NotesField);
    const int linhas = ds->RecordCount();
    for (int row = 0; row < linhas; ++row) {
        const int token = ds->BeginViewRow(row);
        struct Fim {
            const db::DataSet* d;
            int t;
            ~Fim() { d->EndViewRow(t); }
        } fim{ds, token};
        if (inicio.IsNull()) continue;
        TPlannerItem item;
        item.Day = inicio.AsDateTime().date();
        if (model_.ColumnOf(item.Day) < 0) continue;
        if (chave != nullptr) item.Key = chave->Value();
        if (recurso != nullptr) item.Position = recurso->IsNull() ? 0 : recurso->AsInteger();
        if (notas != nullptr) item.Notes = notas->AsString();
        if (OnFieldsToItem) OnFieldsToItem(*this, item);
        model_.AddItem(std::move(item));
    }
}

bool TDBPeriodSource::WriteItemDay(const QVariant& key, const QDate& day) {
    db::DataSet* ds = DataSet();
    if (ds == nullptr || !ds->Active() || !day.isValid()) return false;
    if (!ds->Locate(KeyField, key)) return false;
    const bool pendentes = ds->UpdatesPending();
    // A refused or failed write leaves the row as the database holds it.
    auto desfaz = [ds, pendentes] {
        if (ds->State() == db::DataSetState::Edit || ds->State() == db::DataSetState::Insert) ds->Cancel();
        if (!pendentes && ds->UpdatesPending()) ds->CancelUpdates();
    };
    try {
        ds->Edit();
        const QDateTime inicio(day, QTime(0, 0));
        for (const QString& nome : {StartTimeField, EndTimeField}) {
            if (nome.isEmpty()) continue;
            db::Field& campo = ds->FieldByName(nome);
            if (campo.DataType() == db::FieldType::Date)
                campo.SetAsDate(day);
            else
                campo.SetAsDateTime(inicio);
        }
        if (OnWriteItem) {
            OnWriteItem(*ds);
        } else {
            ds->Post();
            if (ds->CachedUpdates) ds->ApplyUpdates();
        }
    } catch (const db::EAbort&) {
        desfaz();
        return false;
    } catch (...) {
        desfaz();
        throw;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// The view.

struct TDBPlanner::Texto {
    QTextDocument documento;
};

TDBPlanner::TDBPlanner(QWidget* parent, const QString& name) : TWidgetControl<QAbstractScrollArea>(parent, name) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(false);
    viewport()->setAutoFillBackground(true);
    SetDefaultBounds(0, 0, 600, 400);
}

TDBPlanner::~TDBPlanner() {
    if (source_ != nullptr) source_->OnChanged = nullptr;
}

void TDBPlanner::SetItemSource(TDBPeriodSource* source) {
    if (source_ != nullptr) source_->OnChanged = nullptr;
    source_ = source;
    if (source_ != nullptr) source_->OnChanged = [this] { viewport()->update(); };
    updateScrollBars();
    viewport()->update();
}

TPlannerModel& TDBPlanner::Model() { return source_ != nullptr ? source_->Model() : ownModel_; }

void TDBPlanner::SetColumnWidth(int width) {
    ColumnWidth = std::max(20, width);
    textosGeneration_ = -1;
    updateScrollBars();
    viewport()->update();
}

void TDBPlanner::SetPositionHeight(int height) {
    PositionHeight = std::max(10, height);
    updateScrollBars();
    viewport()->update();
}

void TDBPlanner::updateScrollBars() {
    TPlannerModel& m = Model();
    const int colunasVisiveis = std::max(1, viewport()->width() / ColumnWidth);
    horizontalScrollBar()->setRange(0, std::max(0, m.ColumnCount() - colunasVisiveis));
    horizontalScrollBar()->setPageStep(colunasVisiveis);
    horizontalScrollBar()->setSingleStep(1);
    const int altura = m.Positions() * PositionHeight;
    const int visivel = std::max(0, viewport()->height() - SideBarHeight);
    verticalScrollBar()->setRange(0, std::max(0, altura - visivel));
    verticalScrollBar()->setPageStep(visivel);
    verticalScrollBar()->setSingleStep(PositionHeight / 4);
}

void TDBPlanner::ApplyFirstVisibleColumn() {
    updateScrollBars();
    horizontalScrollBar()->setValue(Model().FirstVisibleColumn());
    viewport()->update();
}

void TDBPlanner::resizeEvent(QResizeEvent* event) {
    TWidgetControl<QAbstractScrollArea>::resizeEvent(event);
    updateScrollBars();
}

void TDBPlanner::scrollContentsBy(int, int) { viewport()->update(); }

QRect TDBPlanner::ItemRect(int index) const {
    auto* self = const_cast<TDBPlanner*>(this);
    TPlannerModel& m = self->Model();
    if (index < 0 || index >= m.ItemCount()) return {};
    const TPlannerItem& item = m.Item(index);
    const int column = m.ColumnOf(item.Day);
    const int x = (column - horizontalScrollBar()->value()) * ColumnWidth;
    const int y = SideBarHeight + item.Position * PositionHeight - verticalScrollBar()->value();
    const QRect rect(x + 2, y + 2, ColumnWidth - 4, PositionHeight - 4);
    const QRect area(0, SideBarHeight, viewport()->width(), std::max(0, viewport()->height() - SideBarHeight));
    return rect.intersects(area) ? rect : QRect();
}

int TDBPlanner::ColumnAtPoint(const QPoint& point) const {
    auto* self = const_cast<TDBPlanner*>(this);
    if (point.x() < 0 || point.x() >= viewport()->width()) return -1;
    const int column = horizontalScrollBar()->value() + point.x() / ColumnWidth;
    return column < self->Model().ColumnCount() ? column : -1;
}

int TDBPlanner::ItemAtPoint(const QPoint& point) const {
    auto* self = const_cast<TDBPlanner*>(this);
    if (point.y() < SideBarHeight) return -1;
    const int column = ColumnAtPoint(point);
    if (column < 0) return -1;
    const int position = (point.y() - SideBarHeight + verticalScrollBar()->value()) / PositionHeight;
    const int index = self->Model().ItemAt(column, position);
    return index >= 0 && ItemRect(index).contains(point) ? index : -1;
}

QTextDocument& TDBPlanner::texto(int index) {
    TPlannerModel& m = Model();
    if (textosGeneration_ != m.Generation()) {
        textos_.clear();
        textos_.resize(static_cast<size_t>(m.ItemCount()));
        textosGeneration_ = m.Generation();
    }
    std::unique_ptr<Texto>& t = textos_[static_cast<size_t>(index)];
    if (!t) {
        t = std::make_unique<Texto>();
        const TPlannerItem& item = m.Item(index);
        t->documento.setDocumentMargin(2);
        t->documento.setDefaultFont(font());
        t->documento.setDefaultStyleSheet(
            QStringLiteral("body, p { color: %1; margin: 0px; }").arg(TPlannerModel::ItemColor(item.FontColor).name()));
        t->documento.setHtml(TPlannerModel::NotesHtml(item.Notes));
        t->documento.setTextWidth(ColumnWidth - 4);
    }
    return t->documento;
}

void TDBPlanner::drawItem(QPainter& painter, int index, const QRect& rect) {
    const TPlannerItem& item = Model().Item(index);
    painter.save();
    painter.fillRect(rect, TPlannerModel::ItemColor(item.Color));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setClipRect(rect.adjusted(1, 1, -1, -1));
    painter.translate(rect.topLeft());
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette.setColor(QPalette::Text, TPlannerModel::ItemColor(item.FontColor));
    texto(index).documentLayout()->draw(&painter, contexto);
    painter.restore();
}

void TDBPlanner::paintEvent(QPaintEvent*) {
    TPlannerModel& m = Model();
    QPainter painter(viewport());
    const int largura = viewport()->width(), altura = viewport()->height();
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    const int primeira = horizontalScrollBar()->value();
    const int ultima = std::min(m.ColumnCount() - 1, primeira + largura / ColumnWidth);
    const int topo = verticalScrollBar()->value();
    const int primeiraPosicao = topo / PositionHeight;
    const int ultimaPosicao = (topo + std::max(0, altura - SideBarHeight)) / PositionHeight;

    // Column lines and the side bar with the dates.
    for (int c = primeira; c <= ultima; ++c) {
        const int x = (c - primeira) * ColumnWidth;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(x + ColumnWidth - 1, SideBarHeight, x + ColumnWidth - 1, altura);
        const QRect barra(x, 0, ColumnWidth, SideBarHeight);
        painter.fillRect(barra, palette().color(QPalette::Button));
        painter.drawRect(barra.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::ButtonText));
        const int meio = SideBarHeight / 2;
        painter.drawText(QRect(x, 0, ColumnWidth, meio), Qt::AlignCenter, m.CaptionText(c));
        painter.drawText(QRect(x, meio, ColumnWidth, SideBarHeight - meio), Qt::AlignCenter, m.SideBarText(c));
    }
    painter.setClipRect(0, SideBarHeight, largura, std::max(0, altura - SideBarHeight));
    const std::vector<int> itens = m.ItemsIn(primeira, ultima, primeiraPosicao, ultimaPosicao);
    laidOut_ = 0;
    for (int index : itens) {
        if (dragging_ && index == dragItem_) continue;
        const QRect rect = ItemRect(index);
        if (rect.isEmpty()) continue;
        drawItem(painter, index, rect);
        ++laidOut_;
    }
    if (dragging_ && dragItem_ >= 0 && dragItem_ < m.ItemCount()) {
        QRect rect = ItemRect(dragItem_);
        if (rect.isEmpty()) rect = QRect(0, 0, ColumnWidth - 4, PositionHeight - 4);
        const QPoint desloca = dragNow_ - dragStart_;
        painter.setOpacity(0.8);
        drawItem(painter, dragItem_, rect.translated(desloca));
        ++laidOut_;
    }
}

void TDBPlanner::mousePressEvent(QMouseEvent* event) {
    TWidgetControl<QAbstractScrollArea>::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    dragItem_ = ItemAtPoint(event->position().toPoint());
    dragStart_ = dragNow_ = event->position().toPoint();
    dragging_ = false;
}

void TDBPlanner::mouseMoveEvent(QMouseEvent* event) {
    TWidgetControl<QAbstractScrollArea>::mouseMoveEvent(event);
    if (dragItem_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
    dragNow_ = event->position().toPoint();
    if (!dragging_ && (dragNow_ - dragStart_).manhattanLength() >= QApplication::startDragDistance()) dragging_ = true;
    if (dragging_) viewport()->update();
}

void TDBPlanner::mouseReleaseEvent(QMouseEvent* event) {
    TWidgetControl<QAbstractScrollArea>::mouseReleaseEvent(event);
    const bool solta = dragging_ && event->button() == Qt::LeftButton;
    dragging_ = false;
    if (solta) drop(event->position().toPoint());
    dragItem_ = -1;
    viewport()->update();
}

void TDBPlanner::drop(const QPoint& point) {
    TPlannerModel& m = Model();
    if (dragItem_ < 0 || dragItem_ >= m.ItemCount() || source_ == nullptr) return;
    const int column = ColumnAtPoint(point);
    if (column < 0) return;
    const TPlannerItem item = m.Item(dragItem_);
    const QDate destino = m.ColumnDate(column);
    if (destino == item.Day) return;
    Guard([&] {
        if (!source_->WriteItemDay(item.Key, destino)) return;
        if (OnItemMoved) {
            TPlannerModel& atual = Model();
            const int index = atual.IndexOfKey(item.Key);
            OnItemMoved(this, index >= 0 ? atual.Item(index) : item, item.Day);
        }
    });
}

void TDBPlanner::mouseDoubleClickEvent(QMouseEvent* event) {
    TWidgetControl<QAbstractScrollArea>::mouseDoubleClickEvent(event);
    dragItem_ = -1;
    dragging_ = false;
    const int index = ItemAtPoint(event->position().toPoint());
    if (index < 0 || !OnItemDblClick) return;
    const TPlannerItem item = Model().Item(index);
    Guard([&] { OnItemDblClick(this, item); });
}

}  // namespace ui
