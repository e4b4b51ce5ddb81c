#include "platform/ui/DBCtrls.h"

#include <QAbstractListModel>

#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/ui/Application.h"

namespace ui {

namespace {

// Keys typed into a text control that change its text.
bool modifiesText(QChar key) {
    const ushort code = key.unicode();
    return code >= 32 || code == 8 || code == 22 /* Ctrl+V */ || code == 24 /* Ctrl+X */;
}

bool modifyingKeyDown(int key, TShiftState shift) {
    return key == Qt::Key_Delete || (key == Qt::Key_Insert && (shift & ssShift) != 0);
}

// Before the user changes a bound control: the dataset goes into edit state, or the key is
// refused (the field cannot be written now).
void editBeforeKey(TFieldDataLink& link, QChar& key) {
    if (!key.isNull() && key.unicode() != 27 && key != QLatin1Char('\r') && modifiesText(key) && !link.Edit())
        key = QChar();
}

bool sameKey(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    bool numericA = false;
    bool numericB = false;
    const double x = a.toDouble(&numericA);
    const double y = b.toDouble(&numericB);
    const bool isNumberA = a.typeId() != QMetaType::QString && numericA;
    const bool isNumberB = b.typeId() != QMetaType::QString && numericB;
    if (isNumberA && isNumberB)
        return x == y;
    return a.toString() == b.toString();
}

QString firstValue(const QString& values) { return values.section(QLatin1Char(';'), 0, 0); }

// Reads one row of a dataset for display, giving the cursor back afterwards.
class ViewedRow {
public:
    ViewedRow(const db::DataSet& dataSet, int row) : dataSet_(dataSet), token_(dataSet.BeginViewRow(row)) {}
    ~ViewedRow() { dataSet_.EndViewRow(token_); }
    ViewedRow(const ViewedRow&) = delete;
    ViewedRow& operator=(const ViewedRow&) = delete;

private:
    const db::DataSet& dataSet_;
    int token_;
};

}  // namespace

// ---------------------------------------------------------------------------------------
TFieldDataLink::~TFieldDataLink() = default;

void TFieldDataLink::SetDataSource(db::DataSource* source) {
    if (source == LinkedSource())
        return;
    if (source != nullptr)
        source->AddLink(this);  // leaves the previous source
    else
        LinkedSource()->RemoveLink(this);
    modified_ = false;
    dataChange();
    if (OnEditingChange)
        OnEditingChange();
}

void TFieldDataLink::SetFieldName(const QString& name) {
    fieldName_ = name;
    modified_ = false;
    dataChange();
}

void TFieldDataLink::Forget() {
    if (db::DataSource* source = LinkedSource())
        source->RemoveLink(this);
}

db::DataSet* TFieldDataLink::DataSet() const {
    const db::DataSource* source = LinkedSource();
    return source != nullptr ? source->GetDataSet() : nullptr;
}

bool TFieldDataLink::Active() const {
    const db::DataSource* source = LinkedSource();
    const db::DataSet* dataSet = DataSet();
    return source != nullptr && source->Enabled && dataSet != nullptr && dataSet->Active();
}

db::Field* TFieldDataLink::Field() const {
    if (!Active() || fieldName_.isEmpty())
        return nullptr;
    return DataSet()->FindField(fieldName_);
}

bool TFieldDataLink::Editing() const {
    if (!Active())
        return false;
    const db::DataSetState state = DataSet()->State();
    return state == db::DataSetState::Edit || state == db::DataSetState::Insert;
}

bool TFieldDataLink::CanModify() const {
    const db::Field* field = Field();
    return field != nullptr && !ReadOnly && !field->ReadOnly && !field->Calculated() && DataSet()->CanModify();
}

bool TFieldDataLink::Edit() {
    if (!CanModify())
        return false;
    if (!Editing())
        DataSet()->Edit();
    return Editing();
}

void TFieldDataLink::UpdateRecord() {
    if (!modified_ || !OnUpdateData)
        return;
    updating_ = true;
    try {
        OnUpdateData();
    } catch (...) {
        updating_ = false;
        throw;
    }
    updating_ = false;
    modified_ = false;
}

void TFieldDataLink::dataChange() {
    modified_ = false;
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::ActiveChanged() {
    dataChange();
    wasEditing_ = Editing();
    if (OnEditingChange)
        OnEditingChange();
}

void TFieldDataLink::DataSetChanged() { dataChange(); }

void TFieldDataLink::DataSetScrolled() { dataChange(); }

void TFieldDataLink::RecordChanged(db::Field* field) {
    if (updating_)
        return;
    if (field == nullptr || field == Field())
        dataChange();
}

void TFieldDataLink::StateChanged() {
    const bool editing = Editing();
    if (editing == wasEditing_)
        return;
    wasEditing_ = editing;
    // Posted or cancelled: the control shows the field as stored.
    if (!editing)
        dataChange();
    if (OnEditingChange)
        OnEditingChange();
}

void TFieldDataLink::UpdateData() { UpdateRecord(); }

bool TFieldDataLink::RefusesKeyDown(int key, TShiftState shift) { return modifyingKeyDown(key, shift) && !Edit(); }

void TFieldDataLink::UserEdited() {
    // Shows the field again over the refused text.
    auto showField = [this] {
        if (OnDataChange)
            OnDataChange();
    };
    try {
        if (!Edit()) {
            showField();
            return;
        }
    } catch (...) {
        showField();
        throw;
    }
    Modified();
}

// ---------------------------------------------------------------------------------------
TDBEdit::TDBEdit(QWidget* parent, const QString& name) : TFieldEditControl<TEdit>(parent, name) {
    link_.OnDataChange = [this] { dataChange(); };
    link_.OnUpdateData = [this] { updateData(); };
}

void TDBEdit::dataChange() {
    const db::Field* field = link_.Field();
    QString shown;
    if (field != nullptr) {
        if (EditMask().isEmpty() && !field->EditMask.isEmpty())
            SetEditMask(field->EditMask);
        if (field->DataType() == db::FieldType::String && field->Size() > 0)
            setMaxLength(field->Size());
        shown = hasFocus() && link_.CanModify() ? field->Text() : field->DisplayText();
    }
    if (shown == text())
        return;
    settingText_ = true;
    setText(shown);
    settingText_ = false;
    if (!hasFocus())
        setCursorPosition(0);  // a value wider than the field shows from its start
    if (OnChange)
        Guard([this] { OnChange(this); });
}

void TDBEdit::updateData() {
    if (db::Field* field = link_.Field())
        field->SetText(Text());
}

void TDBEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    link_.ReadOnly = readOnly;
    TEdit::SetReadOnly(readOnly);
}

void TDBEdit::DoEnter() {
    if (const db::Field* field = link_.Field(); field != nullptr && link_.CanModify() && !link_.IsModified()) {
        settingText_ = true;
        setText(field->Text());
        settingText_ = false;
    }
    TEdit::DoEnter();
}

void TDBEdit::DoExit() {
    link_.UpdateRecord();
    if (const db::Field* field = link_.Field()) {
        settingText_ = true;
        setText(field->DisplayText());
        settingText_ = false;
        setCursorPosition(0);
    }
    TEdit::DoExit();
}

void TDBEdit::KeyPressDefault(QChar& key) {
    TEdit::KeyPressDefault(key);
    if (key.unicode() == 27 && link_.IsModified()) {
        // Esc gives the field's value back.
        link_.OnDataChange();
        selectAll();
        key = QChar();
        return;
    }
    editBeforeKey(link_, key);
}

// ---------------------------------------------------------------------------------------
TDBMemo::TDBMemo(QWidget* parent, const QString& name) : TFieldEditControl<TMemo>(parent, name) {
    link_.OnDataChange = [this] { dataChange(); };
    link_.OnUpdateData = [this] {
        if (db::Field* field = link_.Field())
            field->SetAsString(Text());
    };
}

void TDBMemo::dataChange() {
    const db::Field* field = link_.Field();
    QString shown = field != nullptr ? field->AsString() : QString();
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (shown == toPlainText())
        return;
    settingText_ = true;
    setPlainText(shown);
    settingText_ = false;
    if (OnChange)
        Guard([this] { OnChange(this); });
}

void TDBMemo::KeyPressDefault(QChar& key) {
    TMemo::KeyPressDefault(key);
    if (key == QLatin1Char('\r') && WantsReturn() && !link_.Edit()) {
        key = QChar();
        return;
    }
    editBeforeKey(link_, key);
}

// ---------------------------------------------------------------------------------------
TDBText::TDBText(QWidget* parent, const QString& name) : TFieldControl<TLabel>(parent, name) {
    // A field's text keeps the width its screen gives it unless the screen asks.
    SetAutoSize(false);
    link_.OnDataChange = [this] {
        const db::Field* field = link_.Field();
        SetCaption(field != nullptr ? field->DisplayText() : QString());
    };
}

// ---------------------------------------------------------------------------------------
TDBCheckBox::TDBCheckBox(QWidget* parent, const QString& name) : TFieldControl<TCheckBox>(parent, name) {
    link_.OnDataChange = [this] { dataChange(); };
}

void TDBCheckBox::dataChange() {
    const db::Field* field = link_.Field();
    bool checked = false;
    if (field != nullptr && !field->IsNull()) {
        if (!ValueChecked.isEmpty()) {
            const QString value = field->AsString();
            for (const QString& candidate : ValueChecked.split(QLatin1Char(';')))
                if (candidate.compare(value, Qt::CaseInsensitive) == 0)
                    checked = true;
        } else if (field->DataType() == db::FieldType::Boolean) {
            checked = field->AsBoolean();
        } else {
            checked = field->AsFloat() != 0.0;
        }
    }
    setChecked(checked);
}

void TDBCheckBox::userToggled() {
    const bool checked = isChecked();
    try {
        if (!link_.Edit()) {
            dataChange();
            db::Abort();
        }
    } catch (...) {
        dataChange();
        throw;
    }
    db::Field* field = link_.Field();
    if (!ValueChecked.isEmpty() || !ValueUnchecked.isEmpty())
        field->SetText(checked ? firstValue(ValueChecked) : firstValue(ValueUnchecked));
    else if (field->DataType() == db::FieldType::Boolean)
        field->SetAsBoolean(checked);
    else if (field->DataType() == db::FieldType::Integer || field->DataType() == db::FieldType::Float)
        field->SetAsInteger(checked ? 1 : 0);
    else
        field->SetAsString(checked ? QStringLiteral("True") : QStringLiteral("False"));
}

bool TDBCheckBox::KeyDownDefault(int& key, TShiftState /*shift*/) {
    return key == Qt::Key_Space && !link_.CanModify();
}

// ---------------------------------------------------------------------------------------
TDBRadioGroup::TDBRadioGroup(QWidget* parent, const QString& name) : TFieldControl<TRadioGroup>(parent, name) {
    link_.OnDataChange = [this] { dataChange(); };
}

void TDBRadioGroup::SetValues(const QStringList& values) {
    values_ = values;
    dataChange();
}

QString TDBRadioGroup::Value() const {
    const int index = ItemIndex();
    if (index < 0)
        return {};
    return index < values_.size() ? values_.at(index) : Items().value(index);
}

void TDBRadioGroup::dataChange() {
    const db::Field* field = link_.Field();
    int index = -1;
    if (field != nullptr && !field->IsNull()) {
        const QString value = field->AsString();
        const QStringList& candidates = values_.isEmpty() ? Items() : values_;
        for (int i = 0; i < candidates.size(); ++i)
            if (candidates.at(i).compare(value, Qt::CaseInsensitive) == 0)
                index = i;
    }
    setIndexQuietly(index);
}

void TDBRadioGroup::userSelected(int index) {
    try {
        if (!link_.Edit()) {
            dataChange();
            db::Abort();
        }
    } catch (...) {
        dataChange();
        throw;
    }
    setIndexQuietly(index);
    link_.Field()->SetText(Value());
    if (OnClick)
        OnClick(this);
}

// ---------------------------------------------------------------------------------------
TDBComboBox::TDBComboBox(QWidget* parent, const QString& name) : TFieldControl<TComboBox>(parent, name) {
    link_.OnDataChange = [this] { dataChange(); };
    link_.OnUpdateData = [this] {
        if (db::Field* field = link_.Field())
            field->SetText(currentText());
    };
}

void TDBComboBox::dataChange() {
    const db::Field* field = link_.Field();
    SetText(field != nullptr ? field->AsString() : QString());
}

void TDBComboBox::userChanged() {
    try {
        if (!link_.Edit()) {
            dataChange();
            db::Abort();
        }
    } catch (...) {
        dataChange();
        throw;
    }
    link_.Modified();
    // A picked item is written at once; typed text when the focus leaves.
    if (Style() == csDropDownList)
        link_.UpdateRecord();
}

void TDBComboBox::DoExit() {
    link_.UpdateRecord();
    TComboBox::DoExit();
}

// ---------------------------------------------------------------------------------------
// The rows of the list dataset, read on demand.
class TDBLookupComboBox::ListModel : public QAbstractListModel {
public:
    explicit ListModel(TDBLookupComboBox& owner) : QAbstractListModel(&owner), owner_(owner) {}

