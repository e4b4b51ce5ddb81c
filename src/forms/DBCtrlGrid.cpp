#include "src/forms/DBCtrlGrid.h"

#include <algorithm>

#include <QPainter>
#include <QWheelEvent>

#include "platform/data/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

namespace forms {

// ---- Control grid --------------------------------------------------------------------

class TDBCtrlGrid::Link : public db::DataLink {
public:
    explicit Link(TDBCtrlGrid& grid) : grid_(grid) {}
    void ActiveChanged() override { grid_.layoutPanel(); }
    void DataSetChanged() override { grid_.layoutPanel(); }
    void DataSetScrolled() override { grid_.layoutPanel(); }
    void RecordChanged(db::Field*) override { grid_.update(); }
    void StateChanged() override { grid_.layoutPanel(); }

private:
    TDBCtrlGrid& grid_;
};

TDBCtrlGrid::TDBCtrlGrid(QWidget* parent, const QString& name)
    : TWidgetControl<QFrame>(parent, name), link_(std::make_unique<Link>(*this)) {
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::NoFocus);
    panel_ = new ui::TPanel(this, name + QStringLiteral("Panel"));
    panel_->SetCaption({});
    panel_->SetBevelOuter(ui::bvNone);
    panel_->SetColor(ui::clWindow);
    panel_->setAutoFillBackground(true);
}

// The link leaves its source by itself, unless the source died first (a form's member
// source dies before the form's child controls) and already let go of it.
TDBCtrlGrid::~TDBCtrlGrid() = default;

db::DataSource* TDBCtrlGrid::DataSource() const { return link_->LinkedSource(); }

void TDBCtrlGrid::SetDataSource(db::DataSource* source) {
    if (source != nullptr) source->AddLink(link_.get());
    else if (DataSource() != nullptr) DataSource()->RemoveLink(link_.get());
    layoutPanel();
}

void TDBCtrlGrid::SetRowCount(int rows) {
    rowCount_ = std::max(1, rows);
    layoutPanel();
}

int TDBCtrlGrid::PanelHeight() const { return std::max(1, contentsRect().height() / rowCount_); }

int TDBCtrlGrid::currentRow() const {
    db::DataSet* ds = DataSource() != nullptr ? DataSource()->GetDataSet() : nullptr;
    if (ds == nullptr || !ds->Active()) return -1;
    if (ds->State() != db::DataSetState::Insert && ds->IsEmpty()) return -1;
    return std::max(0, ds->RecNo() - 1);
}

void TDBCtrlGrid::layoutPanel() {
    const int atual = currentRow();
    if (atual < 0) {
        topRow_ = 0;
        panel_->SetVisible(false);
        update();
        return;
    }
    if (atual < topRow_) topRow_ = atual;
    if (atual >= topRow_ + rowCount_) topRow_ = atual - rowCount_ + 1;
    const QRect area = contentsRect();
    panel_->SetBounds(area.left(), area.top() + (atual - topRow_) * PanelHeight(), area.width(), PanelHeight());
    panel_->SetVisible(true);
    update();
}

void TDBCtrlGrid::SelectRow(int row) {
    db::DataSet* ds = DataSource() != nullptr ? DataSource()->GetDataSet() : nullptr;
    if (ds == nullptr || !ds->Active() || row < 0 || row >= ds->RecordCount()) return;
    if (row != currentRow()) ds->SetRecNo(row + 1);
}

void TDBCtrlGrid::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    db::DataSet* ds = DataSource() != nullptr ? DataSource()->GetDataSet() : nullptr;
    if (ds == nullptr || !ds->Active()) return;
    QPainter painter(this);
    const QRect area = contentsRect();
    const int altura = PanelHeight();
    const int atual = currentRow();
    const int total = ds->RecordCount();
    for (int slot = 0; slot < rowCount_; ++slot) {
        const int row = topRow_ + slot;
        const QRect faixa(area.left(), area.top() + slot * altura, area.width(), altura);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(faixa.bottomLeft(), faixa.bottomRight());
        if (row >= total || row == atual) continue;
        const int token = ds->BeginViewRow(row);
        for (ui::TControl* controle : ui::ChildControls(panel_)) {
            const db::Field* campo = nullptr;
            if (auto* edit = dynamic_cast<ui::TDBEdit*>(controle))
                campo = edit->Field();
            else if (auto* combo = dynamic_cast<ui::TDBComboBox*>(controle))
                campo = combo->Field();
            if (campo == nullptr || !controle->Visible()) continue;
            const QRect onde = controle->BoundsRect().translated(faixa.topLeft());
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(onde.adjusted(0, 0, -1, -1));
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(onde.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, campo->DisplayText());
        }
        ds->EndViewRow(token);
    }
}