    db::DataSet* dataSet() const {
        db::DataSource* source = owner_.ListSource();
        db::DataSet* dataSet = source != nullptr ? source->GetDataSet() : nullptr;
        return dataSet != nullptr && dataSet->Active() ? dataSet : nullptr;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid())
            return 0;
        const db::DataSet* rows = dataSet();
        return rows != nullptr ? rows->RecordCount() : 0;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return text(index.row());
    }

    QString text(int row) const {
        db::DataSet* rows = dataSet();
        const QString name = owner_.ListField().section(QLatin1Char(';'), 0, 0).trimmed();
        if (rows == nullptr || name.isEmpty() || row < 0 || row >= rows->RecordCount())
            return {};
        ViewedRow viewed(*rows, row);
        const db::Field* field = rows->FindField(name);
        return field != nullptr ? field->DisplayText() : QString();
    }

    QVariant key(int row) const {
        db::DataSet* rows = dataSet();
        if (rows == nullptr || row < 0 || row >= rows->RecordCount())
            return {};
        ViewedRow viewed(*rows, row);
        const db::Field* field = rows->FindField(owner_.KeyField());
        return field != nullptr ? field->Value() : QVariant();
    }

    int rowOf(const QVariant& wanted) const {
        if (wanted.isNull())
            return -1;
        const int count = rowCount();
        for (int row = 0; row < count; ++row)
            if (sameKey(key(row), wanted))
                return row;
        return -1;
    }

    void reset() {
        beginResetModel();
        endResetModel();
    }

private:
    TDBLookupComboBox& owner_;
};

class TDBLookupComboBox::ListLink : public db::DataLink {
public:
    explicit ListLink(TDBLookupComboBox& owner) : owner_(owner) {}
    void ActiveChanged() override { owner_.listChanged(); }
    void DataSetChanged() override { owner_.listChanged(); }
    void RecordChanged(db::Field* /*field*/) override { owner_.listChanged(); }

private:
    TDBLookupComboBox& owner_;
};

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent, const QString& name)
    : TFieldControl<TComboBox>(parent, name, csDropDownList), listLink_(std::make_unique<ListLink>(*this)),
      model_(new ListModel(*this)) {
    setModel(model_);
    link_.OnDataChange = [this] { dataChange(); };
    link_.OnUpdateData = [this] {
        if (db::Field* field = link_.Field())
            field->SetValue(keyValue_);
    };
}

TDBLookupComboBox::~TDBLookupComboBox() = default;

void TDBLookupComboBox::OwnerDestroying() {
    TFieldControl<TComboBox>::OwnerDestroying();
    if (db::DataSource* source = ListSource())
        source->RemoveLink(listLink_.get());
}

db::DataSource* TDBLookupComboBox::ListSource() const { return listLink_->LinkedSource(); }