void TDBCtrlGrid::mousePressEvent(QMouseEvent* event) {
    const int slot = (event->position().toPoint().y() - contentsRect().top()) / PanelHeight();
    ui::Guard([&] { SelectRow(topRow_ + slot); });
    TWidgetControl<QFrame>::mousePressEvent(event);
}

void TDBCtrlGrid::wheelEvent(QWheelEvent* event) {
    const int atual = currentRow();
    if (atual >= 0) ui::Guard([&] { SelectRow(atual + (event->angleDelta().y() < 0 ? 1 : -1)); });
    event->accept();
}

void TDBCtrlGrid::resizeEvent(QResizeEvent* event) {
    TWidgetControl<QFrame>::resizeEvent(event);
    layoutPanel();
}

bool TDBCtrlGrid::KeyDownDefault(int& key, ui::TShiftState shift) {
    const int atual = currentRow();
    if (atual >= 0 && shift == 0 && (key == ui::VK_DOWN || key == ui::VK_UP)) {
        SelectRow(atual + (key == ui::VK_DOWN ? 1 : -1));
        return true;
    }
    return false;
}

// ---- Navigator -----------------------------------------------------------------------

class TDBNavigator::Link : public db::DataLink {
public:
    explicit Link(TDBNavigator& navigator) : navigator_(navigator) {}
    void ActiveChanged() override { navigator_.updateButtons(); }
    void DataSetChanged() override { navigator_.updateButtons(); }
    void StateChanged() override { navigator_.updateButtons(); }

private:
    TDBNavigator& navigator_;
};

TDBNavigator::TDBNavigator(QWidget* parent, const QString& name)
    : TWidgetControl<QFrame>(parent, name), link_(std::make_unique<Link>(*this)) {
    setFocusPolicy(Qt::NoFocus);
    insert_ = new ui::TSpeedButton(this, name + QStringLiteral("Insert"));
    insert_->SetCaption(QStringLiteral("+"));
    insert_->SetHint(QStringLiteral("Inserir registro"));
    insert_->SetBounds(0, 0, 25, 25);
    delete_ = new ui::TSpeedButton(this, name + QStringLiteral("Delete"));
    delete_->SetCaption(QStringLiteral("−"));
    delete_->SetHint(QStringLiteral("Excluir registro"));
    delete_->SetBounds(25, 0, 25, 25);
    insert_->OnClick = [this](ui::TObject*) { BtnClick(nbInsert); };
    delete_->OnClick = [this](ui::TObject*) { BtnClick(nbDelete); };
    updateButtons();
}

TDBNavigator::~TDBNavigator() = default;

db::DataSource* TDBNavigator::DataSource() const { return link_->LinkedSource(); }

void TDBNavigator::SetDataSource(db::DataSource* source) {
    if (source != nullptr) source->AddLink(link_.get());
    else if (DataSource() != nullptr) DataSource()->RemoveLink(link_.get());
    updateButtons();
}

void TDBNavigator::BtnClick(TNavigateBtn button) {
    db::DataSet* ds = DataSource() != nullptr ? DataSource()->GetDataSet() : nullptr;
    if (ds == nullptr || !ds->Active()) return;
    if (button == nbInsert) {
        ds->Insert();
        return;
    }
    if (ds->IsEmpty() && ds->State() != db::DataSetState::Insert) return;
    if (ConfirmDelete && ui::MessageDlg(QStringLiteral("Excluir o registro?"), ui::MsgDlgType::Confirmation,
                                        ui::mbOKCancel) != ui::mrOk)
        return;
    if (ds->State() == db::DataSetState::Insert)
        ds->Cancel();
    else
        ds->Delete();
}

void TDBNavigator::updateButtons() {
    db::DataSet* ds = DataSource() != nullptr ? DataSource()->GetDataSet() : nullptr;
    const bool ativo = ds != nullptr && ds->Active();
    insert_->SetEnabled(ativo);
    delete_->SetEnabled(ativo && (!ds->IsEmpty() || ds->State() == db::DataSetState::Insert));
}

}  // namespace forms