void TDBLookupComboBox::SetListSource(db::DataSource* source) {
    if (source == ListSource())
        return;
    if (source != nullptr)
        source->AddLink(listLink_.get());  // leaves the previous source
    else
        ListSource()->RemoveLink(listLink_.get());
    listChanged();
}

void TDBLookupComboBox::SetKeyField(const QString& name) {
    keyField_ = name;
    listChanged();
}

void TDBLookupComboBox::SetListField(const QString& names) {
    listField_ = names;
    listChanged();
}

void TDBLookupComboBox::listChanged() {
    if (showing_)
        return;
    model_->reset();
    showKey();
}

void TDBLookupComboBox::showKey() {
    showing_ = true;
    setCurrentIndex(model_->rowOf(keyValue_));
    showing_ = false;
}

void TDBLookupComboBox::SetKeyValue(const QVariant& key) {
    keyValue_ = key;
    showKey();
    if (db::DataSet* rows = model_->dataSet(); rows != nullptr && !key.isNull() && !keyField_.isEmpty()) {
        showing_ = true;
        try {
            rows->Locate(keyField_, key);
        } catch (...) {
            showing_ = false;
            throw;
        }
        showing_ = false;
    }
}

void TDBLookupComboBox::dataChange() {
    const db::Field* field = link_.Field();
    if (link_.DataSource() == nullptr || link_.FieldName().isEmpty())
        return;  // an unbound picker keeps its own key
    SetKeyValue(field != nullptr ? field->Value() : QVariant());
}

void TDBLookupComboBox::userChanged() {
    const QVariant key = model_->key(currentIndex());
    if (link_.DataSource() != nullptr && !link_.FieldName().isEmpty()) {
        try {
            if (!link_.Edit()) {
                showKey();
                db::Abort();
            }
        } catch (...) {
            showKey();
            throw;
        }
        keyValue_ = key;
        link_.Modified();
        link_.UpdateRecord();
    }
    SetKeyValue(key);
    if (OnClick)
        OnClick(this);
}

void TDBLookupComboBox::DoExit() {
    link_.UpdateRecord();
    TComboBox::DoExit();
}

// ---------------------------------------------------------------------------------------
TDBDateEdit::TDBDateEdit(QWidget* parent, const QString& name) : TFieldEditControl<TDateEdit>(parent, name) {
    link_.OnDataChange = [this] { dataChange(); };
    link_.OnUpdateData = [this] {
        db::Field* field = link_.Field();
        if (field == nullptr)
            return;
        const auto value = parsed();
        if (!value)
            field->Clear();
        else if (DateKind() == dtkDateTime || field->DataType() == db::FieldType::DateTime)
            field->SetAsDateTime(*value);
        else
            field->SetAsDate(value->date());
    };
}

void TDBDateEdit::dataChange() {
    const db::Field* field = link_.Field();
    QString shown;
    if (field != nullptr && !field->IsNull()) {
        const QDateTime value = field->AsDateTime();
        shown = value.toString(DateKind() == dtkDateTime ? QStringLiteral("dd/MM/yyyy HH:mm") : QStringLiteral("dd/MM/yyyy"));
    }
    settingText_ = true;
    setText(shown);
    settingText_ = false;
}

void TDBDateEdit::KeyPressDefault(QChar& key) {
    TDateEdit::KeyPressDefault(key);
    editBeforeKey(link_, key);
}

// ---------------------------------------------------------------------------------------
TDBNumEdit::TDBNumEdit(QWidget* parent, const QString& name) : TFieldEditControl<TNumEdit>(parent, name) {
    link_.OnDataChange = [this] { dataChange(); };
    link_.OnUpdateData = [this] {
        db::Field* field = link_.Field();
        if (field == nullptr)
            return;
        value_ = parsed();
        if (value_)
            field->SetAsFloat(*value_);
        else
            field->Clear();
    };
}

void TDBNumEdit::dataChange() {
    const db::Field* field = link_.Field();
    value_.reset();
    if (field != nullptr && !field->IsNull())
        value_ = field->AsFloat();
    showValue(value_, hasFocus());
}

void TDBNumEdit::KeyPressDefault(QChar& key) {
    TNumEdit::KeyPressDefault(key);
    editBeforeKey(link_, key);
}

}  // namespace ui
